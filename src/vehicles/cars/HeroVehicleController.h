#pragma once

#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/WheelCollider.h"
#include "vehicles/ai/BaseAIVehicleController.h"
#include "vehicles/cars/BaseVehicleController.h"
#include "vehicles/physics/QelVehicleController.h"
#include "vehicles/physics/VehicleAudio.h"
#include "vehicles/physics/VehicleTireEffects.h"

namespace kvl {

class AllyController;
class Collider;
class Collision;
class HeroController;
class Transform;

// The vehicle the hero drives: a physics template that takes over an AI vehicle's model, dents, smoke and
// record while the AI vehicle stands hidden, and gives them back when he gets out. It runs over characters,
// knocks props about, is silenced with the pause, and is destroyed and revived with the hero.
class HeroVehicleController : public BaseVehicleController {
public:
    Ref<BaseAIVehicleController> originalVehicle;  // the AI vehicle whose model is driven
    Ref<Rigidbody> rb;
    Ref<BoxCollider> bodyTriggerCollider;  // reaches cars, characters and props before the body does
    std::vector<Ref<WheelCollider>> wheelColliders;
    Ref<Torvan::VehicleTireEffects> tireEffects;
    Ref<Torvan::VehicleAudio> audioControl;

    /// The template's physics controller.
    Torvan::QelVehicleController* QelController() const { return qelController_.get(); }
    /// Speed of the physics controller's body, m/s (0 without one).
    float VehicleVelocity() const;

    /// The hero takes the AI vehicle: the template of its record's physics kind, instantiated under the parent
    /// as "HeroVehicle" and initialised; none (and nothing left behind) when the template is missing or the
    /// entering fails.
    static HeroVehicleController* CreateHeroVehicle(Transform& parent, BaseAIVehicleController& vehicleController,
                                                    HeroController* heroController);
    /// Builds the drivable vehicle from the AI vehicle; false when a step failed, everything moved so far
    /// handed back.
    bool Initialize(BaseAIVehicleController& vehicleController, HeroController* heroController);
    /// Hands the model back, places the hero and the allies next to the vehicle and removes this one.
    void ExitVehicle(HeroController* heroController, const std::vector<Ref<AllyController>>& allyControllers);
    /// Silences it and makes it ignore triggers and collisions while paused.
    void SetPaused(bool paused);
    /// Whether it is paused.
    bool IsPaused() const { return isPaused; }
    /// Hidden, stopped and inert, but kept for the revive.
    void DestroyVehicle() override;
    /// Back to full health and normal status, shown, driving, its dents repaired.
    void Revive();
    /// The physics controller's contact filter: only the world and other vehicles dent it and throw sparks.
    static bool Controller_ShouldProcessContact(const Collision& collision);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    // What the entering has moved off the AI vehicle so far, so that a failure or the leaving hands back
    // exactly that.
    struct Taken {
        bool physicsWheels = false;
        bool body = false;
        bool smoke = false;
        bool damage = false;
        bool layers = false;
        bool used = false;
    };

    void TakeTemplateParts();
    void CleanUpTemplate();
    void TakeModel(BaseAIVehicleController& vehicle);
    void FitBodyAndWheels(VehicleBodyParts& parts, BaseAIVehicleController& vehicle);
    // Hands back what was taken; a leaving also places the AI vehicle at the drivable's pose and leaves it a
    // free body for good.
    void RestoreOriginalVehicle(bool leaving);
    void PlaceCharacter(Transform& character, Transform* exit, float sideOffset) const;
    bool HandleTrigger(const char* handler, Collider& other, bool entering);

    Ref<Torvan::QelVehicleController> qelController_;
    Taken taken_;
};

}  // namespace kvl
