#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/saves/JsonCodec.h"
#include "core/saves/ObjectHelper.h"
#include "core/slot/SaveSlotInfo.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardSpell.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

using Types = ZTConsts::EquipCardTypes;
using Affix = ZTConsts::EquipmentAffixesTypes;
using Categories = ZTConsts::EquipCategories;

std::shared_ptr<EquipmentAffix> MakeAffix(Affix type, int level, int value, float length = 0) {
    auto affix = std::make_shared<EquipmentAffix>();
    affix->Type = type;
    affix->Level = level;
    affix->Value = value;
    affix->EffectLength = length;
    return affix;
}

std::set<std::string> Keys(const json::Json& object) {
    std::set<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.insert(it.key());
    return keys;
}

// A catalogue card with affixes, slots and spent ammunition, as a save slot holds one.
class EquipmentRecordTest : public ::testing::Test {
protected:
    ::kvl::testing::StateGuard guard_;

    EquipmentRecordTest() {
        card = std::make_shared<GameCardEquipment>(Types::FantasyAxe1H, 1, 3,
                                                   ZTConsts::EquipRarities::C_ShopNormalGoldKelvars, true);
        card->SuffixesSlots = 3;
        card->Suffixes = {MakeAffix(Affix::stun_pct, 2, 10, 1.5f), MakeAffix(Affix::firedmgV_pct, 2, 12)};
        card->CurrentAmmo = 7;
        card->IsEquipped = true;
    }

    std::shared_ptr<GameCardEquipment> card;
};

// Guards the save format: the card keeps exactly its identity, slots, affixes and ammunition under their keys.
TEST_F(EquipmentRecordTest, SavesOnlyTheIdentityAffixesAndAmmunition) {
    const json::Json saved = json::Json::parse(ObjectHelper<GameCardEquipment>::JSonSerialize(card));
    EXPECT_EQ(Keys(saved),
              (std::set<std::string>{"aci", "et", "rrt", "vn", "vl", "ml", "ii", "ff", "esf", "cm", "iz"}));
    EXPECT_EQ(saved["et"], "FantasyAxe1H");
    EXPECT_EQ(saved["rrt"], "C_ShopNormalGoldKelvars");
    EXPECT_EQ(saved["vl"], 3);
    EXPECT_EQ(saved["ml"], 3);
    ASSERT_EQ(saved["esf"].size(), 2u);
    EXPECT_EQ(Keys(saved["esf"][0]), (std::set<std::string>{"afi", "at", "lv", "v", "lt"}));
    EXPECT_EQ(saved["esf"][0]["at"], "stun_pct");
    EXPECT_EQ(saved["esf"][0]["lt"], 1.5);
    EXPECT_TRUE(SaveSlotInfo::IsGuidText(saved["aci"].get<std::string>()));
}

// Guards loading: a read card holds only the saved members until Init rebuilds the catalogue values, and
// Init keeps the saved ammunition instead of refilling the clip.
TEST_F(EquipmentRecordTest, ReadCardNeedsInitAndKeepsItsAmmunition) {
    auto copy = ObjectHelper<GameCardEquipment>::JSonClone(card);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->AssignedCardId, card->AssignedCardId);
    EXPECT_EQ(copy->EquipmentType, Types::FantasyAxe1H);
    EXPECT_EQ(copy->EquipLevel, 3);
    EXPECT_TRUE(copy->IsUnidentified);
    EXPECT_EQ(copy->SuffixesSlots, 3);
    EXPECT_EQ(copy->Effects.Damage, 0);
    EXPECT_EQ(copy->CostFactor, 0.0f);
    EXPECT_EQ(copy->Name, "");
    EXPECT_FALSE(copy->IsEquipped);
    ASSERT_EQ(copy->Suffixes.size(), 2u);
    EXPECT_EQ(copy->Suffixes[0]->AffixId, card->Suffixes[0]->AffixId);
    EXPECT_EQ(copy->Suffixes[0]->EffectLength, 1.5f);

    copy->Init();
    ASSERT_GT(card->Effects.Damage, 0);
    EXPECT_EQ(copy->Effects.Damage, card->Effects.Damage);
    EXPECT_EQ(copy->CostFactor, card->CostFactor);
    EXPECT_EQ(copy->EquipmentCategory, card->EquipmentCategory);
    EXPECT_EQ(copy->Name, card->Name);
    EXPECT_EQ(copy->GetDamage(), card->GetDamage());
    EXPECT_EQ(copy->GetGoldCost(), card->GetGoldCost());
    EXPECT_EQ(copy->CurrentAmmo, 7);
}

// Guards the first initialisation: a new card starts with a full clip, once.
TEST(EquipmentInitTest, NewCardFillsItsClipOnce) {
    GameCardEquipment pistol(Types::ModernPistol);
    ASSERT_GT(pistol.Effects.ClipCapacity, 0);
    EXPECT_TRUE(pistol.FirstTimeInitialized);
    EXPECT_EQ(pistol.CurrentAmmo, pistol.Effects.ClipCapacity);
    pistol.CurrentAmmo = 1;
    pistol.Init();
    EXPECT_EQ(pistol.CurrentAmmo, 1);
}

