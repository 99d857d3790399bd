#pragma once

#include <string>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "engine/math/Color.h"
#include "rules/characters/EnemyWeapon.h"

namespace kvl {

// What the enemy catalogue says about a character type and variant: role, looks to draw from, weapons,
// behaviour chances and the factors of its level curves. Rebuilt on every initialisation, never saved. A
// zero means "not set" and the readers apply the default.
class CharBuildStats {
public:
    ZTConsts::CharTypes CharType{};
    ZTConsts::CharacterClasses CharClass{};
    float ScaleMin = 0;
    float ScaleMax = 0;
    float ScaleMaxAlly = 0;  // 0: no limit while serving as an ally
    ZTConsts::CharSpecialTypes SpecialType{};
    int BehaviorPassivePct = 0;
    int BehaviorAggressivePct = 0;
    std::vector<std::string> PossibleModels;  // "(F)" in a name marks a female model
    int UnarmedPct = 0;
    std::vector<EnemyWeapon> PossibleWeapons;
    ZTConsts::EquipCardTypes PossibleShield = ZTConsts::EquipCardTypes::Unarmed;
    int PossibleShieldPct = 0;
    float XpFactor = 0;
    float MoveSpeedModifier = 0;
    float MoveSpeedModifierAnimation = 0;
    float AttackSpeedModifier = 0;
    float DamageModifierEnemy = 0;
    float DefenseModifierEnemy = 0;
    float HpModifierEnemy = 0;
    float DamageModifierAlly = 0;
    float DefenseModifierAlly = 0;
    float HpModifierAlly = 0;
    int AiAggressiveLevel = 0;
    bool NotAllowedAsAlly = false;
    ZTConsts::AllyRarities AllyRarity{};
    std::string SfxFolder;  // "-" stands for Male or Female, "*" for a drawn number
    bool IsMechanical = false;
    Color BloodColor{0, 0, 0, 0};  // alpha 0 reads as the default red
    float BloodScale = 0;

    /// The experience factor; 1 when unset.
    float GetXpFactor() const { return XpFactor == 0 ? 1.0f : XpFactor; }
    /// 1 plus the animation modifier when asked for the animation and it is set, else 1 plus the move modifier.
    float GetMoveSpeedModifier(bool forAnimation) const;
    /// 1 plus the attack modifier.
    float GetAttackSpeedModifier() const { return 1 + AttackSpeedModifier; }
    /// Damage multiplier of the level curve: the ally factor for an ally, else difficulty and location.
    float GetDamageModifier() const;
    /// Armour multiplier of the level curve.
    float GetDefenseModifier() const;
    /// Health multiplier of the level curve.
    float GetHpModifier() const;
};

}  // namespace kvl
