#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/extras/floatingtext/FloatingTextFollower.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "scenes/framework/CoroutineBehavior.h"

namespace kvl {

class GameObject;
class Horse;
class LevelCharacter;
class NpcSimpleController;
class Transform;

// What every horse shares: the model built from the shared horse template with its coat, the animator moved
// onto the controller, a kinematic body, a rider seated in the saddle, and animator calls that reach every
// animator of the horse and never throw. Horses are never hurt and never die.
class HorseBaseController : public CoroutineBehavior {
public:
    std::shared_ptr<kvl::Horse> Horse;
    Ref<Rigidbody> rb;
    Ref<FloatingTextFollower> floatingTextFollow;  // on the child "FloatingText"
    Ref<NavMeshObstacle> obstacle;
    bool isInitialized = false;
    std::string AttackedByProjectileAttackId;
    std::vector<Ref<Animator>> animators;
    Ref<Animator> mainAnimator;
    Ref<GameObject> Visual;
    Ref<Transform> driverSeat;
    Ref<GameObject> DriverModel;
    // Kept for the character queries; a horse regenerates nothing.
    float hpRegenBuffer = 0;
    float mpRegenBuffer = 0;
    float hpRegenPerSecond = 0;
    float mpRegenPerSecond = 0;

    // ---- the queries a character answers ----
    bool IsDead() const { return false; }
    bool IsPlaying() const { return true; }
    /// The record's speed, 1 below 2 (and without a record).
    int HorseSpeed() const;
    float BloodScale() const { return 1; }
    float BloodSplatScale() const { return 1; }
    Color BloodColor() const;
    Color BloodSplatColor() const;
    std::optional<Vector2> HitYRange() const { return std::nullopt; }
    float HitCenterOffset() const { return 0.5f; }
    void UpdateHorseRegen() {}
    void RunBaseUpdate() {}
    void InitCharacterStats() {}
    void UpdateRegenValues() {}

    // ---- set-up ----
    /// The shared horse model under the object as Visual, on the layer, with its coat and its animator moved
    /// onto the controller.
    void InitVisual(int layer);
    /// The coat "Horse/Textures/Horse_NN" on every active renderer whose texture is a horse coat.
    void LoadCurrentTexture();
    /// The model's first animator becomes one on the controller's own object (same avatar and controller).
    void MoveAnimatorIntoController();
    /// Once only: the floating-text follower, the body, the animators.
    virtual void FinishInitialization();
    /// Every enabled animator on the object and below, rebound; the first is the main one; root motion off.
    void InitAnimators();
    /// A kinematic body that gravity and collisions never move.
    virtual void InitRigidBody();
    /// A carving capsule obstacle, left disabled.
    void InitNavMeshObstacle(float radius, Vector3 center, float height);
    /// Skinned meshes: no updates off screen, automatic skin quality, no motion vectors.
    void InitMeshes();
    /// Seats a ready rider model: the saddle's animator takes its avatar and the rider moves under "DRIVER".
    void CreateDriver(NpcSimpleController& npcController);
    /// Seats a portrait model of the character under "DRIVER".
    virtual void CreateDriver(const std::shared_ptr<LevelCharacter>& driverChar);
    /// Shows, hides or destroys the rider model.
    void SetDriverEnabled(bool enabled, bool destroy);
    /// Turns to face the target on the horizontal plane.
    virtual void LookAt(const Transform& target);
    virtual void RemoveHealthPoints(float amount, GameObject* attacker, bool isSpell) {
        (void)amount;
        (void)attacker;
        (void)isSpell;
    }

    virtual float ColliderRadius() const = 0;
    virtual float ColliderHeight() const = 0;
    virtual void UpdateSpeedFactor() = 0;

    // ---- animator calls on every animator ----
    void animatorSetBool(std::string_view name, bool value);
    void animatorSetFloat(std::string_view name, float value);
    void animatorSetInteger(std::string_view name, int value);
    void animatorSetTrigger(std::string_view name);
    void animatorPlay(std::string_view state);
    void animatorSetSpeed(float value);
    void animatorSetEnabled(bool value);
    /// Root motion of the main animator only.
    void animatorApplyRootMotion(bool value);
    /// Rebuilds the list once it holds a destroyed or disabled animator.
    void CheckAnimators();

    void Update() override {}
    void FixedUpdate() override {}
    void LateUpdate() override {}

protected:
    /// The saddle, found below the model (inactive ones included).
    Transform* FindDriverSeat();
    /// A new empty child of the seat at its origin.
    GameObject& CreateSeatChild(const char* name);
    /// The seat's animator takes the rider's avatar.
    void TakeRiderAvatar(const Animator* riderAnimator);
    template <typename F>
    void ForEachAnimator(F&& apply);
};

}  // namespace kvl
