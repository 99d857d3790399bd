#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameStateFixture.h"
#include "core/context/ZTContext.h"
#include "core/device/GameSlots.h"
#include "core/saves/ObjectHelper.h"
#include "core/saves/StorageEngine.h"
#include "core/slot/SaveSlotInfo.h"
#include "platform/libraries/Guid.h"
#include "rules/characters/Ally.h"
#include "support/BoundedChild.h"

namespace kvl::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

constexpr const char* kUnsaved = "0f8fad5b-d9cb-469f-a165-70867728950e";  // listed, but no file of its own

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Put(const fs::path& file, std::string_view bytes) { std::ofstream(file, std::ios::binary) << bytes; }

std::set<std::string> ListedIds() {
    std::set<std::string> ids;
    for (const auto& entry : ZTContext::Slots->SavedSlotsInfos) ids.insert(entry->SlotId);
    return ids;
}

class SlotIndexRepairTest : public GameStateTest {
protected:
    // Two games saved an hour apart: their slot files and the index that lists both.
    void SetUp() override {
        NewGame(ZTConsts::GameDifficulties::NORMAL, "Venli");
        first_ = ZTContext::Slot->SlotId;
        Clock::Advance(3600);
        NewGame(ZTConsts::GameDifficulties::EASY, "Hacas");
        second_ = ZTContext::Slot->SlotId;
        index_ = ordered_json::parse(ReadAll(SaveFolder() / "zvsfis"));
        ASSERT_EQ(index_["sgxss"].size(), 2u);
    }
    // An index of the two sound entries and one more.
    std::string WithEntry(ordered_json extra) const {
        ordered_json index = index_;
        index["sgxss"].push_back(std::move(extra));
        return index.dump();
    }
    ordered_json Unsaved(const std::string& member, ordered_json value) const {
        ordered_json entry = index_["sgxss"][0];
        entry["ssid"] = kUnsaved;
        entry["ssfn"] = SaveSlotInfo::SlotFileName(kUnsaved);
        entry[member] = std::move(value);
        return entry;
    }
    // Starts the game again on the folder as it is.
    void Restart() {
        ZTContext::Reset();
        ZTContext::Initialize();
    }
    void ExpectBothOldSlotsLoadable() {
        std::set<std::string> ids = ListedIds();
        EXPECT_TRUE(ids.count(first_)) << "the first slot is no longer listed";
        EXPECT_TRUE(ids.count(second_)) << "the second slot is no longer listed";
        for (const std::string& id : {first_, second_}) {
            auto entry = ZTContext::Slots->GetSlotById(id);
            if (!entry) continue;
            EXPECT_NO_THROW(ZTContext::LoadSavedSlot(entry)) << id;
            ASSERT_TRUE(ZTContext::Slot);
            EXPECT_EQ(ZTContext::Slot->SlotId, id);
            EXPECT_EQ(entry->Hero->HeroName, id == first_ ? "Venli" : "Hacas");
        }
    }

    std::string first_;
    std::string second_;
    ordered_json index_;
};

