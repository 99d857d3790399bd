#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CardTextsFixture.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/items/CardsHelper.h"

namespace kvl {
namespace {

using Affix = ZTConsts::EquipmentAffixesTypes;
using Categories = ZTConsts::EquipCategories;

const std::string C = "<color=#bfe3e8><size=80%>";
const std::string E = "</size></color>";
const std::string Hidden = "???";  // kept apart so that no "??<" trigraph appears in a literal

std::shared_ptr<EquipmentAffix> MakeAffix(Affix type, int value, float length = 0) {
    auto affix = std::make_shared<EquipmentAffix>();
    affix->Type = type;
    affix->Value = value;
    affix->EffectLength = length;
    return affix;
}

using CardsHelperTest = testing::CardTextsFixture;

struct AffixTextCase {
    Affix type;
    int value;
    float length;
    bool unidentified;
    std::string text;
};

// Guards the affix line of each kind: plus and percent signs, the blank before the name, the bracketed
// length of the timed types, the leech wording and the hidden values of an unidentified card.
TEST_F(CardsHelperTest, AffixDescriptionsByKind) {
    const AffixTextCase cases[] = {
        {Affix::firedmgV_pct, 12, 0, false, "<b>+12 </b>" + C + "Fire Damage" + E},
        {Affix::armorV_pct, 7, 0, false, "<b>+7 </b>" + C + "Armor" + E},
        {Affix::crit_pct, 5, 0, false, "<b>+5% </b>" + C + "Critical Chance" + E},
        {Affix::stun_pct, 10, 1.5f, false, "<b>+10% </b>" + C + "Stun Chance (1.5 sec.)" + E},
        {Affix::icedmgV_pct, 8, 2.0f, false, "<b>+8 </b>" + C + "Ice Damage (2 sec.)" + E},
        {Affix::lifeleech, 3, 0, false, C + "Converts" + E + " <b>3</b>" + C + "Life Leech" + E},
        {Affix::indistruct, 1, 0, false, C + "Indestructible" + E},
        {Affix::stun_pct, 10, 1.5f, true, "<b>+" + Hidden + "% </b>" + C + "Stun Chance (" + Hidden + " sec.)" + E},
        {Affix::lifeleech, 3, 0, true, C + "Converts" + E + " <b>" + Hidden + "</b>" + C + "Life Leech" + E},
        {Affix::gold_pct, 4, 0, false, "<b>+4% </b>" + C + "affixType_gold_pct" + E},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        EXPECT_EQ(MakeAffix(c.type, c.value, c.length)->GetDescription(c.unidentified), c.text);
    }
}

// Guards the affix list: a shield's block line (hidden while unidentified, the fixed 30 % always) ends in a
// line break, affixes are separated by line breaks with none after the last, a non-shield has no block line.
TEST_F(CardsHelperTest, AffixListStartsWithTheShieldBlock) {
    GameCardEquipment shield;
    shield.EquipmentCategory = Categories::Shield;
    shield.Effects.BlockPct = 20;
    shield.IsUnidentified = true;
    shield.Suffixes = {MakeAffix(Affix::crit_pct, 5), MakeAffix(Affix::lifeleech, 3)};
    const std::string block =
        "<b>" + Hidden + "%</b> " + C + "to block" + E + " <b>30%</b> " + C + "of damage" + E + "\n";
    EXPECT_EQ(CardsHelper::GetEquipAffixesDesc(shield), block + "<b>+" + Hidden + "% </b>" + C + "Critical Chance" + E +
                                                            "\n" + C + "Converts" + E + " <b>" + Hidden + "</b>" + C +
                                                            "Life Leech" + E);

    shield.IsUnidentified = false;
    shield.Suffixes.clear();
    EXPECT_EQ(CardsHelper::GetEquipAffixesDesc(shield),
              "<b>20%</b> " + C + "to block" + E + " <b>30%</b> " + C + "of damage" + E + "\n");

    GameCardEquipment body;
    body.EquipmentCategory = Categories::Body;
    body.Effects.BlockPct = 20;
    EXPECT_EQ(CardsHelper::GetEquipAffixesDesc(body), "");
    body.Suffixes = {MakeAffix(Affix::crit_pct, 5)};
    EXPECT_EQ(CardsHelper::GetEquipAffixesDesc(body), "<b>+5% </b>" + C + "Critical Chance" + E);
}

struct AttributeCase {
    Categories category;
    std::string text;
};

// Guards the attribute line by category: damage with its affixes for weapons and firearms, slots for
// accessories, the plus-signed inventory of belts, armour with its affixes for the rest; grouped numbers.
TEST_F(CardsHelperTest, AttributeLineByCategory) {
    const std::string head = "<size=70%>";
    const std::string value = "</size> <b><color=#f1d852>";
    const std::string tail = "</color></b>";
    const AttributeCase cases[] = {
        {Categories::Weapon, head + "Damage" + value + "1,210" + tail},
        {Categories::Firearm, head + "Damage" + value + "1,210" + tail},
        {Categories::Accessories, head + "Slots" + value + "3" + tail},
        {Categories::Belt, head + "Inventory" + value + "+4" + tail},
        {Categories::Body, head + "Armor" + value + "17" + tail},
        {Categories::Shield, head + "Armor" + value + "17" + tail},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.category));
        GameCardEquipment card;
        card.EquipmentCategory = c.category;
        card.Effects.Damage = 1200;
        card.Effects.Armor = 15;
        card.Effects.IncreaseInventorySize = 4;
        card.SuffixesSlots = 3;
        card.Suffixes = {MakeAffix(Affix::firedmgV_pct, 10), MakeAffix(Affix::armorV_pct, 2)};
        EXPECT_EQ(CardsHelper::GetEquipAttributeDesc(card, 70), c.text);
    }
}

