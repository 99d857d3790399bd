#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/saves/ObjectHelper.h"
#include "rules/characters/CharEquipmentSlots.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

using Categories = ZTConsts::EquipCategories;

// Three equipped slots, the middle one holding no card.
class CharEquipmentSlotsTest : public ::testing::Test {
protected:
    ::kvl::testing::StateGuard guard_;

    CharEquipmentSlotsTest() {
        slots.Set(Categories::Weapon, sword);
        slots.Set(Categories::Shield, nullptr);
        slots.Set(Categories::Body, armour);
    }

    std::shared_ptr<GameCardEquipment> sword = std::make_shared<GameCardEquipment>();
    std::shared_ptr<GameCardEquipment> armour = std::make_shared<GameCardEquipment>();
    CharEquipmentSlots slots;
};

// Guards Set: a present category is replaced in place, a new one is appended, the lists stay parallel.
TEST_F(CharEquipmentSlotsTest, SetReplacesInPlaceOrAppends) {
    auto axe = std::make_shared<GameCardEquipment>();
    slots.Set(Categories::Weapon, axe);
    slots.Set(Categories::Shield, armour);
    slots.Set(Categories::Body, nullptr);
    slots.Set(Categories::Belt, sword);
    EXPECT_EQ(slots.slots,
              (std::vector<Categories>{Categories::Weapon, Categories::Shield, Categories::Body, Categories::Belt}));
    EXPECT_EQ(slots.equips, (std::vector<std::shared_ptr<GameCardEquipment>>{axe, armour, nullptr, sword}));
}

// Guards Get and Remove: absent categories read null and removing them changes nothing.
TEST_F(CharEquipmentSlotsTest, GetAndRemove) {
    EXPECT_EQ(slots.Get(Categories::Weapon), sword);
    EXPECT_EQ(slots.Get(Categories::Shield), nullptr);
    EXPECT_EQ(slots.Get(Categories::Head), nullptr);
    slots.Remove(Categories::Head);
    EXPECT_EQ(slots.slots.size(), 3u);
    slots.Remove(Categories::Shield);
    EXPECT_EQ(slots.slots, (std::vector<Categories>{Categories::Weapon, Categories::Body}));
    EXPECT_EQ(slots.equips, (std::vector<std::shared_ptr<GameCardEquipment>>{sword, armour}));
    slots.Clear();
    EXPECT_TRUE(slots.slots.empty());
    EXPECT_TRUE(slots.equips.empty());
}

// Guards the card lookups: by card id rather than by object, and not-found reported as Weapon with found false.
TEST_F(CharEquipmentSlotsTest, ContainsAndGetSlotGoByCardId) {
    auto sameId = std::make_shared<GameCardEquipment>();
    sameId->AssignedCardId = armour->AssignedCardId;
    auto stranger = std::make_shared<GameCardEquipment>();
    EXPECT_TRUE(slots.Contains(sameId));
    EXPECT_FALSE(slots.Contains(stranger));
    bool found = false;
    EXPECT_EQ(slots.GetSlot(sameId, found), Categories::Body);
    EXPECT_TRUE(found);
    found = true;
    EXPECT_EQ(slots.GetSlot(stranger, found), Categories::Weapon);
    EXPECT_FALSE(found);
}

// Guards the list view: the cards in slot order without the empty slots.
TEST_F(CharEquipmentSlotsTest, GetAsListSkipsEmptySlots) {
    EXPECT_EQ(slots.GetAsList(), (std::vector<std::shared_ptr<GameCardEquipment>>{sword, armour}));
}

// Guards the save format: the two lists under "cess" and "cesq", categories by name, the empty slot as null.
TEST_F(CharEquipmentSlotsTest, SavesBothListsAndReadsThemBack) {
    const std::string text = ObjectHelper<CharEquipmentSlots>::JSonSerialize(slots);
    const auto saved = json::Json::parse(text);
    EXPECT_EQ(saved["cess"], json::Json::parse(R"(["Weapon","Shield","Body"])"));
    ASSERT_EQ(saved["cesq"].size(), 3u);
    EXPECT_TRUE(saved["cesq"][1].is_null());
    auto read = ObjectHelper<CharEquipmentSlots>::JSonDeserialize(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->slots, slots.slots);
    ASSERT_EQ(read->equips.size(), 3u);
    EXPECT_TRUE(CardEquals(read->equips[0], sword));
    EXPECT_EQ(read->equips[1], nullptr);
    EXPECT_TRUE(CardEquals(read->equips[2], armour));
}

}  // namespace
}  // namespace kvl
