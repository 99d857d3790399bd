/*
 * Resolves attacks on characters and vehicles, from the chance rolls to the visible and audible
 * feedback. A weapon hit on a character is rolled, absorbed, reduced by armour and raised by
 * damage-taken effects before health is removed; particles, text, leech, sounds and stun follow.
 * Spells join that path at absorption, traps skip the armour, and fixed damage goes straight to
 * the health. Each stage can end the attack early, so later steps may rely on damage being above
 * 0. Effects come from the pool of the current GameScene and are left out when there is none.
 */
#include "rules/CombatHandler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "camera/KVCameraController.h"
#include "characters/CharBaseController.h"
#include "characters/EnemyController.h"
#include "characters/HeroController.h"
#include "core/LogHelper.h"
#include "core/ZTContext.h"
#include "core/ZTGameContext.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Random.h"
#include "game/GameScene.h"
#include "hud/DamageHudCanvas.h"
#include "rules/GameCardSpellEffect.h"
#include "rules/LevelCharacter.h"
#include "scenes/CharSounds.h"
#include "scenes/GameUIHelper.h"
#include "vehicles/BaseVehicleController.h"
#include "vehicles/HeroVehicleController.h"
#include "world/BloodEffectBase.h"
#include "world/BloodSplatEffect.h"
#include "world/PoolManager.h"
#include "world/ProjectilePhysicsController.h"