// Guards the damage-per-second line: one decimal, elemental damage counted again.
TEST_F(CardsHelperTest, DamagePerSecondLineHasOneDecimal) {
    GameCardEquipment card;
    card.Effects.Damage = 100;
    card.CooldownForDps = 1.25f;
    card.Suffixes = {MakeAffix(Affix::firedmgV_pct, 10)};
    EXPECT_EQ(CardsHelper::GetWeaponDamagePerSecondDesc(card, 80),
              "<size=80%>Damage per second</size> <b><color=#f1d852>96.0</color></b>");
    card.CooldownForDps = 0.9f;
    EXPECT_EQ(CardsHelper::GetWeaponDamagePerSecondDesc(card, 80),
              "<size=80%>Damage per second</size> <b><color=#f1d852>133.3</color></b>");
}

// Guards the card name: the variant's entry of the comma list, untrimmed; the type's name past its end.
TEST_F(CardsHelperTest, CardNameIsTheVariantsEntry) {
    GameCardEquipment card;
    card.EquipmentType = ZTConsts::EquipCardTypes::FantasySword1H;
    const std::pair<int, std::string> cases[] = {
        {1, "Short Blade"}, {2, " Long Blade"}, {3, "FantasySword1H"}, {0, "FantasySword1H"}};
    for (const auto& [variant, name] : cases) {
        card.EquipVariant = variant;
        EXPECT_EQ(card.GetCardName(), name) << variant;
    }
    EXPECT_EQ(card.GetImageFileNameNoPath(), "FantasySword1H");
    EXPECT_EQ(card.GetCardDescription(), "");
}

