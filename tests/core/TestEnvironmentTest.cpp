/*
 * Runs ZTContext::LoadTestEnvironment on an empty data folder and on folders that already hold
 * player data. The first test inspects the state left in ZTContext, then reloads the slot from
 * disk to show that the same state was saved. The second takes a snapshot of the folder, expects
 * the load to return false, and compares the files again. Both work through ZTContext's static
 * state, so the order of reset, setup and load matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "core/GameStateFixture.h"
#include "core/consts/EnumTraits.h"
#include "core/context/ZTContext.h"
#include "core/slot/SaveSlotInfo.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/slot/UnlockedEnemy.h"
#include "data/characters/CharStatsHelper.h"
#include "rules/cards/EquipmentAffix.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardItem.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/characters/Enemy.h"
#include "rules/characters/Hero.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestTaskStatus.h"
#include "support/FolderFiles.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

using Cards = ZTConsts::EquipCardTypes;
using Slots = ZTConsts::EquipCategories;

using TestEnvironmentTest = testing::GameStateTest;

// Guards the ready-made test slot: every step of it reaches the slot, and the slot on disk is the one built.
TEST_F(TestEnvironmentTest, AFreshFolderGetsTheWholeTestSlotSaved) {
    // Fatal on failure, because the lines below dereference the slot that a successful load leaves
    // in ZTContext.
    ASSERT_TRUE(ZTContext::LoadTestEnvironment());
    // A reference to the slot in memory, still read after ReloadSlots further down as the side
    // that the saved copy is compared with.
    const SaveSlotStatus& slot = *ZTContext::Slot;
    const Hero& hero = *slot.Hero;

    EXPECT_FALSE(ZTContext::Settings->IsMusicOn);
    EXPECT_TRUE(ZTContext::Settings->IsSoundOn);
    EXPECT_EQ(ZTContext::CurrentCulture, "en");
    EXPECT_FALSE(hero.IsFemale);
    EXPECT_FALSE(hero.HeroName.empty());
    EXPECT_EQ(hero.CharLevel, 41);
    // Up to 4 points may remain, so the check does not depend on the hero's points dividing
    // evenly.
    EXPECT_LT(hero.AvailableStatsPoints, 5) << "the stat points were not spent";
    // The kit is bought after the money is given: gold pays for most of it, the two gems for the gem-only
    // swords, and no card costs kelvars.
    EXPECT_GT(slot.PlayerGold, 0);
    // The gold left is held only between two bounds, so a changed card price does not break the
    // test, while kelvars and gems must match exactly.
    EXPECT_LT(slot.PlayerGold, 15000000);
    EXPECT_EQ(slot.PlayerKelvars, 15000);
    EXPECT_EQ(ZTContext::PlayerGems(), 0);
    EXPECT_EQ(slot.GameDifficulty, 0);
    EXPECT_TRUE(ZTContext::CheckQuestAnswer("UND_P02", "RAN"));
    EXPECT_TRUE(slot.Allies.empty());

    struct Worn {
        Slots slot;
        Cards type;
        int variant;
    };
    // One row for each slot expected to be worn; type and variant are both compared, since the
    // right type in another variant is a different card.
    for (const Worn& worn : {Worn{Slots::Weapon, Cards::FantasyAxe2H, 10}, Worn{Slots::Firearm, Cards::SciFiRifle, 7},
                             Worn{Slots::Body, Cards::BodyHeavy, 5}, Worn{Slots::Head, Cards::HeadHeavy, 7},
                             Worn{Slots::Lower, Cards::LowerHeavy, 5}}) {
        SCOPED_TRACE(EnumName(worn.type));
        const auto card = hero.GetCurrentEquipment(worn.slot);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->EquipmentType, worn.type);
        EXPECT_EQ(card->EquipVariant, worn.variant);
    }
    for (const auto& card : slot.Equipments) {
        SCOPED_TRACE(EnumName(card->EquipmentType));
        EXPECT_GE(card->SuffixesSlots, 1);
        EXPECT_LE(card->SuffixesSlots, 6);
        // A card may have fewer suffixes than slots, but not more. The cast would turn a negative
        // slot count into a huge number, which is why the lower bound is checked separately above.
        EXPECT_LE(card->Suffixes.size(), static_cast<std::size_t>(card->SuffixesSlots));
    }

    // Comparing whole maps also fails on a potion type that should not be there, not just on a
    // wrong quantity.
    std::map<ZTConsts::ItemCardTypes, int> held;
    for (const auto& item : slot.Items) held[item->ItemType] = item->InventoryQuantity;
    using Items = ZTConsts::ItemCardTypes;
    // The class kit's two first potions of each kind stay beside the test's.
    EXPECT_EQ(held, (std::map<Items, int>{{Items::PotionHP01, 3},
                                          {Items::PotionHP02, 2},
                                          {Items::PotionHP03, 1},
                                          {Items::PotionHP04, 2},
                                          {Items::PotionMP01, 3},
                                          {Items::PotionMP02, 2},
                                          {Items::PotionMP03, 2},
                                          {Items::PotionMP04, 1}}));

    ASSERT_EQ(hero.Spells.size(), 1u);
    EXPECT_EQ(hero.Spells[0]->SpellType, ZTConsts::SpellCardTypes::MephistoPillars);
    EXPECT_EQ(hero.Spells[0]->SpellLevel, 1);

    ASSERT_TRUE(slot.ActiveQuest);
    EXPECT_EQ(slot.ActiveQuest->QuestId, "FAN_P06");
    EXPECT_EQ(slot.ActiveTask->TaskSeq, 16);

    // Fatal, as the next lines index the list: with 62 entries, 60 and 61 are the last two.
    ASSERT_EQ(slot.Affixes.size(), 62u);
    EXPECT_EQ(slot.Affixes[60]->Type, ZTConsts::EquipmentAffixesTypes::armorV_pct);
    EXPECT_EQ(slot.Affixes[61]->Type, ZTConsts::EquipmentAffixesTypes::armorV_pct_magic);
    EXPECT_EQ(slot.Affixes[61]->Value, 50);
    EXPECT_EQ(slot.Affixes[61]->Level, 5);
    EXPECT_EQ(slot.MerchantType, ZTConsts::MerchantTypes::Underworld1);

    // Sets ignore order and repeats, and their equality works both ways: a missing character
    // variant fails, and so does one that should not be unlocked.
    std::set<std::pair<ZTConsts::CharacterTypes, ZTConsts::CharacterVariants>> unlocked, expected;
    for (const auto& entry : slot.UnlockedEnemies) unlocked.insert({entry->Char->Type, entry->Char->CharVariant});
    // The expected pairs come from the enum's own table, so a newly added character type is
    // demanded here without editing the test.
    for (const auto& type : EnumTraits<ZTConsts::CharacterTypes>::entries)
        for (auto variant : CharStatsHelper::GetCharacterVariants(type.value)) expected.insert({type.value, variant});
    EXPECT_EQ(unlocked, expected);

    // What is on disk is the slot as built, listed in the index.
    ZTContext::ReloadSlots();
    const auto entry = ZTContext::Slots->GetSlotById(slot.SlotId);
    ASSERT_TRUE(entry);
    // Builds a second slot object from the index entry, so the checks below read saved data and
    // not the slot in memory.
    const auto saved = SaveSlotStatus::Load(*entry);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Affixes.size(), 62u);
    EXPECT_EQ(saved->UnlockedEnemies.size(), slot.UnlockedEnemies.size());
    EXPECT_EQ(saved->Hero->CharLevel, 41);
    EXPECT_EQ(saved->ActiveTask->TaskSeq, 16);
}

// Guards a player's saves against the test slot: a folder holding a slot or a purchase record is refused, and
// not one of its files changes.
TEST_F(TestEnvironmentTest, AFolderWithAPlayersSavesIsRefusedAndLeftByteIdentical) {
    // What the folder holds before the load: a slot, the index file, a purchase record.
    struct Case {
        const char* name;
        bool slot;
        bool index;
        bool record;
    };
    for (const Case& c :
         {Case{"a listed slot and a purchase record", true, true, true},
          Case{"a purchase record alone", false, false, true}, Case{"an unlisted slot file", true, false, false}}) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty save folder, cleared before the reset and Initialize so
        // that nothing from the previous case is picked up.
        std::filesystem::remove_all(SaveFolder());
        testing::StateGuard::Fresh();
        ZTContext::Initialize();
        if (c.slot) NewGame();
        if (c.record) ZTContext::AddPlayerGems(5, true);
        // Dropping the index after NewGame leaves a slot file that nothing lists. Removing a file
        // that does not exist only returns false, so the case without a slot passes through here
        // too.
        if (!c.index) std::filesystem::remove(SaveFolder() / std::string(GameSlots::FileName));
        const auto before = testing::FolderFiles(folder_);
        // Without this, a setup that wrote nothing would compare two empty folders and prove
        // nothing.
        ASSERT_FALSE(before.empty());

        // Comes after the snapshot, so a file touched by the reset or by the load shows up as a
        // difference.
        testing::StateGuard::Fresh();
        // Drops the lines logged during setup, so the message looked for below has to come from
        // this load.
        lines_.clear();
        EXPECT_FALSE(ZTContext::LoadTestEnvironment());
        EXPECT_EQ(testing::FolderFiles(folder_), before);
        EXPECT_TRUE(Logged("only in a fresh data folder")) << "the refusal was not logged";
    }
}

}  // namespace
}  // namespace kvl
