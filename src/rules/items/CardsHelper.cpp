/*
 * Turns card data and enum values into display strings, colours, a sort index and the next level
 * of a spell. Names go through one lookup that joins a prefix and the enum's name into a text key,
 * and both rarity enums share one colour table by their number. The descriptive lines are rich
 * text put together here from looked-up labels and figures read from the card. The card passed in
 * is read and not changed, and no call depends on an earlier one.
 */
#include "rules/items/CardsHelper.h"

#include "rules/cards/GameCardSpell.h"

#include <exception>

#include "core/texts/ZRes.h"
#include "engine/math/Color32.h"
#include "rules/cards/GameCardEquipment.h"

namespace kvl {

namespace {

// The enumerator's name is part of the text key, so renaming an enumerator or changing a prefix
// also needs the matching key in the texts.
template <typename E>
std::string NameByKey(std::string_view prefix, E value) {
    return ZRes::GetString(std::string(prefix) + EnumName(value));
}

// The rarity colours by rarity number; the gold of enemy drops for anything outside 1 to 4.
Color RarityColor(int rarity) {
    // Works on the plain number so that both rarity enums can share it; their numeric values
    // therefore matter. Rarity 2 gives the blue 4340c6, while 0 or 5 falls to the default gold.
    switch (rarity) {
        case 1:
            return Color32(0x40, 0xc6, 0x43, 0xff);
        case 2:
            return Color32(0x43, 0x40, 0xc6, 0xff);
        case 3:
            return Color32(0xc6, 0x40, 0x49, 0xff);
        case 4:
            return Color32(0xa2, 0x40, 0xc6, 0xff);
        default:
            return Color32(0xc6, 0xaf, 0x40, 0xff);
    }
}

}  // namespace

// ---- names by key ----

std::string CardsHelper::GetWeaponDamageTypeDesc(ZTConsts::WeaponDamageTypes type) {
    return NameByKey("damage_type_", type);
}

std::string CardsHelper::GetHeroPartCategoryName(ZTConsts::HeroPartsCategories category) {
    return NameByKey("hero_part_", category);
}

std::string CardsHelper::GetWeaponProfiencyCategoryDesc(ZTConsts::WeaponProficiencyCategories category) {
    // The prefix is a lookup key and not shown text, so it must stay spelled exactly as the key in
    // the texts.
    return NameByKey("proficienct_category_", category);
}

std::string CardsHelper::GetEquipRarityName(ZTConsts::EquipRarities rarity) {
    return NameByKey("equip_rarity_", rarity);
}

std::string CardsHelper::GetConsumaleCategoryDesc(ZTConsts::ItemCardCategories category) {
    return NameByKey("items_category_", category);
}

std::string CardsHelper::GetHollowRarityName(ZTConsts::AllyRarities rarity) {
    return NameByKey("hollow_rarity_", rarity);
}

std::string CardsHelper::GetSpellCategoryName(ZTConsts::SpellCategories category) {
    return NameByKey("spellCategory_", category);
}

std::string CardsHelper::GetEquipmentCategoryName(ZTConsts::EquipCategories category) {
    // No underscore follows this prefix, nor the sub-category's: the enum's name is joined on
    // directly.
    return NameByKey("equipCategory", category);
}

std::string CardsHelper::GetEquipmentSubCategoryName(ZTConsts::EquipSubCategories subCategory) {
    return NameByKey("equipSubCategory", subCategory);
}

std::string CardsHelper::GetHeroSkillCategoryName(ZTConsts::HeroSkillCategories category) {
    return NameByKey("hero_skill_category_", category);
}

std::string CardsHelper::GetVehicleCategoryName(ZTConsts::VehicleSubCategories subCategory) {
    return NameByKey("vehicle_subcategory_", subCategory);
}

std::string CardsHelper::GetAllyClassName(ZTConsts::CharacterClasses characterClass) {
    // Class value 0 returns before the lookup, so no text key is needed for it.
    if (static_cast<int>(characterClass) == 0) return {};
    return NameByKey("ally_class_", characterClass);
}

// ---- rarity colours ----

Color CardsHelper::GetRarityBackgroundColor(ZTConsts::EquipRarities rarity) {
    return RarityColor(static_cast<int>(rarity));
}

Color CardsHelper::GetRarityBackgroundColor(ZTConsts::AllyRarities rarity) {
    return RarityColor(static_cast<int>(rarity));
}

Color CardsHelper::GetRarityForegroundColor(ZTConsts::EquipRarities) { return Color32(0xff, 0xff, 0xff, 0xd9); }

std::string CardsHelper::GetRarityForegroundColor(ZTConsts::AllyRarities rarity) {
    // ToHtmlRGB leaves out both the hash sign and the alpha, so the sign is added here for use in
    // a color tag. Rarity 1 gives #40C643.
    return "#" + Color::ToHtmlRGB(GetRarityBackgroundColor(rarity));
}

// ---- texts ----

std::string CardsHelper::FormatString(std::string_view text, std::initializer_list<ZTHelper::FormatArg> args) {
    // The span only views the list's array, which lives until the caller's full expression ends;
    // that is long enough, as the result is a finished string.
    return FormatString(text, std::span<const ZTHelper::FormatArg>(args.begin(), args.size()));
}

std::string CardsHelper::FormatString(std::string_view text, std::span<const ZTHelper::FormatArg> args) {
    // A badly translated text must still show: anything that goes wrong gives the text as it is.
    try {
        return ZTHelper::FormatString(text, args);
    } catch (...) {
        return std::string(text);
    }
}

std::string CardsHelper::GetStatsText(std::string_view text1, std::string_view text2, bool isRequirementMet) {
    // Both texts go in unescaped, so any rich-text tags within them take effect. The parentheses
    // around the choice of colour are needed because + binds tighter than the conditional
    // operator.
    return "<color=#8b846b>" + std::string(text1) + ": </color><color=" + (isRequirementMet ? "#f0c064" : "#fa2727") +
           ">" + std::string(text2) + "</color>";
}

std::string CardsHelper::GetEquipAttributeDesc(const GameCardEquipment& equip, int labelSize) {
    std::string label;
    std::string prefix;
    int value = 0;
    // Picks the label key and the figure together, so a new category with its own figure needs
    // both set. A shield has no case and shows its armour through the default; only the belt sets
    // a prefix, as its figure is a bonus.
    switch (equip.EquipmentCategory) {
        case ZTConsts::EquipCategories::Weapon:
        case ZTConsts::EquipCategories::Firearm:
            label = "weapon_damage";
            value = equip.GetDamage();
            break;
        case ZTConsts::EquipCategories::Accessories:
            label = "equip_max_affixes";
            value = equip.SuffixesSlots;
            break;
        case ZTConsts::EquipCategories::Belt:
            label = "equip_inventory";
            prefix = "+";
            value = equip.Effects.IncreaseInventorySize;
            break;
        default:
            label = "equip_armor";
            value = equip.GetArmor();
            break;
    }
    // The label size is a percentage of the surrounding text: 80 gives a size tag of 80%, which
    // closes before the figure, so the figure keeps the full size.
    return "<size=" + std::to_string(labelSize) + "%>" + ZRes::GetString(label) + "</size> <b><color=#f1d852>" +
           prefix + ZTHelper::FormatValue(value) + "</color></b>";
}

std::string CardsHelper::GetWeaponDamagePerSecondDesc(const GameCardEquipment& weapon, int labelSize) {
    // N1 shows one decimal, so 12.34 reads 12.3. This calls ZTHelper directly and not the guarded
    // FormatString above, so a formatting failure would reach the caller.
    return "<size=" + std::to_string(labelSize) + "%>" + ZRes::GetString("weapon_dps") + "</size> <b><color=#f1d852>" +
           ZTHelper::FormatString("{0:N1}", {weapon.GetDamagePerSecond()}) + "</color></b>";
}

std::string CardsHelper::GetEquipAffixesDesc(const GameCardEquipment& equip) {
    std::string text;
    if (equip.EquipmentCategory == ZTConsts::EquipCategories::Shield && equip.GetBlockPct() > 0) {
        // The 30 % is the damage a block takes off, fixed by the combat rules.
        const std::string block = equip.IsUnidentified ? "???" : std::to_string(equip.GetBlockPct());
        // The line brings its own line break, so the first affix starts below it without a
        // separator; a shield with no affixes ends in that break.
        text += "<b>" + block + "%</b> <color=#bfe3e8><size=80%>" + ZRes::GetString("affixToBlock") +
                "</size></color> <b>" + std::to_string(30) + "%</b> <color=#bfe3e8><size=80%>" +
                ZRes::GetString("affixDamage") + "</size></color>" + "\n";
    }
    // Turns false only once an affix has been written, so empty slots leave no blank lines: a
    // null, A, null, B gives A and B on two adjacent lines.
    bool first = true;
    for (const auto& affix : equip.Suffixes) {
        if (!affix) continue;
        if (!first) text += "\n";
        // The unidentified flag is handed on, leaving it to each affix how it describes itself on
        // such a card.
        text += affix->GetDescription(equip.IsUnidentified);
        first = false;
    }
    return text;
}

// ---- ordering ----

int CardsHelper::GetEquipmentCategorySortIndex(ZTConsts::EquipCategories category) {
    // Categories sharing 99 compare as equal, so their order among themselves depends on the sort
    // used or on a further criterion.
    switch (category) {
        case ZTConsts::EquipCategories::Weapon:
            return 0;
        case ZTConsts::EquipCategories::Firearm:
            return 1;
        case ZTConsts::EquipCategories::Shield:
            return 2;
        default:
            return 99;
    }
}

std::shared_ptr<GameCardSpell> CardsHelper::GetSpellNextLevel(const GameCardSpell& spell) {
    // Also covers a level above the maximum. With a maximum of 5, level 4 gives a card of level 5,
    // and level 5 gives null, which callers must check for.
    if (spell.SpellLevel >= spell.MaxSpellLevel) return nullptr;
    auto next = std::make_shared<GameCardSpell>(spell.SpellType, spell.SpellLevel + 1, false);
    // The new card is built from type and level alone, so the button has to be carried over by
    // hand; nothing else set on the given spell is copied.
    next->ButtonBinding = spell.ButtonBinding;
    return next;
}

}  // namespace kvl