namespace kvl {

namespace {

using TextTypes = GameUIHelper::HudEffectTextTypes;

constexpr const char* HitFolder = "Particles/Hit/";
constexpr const char* SplatFolder = "Particles/Hit/Splat/";

void ShowText(TextTypes type, const CharBaseController* over, int value = 0) {
    GameUIHelper::CreateTextEffect(type, over, static_cast<float>(value), "");
}

// Chances are whole percentages: a fractional chance counts by its whole part.
bool RollPct(float pct) { return ZTGameContext::RndPct(Mathf::TruncateToInt(pct)); }

// Armour takes its fraction of the damage (truncated); never below 0.
int ApplyArmour(int damage, float reduction) {
    // A reduction of 0.25 on 50 damage takes 12 (12.5 truncated) and leaves 38; on 3 damage it
    // takes 0. A negative reduction is ignored, and one above 1 is caught by the floor below.
    if (reduction > 0) damage -= Mathf::TruncateToInt(reduction * static_cast<float>(damage));
    return std::max(damage, 0);
}

int ApplyDamageTaken(int damage, const LevelCharacter& target) {
    float increase = target.GetCurrentDamageTakenIncrease();
    // An increase of 0.5 turns 25 damage into 37. A negative one lowers the damage and can bring
    // it below 0, which is why the callers check or clamp the result.
    if (increase != 0) damage += Mathf::TruncateToInt(increase * static_cast<float>(damage));
    return damage;
}

// Restores health and mana as truncated fractions of the damage, each capped at its maximum. Small
// hits can give nothing: a factor of 0.25 on 3 damage is 0.75, so 0.
void Leech(LevelCharacter& attacker, int damage) {
    float life = attacker.GetLifeLeechFactor();
    if (life > 0)
        attacker.HPCurrent = std::min(attacker.GetMaxHealthPoints(),
                                      attacker.HPCurrent + Mathf::TruncateToInt(life * static_cast<float>(damage)));
    float mana = attacker.GetManaLeechFactor();
    if (mana > 0)
        attacker.MPCurrent = std::min(attacker.GetMaxMagicPoints(),
                                      attacker.MPCurrent + Mathf::TruncateToInt(mana * static_cast<float>(damage)));
}

void PlayHurt(CharBaseController& controller) {
    if (controller.sounds) controller.sounds->PlayHurtSfx();
}

void PlayImpact(CharBaseController& controller, bool isRanged, bool isDeath) {
    if (controller.sounds) controller.sounds->PlayImpactSfx(isRanged, isDeath);
}

// Returns 0 for a weapon that skips the shake on hit; CharacterAttacked takes 0 as no shake at
// all.
int ShakeStrength(const LevelCharacter& attacker) {
    return attacker.IsWeaponCameraShakeSkipOnHit() ? 0 : static_cast<int>(attacker.GetWeaponCameraShakeStrength());
}

KVCameraController* CameraOf(GameScene* scene) { return scene ? scene->gameCamera.get() : nullptr; }

PoolManager* ScenePool() { return GameScene::Instance ? GameScene::Instance->Pool.get() : nullptr; }

std::string HitParticleName(const LevelCharacter* attacker) {
    // Traps and spells without a caster come here with no attacker. For a weapon with several
    // damage types the first match wins, so fire together with ice shows fire.
    if (!attacker) return "hit_effect_no_attacker";
    auto weapon = attacker->Weapon();
    if (weapon->HasFireDamage()) return "hit_effect_fire";
    if (weapon->HasPoisonDamage()) return "hit_effect_poison";
    if (weapon->HasIceDamage()) return "hit_effect_ice";
    if (weapon->HasLightningDamage()) return "hit_effect_lightning";
    return "hit_effect_default";
}

// The horizontal unit vector from one point to another; zero when they stand on one vertical.
Vector3 HorizontalDirection(Vector3 from, Vector3 to) {
    Vector3 d = to - from;
    d.y = 0;
    return d.magnitude() > Vector3::kEpsilon ? d.normalized() : Vector3::zero;
}

// The hit height as a fraction of the collider height: within the controller's range when it has one.
float HitHeight(const CharBaseController& target, int fallbackMin, int fallbackMax, float fallbackDivisor) {
    // The range is drawn in whole tenths: limits of 0.5 and 0.75 become 5 and 7, so the height
    // moves in steps of 0.1. The fallback limits are given already multiplied by their divisor, as
    // in 50 and 70 with 100.
    if (target.HitYRange.size() >= 2)
        return static_cast<float>(Random::Range(Mathf::TruncateToInt(target.HitYRange[0] * 10),
                                                Mathf::TruncateToInt(target.HitYRange[1] * 10))) /
               10.0f;
    return static_cast<float>(Random::Range(fallbackMin, fallbackMax)) / fallbackDivisor;
}

// Multiplying on the right of base applies the random tilt and turn in the target's own frame
// rather than the world's.
Quaternion HitRotation(const Quaternion& base, int tiltMin, int tiltMax) {
    auto tilt = static_cast<float>(Random::Range(tiltMin, tiltMax));
    auto turn = static_cast<float>(Random::Range(0, 360));
    return base * Quaternion::Euler(tilt, turn, 0);
}

// The chance, in percent, that a hit interrupts an enemy; it falls as more of its attacks have
// been cancelled, so that it cannot be held in place for good. After two cancelled attacks a
// ranged hit has 70 - 20 = 50, and on a boss 30.
int FlinchPct(int cancelledAttacks, bool isRangedOrSpell, bool isBossGrade) {
    static constexpr int ByCancelledAttacks[] = {100, 85, 70, 50, 30};
    // The clamp keeps the index inside the table, so every count from 4 up uses the last entry.
    int p = ByCancelledAttacks[std::clamp(cancelledAttacks, 0, 4)];
    if (isRangedOrSpell) p -= 20;
    if (isBossGrade) {
        // Stops the boss deduction from reaching 0 or less: four cancelled attacks and a ranged
        // hit give 10, which becomes 0 here.
        if (p < 21) return 0;
        p -= 20;
    }
    return p;
}

void PlaceHitParticle(PoolManager& pool, const LevelCharacter* attacker, const LevelCharacter& target,
                      const CharBaseController& targetController, bool isRanged) {
    GameObject* particle = pool.GetHitEffect(HitFolder, HitParticleName(attacker));
    if (!particle) return;
    // Melee hits show larger than ranged ones, and targets that are not enemies get a smaller
    // particle: a melee hit on such a target ends at 1.2 * 0.6 = 0.72.
    float scale = attacker ? (isRanged ? 1.0f : 1.2f) : 1.0f;
    if (target.CharType() != ZTConsts::CharTypes::Enemy) scale *= 0.6f;
    Transform& at = targetController.transform();
    // The sideways offsets are added along the world axes, not turned with the target: up to 0.3
    // either way in x, and from 0 to 0.3 in z.
    float x = static_cast<float>(Random::Range(-30, 30)) / 100.0f;
    float y = targetController.ColliderHeight * HitHeight(targetController, 50, 70, 100.0f);
    float z = static_cast<float>(Random::Range(0, 30)) / 100.0f;
    particle->transform().set_position(at.position() + Vector3(x, y, z));
    particle->transform().set_rotation(HitRotation(at.rotation(), -30, 30));
    particle->transform().set_localScale(Vector3::one * scale);
}

void PlaceBlood(PoolManager& pool, const CombatHandlerResult& result, float damageReduction,
                CharBaseController* attackerController, CharBaseController& targetController, bool isTargetDead) {
    const char* name = targetController.IsMechanical ? (isTargetDead ? "MechBloodExplosion1" : "MechBloodEffect1")
                                                     : (isTargetDead ? "BloodExplosion1" : "BloodEffect1");
    GameObject* blood = pool.GetBloodEffect(HitFolder, name);
    if (!blood) return;
    if (auto* effect = blood->GetComponent<BloodEffectBase>()) effect->Initialize(targetController);
    // The first match decides: a critical hit that was also blocked still gets 1.1, and the armour
    // only counts when the hit was neither.
    float factor = result.IsCrit ? 1.1f : result.IsBlocked ? 0.7f : damageReduction > 0.4f ? 0.9f : 1.0f;
    Transform& at = targetController.transform();
    blood->transform().set_localScale(Vector3::one * (targetController.BloodScale * factor));
    float h = HitHeight(targetController, 5, 7, 10.0f);
    blood->transform().set_position(at.position() + Vector3(0, targetController.ColliderHeight * h, 0));
    blood->transform().set_rotation(HitRotation(at.rotation(), -10, 10));

    auto splatName = "BloodSplat" + std::to_string(Random::Range(1, 7));
    GameObject* splat = pool.GetBloodSplat(SplatFolder, splatName);
    if (!splat) return;
    if (auto* effect = splat->GetComponent<BloodSplatEffect>()) effect->Initialize(targetController.BloodSplatColor);
    Vector3 offset;
    // A killing blow throws the blood away from the attacker; without one it falls where the effect points.
    if (isTargetDead && attackerController) {
        offset = HorizontalDirection(attackerController->transform().position(), at.position()) * 1.5f;
    } else {
        // The distance grows with the target's size up to a limit: a radius of 0.5 gives 1.25, a
        // radius of 1 gives 1.7.
        float m = std::min(1.7f, 2.5f * targetController.ColliderRadius);
        // Subtracting the position leaves only the direction and length of the offset. It depends
        // on the rotation set above, so the blood must be placed before the splat. Dropping y
        // keeps the splat level with the target.
        offset = blood->transform().TransformPoint(Vector3(0, 0, m)) - blood->transform().position();
        offset.y = 0;
    }
    // The small lift keeps the splat from lying in exactly the same plane as a floor at the
    // target's height.
    splat->transform().set_position(at.position() + offset + Vector3(0, 0.02f, 0));
    splat->transform().set_rotation(Quaternion::Euler(0, Random::Range(0.0f, 360.0f), 0));
    splat->transform().set_localScale(Vector3::one * (targetController.BloodSplatScale * (isTargetDead ? 1.0f : 0.5f)));
}

// Moves and interrupts an enemy that was hit. A dead one is only thrown back; a living one may
// flinch, which cancels its attack, and is then pushed away if a hero struck it.
void ReactToHit(EnemyController& enemy, const LevelCharacter* attacker, CharBaseController* attackerController,
                bool isTargetDead, bool isRanged, bool isSpell) {
    Vector3 away = attackerController
                       ? HorizontalDirection(attackerController->transform().position(), enemy.transform().position())
                       : Vector3::zero;
    if (isTargetDead) {
        // Without an attacker there is no direction to be thrown in: the body stays where it fell.
        if (!enemy.IsStaticEnemy() && attackerController) {
            float length = static_cast<float>(Random::Range(25, 35)) / 10.0f;
            enemy.AddForcePositional(away.x * length, 0, away.z * length, 0.75f);
        }
        return;
    }
    // An enemy in the Spell state and a static tower neither flinch nor get pushed.
    if (enemy.aiStatus == EnemyController::AIStatuses::Spell || enemy.IsStaticTower()) return;
    // Without a record the enemy counts as an ordinary grade and flinches more easily than a boss.
    auto record = enemy.Enemy();
    bool isBossGrade = record && (record->CharGrade == ZTConsts::CharacterGrades::boss ||
                                  record->CharGrade == ZTConsts::CharacterGrades::miniboss);
    int p = FlinchPct(enemy.CancelledAttacksCount, isRanged || isSpell, isBossGrade);
    // Strength of the push. Melee gives 0.3, or 0.6 with a flinch; a spell 0.1 or 0.4; a ranged
    // hit -0.1 or 0.2. The test for k > 0 below is needed because a negative strength would pull
    // the enemy towards the attacker.
    float k = 0.3f;
    if (p > 0 && ZTGameContext::RndPct(p)) {
        enemy.AnimatorSetInteger("HitOption", 0);
        enemy.AnimatorSetTrigger("HitTrigger");
        if (enemy.IsHandsIKActive()) enemy.DeactivateHandsIK();
        enemy.CancelCurrentAttack();
        k = 0.6f;
    }
    if (!attacker) return;
    if (isRanged)
        k -= 0.4f;
    else if (isSpell)
        k -= 0.2f;
    bool byHero = attackerController && dynamic_cast<HeroController*>(attackerController);
    if (k > 0 && byHero && !enemy.IsStaticEnemy()) enemy.AddForcePositional(away.x * k, 0, away.z * k, 0.25f);
}

}  // namespace

// Handles three kinds of hit: splash, area and direct. Only a direct hit can miss, be dodged, be
// critical, be blocked, shake the camera or stun. The result stays at its defaults when a
// controller or its Char is absent.
CombatHandlerResult CombatHandler::CharacterAttacked(GameScene* gameScene, CharBaseController* attackerController,
                                                     CharBaseController* targetController, bool isRanged,
                                                     ProjectilePhysicsController* projectile, bool hasExplosion,
                                                     int splashDamage, float aoeDamageFactor) {
    CombatHandlerResult result;
    if (!attackerController || !targetController || !attackerController->Char || !targetController->Char) return result;
    LevelCharacter& attacker = *attackerController->Char;
    LevelCharacter& target = *targetController->Char;
    // Splash takes precedence when both values are given, so exactly one of the three flags is
    // true.
    const bool isSplash = splashDamage > 0;
    const bool isArea = !isSplash && aoeDamageFactor > 0;
    const bool isDirect = !isSplash && !isArea;

    int damage = 0;
    int shake = 0;
    if (isSplash) {
        // The caller's splash amount is used as given, but still passes through this target's
        // absorption and armour below.
        damage = splashDamage;
    } else if (isArea) {
        // Halves round up here: 5 damage at a factor of 0.5 gives 3.
        damage =
            Mathf::RoundToIntHalfAwayFromZero(static_cast<float>(attacker.GetCurrentDamage(false)) * aoeDamageFactor);
    } else {
        // Several projectiles can share one attack id, and only one of them may hurt the same
        // target. The id is stored further down, once damage has got through, so a projectile that
        // missed, was dodged or was absorbed does not use up the attack.
        if (!targetController->AttackedByProjectileAttackId.empty() && projectile &&
            projectile->ProjectileAttackId == targetController->AttackedByProjectileAttackId) {
            result.IsMultiArrowIgnored = true;
            return result;
        }
        // The miss is rolled before the dodge, and its text appears over the attacker, while the
        // dodge text appears over the target.
        if (RollPct(attacker.GetMissPct())) {
            result.IsMissed = true;
            ShowText(TextTypes::Miss, attackerController);
            return result;
        }
        if (RollPct(target.GetDodgePct())) {
            result.IsDodged = true;
            ShowText(TextTypes::Dodge, targetController);
            return result;
        }
        damage = attacker.GetCurrentDamage(false);
        // A factor below 1 cannot reduce the hit to nothing: 3 damage at 0.25 truncates to 0 and
        // is raised to 1.
        if (projectile && projectile->DamageFactor != 1.0f)
            damage = std::max(1, Mathf::TruncateToInt(projectile->DamageFactor * static_cast<float>(damage)));
        if (ZTGameContext::RndPct(attacker.GetCriticalPct())) {
            result.IsCrit = true;
            // With 25 damage a critical hit gives 37.5, rounded to 38; a block then takes 11 (11.4
            // rounded) and leaves 27.
            damage = Mathf::RoundToInt(static_cast<float>(damage) * 1.5f);
        }
        // Taken after the critical bonus but before the block, so this target's block and armour
        // do not weaken the splash on others.
        result.DamageForSplash = damage;
        if (ZTGameContext::RndPct(target.GetBlockPct())) {
            result.IsBlocked = true;
            damage -= Mathf::RoundToInt(static_cast<float>(damage) * 0.3f);
        }
        shake = ShakeStrength(attacker);
    }
    // Leaves before the absorption, so that the Absorbed text is shown only when the absorption
    // itself used up the damage.
    if (!isSplash && damage <= 0) return result;

    // Absorption comes before armour, so it is charged with the unreduced damage. The call changes
    // damage in place, and what is left goes on.
    target.AbsorbeDamage(damage);
    if (damage <= 0) {
        result.IsAbsorbed = true;
        ShowText(TextTypes::Absorbed, targetController);
        return result;
    }
    float reduction = target.GetCurrentDamageReduction(attacker.GetCurrentWeaponDamageType());
    damage = ApplyArmour(damage, reduction);
    damage = ApplyDamageTaken(damage, target);
    if (damage < 0) return result;
    // Only direct melee damage is returned, with the two controllers in swapped roles. This
    // happens before the health is removed, so a killing blow is returned as well.
    if (isDirect && !isRanged && damage != 0 && gameScene)
        gameScene->ReturnMeleeDamage(targetController, attackerController, damage);
    if (damage <= 0) return result;

    result.IsDamaged = true;
    result.IsTargetDead = targetController->RemoveHealthPoints(damage, attackerController, false, false);
    // An area hit leaves the id alone, so it does not shield the target from a projectile of the
    // same attack.
    if (projectile && !projectile->ProjectileAttackId.empty() && !isArea)
        targetController->AttackedByProjectileAttackId = projectile->ProjectileAttackId;

    // Splash and area hits never shake the camera here, and neither does the death of a hero; the
    // critical flag is passed only when the target survives.
    if (KVCameraController* camera = CameraOf(gameScene); camera && isDirect && shake != 0) {
        if (!result.IsTargetDead)
            camera->Shake(shake, result.IsCrit, false, false);
        else if (!targetController->IsHero())
            camera->Shake(shake, false, true, false);
    }
    // An explosion brings its own visuals, so hasExplosion leaves out the hit particle; blood and
    // the enemy's reaction remain.
    CreateHitEffect(result, reduction, &attacker, &target, attackerController, targetController, result.IsTargetDead,
                    isRanged, false, hasExplosion);
    ShowText(result.IsCrit ? TextTypes::CriticalDamage : TextTypes::Damage, targetController, damage);
    Leech(attacker, damage);

    if (isDirect && !result.IsTargetDead) {
        PlayHurt(*targetController);
        // Filled in by GetAttackStunPct. A chance of 30 stuns on a roll below 30, and a target
        // killed by this hit is never rolled for.
        float stunLength = 0;
        int stunPct = attacker.GetAttackStunPct(stunLength);
        if (stunPct > 0 && ZTGameContext::Rnd.Next(0, 100) < stunPct && gameScene)
            gameScene->StunTarget(attackerController, targetController, stunLength);
    }
    if (isDirect && !hasExplosion) PlayImpact(*targetController, isRanged, result.IsTargetDead);
    return result;
}

// Applies a spell without any roll for miss, dodge, critical or block. The caster may be null, but
// then direct and per-second damage cannot be worked out and the spell ends with no damage.
CombatHandlerResult CombatHandler::CharacterAttackedBySpell(CharBaseController* casterController,
                                                            CharBaseController* targetController,
                                                            const GameCardSpellEffect& effect) {
    CombatHandlerResult result;
    if (!targetController || !targetController->Char) return result;
    LevelCharacter* attacker = casterController ? casterController->Char.get() : nullptr;
    LevelCharacter& target = *targetController->Char;

    // For other effect types the value itself is the damage, cut to a whole number; for the two
    // types below it is only the input to the caster's own calculation.
    int damage = Mathf::TruncateToInt(effect.Value);
    using EffectTypes = GameCardSpellTypes::EffectTypes;
    if (effect.EffectType == EffectTypes::DirectDamage || effect.EffectType == EffectTypes::DamagePerSecond) {
        if (!attacker) {
            LogHelper::LogDebugError(
                "ATTENTION! I'm using DirectDamage or DamagePerSecond spells, but I don't have a caster, cannot "
                "calculate the damage value!");
            return result;
        }
        damage = attacker->GetSpellWeaponDamage(effect.Value);
    }
    if (damage <= 0) return result;

    target.AbsorbeDamage(damage);
    if (damage <= 0) {
        ShowText(TextTypes::Absorbed, targetController);
        return result;
    }
    damage = ApplyArmour(damage, target.GetCurrentDamageReduction(ZTConsts::WeaponDamageTypes::Magic));
    // Unlike the weapon path, a negative result is clamped, so one test for 0 is enough to end the
    // spell.
    damage = std::max(ApplyDamageTaken(damage, target), 0);
    if (damage == 0) return result;

    result.IsDamaged = true;
    bool killed = targetController->RemoveHealthPoints(damage, casterController, true, false);
    // Passing 0 as the reduction keeps the armour from shrinking the blood. A spell with target
    // effects of its own shows no hit particle.
    CreateHitEffect(result, 0, attacker, &target, casterController, targetController, killed, false, true,
                    !effect.TargetEffects.empty());
    ShowText(TextTypes::Damage, targetController, damage);
    if (attacker) Leech(*attacker, damage);
    if (!killed) PlayHurt(*targetController);
    if (effect.PlayImpactSfx) PlayImpact(*targetController, false, killed);
    return result;
}

// Removes exactly the given amount: no rolls, absorption or armour, and no feedback from here
// beyond the number. The target needs no Char for this.
void CombatHandler::CharacterAttackedByFixedDamage(CharBaseController* attackerController,
                                                   CharBaseController* targetController, int damage) {
    if (damage <= 0 || !targetController) return;
    targetController->RemoveHealthPoints(damage, attackerController, true, false);
    ShowText(TextTypes::Damage, targetController, damage);
}

void CombatHandler::CharacterAttackedByTrap(CharBaseController* targetController, TrapController*) {
    if (!targetController || !targetController->Char) return;
    LevelCharacter& target = *targetController->Char;
    // A real division: 12 % of the maximum health whatever its size, not 12 per whole hundred.
    int damage = Mathf::TruncateToInt(static_cast<float>(target.GetMaxHealthPoints()) / 100.0f * 12.0f);
    // A maximum of 250 gives 30 damage; a maximum of 8 gives 0.96, truncated to 0, and the trap
    // does nothing.
    if (damage <= 0) return;
    target.AbsorbeDamage(damage);
    if (damage <= 0) {
        ShowText(TextTypes::Absorbed, targetController);
        return;
    }
    bool killed = targetController->RemoveHealthPoints(damage, nullptr, false, false);
    // With no attacker and isSpell false, an enemy can still flinch, but it is not pushed, nor
    // thrown when it dies.
    CreateHitEffect(CombatHandlerResult{}, 0, nullptr, &target, nullptr, targetController, killed, false, false, false);
    ShowText(TextTypes::Damage, targetController, damage);
    if (!killed) PlayHurt(*targetController);
}

void CombatHandler::VehicleAttacked(GameScene* gameScene, CharBaseController* attackerController,
                                    BaseVehicleController* targetController, bool isRanged,
                                    ProjectilePhysicsController* projectile, bool isSpell, Vector3 spellHitPosition,
                                    bool hasExplosion, float aoeDamageFactor) {
    if (!targetController) return;
    // The same one-hit-per-attack rule as for characters, except that here it covers area hits
    // too, both in this test and when the id is stored.
    if (!targetController->AttackedByProjectileAttackId.empty() && projectile &&
        projectile->ProjectileAttackId == targetController->AttackedByProjectileAttackId)
        return;
    LevelCharacter* attacker = attackerController ? attackerController->Char.get() : nullptr;
    // Weapon damage is read from the attacker, so only a spell may come without one; its damage is
    // a fixed amount.
    if (!isSpell && !attacker) return;

    float damage = isSpell ? 15.0f : attacker->GetCurrentDamageToVehicles();
    if (damage <= 0) {
        LogHelper::LogDebug("ATTENTION! Damage to vehicles is zero!");
        return;
    }
    int shake = attacker ? ShakeStrength(*attacker) : 0;

    // A spell brings its own hit position. A melee hit is placed 0.8 in front of the attacker at
    // 70 % of its collider height, and a ranged one a unit back along the projectile's forward
    // axis.
    Vector3 hitPosition = spellHitPosition;
    if (!isSpell) {
        if (!isRanged) {
            Transform& at = attackerController->transform();
            hitPosition =
                at.position() + at.forward() * 0.8f + Vector3(0, 0.7f * attackerController->ColliderHeight, 0);
        } else if (!projectile) {
            LogHelper::LogDebugError("Error: Ranged attack without projectile on vehicle");
            return;
        } else {
            hitPosition = projectile->transform().position() - projectile->transform().forward();
        }
    }

    // A factor of 0 or less means that this is not an area hit, so the damage goes in unscaled.
    targetController->RemoveHealthPoints(aoeDamageFactor > 0 ? damage * aoeDamageFactor : damage, attackerController,
                                         hitPosition);
    if (projectile && !projectile->ProjectileAttackId.empty())
        targetController->AttackedByProjectileAttackId = projectile->ProjectileAttackId;

    // Read only after the health has been removed, so it tells whether the vehicle is destroyed
    // once this hit has counted.
    bool destroyed =
        targetController->Vehicle && targetController->Vehicle->Status == Vehicle::VehicleStatuses::Destroyed;
    // Area hits do not shake the camera, and neither does the destruction of a hero's vehicle.
    if (KVCameraController* camera = CameraOf(gameScene); camera && !(aoeDamageFactor > 0)) {
        if (!destroyed)
            camera->Shake(shake, false, false, false);
        else if (!dynamic_cast<HeroVehicleController*>(targetController))
            camera->Shake(shake, false, false, true);
    }
    CreateVehicleHitEffect(attacker, hitPosition, targetController, isRanged, hasExplosion);
    if (!destroyed) targetController->PlayHitSfx();
}

void CombatHandler::CreateHitEffect(const CombatHandlerResult& result, float damageReduction, LevelCharacter* attacker,
                                    LevelCharacter* target, CharBaseController* attackerController,
                                    CharBaseController* targetController, bool isTargetDead, bool isRanged,
                                    bool isSpell, bool skipHitEffect) {
    // The health has already been removed when this runs, so an exception from an effect is logged
    // here and the caller can still show the text, leech and play sounds.
    try {
        if (!target || !targetController) return;
        if (PoolManager* pool = ScenePool()) {
            if (!skipHitEffect) PlaceHitParticle(*pool, attacker, *target, *targetController, isRanged);
            // Blood is shown unless the settings exist and disable it.
            if (!(ZTContext::Settings && ZTContext::Settings->IsBloodDisabled))
                PlaceBlood(*pool, result, damageReduction, attackerController, *targetController, isTargetDead);
        }
        auto* enemy = dynamic_cast<EnemyController*>(targetController);
        // A spell without a caster causes no reaction, while a trap, which also has no attacker
        // but is not a spell, does.
        if (enemy && !(!attacker && isSpell))
            ReactToHit(*enemy, attacker, attackerController, isTargetDead, isRanged, isSpell);
        CreateDamageEffect(attackerController, targetController, isRanged, isSpell);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error creating hit effects: ") + e.what());
    }
}

void CombatHandler::CreateDamageEffect(CharBaseController* attackerController, CharBaseController* targetController,
                                       bool isRanged, bool isSpell) {
    // The damage overlay belongs to the player's view, so hits on anyone but a hero end here.
    if (!targetController || !targetController->IsHero()) return;
    try {
        GameScene* scene = GameScene::Instance;
        if (!scene || !scene->damageHudCanvas) return;
        scene->damageHudCanvas->RaiseDamageEvent();
        // The indicator points to an attacker the player cannot see: only for ranged hits and
        // spells, and only when the attacker's position is out of the camera's view.
        if ((isRanged || isSpell) && attackerController && scene->gameCamera) {
            Vector3 from = attackerController->transform().position();
            if (!scene->gameCamera->IsInView(from)) scene->damageHudCanvas->ShowIndicator(from);
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error creating damage effect: ") + e.what());
    }
}

void CombatHandler::CreateVehicleHitEffect(LevelCharacter* attacker, Vector3 hitPosition,
                                           BaseVehicleController* targetController, bool isRanged, bool hasExplosion) {
    // An explosion takes the place of the hit particle.
    if (hasExplosion || !targetController) return;
    try {
        PoolManager* pool = ScenePool();
        if (!pool) return;
        GameObject* particle = pool->GetHitEffect(HitFolder, HitParticleName(attacker));
        if (!particle) return;
        particle->transform().set_position(hitPosition);
        // The rotation starts from the vehicle's own, so the tilt of up to 30 degrees follows a
        // vehicle standing on a slope.
        particle->transform().set_rotation(HitRotation(targetController->transform().rotation(), -30, 30));
        particle->transform().set_localScale(Vector3::one * (isRanged ? 0.8f : 1.0f));
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error creating hit effects: ") + e.what());
    }
}

}  // namespace kvl
