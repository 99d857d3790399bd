/*
 * Carries out the fight logic shared by the fighters: set-up, attacks, damage, hit feedback and
 * animator control. AttackMelee locks the attacker and starts two coroutines: HitCheck measures
 * the reach early in the lock and applies the result to the target, while LockMovementAndAttack
 * waits out the lock and frees the attacker. They meet in IsAttackBlocked, which the first sets
 * and the second reads once its wait is over, so the hit check must come before the lock ends.
 * Initialize and InitForNewGame have to run before a fighter can take part.
 */
#include "minigames/fighting/FightingBaseController.h"

#include <cmath>
#include <exception>

#include "camera/modes/SimpleCameraController.h"
#include "core/helpers/LogHelper.h"
#include "engine/animation/Animator.h"
#include "engine/extras/motion/MountPoints.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/CapsuleCollider.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "minigames/fighting/FightingBodyCollider.h"
#include "minigames/fighting/FightingGameScene.h"
#include "platform/libraries/Guid.h"
#include "rules/characters/LevelCharacter.h"
#include "world/weapons/WeaponTrail.h"

namespace kvl {

namespace {

using Types = ZTConsts::Fighting::AttackTypes;

// PunchL must stay the first row, since StatsOf falls back to it. With the hit check at 0.2 of the
// lock time, the three punches are measured after 0.14, 0.17 and 0.2 seconds.
constexpr FightingBaseController::AttackStats kAttackStats[] = {
    {Types::PunchL, 0.7f, 0.15f, 0, "PunchL", "HitTopLTrigger", 1.0f},
    {Types::PunchH, 0.85f, 0.15f, 1, "PunchH", "HitTopHTrigger", 1.5f},
    {Types::PunchX, 1.0f, 0.2f, 2, "PunchX", "HitTopHTrigger", 2.0f},
};

}  // namespace

const FightingBaseController::AttackStats& FightingBaseController::StatsOf(AttackTypes type) {
    for (const auto& row : kAttackStats)
        if (row.Type == type) return row;
    return kAttackStats[0];
}

float FightingBaseController::ColliderHeight() const {
    if (!bodyCollider || !bodyCollider->Collider) return 0;
    const auto& capsule = *bodyCollider->Collider;
    return capsule.height() * capsule.transform().localScale().y;
}

// Includes the widening done by InitBodyCollider: a capsule of radius 0.4 becomes 0.6, and a local
// x scale of 2 makes it 1.2. The scale of parent objects is not counted.
float FightingBaseController::ColliderRadius() const {
    if (!bodyCollider || !bodyCollider->Collider) return 0;
    const auto& capsule = *bodyCollider->Collider;
    return capsule.radius() * capsule.transform().localScale().x;
}

// Damage comes from the fighter's own fields rather than the shared table, so fighters can differ
// in strength. An unknown type counts as low, in line with the fallback of StatsOf.
int FightingBaseController::DamageOf(AttackTypes type) const {
    switch (type) {
        case Types::PunchH:
            return DamageMed;
        case Types::PunchX:
            return DamageHigh;
        default:
            return DamageLow;
    }
}

// Meaningful only after Initialize, which gives each fighter its id.
bool FightingBaseController::Equals(const FightingBaseController* other) const {
    return other && other->CharId == CharId;
}

bool FightingBaseController::AreSame(const FightingBaseController* a, const FightingBaseController* b) {
    // Two nulls are the same, while a null and a fighter are not.
    if (!a || !b) return a == b;
    return a->Equals(b);
}

// ---- set-up ----

void FightingBaseController::Initialize() {
    // A repeated call must not hand out a new CharId, because Equals compares by it.
    if (isInitialized) return;
    CharId = Guid::NewGuidText();
    rb = gameObject().GetComponent<Rigidbody>();
    mountPoints = gameObject().GetComponent<MountPoints>();
    if (!mountPoints) mountPoints = gameObject().GetComponentInChildren<MountPoints>(true);
    InitAnimators();
    InitAnimations();
    InitSounds();
    isInitialized = true;
}

// HPCurrent starts at 0, which IsDead reads as dead, so until this has run the fighter neither
// walks nor shows a hit reaction.
void FightingBaseController::InitForNewGame() { HPCurrent = HPMax; }

void FightingBaseController::InitAnimators() {
    animators.clear();
    mainAnimator = nullptr;
    for (Animator* animator : gameObject().GetComponentsInChildren<Animator>(false)) {
        // Animators on weapon trails are left out; otherwise the loop below would replace their
        // controller with the body's.
        if (!animator->enabled() || animator->gameObject().GetComponent<WeaponTrail>()) continue;
        animators.emplace_back(animator);
    }
    if (animators.empty()) return;
    mainAnimator = animators.front();
    // The first animator found leads. The others take over its controller, so one parameter or
    // trigger name works on the whole model.
    for (auto& animator : animators) {
        if (animator.get() != mainAnimator.get())
            animator->set_runtimeAnimatorController(mainAnimator->runtimeAnimatorController());
        animator->Rebind();
    }
    mainAnimator->set_applyRootMotion(true);
}

void FightingBaseController::CheckAnimators() {
    try {
        for (const auto& animator : animators)
            if (!animator || !animator->enabled()) {
                // InitAnimators empties the list this loop is walking, so the method has to return
                // straight after it.
                InitAnimators();
                return;
            }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error checking animators: ") + e.what());
    }
}

void FightingBaseController::InitAnimations() {
    animations = std::make_shared<FightingCharAnimations>();
    animations->Init(*this);
}

void FightingBaseController::InitSounds() {
    sounds = std::make_shared<FightingCharSounds>(*this);
    // Low, medium, high: the same order in which HurtSfxIndex runs from 0 to 2 in the attack
    // table.
    const std::string hurt[3] = {SfxHurtLow(), SfxHurtMed(), SfxHurtHigh()};
    const std::string attack[3] = {SfxAttackLow(), SfxAttackMed(), SfxAttackHigh()};
    sounds->InitCharEffects(*this, hurt, SfxDeath(), attack, SfxWin(), SfxBlockMed());
}

void FightingBaseController::InitWeapon(const std::string& weaponTemplate, float weaponSizeLength,
                                        const std::string& shieldTemplate) {
    WeaponSizeLength = weaponSizeLength;
    // A missing character or a scale of zero or less counts as 1, so the weapon can't shrink to
    // nothing.
    const float skeleton = Char && Char->SkeletonScale > 0 ? Char->SkeletonScale : 1.0f;
    auto mount = [&](const std::string& path, const char* point) -> GameObject* {
        GameObject* prefab = path.empty() ? nullptr : Resources::Load(path);
        if (!prefab) return nullptr;
        GameObject& visual = Instantiate(*prefab, &transform());
        if (mountPoints) {
            // The scale is read before Connect and written back after it, so the result doesn't
            // depend on what attaching does to it. A template scale of 1 on a skeleton of 1.2 ends
            // at 1.2. Without mount points the visual stays directly under the fighter, unscaled.
            const Vector3 scale = visual.transform().localScale();
            mountPoints->Connect(point, visual.transform());
            visual.transform().set_localScale(scale * skeleton);
        }
        return &visual;
    };
    WeaponVisual = mount(weaponTemplate, "RHand");
    // An empty path means no weapon and is not an error. A shield that can't be loaded is not
    // logged.
    if (!weaponTemplate.empty() && !WeaponVisual) LogHelper::LogDebugError("Missing fighter weapon: " + weaponTemplate);
    ShieldVisual = mount(shieldTemplate, "LShield");
}

void FightingBaseController::InitBodyCollider(GameObject& visual) {
    auto* capsule = visual.GetComponent<CapsuleCollider>();
    if (!capsule) {
        LogHelper::LogDebugError("Missing capsule collider on character!");
        return;
    }
    // The factor applies to the present radius, so call this once for a visual: 0.4 becomes 0.6,
    // and a second call would make it 0.9.
    capsule->set_radius(capsule->radius() * 1.5f);
    auto* body = gameObject().GetComponent<FightingBodyCollider>();
    if (!body) body = &gameObject().AddComponent<FightingBodyCollider>();
    body->Collider = capsule;
    body->Owner = this;
    // Taken over at this moment, so TargetController has to be set before this call.
    body->Target = TargetController;
    body->BodyColliderEnter +=
        [self = Ref<FightingBaseController>(this)](FightingBodyCollider& b, FightingHitCollider& hit) {
            if (self) self->BodyCollider_HitColliderEnter(b, hit);
        };
    bodyCollider = body;
}

void FightingBaseController::BodyCollider_HitColliderEnter(FightingBodyCollider&, FightingHitCollider&) {}

// ---- attacks ----

void FightingBaseController::AttackMelee(AttackTypes attackType) {
    // canAction is not tested here; whether the fighter may attack is for the caller to decide.
    const AttackStats& stats = StatsOf(attackType);
    AttackId = Guid::NewGuidText();
    AttackType = attackType;
    canAction = false;
    canMove = false;
    IsAttacking = true;
    // An attack drops the block at once, not only at the next physics step.
    if (IsBlockingH) {
        IsBlockingH = false;
        animatorSetBool("BlockingH", false);
    }
    const float lock = stats.LockTime;
    const float clipLength = animations ? animations->GetBaseLength(stats.Clip) : 1.0f;
    // Fits the clip to the lock time: a clip of 1.4 seconds in a lock of 0.7 plays at speed 2.
    // Without clip data a length of 1 second is assumed.
    animatorSetFloat("AttackSpeed", clipLength / lock);
    animatorSetInteger("AttackOption", static_cast<int>(attackType));
    // The trigger comes after the speed and the option, so the transition it starts already finds
    // both values.
    animatorSetTrigger("AttackTrigger");
    // The sound index is one less than the type's value, so this depends on how the enum is
    // numbered.
    if (sounds) sounds->PlayAttackSfx(static_cast<int>(attackType) - 1);
    StartPausableCoroutine(HitCheck(lock, attackType));
    StartPausableCoroutine(LockMovementAndAttack(lock, AttackId, attackType));
}

Routine FightingBaseController::HitCheck(float lockTime, AttackTypes attackType) {
    co_await WaitForSeconds{kHitCheckFactor * lockTime};
    // The target is read after the wait, as it may have gone in the meantime.
    FightingBaseController* target = TargetController.get();
    if (!target) co_return;
    // Distance between the body surfaces along x. Fighters at 0 and 2 with radii of 0.45 leave a
    // gap of 1.1: a reach of 1.2 hits, a reach of exactly 1.1 misses. Overlapping bodies give a
    // negative gap.
    const float gap = std::abs(transform().position().x - target->transform().position().x) - ColliderRadius() -
                      target->ColliderRadius();
    if (!(WeaponSizeLength > gap)) co_return;
    // The block is read once and passed on, so damage, effect and animation agree even if the
    // block changes during these calls.
    const bool blocked = target->IsBlocking();
    if (blocked) {
        AttackWasBlocked();
        target->HasBlockedAttack();
    }
    // Health goes first because CreateHitAnimation checks IsDead: a killing blow triggers no hit
    // reaction.
    target->RemoveHealthPoints(*this, attackType, blocked);
    target->CreateHitEffect(*this, attackType, blocked);
    target->CreateHitAnimation(*this, attackType, blocked);
}

Routine FightingBaseController::LockMovementAndAttack(float lockTime, std::string, AttackTypes attackType) {
    canAction = false;
    canMove = false;
    IsAttacking = true;
    co_await WaitForSeconds{lockTime};
    // Read only after the first wait, by which time HitCheck has set the flag if the punch met a
    // block. A blocked PunchX thus holds its attacker for 1.0 + 0.2 = 1.2 seconds.
    if (IsAttackBlocked) co_await WaitForSeconds{StatsOf(attackType).BlockedExtraLock};
    IsAttacking = false;
    // Cleared here so that the next attack doesn't inherit the longer lock.
    IsAttackBlocked = false;
    canAction = true;
    canMove = true;
}

void FightingBaseController::RemoveHealthPoints(FightingBaseController& attacker, AttackTypes attackType,
                                                bool isAttackBlocked) {
    const int damage = isAttackBlocked ? 0 : attacker.DamageOf(attackType);
    if (damage > 0) {
        HPCurrent -= damage;
        // A fatal hit reports the death instead of playing the hurt sound. Health isn't clamped:
        // at 4 points, a hit of 12 leaves -8.
        if (HPCurrent <= 0) {
            if (FightingGameScene::Instance) FightingGameScene::Instance->NotifyCharacterDeath(*this);
        } else if (sounds) {
            sounds->PlayHurtSfx(StatsOf(attackType).HurtSfxIndex);
        }
    } else if (isAttackBlocked && sounds) {
        sounds->PlayBlockSfx();
    }
}

void FightingBaseController::CreateHitEffect(FightingBaseController&, AttackTypes attackType, bool isAttackBlocked) {
    const bool heavy = attackType != Types::PunchL;
    if (GameObject* prefab =
            Resources::Load(heavy ? "Particles/Fighting/HitEffectH" : "Particles/Fighting/HitEffectL")) {
        GameObject& effect = Instantiate(*prefab, &transform());
        // A block gives the same small effect for light and heavy punches. The factor is
        // multiplied by the fighter's own x scale below.
        const float scale = isAttackBlocked ? kBlockedEffectScale : (heavy ? 1.0f : 0.6f);
        effect.transform().set_localScale(Vector3::one * (scale * transform().localScale().x));
        const Vector3 at = transform().position();
        const float height = ColliderHeight();
        // The height is drawn in whole hundredths between 30% and 80% of the body. A body of 1.8
        // gives 54 to 144, so 0.54 to 1.44 above the fighter's position. Without a body both
        // bounds are 0 and nothing is drawn.
        const int low = static_cast<int>(std::lround(0.3f * height * 100));
        const int high = static_cast<int>(std::lround(0.8f * height * 100));
        const float y = at.y + static_cast<float>(high > low ? Random::Range(low, high) : low) / 100.0f;
        effect.transform().set_position({at.x + 0.3f, y, 0});
    }
    // The shake is independent of the particle template and happens even when that couldn't be
    // loaded.
    FightingGameScene* scene = FightingGameScene::Instance.get();
    if (scene && scene->cameraController)
        scene->cameraController->Shake(isAttackBlocked ? kBlockedShake : StatsOf(attackType).CameraShake);
}

void FightingBaseController::CreateHitAnimation(FightingBaseController&, AttackTypes attackType, bool isAttackBlocked) {
    // A fighter locked in its own attack still loses health, but its attack animation is not
    // interrupted.
    if (IsDead() || !canAction) return;
    animatorSetTrigger(isAttackBlocked ? "HitBlockTrigger" : StatsOf(attackType).HitTrigger);
}

void FightingBaseController::StopMoving() {
    isMoving = false;
    // With the speed at zero LateUpdate finds no direction either, so the flags cleared here stay
    // cleared.
    currSpeed = 0;
    animatorSetBool("MovingB", false);
    animatorSetBool("MovingF", false);
}

void FightingBaseController::PlayDeathSfx() {
    if (sounds) sounds->PlayDeathSfx();
}

void FightingBaseController::PlayWinSfx() {
    if (sounds) sounds->PlayWinSfx();
}

void FightingBaseController::LateUpdate() {
    // The movement state is worked out afresh on each update, and both flags are written even when
    // false, so a fighter that dies, blocks or gets locked stops its walk animation. An opponent
    // with a speed of -3 moves forward, a hero with -3 backward.
    isMoving = false;
    bool forward = false;
    bool backward = false;
    if (!IsDead() && canMove && !IsBlocking()) {
        // The hero stands on the left and the opponent on the right: forward is towards the other.
        forward = IsHero() ? currSpeed > 0 : currSpeed < 0;
        backward = IsHero() ? currSpeed < 0 : currSpeed > 0;
    }
    isMoving = forward || backward;
    animatorSetBool("MovingF", forward);
    animatorSetBool("MovingB", backward);
}

// ---- animators ----

template <typename F>
void FightingBaseController::ForEachAnimator(F&& apply) {
    // The list is checked before each use, so animators that were destroyed or disabled are
    // replaced by the current ones first.
    CheckAnimators();
    try {
        for (const auto& animator : animators)
            if (animator) apply(*animator);
    } catch (const std::exception& e) {
        // An animator error is logged and goes no further, so the attack or hit that caused the
        // call carries on.
        LogHelper::LogDebug(std::string("Animtator error: ") + e.what());
    }
}

void FightingBaseController::animatorSetBool(const std::string& name, bool value) {
    ForEachAnimator([&](Animator& a) { a.SetBool(name, value); });
}
void FightingBaseController::animatorSetFloat(const std::string& name, float value) {
    ForEachAnimator([&](Animator& a) { a.SetFloat(name, value); });
}
void FightingBaseController::animatorSetInteger(const std::string& name, int value) {
    ForEachAnimator([&](Animator& a) { a.SetInteger(name, value); });
}
void FightingBaseController::animatorSetTrigger(const std::string& name) {
    ForEachAnimator([&](Animator& a) { a.SetTrigger(name); });
}
void FightingBaseController::animatorPlay(const std::string& state) {
    ForEachAnimator([&](Animator& a) { a.Play(state); });
}
void FightingBaseController::animatorSetSpeed(float value) {
    ForEachAnimator([&](Animator& a) { a.set_speed(value); });
}
void FightingBaseController::animatorSetEnabled(bool value) {
    ForEachAnimator([&](Animator& a) { a.set_enabled(value); });
}
void FightingBaseController::animatorApplyRootMotion(bool value) {
    try {
        // Root motion concerns the main animator alone, the one InitAnimators switched it on for.
        if (mainAnimator) mainAnimator->set_applyRootMotion(value);
    } catch (const std::exception&) {
    }
}

}  // namespace kvl
