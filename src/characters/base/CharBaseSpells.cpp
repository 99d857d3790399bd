// Spell casting of every fighting character: the cast animation, its projectile, the caster's effects and
// sounds, the on-cast effects through the scene, mana, cooldown and the cast lock.
#include <string>

#include "camera/controller/KVCameraController.h"
#include "characters/ai/AIUtils.h"
#include "characters/base/CharBaseController.h"
#include "core/consts/EnumTraits.h"
#include "core/helpers/LogHelper.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "game/scene/GameScene.h"
#include "platform/libraries/Guid.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/characters/LevelCharacter.h"
#include "scenes/audio/CharSounds.h"
#include "world/effects/GameUtils.h"

namespace kvl {

// Sets up the whole cast in one call, and a null spell changes nothing. The order matters in one
// place: CreateSpellProjectile fills projectileDelay, which CreateSpellCasterEffects then needs to
// time the attack sound.
void CharBaseController::CastSpell(std::shared_ptr<GameCardSpell> spell, int castOption) {
    if (!spell) return;
    canAction = false;
    IsAttackingMelee = false;
    // A target length of 0 counts as unset and becomes one second, which also keeps the division
    // for CastSpeed finite.
    const float length = spell->CasterAnimationTargetLength != 0 ? spell->CasterAnimationTargetLength : 1.0f;
    float clip = spell->CasterAnimationLength;
    if (clip <= 0) {
        LogHelper::LogDebug("CAST ANIMATION LENGTH IS EMPTY! SPELL: " + std::string(EnumName(spell->SpellType)));
        clip = 1;
    }
    // The ratio fits the clip into the target length: a 1.5 second clip with a target of 0.5 gives
    // a speed of 3.
    AnimatorSetFloat("CastSpeed", clip / length);
    // castOption counts from 1 while the animator parameter counts from 0, so option 1 is sent as
    // 0.
    AnimatorSetInteger("CastOption", castOption - 1);
    AnimatorSetTrigger("CastTrigger");

    const ProjectileStats& stats = spell->ProjectileStats;
    GameObject* target = GetAutoTarget(false, true);
    Vector3 targetPosition;
    float targetRadius = 0;
    if (target) {
        SetCurrentTarget(target);
        LookAt(target->transform().position());
        targetPosition = stats.IsGranade() ? target->transform().position()
                                           : AIUtils::GetObjectCenterPosition(*target, targetRadius);
    } else {
        // With no target the cast aims at a point ahead of the caster. From the origin facing +z,
        // a plain projectile gets (0, 1, 20) and a grenade (0, 0, 8); only the grenade follows the
        // vertical part of the facing.
        const float reach = stats.IsAreaOrLine() || stats.IsGranade() ? 8.0f : 20.0f;
        const Vector3 position = transform().position();
        const Vector3 forward = transform().forward();
        targetPosition =
            Vector3(position.x + reach * forward.x, stats.IsGranade() ? position.y + reach * forward.y : position.y + 1,
                    position.z + reach * forward.z);
    }

    // The factor is a share of the cast length: a length of 2 and a factor of 0.25 put the effects
    // at 0.5 seconds.
    const float effectDelay = length * spell->CasterEffectsDelayFactor;
    // The projectile and the scene effects work on this copy, while the cooldown below is written
    // to the caster's own spell.
    auto copy = spell->CloneForCasting();
    float projectileDelay = 0;
    // projectileDelay stays 0 when the spell has no projectile.
    CreateSpellProjectile(copy, Vector3::zero, target, targetPosition, targetRadius, effectDelay, length,
                          projectileDelay, false);
    StartRoutine(CreateSpellCasterEffects(spell, effectDelay, projectileDelay));
    if (GameScene* scene = Scene() ? Scene() : GameScene::Instance.get())
        scene->ApplyCastSpellEffects(this, target, copy, length, effectDelay);
    // Paid at the start, whether or not the effects land.
    if (Char) {
        Char->RemoveMagicPoints(spell->MagicCost);
        spell->CurrentCooldown = spell->DisplayCooldownTime = spell->CooldownTime * Char->GetSpellCooldownFactor();
    }
    // The new id replaces the previous one before the lock starts with it. The first duration
    // includes the spell's extra lock time, the second covers the cast alone.
    attackId = Guid::NewGuidText();
    StartPausableCoroutine(
        LockMovementAndAttack(length + spell->CasterExtraLockTime, length, false, false, true, false, attackId));
}

void CharBaseController::CreateSpellProjectile(const std::shared_ptr<GameCardSpell>& spell, Vector3 sourcePosition,
                                               GameObject* target, Vector3 targetPosition, float targetRadius,
                                               float effectDelay, float animationLength, float& projectileDelay,
                                               bool isBounce) {
    // An empty projectile type marks a spell without a projectile; projectileDelay then keeps the
    // caller's value.
    if (!spell || spell->ProjectileStats.ProjectileType.empty()) return;
    const float factor = spell->ProjectileStats.ProjectileSpawnDelayFactor;
    // A positive factor wins: 0.4 of a 1.5 second cast gives 0.6. Otherwise the projectile leaves
    // together with the caster's effects, and if that delay is 0 it waits for half the cast.
    projectileDelay = factor > 0 ? factor * animationLength : effectDelay;
    if (projectileDelay == 0) projectileDelay = animationLength * 0.5f;
    // No attack id: a later attack or cast never cancels a spell's projectile.
    StartRoutine(CreateProjectile(sourcePosition, target, targetPosition, targetRadius, projectileDelay,
                                  spell->ProjectileStats, spell, nullptr, "", ZTConsts::CameraShakeStrength::none,
                                  isBounce));
}

// Takes the shared pointer by value, so the spell stays alive while the routine is suspended. The
// immediate sound comes before the first wait and is heard even if the caster is stunned during
// the delay.
Routine CharBaseController::CreateSpellCasterEffects(std::shared_ptr<GameCardSpell> spell, float delay,
                                                     float projectileDelay) {
    const bool female = Char && Char->IsFemale;
    if (sounds && !spell->SfxImmediate.empty()) sounds->PlaySpellSfx(spell->SfxImmediate, female);
    co_await WaitForSeconds{delay};
    // A caster stunned or out of play by now loses the remaining effects and sounds, but the
    // projectile runs in its own routine and the mana is already spent.
    if (!IsPlaying() || IsStunned()) co_return;
    CreateSpellEffects(spell->CasterEffects);
    if (IsHero())
        if (GameScene* scene = GameScene::Instance.get(); scene && scene->gameCamera)
            scene->gameCamera->Shake(static_cast<int>(spell->CastCameraShake), false, false, false);
    if (sounds && !spell->SfxCast.empty()) sounds->PlaySpellSfx(spell->SfxCast, female);
    if (!spell->PlaySfxAttackOnCast) co_return;
    // Waits out the difference so that the attack sound meets the projectile: delays of 0.3 and
    // 0.5 leave 0.2 seconds. Without a projectile the sound follows at once.
    if (delay < projectileDelay) co_await WaitForSeconds{projectileDelay - delay};
    if (sounds) sounds->PlayAttackSfx(0, false, true);
}

void CharBaseController::CreateSpellEffects(std::vector<GameCardSpellParticle>& particles) {
    GameUtils::CreateSpellEffects(particles, this);
}

}  // namespace kvl
