/*
 * Gives the weapon and armour table tests a way to compare whole cards and to sort types into
 * groups. CatalogueValues writes a card's fields into one labelled text, with JoinLevels supplying
 * the level lists, so equality of two cards becomes equality of two strings. TypeValue,
 * IsArmourType and HasNoRow decide which checks a type gets, and they look only at the type
 * itself.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "rules/cards/GameCardEquipment.h"

namespace kvl::testing {

// Writes the levels with commas between them, so 13 and 15 become "13,15". An empty list gives an
// empty text, which keeps it distinct from a list holding one level.
inline std::string JoinLevels(const std::vector<int>& levels) {
    std::ostringstream out;
    // The comma goes in front of each level but the first, so none is left at the end.
    for (std::size_t i = 0; i < levels.size(); ++i) out << (i ? "," : "") << levels[i];
    return out.str();
}

// Every value the weapon and armour tables write, as one text: two cards with equal texts carry the same
// catalogue values, and a failing comparison shows which field differs.
inline std::string CatalogueValues(const GameCardEquipment& card) {
    // Default stream settings apply: flags print as 0 or 1, and floats with six significant
    // digits, so a smaller difference between two cards does not show.
    std::ostringstream out;
    const ProjectileStats& projectile = card.RangedStats.ProjectileStats;
    const EquipmentEffects& effects = card.Effects;
    // A field takes part in the comparison only if it is written here, so a value newly added to
    // the tables needs its own label in this text.
    out << "animation=" << card.AnimationCategory << " folder=" << card.PrefabFolder << " part=" << card.ModularPartName
        << "#" << card.ModularPartVariant << " era=" << EnumName(card.EquipEnvironment)
        << " category=" << EnumName(card.EquipmentCategory) << " sub=" << EnumName(card.EquipmentSubCategory)
        << " damageType=" << EnumName(card.DamageType) << " proficiency=" << EnumName(card.ProfiencyCategory)
        << " options=" << card.AttackOptions << " variants=" << card.TotalVariants << "/" << card.MaxPurchasableVariants
        << " inventoryPerLevel=" << card.IncreaseInventoryPerLevel << "\n"
        << "unarmed=" << card.IsUnarmed << " charAttack=" << card.IsCharAttack << " combat=" << card.UseCombatMode
        << " twoHanded=" << card.IsTwoHanded << " notPurchasable=" << card.IsNotPurchasable
        << " notDroppable=" << card.IsNotDroppable << " unlockOnKill=" << card.IsUnlockedOnEnemyKilled
        << " purchasable=" << card.IsPurchasable << "\n"
        << "cost=" << card.CostFactor << " dmg=" << card.DmgFactor << " veh=" << card.DmgToVehicles
        << " armorFactor=" << card.ArmorFactor << " affixesPerLevel=" << card.MaxAffixesPerLevel
        << " cooldown=" << card.CooldownForDps << " reach=" << card.MeleeStats.ExtraRange << "\n"
        << "required=" << card.RequiredStats.Str << "/" << card.RequiredStats.Dex << "/" << card.RequiredStats.Int
        << "/" << card.RequiredStats.Con << "\n"
        << "projectile=" << projectile.ProjectileType << " speed=" << projectile.ProjectileSpeed
        << " instant=" << projectile.IsInstant << " aoe=" << projectile.AoERange << "\n"
        << "damage=" << effects.Damage << " armor=" << effects.Armor << " block=" << effects.BlockPct
        << " burst=" << effects.SequentialAttacksMin << "-" << effects.SequentialAttacksMax
        << " range=" << effects.ZeroAccuracyDistance << " clip=" << effects.ClipCapacity
        << " splash=" << effects.SplashPct << "/" << effects.SplashAngle
        << " shake=" << EnumName(effects.CameraShakeStrength) << " onStart=" << effects.CameraShakeOnStart
        << " skipOnHit=" << effects.SkipCameraShakeOnHit << " inventory=" << effects.IncreaseInventorySize
        << " maxAffixes=" << effects.MaxAffixes << "\n"
        << "levels=" << JoinLevels(card.VariantsLevels) << " specials=" << JoinLevels(card.SpecialsVariantsLevels);
    return out.str();
}

// The type's number, for loops over the enumeration.
inline int TypeValue(ZTConsts::EquipCardTypes type) { return static_cast<int>(type); }

// Types 135 to 152: armour, belt and accessories.
inline bool IsArmourType(ZTConsts::EquipCardTypes type) { return TypeValue(type) >= 135 && TypeValue(type) <= 152; }

// The three named types that have no row in either table.
inline bool HasNoRow(ZTConsts::EquipCardTypes type) {
    using T = ZTConsts::EquipCardTypes;
    // TypesWithoutRowKeepAFreshCard names the same three types, and EveryTypeYieldsACompleteRow
    // counts them; a type that gains a row has to leave all of these together.
    return type == T::ModernMachinegun || type == T::PostApoMachinegun || type == T::FantasyEnemyAzuraDemonShield;
}

}  // namespace kvl::testing
