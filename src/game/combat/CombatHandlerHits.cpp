// The entry points of the combat rules: they read the scene's controllers, run the damage pipeline
// (rules/combat/CombatHandler.cpp), apply its outcome and show its feedback (game/combat/CombatFeedback.h).

#include <string>

#include "characters/base/CharBaseController.h"
#include "core/helpers/LogHelper.h"
#include "engine/object/Transform.h"
#include "game/combat/CombatFeedback.h"
#include "game/scene/GameScene.h"
#include "rules/cards/GameCardSpellEffect.h"
#include "rules/characters/LevelCharacter.h"
#include "rules/combat/CombatHandler.h"
#include "vehicles/cars/BaseVehicleController.h"
#include "vehicles/cars/HeroVehicleController.h"
#include "world/projectiles/ProjectilePhysicsController.h"

namespace kvl {

namespace {

using TextTypes = GameUIHelper::HudEffectTextTypes;

// A repeated projectile of one multi-projectile attack hits each target once.
bool IsRepeatedProjectile(const std::string& attackedBy, const ProjectilePhysicsController* projectile) {
    // An empty id never matches, so a target with no recorded attack, or a hit without a
    // projectile, is not taken for a repeat.
    return !attackedBy.empty() && projectile && projectile->ProjectileAttackId == attackedBy;
}

}  // namespace

// Resolves a weapon hit on a character in one of three modes. A positive splashDamage makes it a
// splash and wins over a positive aoeDamageFactor, which makes it an area hit; with neither it is
// direct. With splashDamage 10 and factor 0.5, for example, it counts as splash. Only direct hits
// check for repeated projectiles, return melee damage, shake the camera, stun, and play the hurt
// and impact sounds.
CombatHandlerResult CombatHandler::CharacterAttacked(GameScene* gameScene, CharBaseController* attackerController,
                                                     CharBaseController* targetController, bool isRanged,
                                                     ProjectilePhysicsController* projectile, bool hasExplosion,
                                                     int splashDamage, float aoeDamageFactor) {
    if (!attackerController || !targetController || !attackerController->Char || !targetController->Char) return {};
    LevelCharacter& attacker = *attackerController->Char;
    LevelCharacter& target = *targetController->Char;
    const bool isSplash = splashDamage > 0;
    const bool isArea = !isSplash && aoeDamageFactor > 0;
    const bool isDirect = !isSplash && !isArea;

    // Must run before the hit is resolved, so that a repeat shows no text and deals no damage. The
    // caller recognises it by IsMultiArrowIgnored.
    if (isDirect && IsRepeatedProjectile(targetController->AttackedByProjectileAttackId, projectile)) {
        CombatHandlerResult ignored;
        ignored.IsMultiArrowIgnored = true;
        return ignored;
    }
    // Without a projectile the damage factor is the neutral 1.
    ResolvedHit hit =
        ResolveWeaponHit(attacker, target, projectile ? projectile->DamageFactor : 1.0f, splashDamage, aoeDamageFactor);
    // This is a reference into hit, so the flags set further down land in the object that is
    // returned.
    CombatHandlerResult& result = hit.result;
    // A miss is shown over the attacker, while a dodge or an absorption is shown over the target.
    if (result.IsMissed) CombatFeedback::ShowText(TextTypes::Miss, *attackerController);
    if (result.IsDodged) CombatFeedback::ShowText(TextTypes::Dodge, *targetController);
    if (result.IsAbsorbed) CombatFeedback::ShowText(TextTypes::Absorbed, *targetController);
    const int damage = hit.damage;
    if (damage < 0) return result;
    // Runs before the target loses health, so the attacker is answered for a killing blow too. It
    // needs a scene and is skipped for ranged, splash and area hits.
    if (isDirect && !isRanged && damage != 0 && gameScene)
        gameScene->ReturnMeleeDamage(targetController, attackerController, damage);
    if (damage <= 0) return result;

    result.IsDamaged = true;
    // The death flag comes from this call, and the shake, hit effect, stun and sounds below depend
    // on it, so the health must be removed first.
    result.IsTargetDead = targetController->RemoveHealthPoints(damage, attackerController, false, false);
    // A splash hit records the id as well, so a later direct hit carrying the same id is ignored
    // on this target. An area hit leaves the recorded id alone.
    if (projectile && !projectile->ProjectileAttackId.empty() && !isArea)
        targetController->AttackedByProjectileAttackId = projectile->ProjectileAttackId;

    if (isDirect)
        CombatFeedback::ShakeOnCharacterHit(gameScene, hit.shake, result.IsCrit, result.IsTargetDead,
                                            targetController->IsHero());
    // hasExplosion arrives as skipHitEffect, and the false before it marks the hit as no spell.
    CreateHitEffect(gameScene, result, hit.reduction, &attacker, &target, attackerController, targetController,
                    result.IsTargetDead, isRanged, false, hasExplosion);
    CombatFeedback::ShowText(result.IsCrit ? TextTypes::CriticalDamage : TextTypes::Damage, *targetController, damage);
    // Leech is given the resolved damage, not the health the target had left: a hit of 50 on a
    // target with 10 points still passes 50.
    Leech(attacker, damage);

    if (isDirect && !result.IsTargetDead) {
        CombatFeedback::PlayHurt(*targetController);
        float stunLength = 0;
        // The roll stands before the scene check, so it is made even when there is no scene to
        // apply the stun. RollStun fills stunLength.
        if (RollStun(attacker, stunLength) && gameScene)
            gameScene->StunTarget(attackerController, targetController, stunLength);
    }
    // Unlike the hurt sound, this also plays for a killing hit, but an explosion suppresses it.
    if (isDirect && !hasExplosion) CombatFeedback::PlayImpact(*targetController, isRanged, result.IsTargetDead);
    return result;
}

// Resolves a spell on a character. The caster may be null, or have no Char: the damage is then
// resolved without an attacker and nothing is leeched. The scene is taken from the target because
// none is passed in.
CombatHandlerResult CombatHandler::CharacterAttackedBySpell(CharBaseController* casterController,
                                                            CharBaseController* targetController,
                                                            const GameCardSpellEffect& effect) {
    if (!targetController || !targetController->Char) return {};
    LevelCharacter* attacker = casterController ? casterController->Char.get() : nullptr;
    LevelCharacter& target = *targetController->Char;

    ResolvedHit hit = ResolveSpellHit(attacker, target, effect);
    if (hit.result.IsAbsorbed) {
        CombatFeedback::ShowText(TextTypes::Absorbed, *targetController);
        // An absorbed spell returns the same default result as one that deals no damage, so the
        // caller cannot tell them apart from it.
        return {};
    }
    if (hit.damage <= 0) return {};

    // A fresh result carries only IsDamaged. The kill goes to the hit effect as its own argument
    // and is not written into the result.
    CombatHandlerResult result;
    result.IsDamaged = true;
    bool killed = targetController->RemoveHealthPoints(hit.damage, casterController, true, false);
    // The zero is the damage reduction. A spell that has TargetEffects of its own skips the
    // standard hit effect.
    CreateHitEffect(targetController->Scene(), result, 0, attacker, &target, casterController, targetController, killed,
                    false, true, !effect.TargetEffects.empty());
    CombatFeedback::ShowText(TextTypes::Damage, *targetController, hit.damage);
    if (attacker) Leech(*attacker, hit.damage);
    if (!killed) CombatFeedback::PlayHurt(*targetController);
    if (effect.PlayImpactSfx) CombatFeedback::PlayImpact(*targetController, false, killed);
    return result;
}

// Takes the damage as given, without any of the Resolve steps: it cannot be absorbed here, leeches
// nothing and plays no hit effect or sound. Zero or negative damage does nothing.
void CombatHandler::CharacterAttackedByFixedDamage(CharBaseController* attackerController,
                                                   CharBaseController* targetController, int damage) {
    if (damage <= 0 || !targetController) return;
    targetController->RemoveHealthPoints(damage, attackerController, true, false);
    CombatFeedback::ShowText(TextTypes::Damage, *targetController, damage);
}

// The trap itself is not used; the damage is resolved from the target alone.
void CombatHandler::CharacterAttackedByTrap(CharBaseController* targetController, TrapController*) {
    if (!targetController || !targetController->Char) return;
    LevelCharacter& target = *targetController->Char;
    ResolvedHit hit = ResolveTrapHit(target);
    if (hit.result.IsAbsorbed) {
        CombatFeedback::ShowText(TextTypes::Absorbed, *targetController);
        return;
    }
    if (hit.damage <= 0) return;
    // No attacker is passed, so the loss of health is credited to nobody.
    bool killed = targetController->RemoveHealthPoints(hit.damage, nullptr, false, false);
    CreateHitEffect(targetController->Scene(), CombatHandlerResult{}, 0, nullptr, &target, nullptr, targetController,
                    killed, false, false, false);
    CombatFeedback::ShowText(TextTypes::Damage, *targetController, hit.damage);
    if (!killed) CombatFeedback::PlayHurt(*targetController);
}

// Damages a vehicle by weapon or spell. A weapon hit needs an attacker with a Char, whereas a
// spell may come without one. The early returns all precede the loss of health, so a rejected hit
// changes nothing on the vehicle.
void CombatHandler::VehicleAttacked(GameScene* gameScene, CharBaseController* attackerController,
                                    BaseVehicleController* targetController, bool isRanged,
                                    ProjectilePhysicsController* projectile, bool isSpell, Vector3 spellHitPosition,
                                    bool hasExplosion, float aoeDamageFactor) {
    if (!targetController) return;
    // Unlike for characters, this check covers area hits too, and their projectile id is also
    // recorded below.
    if (IsRepeatedProjectile(targetController->AttackedByProjectileAttackId, projectile)) return;
    LevelCharacter* attacker = attackerController ? attackerController->Char.get() : nullptr;
    if (!isSpell && !attacker) return;

    // Spells deal a flat 15 before the area factor, whatever the caster's strength; a factor of
    // 0.5 makes it 7.5.
    float damage = isSpell ? 15.0f : attacker->GetCurrentDamageToVehicles();
    if (damage <= 0) {
        LogHelper::LogDebug("ATTENTION! Damage to vehicles is zero!");
        return;
    }
    int shake = attacker ? ShakeStrength(*attacker) : 0;

    // A spell keeps the position it was given; weapon hits replace it below.
    Vector3 hitPosition = spellHitPosition;
    if (!isSpell) {
        if (!isRanged) {
            Transform& at = attackerController->transform();
            // A melee hit lands 0.8 along the attacker's forward direction and at 70% of its
            // collider height: 1.4 above its position for a height of 2.
            hitPosition =
                at.position() + at.forward() * 0.8f + Vector3(0, 0.7f * attackerController->ColliderHeight, 0);
        } else if (!projectile) {
            LogHelper::LogDebugError("Error: Ranged attack without projectile on vehicle");
            return;
        } else {
            // One forward vector behind the projectile, back along its flight.
            hitPosition = projectile->transform().position() - projectile->transform().forward();
        }
    }

    // A factor of zero or less means no area hit and leaves the damage whole.
    targetController->RemoveHealthPoints(aoeDamageFactor > 0 ? damage * aoeDamageFactor : damage, attackerController,
                                         hitPosition);
    if (projectile && !projectile->ProjectileAttackId.empty())
        targetController->AttackedByProjectileAttackId = projectile->ProjectileAttackId;

    // Read after the health is removed, so it includes the effect of this hit. A controller
    // without a Vehicle counts as not destroyed.
    bool destroyed =
        targetController->Vehicle && targetController->Vehicle->Status == Vehicle::VehicleStatuses::Destroyed;
    // Area hits do not shake the camera. The cast tells the hero's own vehicle from the others.
    if (!(aoeDamageFactor > 0))
        CombatFeedback::ShakeOnVehicleHit(gameScene, shake, destroyed,
                                          dynamic_cast<HeroVehicleController*>(targetController) != nullptr);
    CreateVehicleHitEffect(gameScene, attacker, hitPosition, targetController, isRanged, hasExplosion);
    // A destroyed vehicle plays no hit sound.
    if (!destroyed) targetController->PlayHitSfx();
}

void CombatHandler::CreateHitEffect(GameScene* gameScene, const CombatHandlerResult& result, float damageReduction,
                                    LevelCharacter* attacker, LevelCharacter* target,
                                    CharBaseController* attackerController, CharBaseController* targetController,
                                    bool isTargetDead, bool isRanged, bool isSpell, bool skipHitEffect) {
    // Passes everything on unchanged; the feedback class takes both characters as const, so
    // showing a hit cannot alter them through these pointers.
    CombatFeedback::HitEffect(gameScene, result, damageReduction, attacker, target, attackerController,
                              targetController, isTargetDead, isRanged, isSpell, skipHitEffect);
}

void CombatHandler::CreateDamageEffect(GameScene* gameScene, CharBaseController* attackerController,
                                       CharBaseController* targetController, bool isRanged, bool isSpell) {
    CombatFeedback::DamageEffect(gameScene, attackerController, targetController, isRanged, isSpell);
}

void CombatHandler::CreateVehicleHitEffect(GameScene* gameScene, LevelCharacter* attacker, Vector3 hitPosition,
                                           BaseVehicleController* targetController, bool isRanged, bool hasExplosion) {
    CombatFeedback::VehicleHitEffect(gameScene, attacker, hitPosition, targetController, isRanged, hasExplosion);
}

}  // namespace kvl
