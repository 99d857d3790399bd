/*
 * Checks how the device records (settings, slot index, statistics, help flags) are read from and
 * written to the storage folder, along with the rules that decide when they are written. Tests
 * plant a file as raw text or change a record in memory, then load it again or compare the stored
 * text character by character. A fresh Load after a change is the proof that the change reached
 * the file, because the object in memory would show it either way.
 */
#include "core/context/ZTContext.h"
#include "core/device/CloudSaveItem.h"
#include "core/device/GameSettings.h"
#include "core/device/GameSlots.h"
#include "core/device/GameStats.h"
#include "core/device/HelpMessages.h"
#include "core/saves/StorageEngine.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Debug.h"
#include "rules/quests/QuestStatus.h"
#include "support/StateGuard.h"

namespace kvl::testing {
namespace {

class GameRecordsTest : public StateGuardTest {
protected:
    // Stores the text as given, without going through a record's own Save, so a test can plant
    // content that the game itself would not write.
    void Write(std::string_view file, std::string_view text) { StorageEngine::WriteFile("kvl2svs", file, text); }
    bool Exists(std::string_view file) { return StorageEngine::FileExists("kvl2svs", file); }
};

// Guards the settings' defaults-populating read: what the file lacks is zero, not the constructor's default.
TEST_F(GameRecordsTest, SettingsMissingMembersReadAsZero) {
    Write("usrsettx", R"({"ms":false})");
    auto settings = GameSettings::Load();
    EXPECT_FALSE(settings->IsMusicOn);
    EXPECT_FALSE(settings->IsSoundOn);
    EXPECT_EQ(settings->QualityGeneral, 0);
    EXPECT_EQ(settings->QualityShadows, 0);
    // Text that holds no record at all keeps the constructor's defaults, so quality is 2 here,
    // whereas the partial record above read it as 0.
    for (std::string_view text : {"", "null", "  \n"}) {
        Write("usrsettx", text);
        auto defaults = GameSettings::Load();
        EXPECT_TRUE(defaults->IsMusicOn && defaults->IsSoundOn) << "'" << text << "'";
        EXPECT_EQ(defaults->QualityGeneral, 2);
        EXPECT_EQ(defaults->QualityShadows, 2);
    }
}

// Guards the settings file format: every key, in order, and a round trip.
TEST_F(GameRecordsTest, SettingsRoundTrip) {
    GameSettings settings;
    // Only these two members leave their defaults; the rest of the expected text therefore pins
    // the default of each setting and its key.
    settings.AppLanguage = "it";
    settings.CameraDistance = -0.5f;
    settings.Save();
    // An exact comparison: renaming or reordering a key fails, and so does writing a whole float
    // as 0 instead of 0.0.
    EXPECT_EQ(StorageEngine::ReadFile("kvl2svs", "usrsettx"),
              R"({"ms":true,"sf":true,"rrc":0,"rra":0,"nvr":0,"al":"it","as":false,"qg":2,"qcw":2,"qs":2,)"
              R"("bd":false,"ccm":0,"ccs":0.0,"cdd":-0.5,"cdh":0.0,"ccz":false,"dmc":false,"prr":false,)"
              R"("ghmv":false,"ghat":false,"ghlu":false,"ghco":false})");
    auto back = GameSettings::Load();
    EXPECT_EQ(back->AppLanguage, "it");
    EXPECT_EQ(back->CameraDistance, -0.5f);
}

// Guards the review prompt's rhythm: the 3rd visit, then every 10th, never once answered.
TEST_F(GameRecordsTest, ReviewPromptComesOnTheThirdAndEveryTenthVisit) {
    GameSettings settings;
    EXPECT_FALSE(settings.ShouldPromptReview());
    EXPECT_EQ(settings.ReviewRunCounter, 0) << "not ready: the counter does not move";
    // Until this call the prompt stays off and visits are not counted, so visit 1 of the loop is
    // the first one counted.
    settings.SetPromptReviewReady();
    std::vector<int> prompted;
    for (int visit = 1; visit <= 20; ++visit)
        if (settings.ShouldPromptReview()) prompted.push_back(visit);
    // After the third visit the prompt follows multiples of ten, so visit 10 counts and visit 13
    // does not.
    EXPECT_EQ(prompted, (std::vector<int>{3, 10, 20}));
    settings.SetReviewAnswer(2);
    EXPECT_FALSE(settings.ShouldPromptReview());
    EXPECT_EQ(settings.ReviewRunCounter, 20);
    // The answer is found by a fresh load without a Save in the test, so SetReviewAnswer writes
    // the file itself.
    EXPECT_EQ(GameSettings::Load()->ReviewAnswer, 2);
}

// Guards the calls that ignore 0: nothing changes and nothing is written.
TEST_F(GameRecordsTest, ZeroAnswersAndVersionsAreIgnored) {
    GameSettings settings;
    settings.SetReviewAnswer(0);
    settings.SetNewVersionMessageShown(0);
    // No settings file existed before, so its absence proves that neither call saved.
    EXPECT_FALSE(Exists("usrsettx"));
    settings.SetNewVersionMessageShown(10015);
    EXPECT_EQ(GameSettings::Load()->NewVersionMessageNumber, 10015);
}

// Guards the slot index load: entries that can't be opened are dropped, the rest ordered newest first.
TEST_F(GameRecordsTest, SlotIndexIsCleanedAndSortedNewestFirst) {
    const char* a = "0f8fad5b-d9cb-469f-a165-70867728950e";
    const char* b = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
    const char* c = "16fd2706-8baf-433b-82eb-8c7fada847da";
    const char* noHero = "0b8f5c2e-3d4a-4f6b-9c1d-2e3f4a5b6c7d";
    // The entries stand in the order a, an id that is a path, null, one without a hero, b, c.
    // Three survive, and their times of 10, 12 and 11 o'clock give the order b, c, a. The two
    // later times belong to dropped entries and must not affect it.
    Write("zvsfis",
          std::string(R"({"sgxss":[)") +                                                                      //
              R"({"ssid":")" + a + R"(","shh":{},"ssst":"2026-12-27T10:00:00.0000000+01:00"},)" +             //
              R"({"ssid":"../../escape","shh":{},"ssst":"2026-12-27T13:00:00.0000000+01:00"},)" +             //
              R"(null,)" +                                                                                    //
              R"({"ssid":")" + noHero + R"(","ssst":"2026-12-27T14:00:00.0000000+01:00"},)" +                 //
              R"({"ssid":")" + b + R"(","shh":{"nmx":"Ada"},"ssst":"2026-12-27T12:00:00.0000000+01:00"},)" +  //
              R"({"ssid":")" + c + R"(","shh":{},"ssst":"2026-12-27T11:00:00.0000000+01:00","st":"GameShop"}]})");
    int errors = 0;
    auto token = Debug::LogMessageReceived().Subscribe([&](LogType type, const std::string& line) {
        // Counts only error lines naming the path-like id, so messages about the other dropped
        // entries do not disturb the expected single one.
        if (type == LogType::Error && line.find("escape") != std::string::npos) ++errors;
    });
    auto index = GameSlots::Load();
    // The handler holds a reference to the local counter, so it is removed before the test can
    // return.
    token.Unsubscribe();
    ASSERT_EQ(index->SavedSlotsInfos.size(), 3u);
    EXPECT_EQ(index->SavedSlotsInfos[0]->SlotId, b);
    EXPECT_EQ(index->SavedSlotsInfos[1]->SlotId, c);
    EXPECT_EQ(index->SavedSlotsInfos[2]->SlotId, a);
    EXPECT_EQ(index->SavedSlotsInfos[1]->SaveType, ZTConsts::SlotSaveTypes::GameShop);
    EXPECT_EQ(index->SavedSlotsInfos[0]->Hero->HeroName, "Ada");
    EXPECT_EQ(errors, 1);
    // Compares pointers: the lookup returns the listed entry itself, and null for an unknown id.
    EXPECT_EQ(index->GetSlotById(c), index->SavedSlotsInfos[1]);
    EXPECT_EQ(index->GetSlotById("nope"), nullptr);
}

// Guards slot deletion: the index is rewritten in every case and only the removed slot's file goes.
TEST_F(GameRecordsTest, DeletingSlots) {
    const std::string id = "0f8fad5b-d9cb-469f-a165-70867728950e";
    GameSlots index;
    auto entry = std::make_shared<SaveSlotInfo>();
    entry->SlotId = id;
    index.SavedSlotsInfos.push_back(entry);
    Write(SaveSlotInfo::SlotFileName(id), "{}");
    // An id that is not listed still causes the index to be written, but the existing slot file
    // must stay.
    index.DeleteSlotById("unknown");
    EXPECT_TRUE(Exists("zvsfis"));
    EXPECT_TRUE(Exists(SaveSlotInfo::SlotFileName(id)));
    index.DeleteSlotById(id);
    EXPECT_TRUE(index.SavedSlotsInfos.empty());
    EXPECT_FALSE(Exists(SaveSlotInfo::SlotFileName(id)));
    EXPECT_EQ(StorageEngine::ReadFile("kvl2svs", "zvsfis"), R"({"sgxss":[]})");
}

// Guards the statistics: one entry per quest however often it starts, kept through a save.
TEST_F(GameRecordsTest, StatisticsKeepOneEntryPerQuest) {
    auto stats = GameStats::Load();
    // The second call has to return the same entry, or the count of 4 set here would be gone.
    stats->GetOrCreateQuest("FAN_P03")->DeathsCount = 4;
    EXPECT_EQ(stats->GetOrCreateQuest("FAN_P03")->DeathsCount, 4);
    EXPECT_EQ(stats->Quests.size(), 1u);
    stats->Save();
    auto back = GameStats::Load();
    ASSERT_TRUE(back->GetQuest("FAN_P03"));
    EXPECT_EQ(back->GetQuest("FAN_P03")->DeathsCount, 4);
    // Unlike GetOrCreateQuest, this lookup adds nothing and returns null for a quest not yet
    // recorded.
    EXPECT_EQ(back->GetQuest("UND_P01"), nullptr);
}

// Guards the quest statistics hooks: nothing is recorded outside a quest, the hero's figures are taken as a
// quest starts and ends, deaths add up, and each record reaches the file.
TEST_F(GameRecordsTest, StatisticsRecordTheActiveQuest) {
    GameStats stats;
    stats.StoreHeroDeath();
    stats.StoreQuestStarted();
    EXPECT_TRUE(stats.Quests.empty());
    EXPECT_FALSE(Exists("stssher"));

    // The state is built up one piece at a time, to show that an active quest without a hero is
    // not enough for a record.
    ZTContext::Slot = std::make_shared<SaveSlotStatus>();
    ZTContext::Slot->ActiveQuest = std::make_shared<QuestStatus>();
    ZTContext::Slot->ActiveQuest->QuestId = "FAN_P03";
    stats.StoreQuestStarted();  // no hero yet
    EXPECT_TRUE(stats.Quests.empty());

    auto hero = std::make_shared<Hero>();
    hero->CharLevel = 7;
    ZTContext::Slot->Hero = hero;
    stats.StoreQuestStarted();
    // Taken while the hero is still level 7, as the start figures are; after the level changes
    // below, the same call could return another value.
    const int dps = Mathf::RoundToInt(hero->GetCurrentDamagePerSecond(true));  // bare hands at level 7
    stats.StoreHeroDeath();
    stats.StoreHeroDeath();
    // Raised between start and completion so that the two recorded levels can be told apart: 7 and
    // 9.
    hero->CharLevel = 9;
    stats.StoreQuestCompleted();
    auto back = GameStats::Load()->GetQuest("FAN_P03");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->HeroLevelStart, 7);
    EXPECT_EQ(back->HeroHpStart, 1005);
    EXPECT_EQ(back->HeroDpsStart, dps);
    EXPECT_EQ(back->DeathsCount, 2);
    EXPECT_EQ(back->HeroLevelEnd, 9);
}

// Guards the help flags' file and its clearing.
TEST_F(GameRecordsTest, HelpMessagesRoundTripAndClear) {
    auto help = HelpMessages::Load();
    help->DisplayedMessagesCodes.push_back("HelpGame02Camera");
    help->Save();
    EXPECT_EQ(StorageEngine::ReadFile("kvl2svs", "ztlhlpmsgs"), R"({"DisplayedMessagesCodes":["HelpGame02Camera"]})");
    EXPECT_EQ(HelpMessages::Load()->DisplayedMessagesCodes.size(), 1u);
    // No Save follows, yet the next load is empty, so clearing also updates the file. Delete below
    // goes further and removes the file itself.
    help->Clear();
    EXPECT_TRUE(HelpMessages::Load()->DisplayedMessagesCodes.empty());
    HelpMessages::Delete();
    EXPECT_FALSE(Exists("ztlhlpmsgs"));
}

// Guards cloud-save identity: by class and id, null-aware.
TEST(CloudSaveItemTest, EqualityByIdAndNullAware) {
    auto a = std::make_shared<CloudSaveItem>();
    auto b = std::make_shared<CloudSaveItem>();
    a->ItemId = b->ItemId = "x";
    // The titles differ on purpose: equality looks at the id and must ignore this.
    a->Title = "one";
    EXPECT_TRUE(*a == *b);
    EXPECT_TRUE(CloudSaveItem::Equals(nullptr, nullptr));
    EXPECT_FALSE(CloudSaveItem::Equals(a, nullptr));
    b->ItemId = "y";
    EXPECT_FALSE(CloudSaveItem::Equals(a, b));
    // Equal items must have equal hashes, so the hash comes from the id alone, like the
    // comparison.
    EXPECT_EQ(std::hash<CloudSaveItem>{}(*a), std::hash<std::string>{}("x"));
}

}  // namespace
}  // namespace kvl::testing