// Guards the constructor forms and the level rise: defaults, initial level, and catalogue values redone for
// the new level while the affixes stay.
TEST(EquipmentInitTest, ConstructorsAndIncreaseLevel) {
    GameCardEquipment plain(Types::FantasyAxe1H);
    EXPECT_EQ(plain.EquipVariant, 1);
    EXPECT_EQ(plain.EquipLevel, 1);
    EXPECT_EQ(plain.Rarity, ZTConsts::EquipRarities::B_ShopNormalGoldOnly);
    EXPECT_FALSE(plain.IsUnidentified);
    EXPECT_TRUE(plain.Suffixes.empty());
    EXPECT_EQ(plain.SuffixesSlots, 0);
    EXPECT_TRUE(plain.IsSellable);
    EXPECT_EQ(plain.Effects.Damage, 52);

    plain.Suffixes = {MakeAffix(Affix::crit_pct, 1, 3)};
    plain.Suffixes[0]->AffixId.clear();  // as an affix loaded without an id
    plain.IncreaseLevel();
    EXPECT_EQ(plain.EquipLevel, 2);
    EXPECT_EQ(plain.EquipInitialLevel, 1);
    EXPECT_GT(plain.Effects.Damage, 52);
    ASSERT_EQ(plain.Suffixes.size(), 1u);
    EXPECT_TRUE(SaveSlotInfo::IsGuidText(plain.Suffixes[0]->AffixId));

    GameCardEquipment drop(Types::FantasyAxe1H, 2, 5, ZTConsts::EquipRarities::A_EnemyDrop);
    EXPECT_EQ(drop.EquipVariant, 2);
    EXPECT_EQ(drop.EquipInitialLevel, 5);
    EXPECT_EQ(drop.Rarity, ZTConsts::EquipRarities::A_EnemyDrop);
}

// Guards card identity: null-aware equality by card id, never by contents, across the card kinds.
TEST(GameCardIdentityTest, EqualityIsByCardIdAndNullAware) {
    auto a = std::make_shared<GameCardEquipment>();
    auto b = std::make_shared<GameCardEquipment>();
    auto spell = std::make_shared<GameCardSpell>();
    EXPECT_TRUE(SaveSlotInfo::IsGuidText(a->AssignedCardId));
    EXPECT_NE(a->AssignedCardId, b->AssignedCardId);
    EXPECT_FALSE(CardEquals(a, b));
    EXPECT_TRUE(CardEquals(a, a));
    b->AssignedCardId = a->AssignedCardId;
    b->EquipLevel = 9;
    EXPECT_TRUE(CardEquals(a, b));
    spell->AssignedCardId = a->AssignedCardId;
    EXPECT_TRUE(CardEquals(a, spell));
    EXPECT_TRUE(CardEquals(std::shared_ptr<GameCard>(), std::shared_ptr<GameCard>()));
    EXPECT_FALSE(CardEquals(a, nullptr));
    EXPECT_FALSE(CardEquals(nullptr, a));
    EXPECT_FALSE(a->Equals(nullptr));
}

// Guards the sort order: weapons, firearms, shields, then every other category as equals; null compares 0.
TEST(GameCardIdentityTest, CompareToOrdersWeaponsFirearmsShieldsThenTheRest) {
    // Ranks: 0 weapon, 1 firearm, 2 shield, 3 every other category.
    const std::pair<Categories, int> ranked[] = {
        {Categories::Weapon, 0}, {Categories::Firearm, 1},   {Categories::Shield, 2},      {Categories::Body, 3},
        {Categories::Head, 3},   {Categories::Lower, 3},     {Categories::Boots, 3},       {Categories::Gloves, 3},
        {Categories::Back, 3},   {Categories::Shoulders, 3}, {Categories::Accessories, 3}, {Categories::Belt, 3},
    };
    for (const auto& [mine, myRank] : ranked) {
        GameCardEquipment card;
        card.EquipmentCategory = mine;
        EXPECT_EQ(card.CompareTo(nullptr), 0);
        for (const auto& [theirs, theirRank] : ranked) {
            GameCardEquipment other;
            other.EquipmentCategory = theirs;
            const int expected = myRank < theirRank ? -1 : (myRank > theirRank ? 1 : 0);
            EXPECT_EQ(card.CompareTo(&other), expected) << EnumName(mine) << " vs " << EnumName(theirs);
        }
    }
}

// Guards the polymorphic save of a card held as a plain card, as shop and slot lists hold them.
TEST(GameCardIdentityTest, EquipmentCardReadsBackThroughTheCardBase) {
    std::shared_ptr<GameCard> held = std::make_shared<GameCardEquipment>(Types::FantasyAxe1H, 2, 4);
    const std::string text = ObjectHelper<GameCard>::JSonSerialize(held);
    auto read = std::dynamic_pointer_cast<GameCardEquipment>(ObjectHelper<GameCard>::JSonDeserialize(text));
    ASSERT_TRUE(read);
    EXPECT_TRUE(CardEquals(read, held));
    EXPECT_EQ(read->EquipVariant, 2);
    EXPECT_EQ(read->EquipLevel, 4);
}

}  // namespace
}  // namespace kvl
