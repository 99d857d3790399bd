/*
 * Builds the hero's object, tunes its capsule, computes its vertical speed and supplies the hero's
 * layer masks. Generate assembles the object with capsule, controller and visual child, then hands
 * back the controller. InitCharacterController can follow, reusing that capsule or adding one if
 * none exists. JumpAndGravity keeps no state: the caller passes in the current speed and stores
 * the result.
 */
#include "characters/HeroController.h"

#include <algorithm>

#include "core/SceneObjectExtensions.h"
#include "core/ZTContext.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/Transform.h"
#include "engine/physics/CharacterController.h"
// Registering a controller copies it, scene reference included, which needs the scene's class.
#include "game/GameScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroController);

HeroController& HeroController::Generate(Transform* parent, std::shared_ptr<kvl::Hero> hero, Vector3 position,
                                         Quaternion rotation) {
    // A null parent is allowed and creates the object without one.
    GameObject& object = parent ? GameObject::Create("Hero", parent) : GameObject::Create("Hero");
    object.transform().set_position(position);
    object.transform().set_rotation(rotation);
    auto& capsule = object.AddComponent<CharacterController>();
    auto& controller = object.AddComponent<HeroController>();
    // The capsule's origin is its middle: centred at half its height, it stands on the ground the hero's
    // position names instead of sinking half into it.
    capsule.set_height(controller.ColliderHeight);
    capsule.set_radius(controller.ColliderRadius);
    capsule.set_center(Vector3(0, 0.5f * controller.ColliderHeight, 0));
    controller.Char = std::move(hero);
    controller.Visual = &object.AddChild("Visual");
    // Runs after the "Visual" child is added, so that the recursive walk reaches the child as well
    // as the root.
    SceneObjectExtensions::SetLayerRecursively(&object, ZTContext::Layers::Hero);
    return controller;
}

void HeroController::InitCharacterController(float stepOffset, float slopeLimit) {
    CharacterController* capsule = GetComponent<CharacterController>();
    if (!capsule) capsule = &gameObject().AddComponent<CharacterController>();
    capsule->set_stepOffset(stepOffset);
    capsule->set_slopeLimit(slopeLimit);
}

// The clamp keeps one long step from overshooting: at -52.9 with gravity -15, terminal velocity 53
// and 0.02 s, the sum -53.2 becomes -53. A speed already at or beyond the limit is returned
// unchanged.
float HeroController::JumpAndGravity(float verticalVelocity, bool grounded, float gravity, float terminalVelocity,
                                     float deltaTime) {
    // Only a downward speed is replaced, so an upward speed survives while still grounded. Gravity
    // is still added below: landing at -10 with gravity -15 and 0.02 s gives -2, then -2.3.
    if (grounded && verticalVelocity < 0) verticalVelocity = -2.0f;
    // The terminal velocity bounds the fall: a negative speed is compared against its negative.
    if (verticalVelocity > -terminalVelocity)
        verticalVelocity = std::max(verticalVelocity + gravity * deltaTime, -terminalVelocity);
    return verticalVelocity;
}

using L = ZTContext::Layers;
int HeroController::AttackTargetMask() const { return L::HeroAttackTargetMask; }
int HeroController::AttackTargetMaskIncludeVehicles() const { return L::HeroAttackTargetMaskIncludeVehicles; }
int HeroController::AttackHitMask() const { return L::HeroAttackHitMask; }
int HeroController::AttackMeleeIgnoreMask() const { return L::HeroAttackIgnoreMask; }
int HeroController::SpellEnemyTargetMask() const { return L::HeroSpellEnemyTargetMask; }
int HeroController::SpellEnemyIgnoreTargetMask() const { return L::HeroSpellEnemyIgnoreMask; }
int HeroController::SpellAllyTargetMask() const { return L::HeroSpellAllyTargetMask; }
int HeroController::SpellAllyAndSelfTargetMask() const { return L::HeroSpellAllyAndHeroTargetMask; }
int HeroController::SpellAllyIgnoreTargetMask() const { return L::HeroSpellAllyIgnoreMask; }

}  // namespace kvl
