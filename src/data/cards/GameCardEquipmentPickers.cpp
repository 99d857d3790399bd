/*
 * Decides whether a hero may wear an equipment type and which variant of a type to use. The
 * wearing test works from the type alone, through a switch that pairs types with an attribute and
 * a factor, while the variant pickers build a temporary card and read its levels or variant count.
 * The pick by level falls back to the random pick, which draws from the game's shared generator.
 * Nothing is stored between calls.
 */
#include "data/cards/GameCardEquipmentHelper.h"

#include <cstddef>

#include "core/context/ZTGameContext.h"
#include "data/characters/CharStats.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/characters/LevelCharacter.h"

namespace kvl {

namespace {

using T = ZTConsts::EquipCardTypes;

// The unnamed namespace keeps this type and Required local, apart from the types of the same names
// beside the armour table.
enum class Attribute { None, Str, Dex, Int };

struct Required {
    Attribute attribute = Attribute::None;
    float factor = 0;
};

// The attribute and factor a type is worn by: the same pairs the weapon and armour tables write into the
// card's required attributes, kept here so that testing a candidate needs no card.
Required GetRequiredAttribute(ZTConsts::EquipCardTypes equipType) {
    // A factor changed in the weapon or armour table must be changed here too. Otherwise a card
    // would state one requirement while IsEquippable tests another.
    switch (equipType) {
        case T::WesternAxe1H:         // 40
        case T::WesternMace1H:        // 41
        case T::WesternSwordDirty1H:  // 45
        case T::WesternSwordClean1H:  // 46
        case T::PirateAxe1H:          // 51
        case T::PirateSwordDirty1H:   // 53
        case T::PirateSwordClean1H:   // 54
            return {Attribute::Str, 1.0f};
        case T::WesternMace2H:   // 42
        case T::WesternSpear2H:  // 43
        case T::PirateSpear2H:   // 52
            return {Attribute::Str, 1.3f};
        case T::BootsHeavy:      // 146
        case T::ShouldersHeavy:  // 149
            return {Attribute::Str, 1.5f};
        case T::FantasySword1H:   // 5
        case T::SamuraiKatana1H:  // 33
            return {Attribute::Str, 1.8f};
        case T::FantasyAxe1H:   // 1
        case T::FantasyMace1H:  // 3
        case T::LowerHeavy:     // 141
        case T::GlovesHeavy:    // 144
            return {Attribute::Str, 2.0f};
        case T::FantasySword2H:   // 6
        case T::SamuraiKatana2H:  // 34
            return {Attribute::Str, 2.4f};
        case T::FantasyAxe2H:    // 2
        case T::FantasyMace2H:   // 4
        case T::FantasySpear2H:  // 9
        case T::SamuraiSpear2H:  // 35
        case T::BodyHeavy:       // 135
        case T::HeadHeavy:       // 138
            return {Attribute::Str, 2.5f};
        case T::FantasyShield:  // 11
            return {Attribute::Str, 3.0f};
        case T::BootsLight:      // 147
        case T::ShouldersLight:  // 150
            return {Attribute::Dex, 0.5f};
        case T::GlovesLight:  // 145
            return {Attribute::Dex, 1.0f};
        case T::WesternBow:  // 44
        case T::LowerLight:  // 142
            return {Attribute::Dex, 1.5f};
        case T::BodyLight:  // 136
        case T::HeadLight:  // 139
            return {Attribute::Dex, 2.0f};
        case T::FantasyBow:  // 10
            return {Attribute::Dex, 2.5f};
        case T::SamuraiBow:  // 36
            return {Attribute::Dex, 3.0f};
        case T::LowerMagic:  // 143
            return {Attribute::Int, 1.0f};
        case T::BodyMagic:  // 137
        case T::HeadMagic:  // 140
            return {Attribute::Int, 1.5f};
        case T::FantasyStaff1H:  // 7
            return {Attribute::Int, 2.0f};
        case T::FantasyStaff2H:  // 8
        case T::BackMagic:       // 148
            return {Attribute::Int, 2.5f};
        default:
            // Firearms, belts and accessories, among others, end here with Attribute::None, which
            // IsEquippable takes as no attribute requirement.
            return {};
    }
}

int GetAttribute(const CharStats& stats, Attribute attribute) {
    switch (attribute) {
        case Attribute::Str:
            return stats.Str();
        case Attribute::Dex:
            return stats.Dex();
        case Attribute::Int:
            return stats.Int();
        case Attribute::None:
            break;
    }
    // Reached for None; IsEquippable returns before asking for that one.
    return 0;
}

// Inclusive at both ends and based on the numeric order of the enumeration, so a type inserted
// between two bounds joins the range without any change here.
bool IsBetween(ZTConsts::EquipCardTypes equipType, ZTConsts::EquipCardTypes first, ZTConsts::EquipCardTypes last) {
    return static_cast<int>(equipType) >= static_cast<int>(first) &&
           static_cast<int>(equipType) <= static_cast<int>(last);
}

}  // namespace

// The tests run from the most lenient to the strictest, and the first that applies decides. The
// equipLevel is whatever the caller wants judged: the stock passes a variant's unlock level, and
// for drops a scaled copy of the hero's stats.
bool GameCardEquipmentHelper::IsEquippable(ZTConsts::EquipCardTypes equipType, int variant, int equipLevel,
                                           int heroLevel, const CharStats& stats) {
    // The first variants of the fantasy and western hand weapons are the starter gear: no level, no attribute.
    if (IsBetween(equipType, T::FantasyAxe1H, T::FantasyShield) && variant < 3) return true;
    // Only variant 1 is exempt here, against variants 1 and 2 of the fantasy range. WesternBow and
    // the two western swords are numbered after WesternSpear2H, so they need level and attribute
    // at any variant.
    if (IsBetween(equipType, T::WesternAxe1H, T::WesternSpear2H) && variant < 2) return true;
    // Must precede the attribute lookup: these two types have no attribute, so the next test would
    // accept them at any hero level.
    if (equipType == T::Belt || equipType == T::Accessories) return heroLevel >= equipLevel;

    const Required required = GetRequiredAttribute(equipType);
    // This comes before the level check, so a type without an attribute, such as ModernPistol,
    // passes even when its level is above the hero's.
    if (required.attribute == Attribute::None) return true;
    if (heroLevel < equipLevel) return false;
    // Uses the same formula as the card's own RequiredStats, so both agree on rounding. LowerLight
    // at level 4 needs 10 + 3 * 1.5 = 14.5, rounded to 15: Dex 15 passes and 14 does not.
    return GetAttribute(stats, required.attribute) >= GetRequiredAttributeValue(equipLevel, required.factor);
}

int GameCardEquipmentHelper::GetCharacterWeaponLevel(const LevelCharacter& chr) { return chr.CharLevel; }

bool GameCardEquipmentHelper::CanUseAnyVariant(ZTConsts::EquipCardTypes equipType) {
    // An explicit list of permitted types; a newly added type is refused until it is entered here.
    // Level, variant and attributes play no part.
    switch (equipType) {
        case T::FantasySpear2H:               // 9
        case T::SamuraiSpear2H:               // 35
        case T::WesternSwordDirty1H:          // 45
        case T::WesternSwordClean1H:          // 46
        case T::FantasyEnemyGoblinSword1H:    // 55
        case T::FantasyEnemyGoblinAxe1H:      // 56
        case T::FantasyEnemyGoblinShield:     // 60
        case T::FantasyEnemySkeletonAxe1H:    // 62
        case T::ModernEnemyGangMelee:         // 116
        case T::PostApoEnemyZombieMelee:      // 118
        case T::SciFiEnemySciFiSword1H:       // 120
        case T::SciFiEnemySciFiAxe1H:         // 121
        case T::SciFiEnemySciFiAxe2H:         // 122
        case T::SciFiEnemySciFiHammer2H:      // 123
        case T::FantasyEnemyCampGoblinBow:    // 161
        case T::FantasyEnemyCampGoblinAxe1H:  // 163
            return true;
        default:
            return false;
    }
}

// The pickers build a whole card to read its tables: they run when characters are equipped, never per frame.
int GameCardEquipmentHelper::GetEquipmentVariantByEquipmentLevel(ZTConsts::EquipCardTypes equipType, int level) {
    const GameCardEquipment card(equipType);
    // Walks from the highest variant down, so the first level reached is the best one. With levels
    // 1, 3, 5, 7, 10, 15 and level 12, 15 is too high and 10 fits at position 4, giving variant 5.
    // An empty list starts at -1 and skips the loop.
    for (int i = static_cast<int>(card.VariantsLevels.size()) - 1; i >= 0; --i) {
        if (card.VariantsLevels[static_cast<std::size_t>(i)] <= level) return i + 1;
    }
    // For armour, whose variant count is 0, the random pick is 1: BackMagic at level 3, below its
    // first unlock level 4, gets variant 1.
    return GetEquipmentVariantRandom(equipType);
}

int GameCardEquipmentHelper::GetEquipmentVariantRandom(ZTConsts::EquipCardTypes equipType) {
    const GameCardEquipment card(equipType);
    // Also covers a count of 0, so the result is a valid variant number even for types without a
    // count, and no number is drawn here.
    if (card.TotalVariants < 2) return 1;
    // The draw counts from 0 and variants from 1, hence the added 1.
    return 1 + ZTGameContext::Rnd.Next(card.TotalVariants);
}

int GameCardEquipmentHelper::GetEquipmentTotalVariantsCount(ZTConsts::EquipCardTypes equipType) {
    return GameCardEquipment(equipType).TotalVariants;
}

bool GameCardEquipmentHelper::WeaponHasIKRotation(const GameCardEquipment* weapon) {
    // The null test comes first and guards the member access. Anything that is not a pistol
    // passes, armour cards included, so callers should ask only about what is held in the hand.
    return weapon != nullptr && weapon->EquipmentSubCategory != ZTConsts::EquipSubCategories::Pistol;
}

}  // namespace kvl
