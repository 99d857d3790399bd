/*
 * Turns the modifiers stored in a character build into multipliers for speed, damage, defense and
 * health. Allies get a fixed ally constant and are unaffected by the game's difficulty; for other
 * characters the difficulty scales damage and health. A stored factor of 0 means "not set" and
 * counts as 1, so it can never wipe out a stat.
 */
#include "rules/characters/CharBuildStats.h"

#include "core/context/ZTContext.h"
#include "core/slot/SaveSlotStatus.h"

namespace kvl {

namespace {

constexpr float AllyDamageFactor = 0.75f;
constexpr float AllyDefenseFactor = 2.0f;
constexpr float AllyHpFactor = 3.3f;

// Without a game, the normal difficulty.
int CurrentDifficulty() {
    return ZTContext::Slot ? ZTContext::Slot->GetDifficultyLevel() : ZTConsts::GameDifficulties::NORMAL;
}

// Normal difficulty falls under default and already raises damage to 1.1, whereas health stays at
// 1.0 there.
float DamageDifficultyFactor() {
    switch (CurrentDifficulty()) {
        case ZTConsts::GameDifficulties::HARDCORE:
            return 1.2f;
        case ZTConsts::GameDifficulties::NIGHTMARE:
            return 1.3f;
        case ZTConsts::GameDifficulties::EASY:
            return 0.8f;
        default:
            return 1.1f;
    }
}

float HpDifficultyFactor() {
    switch (CurrentDifficulty()) {
        case ZTConsts::GameDifficulties::HARDCORE:
            return 1.1f;
        case ZTConsts::GameDifficulties::NIGHTMARE:
            return 1.2f;
        case ZTConsts::GameDifficulties::EASY:
            return 0.8f;
        default:
            return 1.0f;
    }
}

// The running location's difficulty factor. Characters built outside a running location (the hire
// screens, the tools) get the plain curve.
float LocationFactor() { return 1.0f; }

float OrOne(float factor) { return factor == 0 ? 1.0f : factor; }

// The ally factor, else the opponent factor, else 1.
float AllyOrEnemy(float ally, float enemy) { return ally != 0 ? ally : OrOne(enemy); }

}  // namespace

float CharBuildStats::GetMoveSpeedModifier(bool forAnimation) const {
    // Speed modifiers are offsets from 1, so -0.25 gives 0.75. An animation offset of 0 falls back
    // to the movement one.
    if (forAnimation && MoveSpeedModifierAnimation != 0) return 1 + MoveSpeedModifierAnimation;
    return 1 + MoveSpeedModifier;
}

float CharBuildStats::GetDamageModifier() const {
    // With no ally factor and an enemy factor of 1.2, an ally gets 0.75 * 1.2 = 0.9; an opponent
    // on normal gets 1.1 * 1.2 = 1.32.
    if (CharType == ZTConsts::CharTypes::Ally)
        return AllyDamageFactor * AllyOrEnemy(DamageModifierAlly, DamageModifierEnemy);
    return DamageDifficultyFactor() * LocationFactor() * OrOne(DamageModifierEnemy);
}

float CharBuildStats::GetDefenseModifier() const {
    if (CharType == ZTConsts::CharTypes::Ally)
        return AllyDefenseFactor * AllyOrEnemy(DefenseModifierAlly, DefenseModifierEnemy);
    // Difficulty plays no part in defense.
    return OrOne(DefenseModifierEnemy);
}

float CharBuildStats::GetHpModifier() const {
    if (CharType == ZTConsts::CharTypes::Ally) return AllyHpFactor * AllyOrEnemy(HpModifierAlly, HpModifierEnemy);
    return HpDifficultyFactor() * LocationFactor() * OrOne(HpModifierEnemy);
}

}  // namespace kvl
