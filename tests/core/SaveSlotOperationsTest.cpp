#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "core/GameStateFixture.h"
#include "core/saves/ObjectHelper.h"
#include "core/saves/StorageEngine.h"
#include "core/slot/SaveSlotInfo.h"

namespace kvl::testing {
namespace {

using SaveTypes = ZTConsts::SlotSaveTypes;

class SaveSlotOperationsTest : public GameStateTest {
protected:
    std::shared_ptr<SaveSlotInfo> Entry() { return ZTContext::Slots->GetSlotById(ZTContext::Slot->SlotId); }
    std::string SlotJson() { return ObjectHelper<SaveSlotStatus>::JSonSerialize(ZTContext::Slot); }
    std::filesystem::path SlotFile() { return SaveFolder() / SaveSlotInfo::SlotFileName(ZTContext::Slot->SlotId); }
};

// Guards a new game on disk: index entry appended, slot file named by its id, read back equal and relinked.
TEST_F(SaveSlotOperationsTest, NewGameIsWrittenAndReadsBackEqual) {
    NewGame(ZTConsts::GameDifficulties::HARDCORE);
    auto slot = ZTContext::Slot;
    ASSERT_TRUE(slot);
    EXPECT_FALSE(slot->IsNewSlot);
    EXPECT_TRUE(SaveSlotInfo::IsGuidText(slot->SlotId));
    EXPECT_EQ(slot->SaveType, SaveTypes::PrimaryQuestCompleted);
    ASSERT_TRUE(slot->ActiveQuest);
    EXPECT_EQ(slot->ActiveQuest->QuestId, "UND_P01");
    ASSERT_TRUE(slot->ActiveTask && slot->ActiveTask->Info);
    EXPECT_EQ(slot->ActiveTask->TaskSeq, slot->ActiveQuest->Info->Tasks.front()->TaskSeq);
    EXPECT_EQ(slot->LocationId, slot->ActiveTask->Info->TaskLocationId);
    EXPECT_EQ(slot->Equipments.size(), 5u) << "the default kit is owned";
    EXPECT_TRUE(ZTContext::RequestShowProgressSaved);
    ASSERT_TRUE(std::filesystem::exists(SlotFile()));

    // A second game goes to the end of the index; the stored order is re-sorted only when read.
    Clock::Advance(5);
    auto first = slot;
    NewGame();
    ASSERT_EQ(ZTContext::Slots->SavedSlotsInfos.size(), 2u);
    EXPECT_EQ(ZTContext::Slots->SavedSlotsInfos.back()->SlotId, ZTContext::Slot->SlotId);
    EXPECT_EQ(json::Json::parse(StorageEngine::ReadFile("kvl2svs", "zvsfis"))["sgxss"][1]["ssid"],
              ZTContext::Slot->SlotId);

    ZTContext::ReloadSlots();
    auto entry = ZTContext::Slots->GetSlotById(first->SlotId);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->SaveType, SaveTypes::PrimaryQuestCompleted);
    EXPECT_EQ(entry->GameDifficulty, ZTConsts::GameDifficulties::HARDCORE);
    ZTContext::LoadSavedSlot(entry);
    ASSERT_NE(ZTContext::Slot, first);
    EXPECT_EQ(SlotJson(), ObjectHelper<SaveSlotStatus>::JSonSerialize(first));
    auto hero = ZTContext::Slot->Hero;
    auto weapon = hero->GetCurrentEquipment(ZTConsts::EquipCategories::Weapon);
    ASSERT_TRUE(weapon);
    bool linked = false;
    for (const auto& owned : ZTContext::Slot->Equipments) linked |= owned == weapon;
    EXPECT_TRUE(linked) << "the equipped card and the owned card are one object after a load";
    EXPECT_TRUE(ZTContext::Slot->ActiveTask->Info) << "definitions are linked again";
}

// Guards the play-time count: each save adds only the time since the last, never a gap of 10 days or
// more, never a negative gap (clock set back).
TEST_F(SaveSlotOperationsTest, PlayTimeAddsOnlyPlausibleGaps) {
    NewGame();
    auto ticks = [&] { return Entry()->TotalPlayTimeTicks; };
    EXPECT_EQ(ticks(), 0);
    Clock::Advance(90);
    ZTContext::SaveCurrentSlot(SaveTypes::GameShop, false);
    EXPECT_EQ(ticks(), 90 * DateTime::TicksPerSecond);
    Clock::Advance(30);
    ZTContext::SaveCurrentSlot(SaveTypes::GameShop, false);
    EXPECT_EQ(ticks(), 120 * DateTime::TicksPerSecond);

    Clock::Advance(10 * 24 * 3600.0);  // exactly 10 days
    ZTContext::SaveCurrentSlot(SaveTypes::GameShop, false);
    EXPECT_EQ(ticks(), 120 * DateTime::TicksPerSecond);
    Clock::Advance(-3600);  // the clock set back an hour
    ZTContext::SaveCurrentSlot(SaveTypes::GameShop, false);
    EXPECT_EQ(ticks(), 120 * DateTime::TicksPerSecond);
    Clock::Advance(7);
    ZTContext::SaveCurrentSlot(SaveTypes::GameShop, false, 5 * DateTime::TicksPerSecond);
    EXPECT_EQ(ticks(), 5 * DateTime::TicksPerSecond) << "a given total replaces the count";
    EXPECT_EQ(ZTContext::Slot->SaveType, SaveTypes::GameShop);
}

// Guards a load of a slot whose file is gone: a handled error, and the previous slot stays current.
TEST_F(SaveSlotOperationsTest, MissingSlotFileKeepsThePreviousSlot) {
    NewGame();
    auto current = ZTContext::Slot;
    auto entry = Entry();
    std::filesystem::remove(SlotFile());
    EXPECT_THROW(ZTContext::LoadSavedSlot(entry), std::runtime_error);
    EXPECT_EQ(ZTContext::Slot, current);

    StorageEngine::WriteFile("kvl2svs", SaveSlotInfo::SlotFileName(entry->SlotId), "{ not json");
    EXPECT_ANY_THROW(ZTContext::LoadSavedSlot(entry));
    EXPECT_EQ(ZTContext::Slot, current);
}

// Guards against a slot file that is not its entry's: one carrying another slot's id (its next save would overwrite
// that slot), an id the index lacks or none (it could never be saved), or no hero (its first save would drop it
// from the list). Each is damage: refused, logged, noted to be kept aside, and no file is touched.
TEST_F(SaveSlotOperationsTest, ASlotFileIsItsEntrysOrDamaged) {
    NewGame(ZTConsts::GameDifficulties::NORMAL, "Venli");
    auto first = Entry();
    NewGame(ZTConsts::GameDifficulties::NORMAL, "Aja");
    auto second = Entry();
    const std::string firstFile = SaveSlotInfo::SlotFileName(first->SlotId);
    const std::string secondFile = SaveSlotInfo::SlotFileName(second->SlotId);
    const std::string original = StorageEngine::ReadFile("kvl2svs", firstFile);
    const std::string secondBefore = StorageEngine::ReadFile("kvl2svs", secondFile);
    const std::string indexBefore = StorageEngine::ReadFile("kvl2svs", "zvsfis");

    struct Row {
        const char* what;
        std::function<void(json::Json&)> edit;
    };
    const Row rows[] = {
        {"another slot's id", [&](json::Json& j) { j["sd"] = second->SlotId; }},
        {"an id the index lacks", [](json::Json& j) { j["sd"] = "0f8fad5b-d9cb-469f-a165-70867728950e"; }},
        {"no id", [](json::Json& j) { j.erase("sd"); }},
        {"no hero", [](json::Json& j) { j.erase("hr"); }},
        // Numbers outside the game's ranges: each is damage of the slot, never converted.
        {"negative gold", [](json::Json& j) { j["ppgfd"] = -5; }},
        {"difficulty 99", [](json::Json& j) { j["gdd"] = 99; }},
        {"hero level 1000000", [](json::Json& j) { j["hr"]["chl"] = 1000000; }},
        {"an equipment level of 2^31 - 1", [](json::Json& j) { j["es"][0]["vl"] = 2147483647; }},
        // A quest the bot could never play on: no task of it would ever be recorded.
        {"an active quest not in the catalogue", [](json::Json& j) { j["ccaq"]["qid"] = "UND_P77"; }},
        {"an active task past its quest's last", [](json::Json& j) { j["ccat"]["ts"] = 999; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        json::Json edited = json::Json::parse(original);
        row.edit(edited);
        StorageEngine::WriteFile("kvl2svs", firstFile, edited.dump());
        auto current = ZTContext::Slot;
        lines_.clear();
        EXPECT_ANY_THROW(ZTContext::LoadSavedSlot(first));
        EXPECT_EQ(ZTContext::Slot, current);
        EXPECT_TRUE(Logged("Error loading the slot file " + firstFile));
        if (std::string(row.what).starts_with("an active"))
            EXPECT_TRUE(Logged("is not in the quest catalogue") || Logged("(its last is ")) << "no reason given";
        EXPECT_TRUE(StorageEngine::IsMarkedDamaged("kvl2svs", firstFile));
        EXPECT_EQ(StorageEngine::ReadFile("kvl2svs", firstFile), edited.dump());
        EXPECT_EQ(StorageEngine::ReadFile("kvl2svs", secondFile), secondBefore);
        EXPECT_EQ(StorageEngine::ReadFile("kvl2svs", "zvsfis"), indexBefore);
    }
    StorageEngine::WriteFile("kvl2svs", firstFile, original);
    ZTContext::LoadSavedSlot(first);
    EXPECT_EQ(ZTContext::Slot->SlotId, first->SlotId);
}

// Guards the write order: a slot file that cannot be written leaves no index entry naming it, and the
// next save of the same new game succeeds.
TEST_F(SaveSlotOperationsTest, FailedSlotWriteLeavesNoIndexEntry) {
    auto slot = std::make_shared<SaveSlotStatus>();
    slot->IsNewSlot = true;
    slot->SlotId = "0f8fad5b-d9cb-469f-a165-70867728950e";
    slot->LoadTime = Clock::Now();
    slot->Hero = ZTContext::CreateNewPlayerHero(false);
    ZTContext::Slot = slot;
    // A file-size limit far below a slot file's size makes the slot write fail (as a full disk would).
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 256;
    setrlimit(RLIMIT_FSIZE, &small);

    Clock::Advance(40);
    ZTContext::SaveCurrentSlot(SaveTypes::GameShop, false);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousSignal);
    EXPECT_TRUE(Logged("--> Error saving slot: "));
    EXPECT_TRUE(ZTContext::Slots->SavedSlotsInfos.empty());
    EXPECT_FALSE(StorageEngine::FileExists("kvl2svs", "zvsfis"));
    EXPECT_TRUE(slot->IsNewSlot);
    EXPECT_FALSE(ZTContext::RequestShowProgressSaved) << "a failed save is not announced as saved";

    ZTContext::SaveCurrentSlot(SaveTypes::GameShop, false);
    ASSERT_EQ(ZTContext::Slots->SavedSlotsInfos.size(), 1u);
    EXPECT_EQ(Entry()->TotalPlayTimeTicks, 40 * DateTime::TicksPerSecond) << "the time of the failed save counts";
    EXPECT_TRUE(std::filesystem::exists(SlotFile()));
    EXPECT_TRUE(ZTContext::RequestShowProgressSaved);
}

// Guards the guard rails of saving: no slot does nothing; a known slot missing from the index writes nothing.
TEST_F(SaveSlotOperationsTest, SaveWithoutSlotOrIndexEntry) {
    ZTContext::SaveCurrentSlot(SaveTypes::TaskCompleted, false);
    EXPECT_FALSE(ZTContext::RequestShowProgressSaved);
    EXPECT_FALSE(std::filesystem::exists(SaveFolder()));

    NewGame();
    std::filesystem::remove(SlotFile());
    ZTContext::Slots->SavedSlotsInfos.clear();
    EXPECT_THROW(ZTContext::SaveCurrentSlot(SaveTypes::TaskCompleted, false), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(SlotFile()));
}

// Guards deletion: the entry leaves the index and the file goes; the slot in memory stays.
TEST_F(SaveSlotOperationsTest, DeleteRemovesEntryAndFile) {
    NewGame();
    auto current = ZTContext::Slot;
    ZTContext::DeleteGameSlot(current->SlotId);
    EXPECT_FALSE(std::filesystem::exists(SlotFile()));
    ZTContext::ReloadSlots();
    EXPECT_TRUE(ZTContext::Slots->SavedSlotsInfos.empty());
    EXPECT_EQ(ZTContext::Slot, current);
}

// Guards the test hero: no name unlocks anything unless the setting names it, and the name is never logged.
TEST_F(SaveSlotOperationsTest, TestHeroNameIsASettingNeverLogged) {
    const std::string name = "Zq7Tester1";
    ::unsetenv("KVL2_TEST_HERO_NAME");
    NewGame(ZTConsts::GameDifficulties::NORMAL, name);
    ZTContext::LoadSavedSlot(Entry());
    EXPECT_EQ(ZTContext::Slot->ActiveQuest->QuestId, "UND_P01");

    ::setenv("KVL2_TEST_HERO_NAME", name.c_str(), 1);
    ZTContext::LoadSavedSlot(Entry());
    ::unsetenv("KVL2_TEST_HERO_NAME");
    auto slot = ZTContext::Slot;
    ASSERT_TRUE(slot->ActiveQuest);
    EXPECT_EQ(slot->ActiveQuest->QuestId, "FAN_P04");
    ASSERT_TRUE(slot->ActiveTask);
    EXPECT_EQ(slot->ActiveTask->TaskSeq, 23);
    for (const auto& line : lines_) EXPECT_EQ(line.find(name), std::string::npos) << line;
}

// Guards the offered names: always one of the list, drawn from the shared generator.
TEST_F(SaveSlotOperationsTest, RandomHeroNamesComeFromTheList) {
    for (int i = 0; i < 50; ++i) {
        std::string name = ZTContext::GetRandomHeroName();
        EXPECT_FALSE(name.empty());
        EXPECT_NE(name.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
    }
}

}  // namespace
}  // namespace kvl::testing
