#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>

#include "core/GameStateFixture.h"
#include "core/saves/ObjectHelper.h"
#include "core/saves/StorageEngine.h"
#include "core/slot/SaveSlotInfo.h"

namespace kvl::testing {
namespace {

using Items = ZTConsts::ItemCardTypes;

std::shared_ptr<GameCardItem> Potion(float lifePct, float magicPct = 0) {
    auto item = std::make_shared<GameCardItem>(Items::PotionHP01);
    item->IncreaseLifePointsPct = lifePct;
    item->IncreaseMagicPointsPct = magicPct;
    item->InventoryQuantity = 1;
    return item;
}

class SaveSlotStatusTest : public GameStateTest {
protected:
    SaveSlotStatusTest() {
        slot = std::make_shared<SaveSlotStatus>();
        slot->Hero = std::make_shared<Hero>();
        ZTContext::Slot = slot;
    }
    std::shared_ptr<SaveSlotStatus> slot;
};

// Guards the potion choice: the closest fill without overshoot wins; overshoot ranks at 5000 plus it;
// restores round halves to even in single precision; ties keep the list order.
TEST_F(SaveSlotStatusTest, PotionChoiceTable) {
    struct Case {
        const char* name;
        int max;
        int current;
        std::vector<float> pcts;
        int chosen;  // index into pcts, -1 for none
        bool isHP = true;
    };
    const std::vector<Case> cases = {
        {"30 and 50 of 1000 missing 400", 1000, 600, {50, 30}, 1},
        {"an exact fill", 1000, 700, {20, 30}, 1},
        {"every potion overshoots: the least", 1000, 950, {30, 10}, 1},
        {"halves to even: 100.5 restores 100", 1005, 905, {9, 10}, 1},
        {"equal keys keep the list order", 1000, 500, {25, 25}, 0},
        {"no candidate", 1000, 500, {0}, -1},
        {"mana", 100, 20, {100, 50}, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Enemy character;
        character.BaseHPMax = c.max;
        character.HPCurrent = c.current;
        character.MPCurrent = c.current;
        ASSERT_EQ(c.isHP ? character.GetMaxHealthPoints() : character.GetMaxMagicPoints(), c.max);
        slot->Items.clear();
        for (float pct : c.pcts) slot->Items.push_back(c.isHP ? Potion(pct) : Potion(0, pct));
        auto chosen = slot->GetPotionToUse(character, c.isHP);
        if (c.chosen < 0)
            EXPECT_EQ(chosen, nullptr);
        else
            EXPECT_EQ(chosen, slot->Items[static_cast<std::size_t>(c.chosen)]);
    }
    slot->Items = {Potion(0, 40), Potion(30)};
    slot->Items[1]->InventoryQuantity = 3;
    EXPECT_EQ(slot->GetPotionsCount(true), 3);
    EXPECT_EQ(slot->GetPotionsCount(false), 1);
    slot->Items.clear();
    EXPECT_EQ(slot->GetPotionsCount(true), 0);
}

// Guards consumable stacks: one stack per type keeping the first copy's identity, nothing for quantity 0,
// the last unit sold removes the stack and pays, and gold never goes below 0.
TEST_F(SaveSlotStatusTest, ConsumableStacksAndSelling) {
    auto first = std::make_shared<GameCardItem>(Items::PotionHP01);
    slot->AddConsumableItem(first, 0);
    EXPECT_TRUE(slot->Items.empty());
    slot->AddConsumableItem(first, 2);
    slot->AddConsumableItem(std::make_shared<GameCardItem>(Items::PotionHP01), 3);
    slot->AddConsumableItem(std::make_shared<GameCardItem>(Items::PotionMP01), 1);
    ASSERT_EQ(slot->Items.size(), 2u);
    EXPECT_NE(slot->Items[0], first) << "the stack is a copy";
    EXPECT_EQ(slot->Items[0]->AssignedCardId, first->AssignedCardId);
    EXPECT_EQ(slot->GetItemQuantityByType(Items::PotionHP01), 5);
    EXPECT_EQ(slot->GetInGameInventoryQuantity(), 6);

    auto mana = slot->Items[1];
    const int price = mana->SellGoldCost();
    ASSERT_GT(price, 0);
    slot->PlayerGold = 7;
    slot->SellConsumableItem(mana);
    EXPECT_EQ(slot->Items.size(), 1u);
    EXPECT_EQ(slot->PlayerGold, 7 + price);
    slot->UseConsumableItem(first, false);
    EXPECT_EQ(slot->GetItemQuantityByType(Items::PotionHP01), 4);
    slot->UseConsumableItem(std::make_shared<GameCardItem>(Items::PotionHP01), false);  // not held
    EXPECT_EQ(slot->GetItemQuantityByType(Items::PotionHP01), 4);

    slot->AddPlayerGold(-1000000);
    slot->AddPlayerKelvars(-1);
    EXPECT_EQ(slot->PlayerGold, 0);
    EXPECT_EQ(slot->PlayerKelvars, 0);
}

// Guards buying over capacity: only the free space is added (maybe nothing), and only the units received are
// paid for, each price in proportion rounded up.
TEST_F(SaveSlotStatusTest, BuyingOverCapacity) {
    const int size = slot->Hero->GetCurrentInventorySize();
    slot->AddConsumableItem(std::make_shared<GameCardItem>(Items::PotionMP01), size - 2);
    auto pack = std::make_shared<GameCardItem>(Items::PotionHP01);
    pack->PurchaseQuantity = 5;
    pack->SetGoldCost(100);
    pack->SetKelvarsCost(3);
    slot->PlayerGold = 250;
    slot->PlayerKelvars = 4;
    slot->BuyConsumableItem(pack);
    EXPECT_EQ(slot->GetItemQuantityByType(Items::PotionHP01), 2);
    EXPECT_EQ(slot->PlayerGold, 210) << "2 of 5 units: 40 of 100 gold";
    EXPECT_EQ(slot->PlayerKelvars, 2) << "2 of 5 units of 3 kelvars: 1.2, rounded up";
    slot->BuyConsumableItem(pack);
    EXPECT_EQ(slot->GetItemQuantityByType(Items::PotionHP01), 2) << "a full inventory takes nothing";
    EXPECT_EQ(slot->PlayerGold, 210) << "and costs nothing";
    EXPECT_EQ(slot->PlayerKelvars, 2);
    pack->PurchaseQuantity = 0;  // a single unit, whatever the space
    slot->BuyConsumableItem(pack);
    EXPECT_EQ(slot->PlayerGold, 110);
}

// Guards the unlock lists: one entry per type and variant at the highest level killed, a stripped copy;
// one equipment entry per type and variant.
TEST_F(SaveSlotStatusTest, UnlocksKeepTheHigherLevel) {
    using C = ZTConsts::CharacterTypes;
    using V = ZTConsts::CharacterVariants;
    auto goblin = [](int level) {
        return std::make_shared<Enemy>(C::FantasyGoblin, V::warrior, ZTConsts::CharacterGrades::normal, level);
    };
    slot->UnlockEnemy(goblin(12));
    slot->UnlockEnemy(goblin(10));
    ASSERT_EQ(slot->UnlockedEnemies.size(), 1u);
    EXPECT_EQ(slot->UnlockedEnemies[0]->Char->CharLevel, 12);
    auto killed = goblin(14);
    killed->Status = ZTConsts::CharStatuses::Dead;
    slot->UnlockEnemy(killed);
    ASSERT_EQ(slot->UnlockedEnemies.size(), 1u);
    auto copy = slot->UnlockedEnemies[0]->Char;
    EXPECT_EQ(copy->CharLevel, 14);
    EXPECT_EQ(copy->CharId, killed->CharId);
    EXPECT_NE(copy, killed);
    EXPECT_EQ(copy->Status, ZTConsts::CharStatuses::Normal);
    EXPECT_EQ(copy->EquipmentSlots, nullptr);
    EXPECT_TRUE(copy->IsWeaponsInitialized.empty());
    EXPECT_EQ(slot->UnlockedEnemies[0]->Rarity, killed->BuildStats->AllyRarity);

    auto bow = std::make_shared<GameCardEquipment>(ZTConsts::EquipCardTypes::FantasyBow, 2);
    slot->UnlockEnemyEquipment(killed, bow);
    slot->UnlockEnemyEquipment(goblin(20),
                               std::make_shared<GameCardEquipment>(ZTConsts::EquipCardTypes::FantasyBow, 2));
    ASSERT_EQ(slot->UnlockedEquipments.size(), 1u);
    EXPECT_EQ(slot->UnlockedEquipments[0]->EnemyLevel, 14);
    EXPECT_EQ(slot->UnlockedEquipments[0]->EquipVariant, 2);
}

// Guards the fix-ups of a slot file lacking members: empty lists, new statistics, the active quest's first task.
TEST_F(SaveSlotStatusTest, SparseFileIsRepairedAfterLoading) {
    auto loaded = ObjectHelper<SaveSlotStatus>::JSonDeserialize(R"({"ppgfd":12,"dts":null,"ccaq":{"qid":"UND_P02"},
        "eit":[null,{"it":"PotionHP01","q":3}]})");
    ASSERT_TRUE(loaded);
    ZTContext::Slot = loaded;
    loaded->InitAfterLoad();
    EXPECT_EQ(loaded->PlayerGold, 12);
    ASSERT_TRUE(loaded->Stats);
    EXPECT_EQ(loaded->GetStatsPurchasedIAPs(), 0);
    EXPECT_TRUE(loaded->Allies.empty());
    ASSERT_EQ(loaded->Items.size(), 1u) << "a null entry is dropped";
    EXPECT_GT(loaded->Items[0]->IncreaseLifePointsPct, 0) << "consumables get their table values";
    ASSERT_TRUE(loaded->ActiveTask);
    ASSERT_TRUE(loaded->ActiveTask->Info);
    EXPECT_EQ(loaded->ActiveTask->TaskSeq, loaded->ActiveQuest->Info->Tasks.front()->TaskSeq);
}

using SlotReloadTest = GameStateTest;

// Every id a slot file holds (characters, cards, affixes, the slot), in the file's order.
std::vector<std::string> IdsOf(const std::string& file) {
    static const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    std::vector<std::string> ids;
    for (std::sregex_iterator it(file.begin(), file.end(), guid), end; it != end; ++it) ids.push_back(it->str());
    return ids;
}

// Guards the ids a load hands out: a record rebuilt on load (an ally's spells, built anew by its build) that takes
// a new id makes the next save differ from the file read though nothing was played, and `kvl2 saves show` differ
// between two calls. A rich slot (the test slot's kit, spells and bestiary, allies with and without spells) is
// saved, then loaded and saved twice: every id written is read back, and the file a reload saves is the one it read,
// byte for byte. (The first save may still spell an empty record that the game left unset, which a load sets.)
TEST_F(SlotReloadTest, AReloadThenASaveWritesTheFileRead) {
    using Types = ZTConsts::CharacterTypes;
    using Variants = ZTConsts::CharacterVariants;
    ASSERT_TRUE(ZTContext::LoadTestEnvironment());
    ZTContext::AddNewAlly(
        std::make_shared<Ally>(Types::FantasyGoblin, Variants::wizard, ZTConsts::CharacterGrades::normal, 12), 0);
    ZTContext::AddNewAlly(
        std::make_shared<Ally>(Types::FantasyBanditF, Variants::random, ZTConsts::CharacterGrades::normal, 30), 1);
    ZTContext::AddNewAlly(
        std::make_shared<Ally>(Types::FantasySigmanduras, Variants::warrior, ZTConsts::CharacterGrades::normal, 2), 2);
    ASSERT_FALSE(ZTContext::Slot->Allies[0]->Spells.empty()) << "the fixture needs an ally with a spell";
    ZTContext::Slot->Allies[0]->Spells[0]->ButtonBinding = 3;
    ASSERT_TRUE(ZTContext::SaveCurrentSlot(ZTConsts::SlotSaveTypes::GameHireAllies, false));
    const std::string file = SaveSlotInfo::SlotFileName(ZTContext::Slot->SlotId);
    std::vector<std::string> saves{StorageEngine::ReadFile(ZTConsts::SAVES_FOLDER, file)};
    for (int reload = 0; reload < 2; ++reload) {
        ZTContext::ReloadSlots();
        ZTContext::LoadSavedSlot(ZTContext::Slots->GetSlotById(ZTContext::Slot->SlotId));
        ASSERT_TRUE(ZTContext::SaveCurrentSlot(ZTConsts::SlotSaveTypes::GameHireAllies, false));
        saves.push_back(StorageEngine::ReadFile(ZTConsts::SAVES_FOLDER, file));
        EXPECT_EQ(IdsOf(saves.back()), IdsOf(saves.front())) << "reload " << reload << " made or lost an id";
    }
    EXPECT_NE(saves.front().find("\"bb\":3"), std::string::npos);
    const std::string& read = saves[1];
    const std::string& again = saves[2];
    const auto differ = std::mismatch(read.begin(), read.end(), again.begin(), again.end());
    EXPECT_TRUE(again == read) << "the reload's save differs from byte " << (differ.first - read.begin()) << ": "
                               << read.substr(std::max<std::ptrdiff_t>(0, differ.first - read.begin() - 120), 240)
                               << "\n  now: "
                               << again.substr(std::max<std::ptrdiff_t>(0, differ.second - again.begin() - 120), 240);
}

// Guards the length of a stored name: a slot written with a name far longer than hero creation keeps (131,000
// characters from an older `saves new`) loads with the name cut as creation cuts it, says so, and keeps the file
// as it was aside at the next save.
TEST_F(SlotReloadTest, ANameLongerThanCreationKeepsIsCutOnLoad) {
    NewGame();
    ZTContext::Slot->Hero->HeroName = std::string(131000, 'W');
    ASSERT_TRUE(ZTContext::SaveCurrentSlot(ZTConsts::SlotSaveTypes::TaskCompleted, false));
    ZTContext::ReloadSlots();
    ZTContext::LoadSavedSlot(ZTContext::Slots->GetSlotById(ZTContext::Slot->SlotId));
    EXPECT_EQ(ZTContext::Slot->Hero->HeroName, std::string(ZTContext::HeroNameLength, 'W'));
    EXPECT_TRUE(Logged("the hero name of 131000 characters reads as \"WWWWWWWWWWWWWWWWWWWW\""));
    ASSERT_TRUE(ZTContext::SaveCurrentSlot(ZTConsts::SlotSaveTypes::TaskCompleted, false));
    EXPECT_TRUE(
        std::filesystem::exists(SaveFolder() / (SaveSlotInfo::SlotFileName(ZTContext::Slot->SlotId) + ".unreadable.1")))
        << "the file as it was is kept";
}

}  // namespace
}  // namespace kvl::testing
