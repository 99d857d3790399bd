/*
 * Resolves weapon, spell and trap hits into a damage number and flags that say what happened. Each
 * path finds a raw amount, lets the target's shields absorb from it, and the weapon and spell
 * paths then apply armour and damage-taken effects to what is left. Shields are drained during
 * this, so resolving a hit is not a dry run, yet the target's health is left to the caller. Leech,
 * RollStun and RollFlinch cover side effects of a hit and are separate calls.
 */
#include "rules/combat/CombatHandler.h"

#include <algorithm>

#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/math/Mathf.h"
#include "rules/cards/GameCardSpellEffect.h"
#include "rules/characters/LevelCharacter.h"

namespace kvl {

namespace {

// Chances are whole percentages: a fractional chance counts by its whole part.
bool RollPct(float pct) { return ZTGameContext::RndPct(Mathf::TruncateToInt(pct)); }

// Armour takes its fraction of the damage (truncated); never below 0.
int ApplyArmour(int damage, float reduction) {
    // Cutting off the fraction favours the attacker: 15 damage at 0.25 loses 3 and leaves 12.
    if (reduction > 0) damage -= Mathf::TruncateToInt(reduction * static_cast<float>(damage));
    return std::max(damage, 0);
}

int ApplyDamageTaken(int damage, const LevelCharacter& target) {
    float increase = target.GetCurrentDamageTakenIncrease();
    // Applied to what armour let through, so 40 damage with an increase of 0.25 becomes 50.
    if (increase != 0) damage += Mathf::TruncateToInt(increase * static_cast<float>(damage));
    return damage;
}

}  // namespace

CombatHandler::ResolvedHit CombatHandler::ResolveWeaponHit(LevelCharacter& attacker, LevelCharacter& target,
                                                           float projectileDamageFactor, int splashDamage,
                                                           float aoeDamageFactor) {
    ResolvedHit hit;
    CombatHandlerResult& result = hit.result;
    // A splash amount wins over an area factor. Both skip the miss, dodge, critical and block
    // rolls, which belong to direct hits.
    const bool isSplash = splashDamage > 0;
    const bool isArea = !isSplash && aoeDamageFactor > 0;

    int damage = 0;
    if (isSplash) {
        damage = splashDamage;
    } else if (isArea) {
        damage =
            Mathf::RoundToIntHalfAwayFromZero(static_cast<float>(attacker.GetCurrentDamage(false)) * aoeDamageFactor);
    } else {
        if (RollPct(attacker.GetMissPct())) {
            result.IsMissed = true;
            return hit;
        }
        if (RollPct(target.GetDodgePct())) {
            result.IsDodged = true;
            return hit;
        }
        damage = attacker.GetCurrentDamage(false);
        // A reduced projectile still does at least 1: 2 damage at a factor of 0.3 would otherwise
        // be cut to 0.
        if (projectileDamageFactor != 1.0f)
            damage = std::max(1, Mathf::TruncateToInt(projectileDamageFactor * static_cast<float>(damage)));
        if (ZTGameContext::RndPct(attacker.GetCriticalPct())) {
            result.IsCrit = true;
            damage = Mathf::RoundToInt(static_cast<float>(damage) * 1.5f);
        }
        // Taken after the critical but before the block, so a target that blocks does not weaken
        // the splash on others. A critical hit of 100 hands on 150, even if the block then leaves
        // 105.
        result.DamageForSplash = damage;
        if (ZTGameContext::RndPct(target.GetBlockPct())) {
            result.IsBlocked = true;
            damage -= Mathf::RoundToInt(static_cast<float>(damage) * 0.3f);
        }
        hit.shake = ShakeStrength(attacker);
    }
    // A hit without damage returns with no flag set, so it is not reported as absorbed.
    if (!isSplash && damage <= 0) return hit;

    // Shields come before armour and so pay for the unreduced amount.
    target.AbsorbeDamage(damage);
    if (damage <= 0) {
        result.IsAbsorbed = true;
        return hit;
    }
    hit.reduction = target.GetCurrentDamageReduction(attacker.GetCurrentWeaponDamageType());
    hit.damage = ApplyDamageTaken(ApplyArmour(damage, hit.reduction), target);
    return hit;
}

CombatHandler::ResolvedHit CombatHandler::ResolveSpellHit(LevelCharacter* caster, LevelCharacter& target,
                                                          const GameCardSpellEffect& effect) {
    ResolvedHit hit;
    // Other effect types use Value as flat damage and need no caster. The two below read it as a
    // factor on weapon damage, so 1.5 with a weapon damage of 80 gives 120.
    int damage = Mathf::TruncateToInt(effect.Value);
    using EffectTypes = GameCardSpellTypes::EffectTypes;
    if (effect.EffectType == EffectTypes::DirectDamage || effect.EffectType == EffectTypes::DamagePerSecond) {
        if (!caster) {
            LogHelper::LogDebugError(
                "ATTENTION! I'm using DirectDamage or DamagePerSecond spells, but I don't have a caster, cannot "
                "calculate the damage value!");
            return hit;
        }
        damage = caster->GetSpellWeaponDamage(effect.Value);
    }
    if (damage <= 0) return hit;

    target.AbsorbeDamage(damage);
    if (damage <= 0) {
        hit.result.IsAbsorbed = true;
        return hit;
    }
    // Spells are measured against magic armour, whatever weapon the caster holds.
    damage = ApplyArmour(damage, target.GetCurrentDamageReduction(ZTConsts::WeaponDamageTypes::Magic));
    hit.damage = std::max(ApplyDamageTaken(damage, target), 0);
    return hit;
}

CombatHandler::ResolvedHit CombatHandler::ResolveTrapHit(LevelCharacter& target) {
    ResolvedHit hit;
    // A real division: 12 % of the maximum health whatever its size, not 12 per whole hundred.
    int damage = Mathf::TruncateToInt(static_cast<float>(target.GetMaxHealthPoints()) / 100.0f * 12.0f);
    // A maximum health of 8 or less gives under one point, which is cut to 0.
    if (damage <= 0) return hit;
    target.AbsorbeDamage(damage);
    if (damage <= 0) {
        hit.result.IsAbsorbed = true;
        return hit;
    }
    // Neither armour nor damage-taken effects apply, so only shields or invincibility lessen a
    // trap.
    hit.damage = damage;
    return hit;
}

// Fractions are lost on each hit: a factor of 0.05 returns 2 from 50 damage and nothing from 19.
void CombatHandler::Leech(LevelCharacter& attacker, int damage) {
    float life = attacker.GetLifeLeechFactor();
    if (life > 0)
        attacker.HPCurrent = std::min(attacker.GetMaxHealthPoints(),
                                      attacker.HPCurrent + Mathf::TruncateToInt(life * static_cast<float>(damage)));
    float mana = attacker.GetManaLeechFactor();
    if (mana > 0)
        attacker.MPCurrent = std::min(attacker.GetMaxMagicPoints(),
                                      attacker.MPCurrent + Mathf::TruncateToInt(mana * static_cast<float>(damage)));
}

// The length is filled in even when the roll fails, so only the return value tells whether to
// stun.
bool CombatHandler::RollStun(const LevelCharacter& attacker, float& stunLength) {
    stunLength = 0;
    int stunPct = attacker.GetAttackStunPct(stunLength);
    return stunPct > 0 && ZTGameContext::Rnd.Next(0, 100) < stunPct;
}

// Each cancelled attack lowers the chance, and counts above 4 stay at 30. For a boss-grade target
// hit at range after three cancels, 50 drops to 30 and then to 10.
bool CombatHandler::RollFlinch(int cancelledAttacks, bool isRangedOrSpell, bool isBossGrade) {
    static constexpr int ByCancelledAttacks[] = {100, 85, 70, 50, 30};
    int p = ByCancelledAttacks[std::clamp(cancelledAttacks, 0, 4)];
    if (isRangedOrSpell) p -= 20;
    if (isBossGrade) {
        // Below 21 the boss deduction would leave nothing to roll for.
        if (p < 21) return false;
        p -= 20;
    }
    return p > 0 && ZTGameContext::RndPct(p);
}

int CombatHandler::ShakeStrength(const LevelCharacter& attacker) {
    return attacker.IsWeaponCameraShakeSkipOnHit() ? 0 : static_cast<int>(attacker.GetWeaponCameraShakeStrength());
}

}  // namespace kvl
