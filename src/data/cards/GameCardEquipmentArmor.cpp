/*
 * Fills an equipment card with the values of its armour type and answers which arm, knee or hand
 * part goes with another body part. InitArmor first copies the row chosen by EquipmentType into
 * the card, then turns the factors now on the card into effects. The type, variant and level must
 * therefore be set on the card beforehand. The part lookups are independent of this: they read
 * constant tables and touch no card.
 */
#include "data/cards/GameCardEquipmentHelper.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "rules/cards/GameCardEquipment.h"

namespace kvl {

namespace {

using T = ZTConsts::EquipCardTypes;
using Cat = ZTConsts::EquipCategories;
using Sub = ZTConsts::EquipSubCategories;

// None marks a row without a requirement; SetArmor then leaves the card's RequiredStats as they
// are.
enum class Attribute { None, Str, Dex, Int };

// The factor is the number of attribute points added per card level above the first, on a base of
// 10. {Str, 2.5} at level 10 gives 10 + 9 * 2.5 = 32.5, rounded to 33 Str.
struct Required {
    Attribute attribute = Attribute::None;
    float factor = 0;
};

// One row of the armour table. Every armour row names its part, slot, cost, variant count, parts and levels;
// the required attribute, armour factor and the belt's and ring's extras may be missing (zero).
struct ArmorRow {
    const char* partName = nullptr;  // "SEX" and "NN" are filled in when the hero is dressed
    // This default never reaches a card, because each row below names its own category and
    // subcategory.
    Cat category = Cat::Weapon;
    Sub subCategory = Sub::None;
    Required required = {};
    float cost = 0;
    float armorFactor = 0;
    // Must equal the number of levels: AddPurchasableEquipmentVariants throws for a normal-stock
    // base card whose two counts differ.
    int maxPurchasable = 0;
    std::vector<int> parts = {};  // model part number by variant
    // Entry n - 1 is the unlock level of variant n. Keep the list ascending: the level picker and
    // the stock both walk it from the end and take the first entry that fits as the best one.
    std::vector<int> levels = {};
    // Multiplied by the card's variant in InitArmor, not by its level, whatever the name suggests.
    int inventoryPerLevel = 0;
    // Also counted by variant: each step above variant 1 adds this much affix capacity before
    // truncation.
    float affixesPerLevel = 0;
};

// Unlock levels shared by several rows.
std::vector<int> ListC() { return {1, 3, 5, 7, 10, 15, 21, 27, 33, 37}; }
// ListC without its last step, for the types that have nine variants instead of ten.
std::vector<int> ListD() { return {1, 3, 5, 7, 10, 15, 21, 27, 33}; }

// Copies one row into the card and resolves what depends on the card itself: the requirement from
// EquipLevel and the model part from EquipVariant. Zero factors are skipped rather than written,
// so the card keeps the value it already had there.
void SetArmor(GameCardEquipment& card, const ArmorRow& row) {
    card.ModularPartName = row.partName;
    card.EquipmentCategory = row.category;
    card.EquipmentSubCategory = row.subCategory;
    card.CostFactor = row.cost;
    if (row.required.attribute != Attribute::None) {
        const int value = GameCardEquipmentHelper::GetRequiredAttributeValue(card.EquipLevel, row.required.factor);
        if (row.required.attribute == Attribute::Str) card.RequiredStats.Str = value;
        if (row.required.attribute == Attribute::Dex) card.RequiredStats.Dex = value;
        if (row.required.attribute == Attribute::Int) card.RequiredStats.Int = value;
    }
    if (row.armorFactor != 0) card.ArmorFactor = row.armorFactor;
    card.MaxPurchasableVariants = row.maxPurchasable;
    if (row.inventoryPerLevel != 0) card.IncreaseInventoryPerLevel = row.inventoryPerLevel;
    if (row.affixesPerLevel != 0) card.MaxAffixesPerLevel = row.affixesPerLevel;
    card.VariantsLevels = row.levels;

    // A variant without a part of its own (a damaged or hand-edited save) still shows something.
    const int index = card.EquipVariant - 1;
    // Variants count from 1 and parts from 0. Variant 0 gives index -1, which the first test
    // catches before the conversion to an unsigned size could turn it into a huge index.
    if (index >= 0 && index < static_cast<int>(row.parts.size())) {
        card.ModularPartVariant = row.parts[static_cast<std::size_t>(index)];
    } else {
        LogHelper::LogDebugError("ATTENTION! Equip type: " + EnumName(card.EquipmentType) + " Variant index: " +
                                 std::to_string(card.EquipVariant) + " doesn't exist! Using first variant.");
        // Relies on the row having at least one part, as front() on an empty vector is undefined;
        // a new row must keep to that.
        card.ModularPartVariant = row.parts.front();
    }
}

// Rows stay packed, one block per type, so that they read like the catalogue; the formatter would spread each
// over twenty lines.
// clang-format off
// One case per armour type; every other type keeps what it holds.
void WriteArmorRow(GameCardEquipment& card) {
    switch (card.EquipmentType) {
        // Parts and levels are read side by side: variant 3 here shows torso part 21 and unlocks
        // at level 5.
        case T::BodyHeavy:  // 135
            return SetArmor(card, {.partName = "Chr_Torso_SEX_NN", .category = Cat::Body, .subCategory = Sub::Heavy,
                .required = {Attribute::Str, 2.5f}, .cost = 1.1f, .armorFactor = 2.0f, .maxPurchasable = 10,
                .parts = {2, 13, 21, 17, 18, 15, 20, 25, 19, 16}, .levels = ListC()});
        case T::BodyLight:  // 136
            return SetArmor(card, {.partName = "Chr_Torso_SEX_NN", .category = Cat::Body, .subCategory = Sub::Light,
                .required = {Attribute::Dex, 2.0f}, .cost = 1.0f, .armorFactor = 1.6f, .maxPurchasable = 9,
                .parts = {1, 28, 12, 14, 11, 10, 23, 22, 24}, .levels = ListD()});
        case T::BodyMagic:  // 137
            return SetArmor(card, {.partName = "Chr_Torso_SEX_NN", .category = Cat::Body, .subCategory = Sub::Magic,
                .required = {Attribute::Int, 1.5f}, .cost = 0.9f, .armorFactor = 1.2f, .maxPurchasable = 9,
                .parts = {5, 8, 3, 6, 26, 7, 4, 27, 9}, .levels = ListD()});
        // Eleven variants need one more level than ListC holds, hence a list of its own that
        // continues to 41.
        case T::HeadHeavy:  // 138
            return SetArmor(card, {.partName = "Chr_Head_No_Elements_SEX_NN", .category = Cat::Head,
                .subCategory = Sub::Heavy, .required = {Attribute::Str, 2.5f}, .cost = 0.8f, .armorFactor = 0.8f,
                .maxPurchasable = 11, .parts = {2, 6, 8, 9, 13, 11, 5, 10, 7, 3, 4},
                .levels = {1, 3, 5, 7, 10, 15, 21, 27, 33, 37, 41}});
        // The part name has no "SEX" to fill in, so the same head covering serves any hero.
        case T::HeadLight:  // 139
            return SetArmor(card, {.partName = "Chr_HeadCoverings_No_Hair_NN", .category = Cat::Head,
                .subCategory = Sub::Light, .required = {Attribute::Dex, 2.0f}, .cost = 0.7f, .armorFactor = 0.6f,
                .maxPurchasable = 9, .parts = {13, 7, 3, 6, 1, 8, 12, 10, 9}, .levels = ListD()});
        case T::HeadMagic:  // 140
            return SetArmor(card, {.partName = "Chr_HeadCoverings_Base_Hair_NN", .category = Cat::Head,
                .subCategory = Sub::Magic, .required = {Attribute::Int, 1.5f}, .cost = 0.6f, .armorFactor = 0.4f,
                .maxPurchasable = 9, .parts = {1, 5, 2, 8, 9, 3, 6, 7, 4}, .levels = ListD()});
        // The three hips rows repeat the part numbers of the torso rows of the same weight, so
        // equal variants of body and lower armour show equally numbered parts. Change both
        // together to keep the sets matching.
        case T::LowerHeavy:  // 141
            return SetArmor(card, {.partName = "Chr_Hips_SEX_NN", .category = Cat::Lower, .subCategory = Sub::Heavy,
                .required = {Attribute::Str, 2.0f}, .cost = 0.8f, .armorFactor = 1.0f, .maxPurchasable = 10,
                .parts = {2, 13, 21, 17, 18, 15, 20, 25, 19, 16}, .levels = ListC()});
        case T::LowerLight:  // 142
            return SetArmor(card, {.partName = "Chr_Hips_SEX_NN", .category = Cat::Lower, .subCategory = Sub::Light,
                .required = {Attribute::Dex, 1.5f}, .cost = 0.7f, .armorFactor = 0.8f, .maxPurchasable = 9,
                .parts = {1, 28, 12, 14, 11, 10, 23, 22, 24}, .levels = ListD()});
        case T::LowerMagic:  // 143
            return SetArmor(card, {.partName = "Chr_Hips_SEX_NN", .category = Cat::Lower, .subCategory = Sub::Magic,
                .required = {Attribute::Int, 1.0f}, .cost = 0.6f, .armorFactor = 0.6f, .maxPurchasable = 9,
                .parts = {5, 8, 3, 6, 26, 7, 4, 27, 9}, .levels = ListD()});
        case T::GlovesHeavy:  // 144
            return SetArmor(card, {.partName = "Chr_ArmLowerRight_SEX_NN", .category = Cat::Gloves,
                .subCategory = Sub::Heavy, .required = {Attribute::Str, 2.0f}, .cost = 0.7f, .armorFactor = 0.75f,
                .maxPurchasable = 9, .parts = {7, 17, 15, 4, 5, 11, 16, 12, 6}, .levels = ListD()});
        // Variant 2 uses lower-arm part 1, which lies below the range of the hand map, so
        // GetHandIndexByLowerArm returns 0 for it.
        case T::GlovesLight:  // 145
            return SetArmor(card, {.partName = "Chr_ArmLowerRight_SEX_NN", .category = Cat::Gloves,
                .subCategory = Sub::Light, .required = {Attribute::Dex, 1.0f}, .cost = 0.6f, .armorFactor = 0.55f,
                .maxPurchasable = 8, .parts = {2, 1, 13, 9, 8, 3, 14, 10}, .levels = {1, 3, 5, 7, 12, 19, 26, 33}});
        case T::BootsHeavy:  // 146
            return SetArmor(card, {.partName = "Chr_LegRight_SEX_NN", .category = Cat::Boots, .subCategory = Sub::Heavy,
                .required = {Attribute::Str, 1.5f}, .cost = 0.5f, .armorFactor = 0.55f, .maxPurchasable = 10,
                .parts = {15, 6, 13, 7, 2, 16, 14, 8, 1, 12}, .levels = ListC()});
        case T::BootsLight:  // 147
            return SetArmor(card, {.partName = "Chr_LegRight_SEX_NN", .category = Cat::Boots, .subCategory = Sub::Light,
                .required = {Attribute::Dex, 0.5f}, .cost = 0.4f, .armorFactor = 0.35f, .maxPurchasable = 9,
                .parts = {3, 17, 5, 10, 4, 19, 18, 9, 11}, .levels = ListD()});
        // The first variant unlocks at 4, not 1, so a hero below level 4 is offered no card of
        // this type.
        case T::BackMagic:  // 148
            return SetArmor(card, {.partName = "Chr_BackAttachment_NN", .category = Cat::Back,
                .subCategory = Sub::Magic, .required = {Attribute::Int, 2.5f}, .cost = 0.6f, .armorFactor = 0.3f,
                .maxPurchasable = 7, .parts = {7, 8, 11, 6, 9, 10, 5}, .levels = {4, 7, 10, 15, 20, 24, 28}});
        case T::ShouldersHeavy:  // 149
            return SetArmor(card, {.partName = "Chr_ShoulderAttachRight_NN", .category = Cat::Shoulders,
                .subCategory = Sub::Heavy, .required = {Attribute::Str, 1.5f}, .cost = 0.5f, .armorFactor = 0.35f,
                .maxPurchasable = 10, .parts = {2, 1, 3, 5, 19, 20, 8, 7, 18, 12}, .levels = ListC()});
        // The last unlock level is 8, and the stock drops variants more than ten levels below the
        // hero. From hero level 19 on (19 - 8 = 11) it has nothing left to offer here.
        case T::ShouldersLight:  // 150
            return SetArmor(card, {.partName = "Chr_ShoulderAttachRight_NN", .category = Cat::Shoulders,
                .subCategory = Sub::Light, .required = {Attribute::Dex, 0.5f}, .cost = 0.4f, .armorFactor = 0.25f,
                .maxPurchasable = 4, .parts = {6, 15, 16, 9}, .levels = {1, 3, 5, 8}});
        case T::Belt:  // 151
            return SetArmor(card, {.partName = "Chr_HipsAttachment_NN", .category = Cat::Belt, .subCategory = Sub::None,
                .cost = 0.6f, .maxPurchasable = 5, .parts = {1, 11, 7, 3, 6}, .levels = {1, 3, 6, 10, 15},
                .inventoryPerLevel = 3});
        // The first three variants share unlock level 1, so a level 1 lookup that walks from the
        // end lands on variant 3.
        case T::Accessories:  // 152
            return SetArmor(card, {.partName = "SM_Item_Ring_NN", .category = Cat::Accessories,
                .subCategory = Sub::None, .cost = 0.8f, .maxPurchasable = 10, .parts = {2, 4, 7, 5, 1, 6, 10, 3, 8, 9},
                .levels = {1, 1, 1, 3, 5, 8, 15, 24, 33, 39}, .affixesPerLevel = 0.5f});
        default:
            return;
    }
}
// clang-format on

// The part a map gives for index, counting the table from its first defined index; 0 outside the table.
template <std::size_t N>
int MapIndex(const std::array<int, N>& table, int first, int index) {
    // The lower bound is tested first, so the subtraction yields a valid, non-negative position. A
    // 0 can also stand inside a table, with the same meaning as an index outside it.
    if (index < first || index - first >= static_cast<int>(N)) return 0;
    return table[static_cast<std::size_t>(index - first)];
}

// Upper-arm parts by torso part, from torso 2.
constexpr std::array<int, 27> ArmByTorso = {3,  0,  2, 0,  2, 10, 16, 17, 18, 19, 11, 16, 9, 18,
                                            12, 18, 7, 14, 4, 8,  15, 11, 13, 14, 16, 20, 3};
// Knee parts by hips part, from hips 6.
constexpr std::array<int, 20> KneeByHips = {5, 5, 0, 0, 0, 0, 0, 11, 0, 1, 5, 5, 3, 8, 2, 0, 0, 0, 0, 8};
// Hand parts by lower-arm part, from lower arm 2.
constexpr std::array<int, 17> HandByLowerArm = {2, 3, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 4, 15, 14, 1, 8};

}  // namespace

void GameCardEquipmentHelper::InitArmor(GameCardEquipment& card) {
    // Has to come first: the steps below read the factors that the row has just put on the card.
    WriteArmorRow(card);

    // The closing steps run for every card; weapons have none of these factors and are left unchanged.
    if (card.ArmorFactor != 0) {
        const float levelSteps = static_cast<float>(card.EquipLevel - 1);
        // Armour grows by twice the factor per level, from ten times the factor at level 1. With
        // factor 2.0, level 1 gives 2 * 10 = 20 and level 10 gives 2 * (9 + 9 + 10) = 56.
        const float armor = card.ArmorFactor * (levelSteps + levelSteps + 10.0f);
        card.Effects.Armor = ZTHelper::ToInt(armor);
    }
    if (card.IncreaseInventoryPerLevel != 0) {
        // A belt with 3 per step gives 3 at variant 1 and 15 at variant 5, whatever its level.
        card.Effects.IncreaseInventorySize = card.IncreaseInventoryPerLevel * card.EquipVariant;
    }
    if (card.MaxAffixesPerLevel != 0) {
        const float affixes = card.MaxAffixesPerLevel * static_cast<float>(card.EquipVariant - 1);
        // The cast drops the fraction, so at 0.5 per step a new slot comes with every second
        // variant: variants 1 and 2 allow one affix, variant 3 two, variant 9 five. The cap of 5
        // takes effect only for variants above 10.
        card.Effects.MaxAffixes = std::min(5, static_cast<int>(affixes) + 1);
    }
}

// Covers torso parts 2 to 28: part 13 gives arm 16, while part 1 falls below the table and gives
// 0.
int GameCardEquipmentHelper::GetArmIndexByTorso(int index) { return MapIndex(ArmByTorso, 2, index); }

// Covers hips parts 6 to 25: part 13 gives knee 11, while parts 2 and 28 fall outside and give 0.
int GameCardEquipmentHelper::GetKneeIndexByHips(int index) { return MapIndex(KneeByHips, 6, index); }

// Covers lower-arm parts 2 to 18: part 4 gives hand 1 and part 18 gives hand 8.
int GameCardEquipmentHelper::GetHandIndexByLowerArm(int index) { return MapIndex(HandByLowerArm, 2, index); }

}  // namespace kvl