// Guards the names by key: each prefix glued to the member name, and the empty class name of value 0.
TEST_F(CardsHelperTest, NamesByKey) {
    EXPECT_EQ(CardsHelper::GetEquipmentCategoryName(Categories::Shield), "Shield");
    EXPECT_EQ(CardsHelper::GetAllyClassName(ZTConsts::CharacterClasses::tank), "Tank");
    EXPECT_EQ(CardsHelper::GetAllyClassName(ZTConsts::CharacterClasses::none), "");
    EXPECT_EQ(CardsHelper::GetEquipmentSubCategoryName(ZTConsts::EquipSubCategories::Bow), "equipSubCategoryBow");
    EXPECT_EQ(CardsHelper::GetWeaponDamageTypeDesc(ZTConsts::WeaponDamageTypes::Bullet), "damage_type_Bullet");
    EXPECT_EQ(CardsHelper::GetWeaponProfiencyCategoryDesc(ZTConsts::WeaponProficiencyCategories::Bows),
              "proficienct_category_Bows");
    EXPECT_EQ(CardsHelper::GetEquipRarityName(ZTConsts::EquipRarities::C_ShopNormalGoldKelvars),
              "equip_rarity_C_ShopNormalGoldKelvars");
    EXPECT_EQ(CardsHelper::GetHollowRarityName(ZTConsts::AllyRarities::D_Legend), "hollow_rarity_D_Legend");
    EXPECT_EQ(CardsHelper::GetConsumaleCategoryDesc(ZTConsts::ItemCardCategories::potion), "items_category_potion");
    EXPECT_EQ(CardsHelper::GetSpellCategoryName(ZTConsts::SpellCategories::holy), "spellCategory_holy");
    EXPECT_EQ(CardsHelper::GetHeroPartCategoryName(ZTConsts::HeroPartsCategories::Hair), "hero_part_Hair");
    EXPECT_EQ(CardsHelper::GetHeroSkillCategoryName(ZTConsts::HeroSkillCategories::Magic), "hero_skill_category_Magic");
    EXPECT_EQ(CardsHelper::GetVehicleCategoryName(ZTConsts::VehicleSubCategories::Jeep), "vehicle_subcategory_Jeep");
}

// Guards the rarity colours: the table by number for both rarity kinds, gold outside it, the translucent
// white foreground and the ally foreground as upper-case hex text.
TEST(CardsHelperColourTest, RarityColours) {
    const std::pair<int, std::string> table[] = {{0, "C6AF40"}, {1, "40C643"}, {2, "4340C6"},
                                                 {3, "C64049"}, {4, "A240C6"}, {7, "C6AF40"}};
    for (const auto& [number, hex] : table) {
        SCOPED_TRACE(number);
        const Color equip = CardsHelper::GetRarityBackgroundColor(static_cast<ZTConsts::EquipRarities>(number));
        EXPECT_EQ(Color::ToHtmlRGBA(equip), hex + "FF");
        EXPECT_EQ(Color::ToHtmlRGBA(CardsHelper::GetRarityBackgroundColor(static_cast<ZTConsts::AllyRarities>(number))),
                  hex + "FF");
        EXPECT_EQ(CardsHelper::GetRarityForegroundColor(static_cast<ZTConsts::AllyRarities>(number)), "#" + hex);
        EXPECT_EQ(
            Color::ToHtmlRGBA(CardsHelper::GetRarityForegroundColor(static_cast<ZTConsts::EquipRarities>(number))),
            "FFFFFFD9");
    }
}

// Guards the small texts: the requirement colours of a stats line and the unformatted text when the
// placeholders outnumber the arguments.
TEST(CardsHelperTextTest, StatsTextAndFormatString) {
    EXPECT_EQ(CardsHelper::GetStatsText("Str", "12", true), "<color=#8b846b>Str: </color><color=#f0c064>12</color>");
    EXPECT_EQ(CardsHelper::GetStatsText("Str", "12", false), "<color=#8b846b>Str: </color><color=#fa2727>12</color>");
    EXPECT_EQ(CardsHelper::FormatString("{0} of {1}", {3}), "{0} of {1}");
    EXPECT_EQ(CardsHelper::FormatString("{0} of {1}", {3, "10"}), "3 of 10");
    EXPECT_EQ(GameCard::FormatString("{0}}", {3}), "{0}}");
}

}  // namespace
}  // namespace kvl