// Guards against one damaged index entry, or a damaged index, hiding every saved game: the first save after it
// used to write an index of the new slot alone, leaving the old slot files on disk with no way back to them.
TEST_F(SlotIndexRepairTest, ADamagedIndexLosesOnlyTheDamagedEntry) {
    struct Case {
        const char* name;
        std::function<std::string()> index;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"an entry of difficulty 99", [&] { return WithEntry(Unsaved("ssdf", 99)); }, "member \"ssdf\": 99"},
        {"an entry of play time -1", [&] { return WithEntry(Unsaved("sstptt", -1)); }, "member \"sstptt\": -1"},
        {"an entry of a hero past the top level",
         [&] {
             return WithEntry(Unsaved("shh", {{"chl", 1000000}}));
         },
         "member \"shh\": 1000000"},
        {"an entry of a difficulty that is not a number", [&] { return WithEntry(Unsaved("ssdf", "hard")); },
         "dropped the entry of slot '0f8fad5b"},
        {"a slot listed twice, the older copy last",
         [&] {
             ordered_json older = index_["sgxss"][1];
             older["ssst"] = "2020-01-01T00:00:00+00:00";
             older["shh"]["nmx"] = "Stale";
             return WithEntry(older);
         },
         "is listed twice"},
        {"a truncated index",
         [&] {
             std::string text = index_.dump();
             return text.substr(0, text.size() / 2);
         },
         "it is rebuilt from the slot files"},
        {"an index that is not JSON", [] { return std::string("\x01\x02garbage"); }, "it is rebuilt"},
        {"an index of one slot: the other's file is unlisted",
         [&] {
             ordered_json index = index_;
             index["sgxss"].erase(0);
             return index.dump();
         },
         "is listed again"},
    };
    const std::string firstFile = ReadAll(SaveFolder() / SaveSlotInfo::SlotFileName(first_));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& file : fs::directory_iterator(SaveFolder()))
            if (file.path().filename().string().find(".unreadable.") != std::string::npos) fs::remove(file.path());
        const std::string damaged = c.index();
        fs::create_directories(SaveFolder());
    Put(SaveFolder() / "zvsfis", damaged);
        lines_.clear();
        Restart();
        EXPECT_TRUE(Logged(c.logged)) << "the repair was not logged";
        ExpectBothOldSlotsLoadable();
        if (auto entry = ZTContext::Slots->GetSlotById(second_)) EXPECT_EQ(entry->Hero->HeroName, "Hacas");

        // A new game saves the index: every old slot stays listed, and the damaged index is kept aside.
        NewGame(ZTConsts::GameDifficulties::NORMAL, "Aja");
        const std::string third = ZTContext::Slot->SlotId;
        Restart();
        EXPECT_TRUE(ListedIds().count(third));
        ExpectBothOldSlotsLoadable();
        EXPECT_EQ(ListedIds().count(kUnsaved), 0u);
        const bool repaired = std::string(c.name).find("unlisted") == std::string::npos;
        EXPECT_EQ(fs::exists(SaveFolder() / "zvsfis.unreadable.1"), repaired);
        if (repaired) EXPECT_EQ(ReadAll(SaveFolder() / "zvsfis.unreadable.1"), damaged);
        EXPECT_EQ(ReadAll(SaveFolder() / SaveSlotInfo::SlotFileName(first_)), firstFile);
        ZTContext::DeleteGameSlot(third);
        fs::create_directories(SaveFolder());
    Put(SaveFolder() / "zvsfis", index_.dump());
    }
}

// Guards an unlisted slot file that does not read: it is not listed, and the next write of the index sets it
// aside whole rather than leaving it to be read, and refused, at every start-up.
TEST_F(SlotIndexRepairTest, AnUnlistedSlotFileThatDoesNotReadIsSetAside) {
    const std::string orphan = SaveSlotInfo::SlotFileName(kUnsaved);
    Put(SaveFolder() / orphan, "{\"sd\":\"" + std::string(kUnsaved) + "\",\"hr\":");
    Restart();
    EXPECT_EQ(ListedIds(), (std::set<std::string>{first_, second_}));
    EXPECT_TRUE(fs::exists(SaveFolder() / orphan)) << "start-up moved a file";
    ZTContext::Slots->Save();
    EXPECT_FALSE(fs::exists(SaveFolder() / orphan));
    EXPECT_EQ(ReadAll(SaveFolder() / (orphan + ".unreadable.1")), "{\"sd\":\"" + std::string(kUnsaved) + "\",\"hr\":");
    Restart();
    EXPECT_EQ(ListedIds(), (std::set<std::string>{first_, second_}));
}

