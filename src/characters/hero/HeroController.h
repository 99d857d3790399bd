#pragma once

#include <memory>
#include <string>

#include "camera/input/InputEngine.h"
#include "characters/base/CharBaseController.h"
#include "characters/hero/TargetController.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/cameras/Camera.h"
#include "rules/characters/Hero.h"

namespace kvl {

class Transform;

// The player's hero in a location: the polled touch input turned into at most one action a frame (roll,
// attack, weapon change, cast) and into camera-relative running on the capsule mover with its own gravity;
// the hero's targeting, masks, trails and action lock.
class HeroController : public CharBaseController {
public:
    static constexpr float ROLLING_MAX_CHARGE = 3.0f;
    static constexpr float ROLLING_CHARGE_PER_SEC = 0.25f;

    bool isPortrait = false;  // shows the hero only (portrait, driver seat): no play
    Ref<TargetController> targetController;
    std::shared_ptr<InputEngine> inputEngine;
    Ref<CharacterController> cc;
    Ref<Camera> mainCamera;
    bool canRoll = false;              // the mover is grounded
    bool isRolling = false;            // the roll's first half runs
    bool isChangingWeapon = false;     // from the start of a weapon change to its end
    float RollingCurrentCharge = 0;    // roll charges, 0 to 3; full at the first set-up
    bool isMoving = false;             // the last "Moving" written
    bool canMove = true;               // false while a lock without combat mode holds the hero
    float currSpeed = 0;               // current speed as a share of the mode's full speed
    float currSpeedAbsolute = 0;       // current ground speed, metres per second
    Vector2 inputVec;                  // this frame's stick
    Vector3 inputRaw;                  // this frame's stick as (x, 0, y)
    bool isGrounded = true;            // the mover's grounded flag of this frame
    float runSpeed = 6.2f;             // full speed out of combat
    float combatSpeed = 1.7f;          // full speed in combat mode
    float _targetRotation = 0;         // the yaw the input points to in the world
    float _rotationVelocity = 0;       // state of the yaw smoothing
    float _verticalVelocity = 0;       // metres per second, negative downwards
    float _terminalVelocity = 53.0f;   // the fastest the hero falls
    float RotationSmoothTime = 0.12f;  // how fast the hero turns to face where it moves
    float SpeedChangeRate = 10.0f;     // acceleration and deceleration
    float Gravity = -15.0f;            // the hero's own gravity, metres per second squared

    /// The vertical speed after one frame of the hero's gravity: held at -2 on the ground, otherwise
    /// accelerated by gravity and never falling faster than the terminal velocity.
    static float JumpAndGravity(float verticalVelocity, bool grounded, float gravity, float terminalVelocity,
                                float deltaTime);
    /// The ground speed after one frame towards the target speed (see Move).
    static float NextSpeed(float current, float target, float inputMagnitude, float deltaTime, float speedChangeRate);
    /// The "MoveAngle" of a stick in combat mode: 0 forward, 90 right, 180 back, 270 left.
    static float MoveAngle(Vector3 inputRaw);

    // ---- creation and set-up ----
    /// Instantiates "Hero/HeroBase" under the parent as "Hero" at the pose and sets the record up.
    static HeroController& Generate(Transform* parent, std::shared_ptr<kvl::Hero> hero, Vector3 position,
                                    Quaternion rotation);
    /// Gives the hero's capsule mover the step offset and slope limit (degrees).
    void InitCharacterController(float stepOffset, float slopeLimit);
    void SetHero(std::shared_ptr<kvl::Hero> hero);
    void SetHeroForPortrait(std::shared_ptr<kvl::Hero> hero);
    /// After the hero's equipment or spells changed: the model rebuilt and rebound.
    void UpdateHero(std::shared_ptr<kvl::Hero> hero);
    /// The spells castable in play to the input's cast buttons.
    void InitSpells();
    /// The first set-up creates the input and the targeting; isUpdate rebuilds the model and equipment.
    virtual void InitHero(bool isUpdate);
    virtual void InitHeroForPortrait();
    void InitEquipment() override;
    /// The child light "HeroLight" (made from its template when missing), switched on or off.
    void InitHeroLight(bool isEnabled, float lightRange, float lightIntensity, float lightY);
    /// Thickens both upper legs of every animator of the model by 1.15 (big), or puts them back to 1.
    void SetBoneSize(bool big);

    // ---- queries ----
    float CurrentSpeed() const { return currSpeed; }
    float GetRollingChargePct() const { return RollingCurrentCharge / ROLLING_MAX_CHARGE; }
    bool IsRollingDisabled() const { return RollingCurrentCharge < 1; }
    /// The targeting's current target, or null.
    GameObject* GetCurrentTarget() const;
    /// The hero's rules state.
    std::shared_ptr<kvl::Hero> Hero() const { return std::dynamic_pointer_cast<kvl::Hero>(Char); }

    // ---- commands ----
    void SetCurrentTarget(GameObject* autoTarget) override;
    void SetCurrentTarget(CharBaseController* target) {
        SetCurrentTarget(target ? &target->gameObject() : static_cast<GameObject*>(nullptr));
    }
    void ResetCurrentTarget();
    void SetControlsEnabled(bool isInputEnabled);
    void StopMoving();
    virtual void Revive();
    /// Starts a roll when one is allowed.
    void Roll();
    virtual Routine FrontRoll();
    /// Attacks with the weapon in hand, ranged or melee; only while the hero can act.
    void Attack();
    /// Switches between the weapon and the firearm; false when refused.
    bool ChangeHeroWeapon();
    /// Casts (or toggles) the spell bound to the button, 1 to 8.
    void Cast(int castOption);
    void UpdateSpeedFactor() override;
    void CheckStunned() override;
    virtual void DebugDraw() {}

    // ---- character-base answers ----
    GameObject* GetAutoTarget(bool isRangedAttack, bool isSpell) override;
    Routine LockMovementAndAttack(float lockTime, float animationTime, bool isAttack, bool isMelee, bool isSpell,
                                  bool useCombatMode, std::string lockAttackId) override;
    int AttackTargetMask() const override;
    int AttackTargetMaskIncludeVehicles() const override;
    int AttackHitMask() const override;
    int AttackMeleeIgnoreMask() const override;
    int SpellEnemyTargetMask() const override;
    int SpellEnemyIgnoreTargetMask() const override;
    int SpellAllyTargetMask() const override;
    int SpellAllyAndSelfTargetMask() const override;
    int SpellAllyIgnoreTargetMask() const override;

    void Update() override;

protected:
    /// A first set-up's input, camera and targeting canvas (the scene's earlier targeting canvases removed).
    void InitInputAndTargeting();
    /// The model (an empty one when the record has none) and the controller shaped by its capsule.
    void InitVisualShape();

private:
    void Move();
    void CreateSpellEffectsControllers();
    float CameraYaw() const;
    Routine ChangeWeaponDelayed(float unequipLength, float equipLength);
    Routine CompleteUpdateHero();
    bool noAnimatorLogged_ = false;
};

}  // namespace kvl
