// The attack operations of every fighting character: the swing or shot, its lock, the delayed melee hit
// test, the swing trail, the hands IK while attacking, and the reload of clip weapons.
#include <exception>
#include <string>

#include "camera/controller/KVCameraController.h"
#include "characters/ai/AIUtils.h"
#include "characters/base/CharAnimations.h"
#include "characters/base/CharBaseController.h"
#include "characters/base/CharIKController.h"
#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "game/scene/GameScene.h"
#include "platform/libraries/Guid.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/characters/LevelCharacter.h"
#include "scenes/audio/CharSounds.h"
#include "world/weapons/WeaponController.h"
#include "world/weapons/WeaponTrail.h"

namespace kvl {

namespace {

// A ClipCapacity of 0 marks a weapon without a clip, which never counts as empty: capacity 6 with
// no ammo gives true, capacity 0 with no ammo gives false.
bool HasEmptyClip(const GameCardEquipment& weapon) {
    return weapon.Effects.ClipCapacity > 0 && weapon.CurrentAmmo == 0;
}

// Falls back to the world's forward axis when there is no scene or camera, so a shot without a
// target still gets a direction.
Vector3 CameraForward() {
    GameScene* scene = GameScene::Instance.get();
    if (scene && scene->gameCamera) return scene->gameCamera->Forward();
    return Vector3::forward;
}

}  // namespace

GameObject* CharBaseController::GetAutoTarget(bool isRangedAttack, bool isSpell) {
    (void)isRangedAttack, (void)isSpell;
    // With no target, Attack aims a shot by the camera and lets a melee swing keep its present
    // facing.
    return nullptr;
}

// Null when no weapon model is mounted, so callers must test the result, and test it again after a
// wait.
WeaponTrail* CharBaseController::WeaponTrailMedium() const {
    return WeaponVisual ? WeaponVisual->TrailMedium.get() : nullptr;
}

WeaponTrail* CharBaseController::WeaponTrailHeavy() const {
    return WeaponVisual ? WeaponVisual->TrailHeavy.get() : nullptr;
}

void CharBaseController::Attack(bool isRangedAttack) {
    auto weapon = Weapon();
    // An empty clip turns the shot into a reload before attackId or canAction change, so nothing
    // has to be undone.
    if (isRangedAttack && weapon && HasEmptyClip(*weapon)) {
        ReloadWeapon();
        return;
    }
    GameObject* target = GetAutoTarget(isRangedAttack, false);
    Vector3 targetPosition = Vector3::zero;
    float targetRadius = 0;
    if (!target) {
        if (isRangedAttack) {
            // Without a target the shot goes where the player looks, slightly raised, for every character.
            targetPosition = transform().position() + Vector3(0, 0.6f * ColliderHeight, 0) +
                             20.0f * (CameraForward() + Vector3(0, 0.15f, 0));
            // With a level camera and a ColliderHeight of 2, the aim point lies 20 ahead and 1.2 +
            // 3 = 4.2 up. LookAt drops the height, so the body turns without tilting.
            LookAt(targetPosition);
        }
    } else {
        SetCurrentTarget(target);
        LookAt(target->transform().position());
        if (isRangedAttack) {
            // A breakable within melee reach is struck instead of shot. The inner call passes
            // false and so cannot reach this branch again, and it runs before this attack has
            // taken an id.
            if (target->layer() == ZTContext::Layers::Breakable && AIUtils::LastDistance < GetMeleeAttackDistance()) {
                Attack(false);
                return;
            }
            targetPosition = AIUtils::GetObjectCenterPosition(*target, targetRadius);
        }
    }

    // The delayed routines below carry a copy of this id and compare it with attackId after their
    // waits. A newer attack therefore cancels the older one's hit, trail and lock release.
    attackId = Guid::NewGuidText();
    canAction = false;
    if (!isRangedAttack) IsAttackingMelee = true;

    std::string animation;
    // Without animations the attack counts as one second long and plays at normal speed.
    float length = 1, baseLength = 1;
    if (animations) {
        animation = animations->GetAttackAnimationByOption(attackOption, isRangedAttack).value_or("");
        length = animations->GetAttackTargetLength(attackOption, isRangedAttack);
        baseLength = animations->GetAttackBaseLength(attackOption, isRangedAttack);
    }
    const float speedFactor = Char ? Char->GetAttackSpeedFactor() : 1;
    // A length of 1.2 at a speed factor of 1.5 becomes 0.8. A factor of 0 leaves the length alone
    // instead of dividing by it.
    if (speedFactor != 0) length /= speedFactor;

    if (ikController) {
        try {
            // The previous swing's routine must stop first, or its late switch-off would drop the
            // hands in the middle of this swing.
            if (ikActivateCoroutine) StopRoutine(ikActivateCoroutine);
            ikActivateCoroutine = StartRoutine(ActivateHandsIKRoutine(animation, length));
        } catch (const std::exception& e) {
            LogHelper::LogDebugError(std::string("Error activating IK for hands: ") + e.what());
        }
    }

    // Playback is stretched to fit the wanted length: a clip of 1.2 that must last 0.6 runs at
    // speed 2.
    AnimatorSetFloat("AttackSpeed", length > 0 ? baseLength / length : 1);
    AnimatorSetInteger("AttackOption", attackOption);
    AnimatorSetTrigger(isRangedAttack ? "AttackRangeTrigger" : "AttackTrigger");

    // A melee attack forces melee timing even with a ranged weapon in hand. The result is 0
    // without Char or animations.
    const float lockTime = GetAttackCooldown(attackOption, !isRangedAttack);
    StartPausableCoroutine(LockMovementAndAttack(lockTime, length, true, !isRangedAttack, false,
                                                 weapon && weapon->UseCombatMode, attackId));

    if (!isRangedAttack) {
        // A ranged weapon used to strike plays no swing sound here.
        if (sounds && !(weapon && weapon->IsRanged())) sounds->PlayAttackSfx(attackOption, false, false);
        if (WeaponTrailMedium()) StartRoutine(MeleeTrailRoutine(length, attackOption, attackId));
        const float damageDelay = animations ? animations->GetAttackDamageDelayFactor(attackOption, false) : 0;
        StartRoutine(CalculateMeleeAttack(length, damageDelay, target, attackId));
        return;
    }
    float projectileDelay = animations ? animations->GetSpawnProjectileDelay(attackOption, speedFactor) : 0;
    // The shot may not come later than the end of the lock: a delay of 0.7 with a lock of 0.5 is
    // cut to 0.5.
    if (lockTime < projectileDelay) {
        LogHelper::LogDebug("Warning! projectileDelay (" + std::to_string(projectileDelay) +
                            ") is longer than the weaponCooldown (" + std::to_string(lockTime) +
                            ") . Go in Excel and change the projectileDelayFactor and/or the animation length to "
                            "shorter a time");
        projectileDelay = lockTime;
    }
    StartRoutine(CreateProjectile(target, targetPosition, targetRadius, projectileDelay, attackId));
}

// Holds canAction down for lockTime and then ends the attack or reload. Only a lock with isAttack
// set moves on to the next attack option.
Routine CharBaseController::LockMovementAndAttack(float lockTime, float animationTime, bool isAttack, bool isMelee,
                                                  bool isSpell, bool useCombatMode, std::string lockAttackId) {
    (void)animationTime, (void)isMelee, (void)isSpell;
    canAction = false;
    if (useCombatMode) SetCombatMode(true, false);
    co_await WaitForSeconds{lockTime};
    // A newer attack has its own lock, which will release canAction. Reloading passes an empty id
    // and skips this test.
    if (!lockAttackId.empty() && lockAttackId != attackId) co_return;
    canAction = true;
    // This switch-off is delayed by two frame ends, so an attack that turns combat mode on at once
    // cancels it and the animator stays in its combat state.
    SetCombatMode(false, false);
    // With three options the swings run 0, 1, 2 and back to 0; with one option it stays 0.
    if (isAttack) attackOption = MaxAttackOptions() > 1 ? (attackOption + 1) % MaxAttackOptions() : 0;
}

Routine CharBaseController::CalculateMeleeAttack(float animationLength, float damageDelayFactor, Ref<GameObject> target,
                                                 std::string lockAttackId) {
    // The hit lands part-way through the swing: a length of 0.8 and a factor of 0.5 test for
    // targets after 0.4 seconds.
    co_await WaitForSeconds{animationLength * damageDelayFactor};
    if (IsStunned() || IsDead() || attackId != lockAttackId) co_return;
    float splashFactor = 0;
    auto weapon = Weapon();
    // Bare hands get an angle of 40 and keep a splash factor of 0, so they hurt a single
    // character.
    const float angle = weapon ? weapon->GetMeleeAttackAngle(splashFactor) : 40.0f;
    std::vector<GameObject*> struck = AIUtils::GetObjectsInSight(
        transform(), ZTConsts::CharParams::SightOffset, angle, GetMeleeAttackDistance(),
        AttackTargetMaskIncludeVehicles(), ZTConsts::CharParams::TargetOffset, AttackMeleeIgnoreMask(), true, true);
    ResolveMeleeHitOn(struck, target.get(), splashFactor);
}

// The second wait starts where the first one ends: with a length of 1, a start of 0.2 and an end
// of 0.5, the hands go on at 0.2 and off at 0.7.
Routine CharBaseController::ActivateHandsIKRoutine(std::string animationName, float animationLength) {
    const float start = animations ? animations->GetIKHandsFactorStart(animationName) : 0;
    co_await WaitForSeconds{animationLength * start};
    if (ikController) ikController->SetHandPositionActive(true, true);
    const float end = animations ? animations->GetIKHandsFactorEnd(animationName) : 0;
    co_await WaitForSeconds{animationLength * end};
    // In combat mode the hands stay on, and DoUpdateCombatMode lets them go when the mode ends.
    if (!IsCombatMode && ikController) ikController->SetHandPositionActive(false, false);
    // The cleared handle tells TryDeactivateHandsIK that no routine is left to do the switch-off.
    ikActivateCoroutine = {};
}

Routine CharBaseController::MeleeTrailRoutine(float animationLength, int option, std::string lockAttackId) {
    if (!WeaponTrailMedium() || !animations) co_return;
    // Trail type 0 picks the medium trail and any other value the heavy one.
    const bool medium = animations->GetTrailType(option, false) == 0;
    if (!(medium ? WeaponTrailMedium() : WeaponTrailHeavy())) co_return;
    co_await WaitForSeconds{animationLength * animations->GetSpawnTrailDelayFactor(option)};
    if (IsStunned() || IsDead() || attackId != lockAttackId) co_return;
    // The trail may have gone with a weapon change meanwhile.
    WeaponTrail* trail = medium ? WeaponTrailMedium() : WeaponTrailHeavy();
    if (!trail) co_return;
    // Dividing by the model's scale cancels it in the trail height: a ColliderHeight of 2 and a
    // scale of 1.5 give 1.2 / 1.5 = 0.8. A scale of 0 is read as 1.
    const float scaleY = Visual && Visual->transform().localScale().y != 0 ? Visual->transform().localScale().y : 1;
    trail->EmitSingle(animationLength, animations->GetTrailDirection(option, false), ColliderHeight * 0.6f / scaleY,
                      animations->GetTrailOffset(option, false));
}

void CharBaseController::ReloadWeapon() {
    auto weapon = Weapon();
    // Refused during another attack or reload, as canAction is down then. A partly filled clip may
    // be reloaded too.
    if (IsStunned() || IsDead() || !canAction || !weapon || weapon->Effects.ClipCapacity <= 0) return;
    const float base = animations ? animations->GetReloadAmmoBaseLength() : 1;
    const float length = animations ? animations->GetReloadAmmoAnimationLength() : 1;
    AnimatorSetFloat("ReloadAmmoSpeed", length > 0 ? base / length : 1);
    AnimatorSetTrigger("ReloadAmmoTrigger");
    if (sounds) sounds->PlayReloadGunSfx();
    IsAttackingMelee = false;
    // The hands are freed for the reload animation, and ReloadRoutine puts them back on the weapon
    // after the same length.
    DeactivateHandsIK();
    StartPausableCoroutine(ReloadRoutine(length));
    // With isAttack false the attack option stays where it was, so a reload does not advance the
    // sequence.
    StartPausableCoroutine(LockMovementAndAttack(length, length, false, false, false, weapon->UseCombatMode, ""));
}

Routine CharBaseController::ReloadRoutine(float length) {
    co_await WaitForSeconds{length};
    if (IsDead()) co_return;
    if (ikController) ikController->SetHandPositionActive(true, true);
    // Read again after the wait, so the firearm held now is filled, not necessarily the one held
    // when the reload began.
    auto firearm = Char ? Char->Firearm() : nullptr;
    if (!firearm) co_return;
    // The hero's ammo goes through the save slot, while others get a full clip that draws on no
    // stock.
    if (IsHero() && ZTContext::Slot)
        ZTContext::Slot->ReloadWeaponAmmos(firearm);
    else
        firearm->CurrentAmmo = firearm->Effects.ClipCapacity;
}

}  // namespace kvl
