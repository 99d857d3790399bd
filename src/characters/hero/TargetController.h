#pragma once

#include <cstdint>

#include <memory>

#include "characters/enemy/EnemyController.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "vehicles/boats/BoatVisualController.h"
#include "vehicles/cars/BaseVehicleController.h"
#include "world/objects/BreakableObject.h"

namespace kvl {

class GameCardEquipment;
class HeroController;

// The hero's targeting: every 0.2 s the closest attack target in front of the hero (which attacks and
// spells prefer), the boat next to the hero for the enter button, the coloured marker over the target or
// the crosshair ahead of the camera, and the outline of a targeted breakable.
class TargetController : public Behaviour {
public:
    static constexpr const char* HighlightProfilePath = "GameObjects/Highlights/Breakables_Profile";

    Ref<Image> ImgTarget;     // the marker over the target
    Ref<Image> ImgCrosshair;  // the crosshair of a ranged weapon without target
    float yOffset = 0;        // the marker's height above the target's origin
    std::uint8_t TargetAlpha = 120;
    bool IsCheckVehicleEnabled = false;
    bool IsCheckBoatEnabled = false;
    bool IsCheckHorseEnabled = false;
    Ref<GameObject> CurrentTarget;
    Ref<EnemyController> CurrentTargetEnemy;
    Ref<BreakableObject> CurrentTargetBreakable;
    Ref<BaseVehicleController> CurrentVehicle;
    Ref<BoatVisualController> CurrentBoat;
    Ref<HeroController> Controller;
    float cooldownTargetTime = 0, cooldownVehicleTime = 0, cooldownBoatTime = 0;
    bool IsForceCrosshairDisabled = false;  // the scene disables actions
    bool crosshairEnabled = false;          // a ranged weapon in hand, crosshair allowed
    bool actionsDisabled = false;           // input off: no searches, no marker updates

    void Initialize(HeroController& controller);
    /// The crosshair follows whether the weapon is ranged.
    void CurrentWeaponChanged(const std::shared_ptr<GameCardEquipment>& weapon);
    /// Disabling also hides the marker and the crosshair.
    void SetActionsDisabled(bool disabled);
    /// Drops a target whose character died or whose breakable was opened.
    void CheckTargetDead();
    /// Searches the closest attack target within the view angle and distance and makes it current.
    GameObject* UpdateTarget(float angle, float distance);
    /// Moves the outline and tells the scene; nothing when it is the current target already.
    void SetCurrentTarget(GameObject* newTarget);
    void SetCurrentVehicle(BaseVehicleController* newVehicle);
    void SetCurrentBoat(BoatVisualController* newBoat);
    void SetCurrentHorse(GameObject* horse) { (void)horse; }
    void UpdateTargetUI();
    void UpdateCrosshairUI();
    /// The marker's colour for the target: green for a passive enemy, orange for a neutral one, else red.
    Color TargetColor() const;

    void Awake() override;
    void Update() override;

private:
    void UpdateTargetHighlight(GameObject* currentTarget, GameObject* newTarget);
};

}  // namespace kvl