// Guards a new game that draws the id of an unlisted slot file that does not read (ids drawn from a seed repeat):
// its fresh save used to be set aside as that damaged file, leaving an index that names a slot with no file.
TEST_F(SlotIndexRepairTest, ANewGameOnTheIdOfAnUnreadableSlotFileKeepsItsSave) {
    // A game of one seed, deleted, and an unreadable file left under its id: the same seed draws the id again.
    Guid::DrawFromSeed(88);
    NewGame(ZTConsts::GameDifficulties::NORMAL, "Aja");
    const std::string reused = ZTContext::Slot->SlotId;
    ZTContext::DeleteGameSlot(reused);
    const std::string file = SaveSlotInfo::SlotFileName(reused);
    Put(SaveFolder() / file, "{\"hr\":");
    Restart();
    Guid::DrawFromSeed(88);
    NewGame(ZTConsts::GameDifficulties::NORMAL, "Aja");
    Guid::UseSystem();
    ASSERT_EQ(ZTContext::Slot->SlotId, reused);
    EXPECT_EQ(ReadAll(SaveFolder() / (file + ".unreadable.1")), "{\"hr\":");
    Restart();
    auto entry = ZTContext::Slots->GetSlotById(reused);
    ASSERT_TRUE(entry) << "the new game is not listed";
    ASSERT_NO_THROW(ZTContext::LoadSavedSlot(entry));
    EXPECT_EQ(ZTContext::Slot->Hero->HeroName, "Aja");
    ExpectBothOldSlotsLoadable();
}

// Guards a stop between a new slot's file and the index that lists it: the slot is listed at the next start-up.
TEST_F(SlotIndexRepairTest, ANewSlotStoppedBeforeItsIndexIsListedAtTheNextStart) {
    ChildOutcome outcome = RunBounded(768 * 1024, [] {
        StorageEngine::BeforeReplace = [](const std::string& path) {
            if (path.ends_with("/zvsfis")) ::_exit(42);
        };
        ZTContext::CreateNewGameSlot(ZTContext::CreateNewPlayerHero(false), "Ralas",
                                     ZTConsts::GameDifficulties::NORMAL);
        return 1;
    });
    ASSERT_TRUE(outcome.exited);
    ASSERT_EQ(outcome.exitCode, 42) << "the stop did not come between the two renames";
    Restart();
    ASSERT_EQ(ZTContext::Slots->SavedSlotsInfos.size(), 3u);
    std::shared_ptr<SaveSlotInfo> stopped;
    for (const auto& entry : ZTContext::Slots->SavedSlotsInfos)
        if (entry->Hero->HeroName == "Ralas") stopped = entry;
    ASSERT_TRUE(stopped) << "the stopped slot is not listed";
    EXPECT_NO_THROW(ZTContext::LoadSavedSlot(stopped));
    ExpectBothOldSlotsLoadable();
}

