#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/extras/motion/KinematicCharacterMotor.h"
#include "engine/object/Ref.h"
#include "engine/render/cameras/Camera.h"
#include "vehicles/horses/HorseBaseController.h"

namespace kvl {

class InputEngine;

// The horse the hero rides: the touch input drives its character motor relative to the camera, "Roll" (or
// the horse's jump button) jumps it, and the gallop sound follows its speed.
class HeroHorseController : public HorseBaseController {
public:
    Ref<KinematicCharacterMotor> Character;  // the motor is the input-driven controller too
    Ref<KinematicCharacterMotor> Motor;
    Ref<AudioSource> AudioSteps;
    Ref<AudioSource> AudioArrived;
    float MaxSpeedForAnimator = 100;
    std::shared_ptr<InputEngine> inputEngine;
    Ref<Camera> mainCamera;
    bool IsGameOver = false;
    bool IsPaused = false;

    /// "Horse/HeroHorseBase" under the parent as "HeroHorse", set up for the record; null without the template.
    static HeroHorseController* Generate(Transform* parent, std::shared_ptr<kvl::Horse> horse);
    void SetHorse(std::shared_ptr<kvl::Horse> horse);
    /// Once only: input, camera, motor, the model on the hero's layer (its capsule goes: the motor's is the
    /// collider), then the rest of the set-up.
    void InitHorse();
    /// The rider is seated and never collides.
    void CreateDriver(const std::shared_ptr<LevelCharacter>& driverChar) override;
    using HorseBaseController::CreateDriver;
    /// Game over: the failure animation, the horse stops for good and the end sound plays.
    void MissionFailed();
    /// The motor stops, the animation rests and the gallop is silent.
    void StopMoving();
    /// While paused the horse ignores input and the gallop source is off.
    void SetPaused(bool paused);

    void InitRigidBody() override {}
    float ColliderRadius() const override;
    float ColliderHeight() const override;
    void UpdateSpeedFactor() override {}
    void Update() override;

private:
    bool warnedNoCamera_ = false;
};

}  // namespace kvl