// Guards an index the game writes but cannot read back: with a few hundred late games the index outgrew what its
// read may build, and every start rebuilt it from the slot files and kept the whole old index aside again. Filled
// to a save file's bound with late games' entries (or new games'), the index reads back whole; one entry more is
// not written, and the index on disk stays.
TEST_F(GameStateTest, TheLargestIndexTheGameWritesReadsBackWhole) {
    // The ready-made level-41 hero, with the two allies a late game takes along.
    ASSERT_TRUE(ZTContext::LoadTestEnvironment());
    using Types = ZTConsts::CharacterTypes;
    using Variants = ZTConsts::CharacterVariants;
    using Grades = ZTConsts::CharacterGrades;
    ZTContext::AddNewAlly(std::make_shared<Ally>(Types::FantasyBanditF, Variants::warrior, Grades::normal, 40), 0);
    ZTContext::AddNewAlly(std::make_shared<Ally>(Types::ModernGangBadGuys, Variants::ranger, Grades::normal, 40), 1);
    ASSERT_TRUE(ZTContext::SaveCurrentSlot(ZTConsts::SlotSaveTypes::TaskCompleted, false));
    const std::shared_ptr<SaveSlotInfo> late = ZTContext::Slots->SavedSlotsInfos.front();
    ASSERT_EQ(late->Allies.size(), 2u);
    NewGame(ZTConsts::GameDifficulties::NORMAL, "Aja");
    const std::shared_ptr<SaveSlotInfo> fresh = ZTContext::Slots->GetSlotById(ZTContext::Slot->SlotId);
    for (const auto& model : {late, fresh}) {
        SCOPED_TRACE(model == late ? "late games" : "new games");
        GameSlots index;
        index.SavedSlotsInfos = {model};
        const std::size_t one = ObjectHelper<GameSlots>::JSonSerialize(index).size();
        index.SavedSlotsInfos = {model, model};
        const std::size_t entryBytes = ObjectHelper<GameSlots>::JSonSerialize(index).size() - one;  // with its comma
        index.SavedSlotsInfos = {late, fresh};  // every slot file listed
        const std::size_t baseBytes = ObjectHelper<GameSlots>::JSonSerialize(index).size();
        auto copy = [&] {
            auto entry = std::make_shared<SaveSlotInfo>(*model);
            entry->SlotId = Guid::NewGuidText();
            entry->FileName = SaveSlotInfo::SlotFileName(entry->SlotId);
            return entry;
        };
        for (std::size_t copies = 1; baseBytes + copies * entryBytes <= GameSlots::MaxBytes; ++copies)
            index.SavedSlotsInfos.push_back(copy());
        const std::size_t written = ObjectHelper<GameSlots>::JSonSerialize(index).size();
        ASSERT_LE(written, GameSlots::MaxBytes);
        ASSERT_GT(written + entryBytes, GameSlots::MaxBytes) << "not the largest index";
        ASSERT_TRUE(index.Save());
        const std::string onDisk = ReadAll(SaveFolder() / "zvsfis");
        lines_.clear();
        auto read = GameSlots::Load();
        EXPECT_FALSE(Logged("Error loading slots"));
        EXPECT_EQ(read->SavedSlotsInfos.size(), index.SavedSlotsInfos.size());
        EXPECT_FALSE(StorageEngine::IsMarkedDamaged("kvl2svs", "zvsfis"));

        while (ObjectHelper<GameSlots>::JSonSerialize(index).size() <= GameSlots::MaxBytes)
            index.SavedSlotsInfos.push_back(copy());
        EXPECT_FALSE(index.Save());
        EXPECT_TRUE(Logged("more than a save file may hold"));
        EXPECT_EQ(ReadAll(SaveFolder() / "zvsfis"), onDisk);
    }
}

// Guards the index listing a name the slot file's own load cuts: the title screen and `saves show` read the entry
// alone, so a name longer than hero creation keeps is cut there as well, said, and the index kept aside at its next
// save as a slot file is.
TEST_F(GameStateTest, ANameLongerThanCreationKeepsIsCutWhereTheIndexIsRead) {
    const std::string name = std::string(ZTContext::HeroNameLength, 'W') + "X";
    fs::create_directories(SaveFolder());
    Put(SaveFolder() / "zvsfis", ordered_json{{"sgxss", {{{"ssid", kUnsaved}, {"shh", {{"nmx", name}}}}}}}.dump());
    auto read = GameSlots::Load();
    ASSERT_EQ(read->SavedSlotsInfos.size(), 1u);
    EXPECT_EQ(read->SavedSlotsInfos[0]->Hero->HeroName, name.substr(0, ZTContext::HeroNameLength));
    EXPECT_TRUE(Logged("slot '" + std::string(kUnsaved) + "': the hero name of 21 characters reads as \"" +
                       name.substr(0, ZTContext::HeroNameLength) + "\""));
    EXPECT_TRUE(StorageEngine::IsMarkedDamaged("kvl2svs", "zvsfis"));
}

}  // namespace
}  // namespace kvl::testing
