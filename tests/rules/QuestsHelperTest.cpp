#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "core/helpers/ZTHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZLocationsRes.h"
#include "core/texts/ZQuestsRes.h"
#include "engine/runtime/Debug.h"
#include "rules/characters/Hero.h"
#include "rules/quests/Act5StatsHelper.h"
#include "rules/quests/CompletedQuestStatus.h"
#include "rules/quests/MercenaryStatsHelper.h"
#include "rules/quests/QuestDialogueAnswer.h"
#include "rules/quests/QuestDialogueLine.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestTaskInfo.h"
#include "rules/quests/QuestsHelper.h"
#include "support/StateGuard.h"
#include "support/TextAssetsFolder.h"

namespace kvl {
namespace {

using Env = ZTConsts::Environments;
using QuestType = ZTConsts::QuestTypes;
using Reward = QuestsHelper::Reward;

constexpr const char* kGreen = "<b><color=#21e253>";
constexpr const char* kMagenta = "<b><color=#e221d7>";
constexpr const char* kEnd = "</color></b>";

// Location and speaker texts written to a temporary assets folder, so that the shipped texts never leak into
// the expectations; keys without a text read as themselves. A slot with a hero of a chosen level, and the
// engine's error lines collected.
class QuestsHelperTest : public testing::StateGuardTest {
protected:
    QuestsHelperTest() {
        texts_.Write("Lang/AutoGen/zlocationsres.txt",
                     "loc_FAN_CITY01=Elmaris\n"
                     "loc_SAM_CITY=Hoshiro\n"
                     "ENV_Fantasy=Fantasy Realm\n"
                     "ENV_Samurai=Samurai Lands\n"
                     "char_CH01=Bryceas\n"
                     "char_CH03U=Undead Sigmanduras\n"
                     "char_CH83=Last Speaker");
        texts_.Write("Lang/AutoGen/zquestsres.txt", "");
        token_ = Debug::LogMessageReceived().Subscribe([this](LogType type, const std::string& line) {
            if (type == LogType::Error) errors_.push_back(line);
        });
    }
    ~QuestsHelperTest() override { token_.Unsubscribe(); }

    void Write(const std::string& path, const std::string& text) { texts_.Write(path, text); }

    std::shared_ptr<Hero> StartSlot(int heroLevel, const std::string& heroName = "Aldric") {
        ZTContext::Slot = std::make_shared<SaveSlotStatus>();
        auto hero = std::make_shared<Hero>(true);
        hero->CharLevel = heroLevel;
        hero->HeroName = heroName;
        hero->Name = heroName;
        ZTContext::Slot->Hero = hero;
        return hero;
    }

    void SetActiveQuest(const std::string& questId) {
        auto quest = std::make_shared<QuestStatus>();
        quest->QuestId = questId;
        quest->Info = QuestsHelper::GetQuestInfo(questId);
        ZTContext::Slot->ActiveQuest = quest;
    }

    void Complete(const std::string& questId) {
        auto completed = std::make_shared<CompletedQuestStatus>();
        completed->QuestId = questId;
        ZTContext::Slot->CompletedQuests.push_back(completed);
    }

    static QuestInfo Quest(const std::string& id, QuestType type) {
        QuestInfo quest;
        quest.Id = id;
        quest.QuestType = type;
        return quest;
    }

    static std::shared_ptr<QuestDialogueLine> Line(const std::string& charId, const std::string& text) {
        auto line = std::make_shared<QuestDialogueLine>();
        line->CharId = charId;
        line->LineText = text;
        return line;
    }

    std::vector<std::string> errors_;

private:
    testing::TextAssetsFolder texts_;
    EventToken token_;
};

// Guards against a location lost, doubled or out of order in the table, a name not fetched by "loc_" + id,
// and marker icons or difficulty factors off the per-era scale.
TEST_F(QuestsHelperTest, LocationTableHoldsEveryLocationOnce) {
    const QuestsHelper::LocationsMap locations = QuestsHelper::GetLocations();
    ASSERT_EQ(locations.size(), 59u);
    EXPECT_EQ(locations.begin()->first, "ENV_PORTAL");
    EXPECT_EQ(std::prev(locations.end())->first, "DAR_DUNGEON3");

    const std::set<std::string> markers = {"Town", "Base", "Castle", "Dungeon", "Forest", "City", "Factory", "Farm"};
    const std::set<std::string> known(ZTConsts::QuestLocations::All.begin(), ZTConsts::QuestLocations::All.end());
    std::set<std::string> scenes;
    Env previous = Env::Underworld;
    for (const auto& [id, location] : locations) {
        ASSERT_TRUE(location) << id;
        EXPECT_EQ(location->Id, id);
        EXPECT_TRUE(known.count(id)) << id;
        EXPECT_TRUE(markers.count(location->HudMarkerType)) << id;
        EXPECT_FALSE(location->SceneName.empty()) << id;
        scenes.insert(location->SceneName);
        if (id != "FAN_CITY01" && id != "SAM_CITY") {
            EXPECT_EQ(location->Name, "loc_" + id);
        }
        float factor = 1.4f;
        switch (location->Environment) {
            case Env::Underworld:
            case Env::Fantasy:
                factor = 1.0f;
                break;
            case Env::Samurai:
            case Env::Pirate:
                factor = 1.2f;
                break;
            case Env::Western:
            case Env::Modern:
            case Env::PostApo:
                factor = 1.3f;
                break;
            default:
                break;
        }
        EXPECT_EQ(location->DifficultyFactor, factor) << id;
        // The table is grouped by era: an era, once left, does not come back.
        if (location->Environment != previous) {
            EXPECT_NE(location->Environment, Env::Underworld) << id;
        }
        previous = location->Environment;
    }
    // Only the portal shares its scene (the underworld base) with another location.
    EXPECT_EQ(scenes.size(), 58u);

    const auto& city = locations.at("FAN_CITY01");
    EXPECT_EQ(city->Name, "Elmaris");
    EXPECT_EQ(city->Environment, Env::Fantasy);
    EXPECT_EQ(city->SceneName, "FAN_CITY1");
    EXPECT_EQ(city->HudMarkerType, "Castle");
    const auto& portal = locations.at("ENV_PORTAL");
    EXPECT_EQ(portal->SceneName, "02_UnderworldBase");
    EXPECT_EQ(portal->HudMarkerType, "Town");
    EXPECT_EQ(locations.at("MOD_FARM")->HudMarkerType, "Farm");
    EXPECT_EQ(locations.at("SCI_CITY")->DifficultyFactor, 1.4f);
}

// Guards against an unknown location id crashing a caller instead of its logged fallback, and against the
// lookups reading a record other than the id's.
TEST_F(QuestsHelperTest, LocationLookupsFallBackAndLogForUnknownIds) {
    auto city = QuestsHelper::GetLocationById("SAM_CITY");
    ASSERT_TRUE(city);
    EXPECT_EQ(city->Name, "Hoshiro");
    EXPECT_EQ(QuestsHelper::GetLocationNameById("FAN_CITY01"), "Elmaris");
    EXPECT_EQ(QuestsHelper::GetEnvironmentByLocationById("PIR_FIGHT01"), Env::Pirate);
    EXPECT_TRUE(errors_.empty());

    EXPECT_FALSE(QuestsHelper::GetLocationById("NOWHERE"));
    EXPECT_EQ(QuestsHelper::GetLocationNameById("NOWHERE"), "* NOWHERE *");
    EXPECT_EQ(QuestsHelper::GetEnvironmentByLocationById("NOWHERE"), Env::Fantasy);
    EXPECT_EQ(errors_, (std::vector<std::string>{"ATTENTION LOCATION NOT FOUND:NOWHERE",
                                                 "ATTENTION LOCATION NAME NOT FOUND:NOWHERE",
                                                 "ATTENTION LOCATION ENVIRONMENT NOT FOUND:NOWHERE"}));
}

// Guards against a world card with another world's picture, colour or entry, an entry location outside its
// own world, and the worlds without a card showing leftovers.
TEST_F(QuestsHelperTest, EnvironmentRecordsCarryTheirWorldsValues) {
    struct Case {
        Env environment;
        const char* subTitle;
        const char* image;
        const char* color;
        const char* enter;
    };
    const Case cases[] = {
        {Env::Fantasy, "1600 AD", "01_Fantasy", "#3b72a8", "FAN_CITY01"},
        {Env::Samurai, "1650 AD", "02_Samurai", "#60a54a", "SAM_CITY"},
        {Env::Western, "1870 AD", "04_Western", "#62a8b7", "WES_OPENWORLD2"},
        {Env::Pirate, "1700 AD", "03_Pirates", "#b6912d", "PIR_OPENWORLD"},
        {Env::Modern, "2025 AD", "06_City", "#b262b7", "MOD_OPENWORLD"},
        {Env::PostApo, "2065 AD", "07_PostApo", "#c87945", "POS_OPENWORLD"},
        {Env::SciFi, "2270 AD", "08_SciFi", "#3788e4", "SCI_BASE"},
        {Env::Darkness, "??? AD", "09_Darkness", "#d3112c", "DAR_DUNGEON1"},
        {Env::Underworld, "1500 AD", "00_Underworld", "#a83b3b", "UWORLD_BASE"},
    };
    for (const Case& c : cases) {
        auto info = QuestsHelper::GetEnvironmentInfo(c.environment);
        EXPECT_EQ(info->Environment, c.environment);
        EXPECT_EQ(info->SubTitle, c.subTitle);
        EXPECT_EQ(info->ImageName, c.image);
        EXPECT_EQ(info->ThemeColor, c.color);
        EXPECT_EQ(info->EnterLocationId, c.enter);
        EXPECT_EQ(QuestsHelper::GetEnvironmentByLocationById(info->EnterLocationId), c.environment);
    }
    EXPECT_EQ(QuestsHelper::GetEnvironmentInfo(Env::Samurai)->Title, "Samurai Lands");
    EXPECT_EQ(QuestsHelper::GetEnvironmentDisplayName(Env::Fantasy), "Fantasy Realm");
    EXPECT_EQ(QuestsHelper::GetEnvironmentDisplayName(Env::Pirate), "ENV_Pirate");
    for (Env none : {Env::None, Env::War}) {
        auto info = QuestsHelper::GetEnvironmentInfo(none);
        EXPECT_EQ(info->Title, "");
        EXPECT_EQ(info->SubTitle, "");
        EXPECT_EQ(info->ImageName, "");
        EXPECT_EQ(info->ThemeColor, "");
        EXPECT_EQ(info->EnterLocationId, "");
        EXPECT_FALSE(info->IsEnabled);
    }
}

// Guards against a world opening before one of its quests is completed or played, and against the
// starting worlds ever being closed.
TEST_F(QuestsHelperTest, WorldsOpenWithTheirQuests) {
    for (Env open : {Env::Fantasy, Env::Darkness, Env::Underworld})
        EXPECT_TRUE(QuestsHelper::IsEnvironmentEnabled(open));
    EXPECT_FALSE(QuestsHelper::IsEnvironmentEnabled(Env::Samurai));

    StartSlot(5);
    Complete("FAN_P03");
    EXPECT_FALSE(QuestsHelper::IsEnvironmentEnabled(Env::Samurai));
    EXPECT_FALSE(QuestsHelper::GetEnvironmentInfo(Env::Samurai)->IsEnabled);
    SetActiveQuest("SAM_P01");
    EXPECT_TRUE(QuestsHelper::IsEnvironmentEnabled(Env::Samurai));
    EXPECT_FALSE(QuestsHelper::IsEnvironmentEnabled(Env::Pirate));

    SetActiveQuest("PIR_P01");
    EXPECT_FALSE(QuestsHelper::IsEnvironmentEnabled(Env::Samurai));
    Complete("SAM_P01");
    EXPECT_TRUE(QuestsHelper::IsEnvironmentEnabled(Env::Samurai));
    EXPECT_TRUE(QuestsHelper::GetEnvironmentInfo(Env::Samurai)->IsEnabled);
    EXPECT_FALSE(QuestsHelper::IsEnvironmentEnabled(Env::War));
}

// Guards against the travel window offering the underworld, losing its order, or offering Darkness outside
// its quests.
TEST_F(QuestsHelperTest, TravelListAddsDarknessOnlyWhileADarknessQuestIsPlayed) {
    auto environments = [] {
        std::vector<Env> list;
        for (const auto& info : QuestsHelper::GetTravelEnvironmentsInfos()) list.push_back(info->Environment);
        return list;
    };
    const std::vector<Env> seven = {Env::Fantasy, Env::Samurai, Env::Pirate, Env::Western,
                                    Env::Modern,  Env::PostApo, Env::SciFi};
    EXPECT_EQ(environments(), seven);
    StartSlot(30);
    SetActiveQuest("SCI_P03");
    EXPECT_EQ(environments(), seven);
    SetActiveQuest("DAR_P01");
    std::vector<Env> eight = seven;
    eight.push_back(Env::Darkness);
    EXPECT_EQ(environments(), eight);
}

// Guards against the quests that must enter a world elsewhere than its usual entry being ignored, or
// bending the entry of other worlds.
TEST_F(QuestsHelperTest, EntryLocationFollowsTheActiveQuest) {
    StartSlot(40);
    auto enter = [](Env environment) {
        return QuestsHelper::GetEnterLocationByEnv(*QuestsHelper::GetEnvironmentInfo(environment));
    };
    SetActiveQuest("FAN_P98");
    for (Env environment : {Env::Fantasy, Env::Samurai, Env::Darkness, Env::SciFi})
        EXPECT_EQ(enter(environment), "FAN_CITY01END");
    SetActiveQuest("DAR_P02");
    EXPECT_EQ(enter(Env::Darkness), "DAR_DUNGEON3");
    EXPECT_EQ(enter(Env::Western), "WES_OPENWORLD2");
    SetActiveQuest("WES_P01");
    EXPECT_EQ(enter(Env::Western), "WES_OPENWORLD1");
    EXPECT_EQ(enter(Env::Darkness), "DAR_DUNGEON1");
    SetActiveQuest("WES_P02");
    EXPECT_EQ(enter(Env::Western), "WES_OPENWORLD2");
}

// Guards against a speaker code missing or doubled, the named codes out of place, and the hero's entry not
// following the slot.
TEST_F(QuestsHelperTest, SpeakerTableListsTheHeroAndEightyFourSpeakers) {
    QuestsHelper::CharsNamesMap names = QuestsHelper::GetCharsNames();
    ASSERT_EQ(names.size(), 85u);
    std::vector<std::string> codes;
    for (const auto& [code, name] : names) codes.push_back(code);
    EXPECT_EQ(std::vector<std::string>(codes.begin(), codes.begin() + 12),
              (std::vector<std::string>{"CHS0", "CH01", "CH02", "CH03", "CH03U", "CH04", "CH05", "CH06", "CH07", "CH?",
                                        "CH09", "CH10"}));
    EXPECT_EQ(std::vector<std::string>(codes.begin() + 14, codes.begin() + 19),
              (std::vector<std::string>{"CH13", "CH14", "CHW", "CHG", "CH17"}));
    EXPECT_EQ(codes.back(), "CH83");
    EXPECT_EQ(names["CHS0"], "HERO");
    EXPECT_EQ(names["CH01"], "Bryceas");
    EXPECT_EQ(names["CH03U"], "Undead Sigmanduras");
    EXPECT_EQ(names["CH83"], "Last Speaker");
    EXPECT_EQ(names["CH42"], "char_CH42");

    StartSlot(3, "Mira");
    EXPECT_EQ(QuestsHelper::GetCharsNames()["CHS0"], "Mira");
}

// Guards against placeholders left in a shown line, the wrong colours, a "NONE" or unknown speaker given a
// name, and a second preparation changing a prepared line.
TEST_F(QuestsHelperTest, PreparedLinesShowTheHeroAndLocationNames) {
    StartSlot(3, "Mira");
    const std::string hero = std::string(kGreen) + "Mira" + kEnd;
    const std::string city = std::string(kMagenta) + "Elmaris" + kEnd;
    auto talk = Line("CH01", "CHS0, meet me in [FAN_CITY01]. [heroname]!");
    auto narrator = Line("NONE", "The gates of [SAM_CITY] close.");
    auto stranger = Line("CH99", "");
    stranger->CharName = "left over";
    auto heroLine = Line("CHS0", "No brackets here");
    std::vector<std::shared_ptr<QuestDialogueLine>> lines = {talk, narrator, stranger, heroLine};

    const auto names = QuestsHelper::GetCharsNames();
    const auto locations = QuestsHelper::GetLocations();
    QuestsHelper::PrepareDialogueLines(lines, names, locations);
    EXPECT_EQ(talk->CharName, "Bryceas");
    EXPECT_EQ(talk->LineText, hero + ", meet me in " + city + ". " + hero + "!");
    EXPECT_EQ(narrator->CharName, "");
    EXPECT_EQ(narrator->LineText, "The gates of " + std::string(kMagenta) + "Hoshiro" + kEnd + " close.");
    EXPECT_EQ(stranger->CharName, "");
    EXPECT_EQ(heroLine->CharName, "Mira");
    EXPECT_EQ(QuestsHelper::GetCharName(*heroLine), "Mira");
    EXPECT_EQ(QuestsHelper::GetCharName(*talk), "Bryceas");
    EXPECT_TRUE(QuestsHelper::IsCharAlive(*talk));

    const std::string once = talk->LineText;
    QuestsHelper::PrepareDialogueLines(lines, names, locations);
    EXPECT_EQ(talk->LineText, once);

    ZTContext::Slot->Hero->HeroName.clear();
    auto unnamed = Line("CH01", "CHS0");
    QuestsHelper::PrepareDialogueLines({unnamed}, names, locations);
    EXPECT_EQ(unnamed->LineText, std::string(kGreen) + "HERO" + kEnd);
}

// Guards against a conditioned line shown for another stored answer or hidden when none is stored, against
// continuation lines being filtered or left unprepared, and against the definition's own list changing.
TEST_F(QuestsHelperTest, TaskLinesAreFilteredByStoredAnswersAndPrepared) {
    StartSlot(3, "Mira");
    auto answer = std::make_shared<QuestPlayerAnswer>();
    answer->QuestId = "UND_P02";
    answer->AnswerStoredCode = "RAN";
    ZTContext::Slot->QuestsAnswers = {answer};

    auto plain = Line("CH01", "Welcome, CHS0.");
    auto ranger = Line("CH01", "Take this bow.");
    ranger->ConditionsQuest = "UND_P02";
    ranger->ConditionsAnswer = "RAN";
    auto wizard = Line("CH01", "Take this staff.");
    wizard->ConditionsQuest = "UND_P02";
    wizard->ConditionsAnswer = "WIZ";
    auto unanswered = Line("CH01", "The ferry waits.");
    unanswered->ConditionsQuest = "FAN_P05";
    unanswered->ConditionsAnswer = "BOAT";
    auto choice = std::make_shared<QuestDialogueAnswer>();
    auto follow = Line("CHS0", "To [FAN_CITY01]!");
    follow->ConditionsQuest = "UND_P02";
    follow->ConditionsAnswer = "WIZ";
    choice->ContinueLines = {follow};
    wizard->Answers = {choice};
    unanswered->Answers = {choice};

    QuestTaskInfo task;
    task.Lines = {plain, ranger, wizard, unanswered};
    const auto shown = task.GetLines();
    EXPECT_EQ(shown, (std::vector<std::shared_ptr<QuestDialogueLine>>{plain, ranger, unanswered}));
    EXPECT_EQ(task.Lines.size(), 4u);
    EXPECT_EQ(plain->LineText, "Welcome, " + std::string(kGreen) + "Mira" + kEnd + ".");
    EXPECT_EQ(plain->CharName, "Bryceas");
    EXPECT_EQ(follow->LineText, "To " + std::string(kMagenta) + "Elmaris" + kEnd + "!");
    EXPECT_EQ(follow->CharName, "Mira");
    EXPECT_EQ(wizard->LineText, "Take this staff.");
    EXPECT_EQ(wizard->CharName, "");

    EXPECT_TRUE(QuestTaskInfo().GetLines().empty());
}

// Guards against the quantity placeholder filled for kinds that do not count, or for a single item.
TEST_F(QuestsHelperTest, TaskDescriptionShowsTheQuantityOfCountedTasks) {
    using Types = ZTConsts::QuestTaskTypes;
    struct Case {
        Types type;
        int quantity;
        const char* expected;
    };
    const Case cases[] = {
        {Types::COLLECT, 1, "Collect {0} herbs"},    {Types::COLLECT, 5, "Collect 5 herbs"},
        {Types::DESTROY, 3, "Collect 3 herbs"},      {Types::NPC_RESCUE, 2, "Collect 2 herbs"},
        {Types::KILL_COUNT, 5, "Collect {0} herbs"}, {Types::COLLECT, 0, "Collect {0} herbs"},
    };
    for (const Case& c : cases) {
        QuestTaskInfo task;
        task.TaskType = c.type;
        task.ValueQuantity = c.quantity;
        task.TaskDescription = "Collect {0} herbs";
        EXPECT_EQ(task.GetTaskDescription(), c.expected) << c.quantity;
    }
}

// Guards against rewards off the curve at the levels the rules are checked at, the halved quest not
// halving each value, the unrewarded quests paying, and a negative experience span at the last level.
TEST_F(QuestsHelperTest, QuestRewardsFollowLevelAndQuestType) {
    struct Case {
        int level;
        QuestInfo quest;
        Reward expected;
    };
    const std::int64_t goldAt50 = ZTHelper::GetStandardPrice(1500, 1.4f, 50, 100);
    const std::int64_t kelvarsAt50 = ZTHelper::GetStandardPrice(15, 0.7f, 50, 1);
    const Case cases[] = {
        {10, Quest("FAN_P05", QuestType::Primary), {9625, 37600, 75}},
        {10, Quest("FAN_A10", QuestType::Side), {2188, 18800, 40}},
        {10, Quest("FAN_A11", QuestType::AlternateWorld), {2188, 18800, 40}},
        {10, Quest("FAN_F09", QuestType::Fight), {2188, 12500, 25}},
        {10, Quest("FAN_P06", QuestType::Primary), {4812, 18800, 37}},
        {1, Quest("FAN_P05", QuestType::Primary), {8800, 1500, 15}},
        {10, Quest("UND_P01", QuestType::Primary), {0, 0, 0}},
        {10, Quest("UND_P02", QuestType::Primary), {0, 0, 0}},
        {10, Quest("MOD_P01", QuestType::Primary), {0, 0, 0}},
        {10, Quest("FAN_P98", QuestType::Primary), {0, 0, 0}},
        {10, Quest("FAN_P99", QuestType::Primary), {0, 0, 0}},
        {50, Quest("SCI_P03", QuestType::Primary), {0, goldAt50, kelvarsAt50}},
    };
    for (const Case& c : cases) {
        StartSlot(c.level);
        EXPECT_EQ(QuestsHelper::GetQuestReward(c.quest), c.expected) << c.quest.Id << " at level " << c.level;
    }
    EXPECT_GT(goldAt50, 0);

    StartSlot(10);
    EXPECT_EQ(QuestsHelper::GetMercenaryQuestReward(MercenaryQuestInfo()), (Reward{2188, 8700, 20}));
    StartSlot(50);
    EXPECT_EQ(QuestsHelper::GetMercenaryQuestReward(MercenaryQuestInfo())[0], 0);
}

// Guards against the in-game video paying below its floors or off the multiple of five.
TEST_F(QuestsHelperTest, InGameVideoRewardsHaveTheirFloors) {
    StartSlot(1);
    SetActiveQuest("FAN_P05");
    EXPECT_EQ(QuestsHelper::GetInGameVideoRewardGold(), 2500);
    EXPECT_EQ(QuestsHelper::GetInGameVideoRewardKelvars(), 10);
    StartSlot(10);
    SetActiveQuest("FAN_P05");
    EXPECT_EQ(QuestsHelper::GetInGameVideoRewardGold(), 3760);
    EXPECT_EQ(QuestsHelper::GetInGameVideoRewardKelvars(), 10);
    StartSlot(40);
    SetActiveQuest("SCI_P02");
    const Reward reward = QuestsHelper::GetQuestReward(*ZTContext::Slot->ActiveQuest->Info);
    const int gold = QuestsHelper::GetInGameVideoRewardGold();
    EXPECT_EQ(gold % 5, 0);
    EXPECT_NEAR(gold, static_cast<double>(reward[1]) * 0.1, 5.0);
}

// Guards against the absent quest kinds answering with something, and a malformed format taking a text
// down instead of showing as written.
TEST_F(QuestsHelperTest, MercenaryAndActFiveQuestsAreAbsent) {
    EXPECT_TRUE(QuestsHelper::GetEnabledMercenaryQuests().empty());
    EXPECT_FALSE(QuestsHelper::GetMercenaryQuestById("MER_01"));
    EXPECT_FALSE(QuestsHelper::GetAct5QuestById("ACT5_01"));
    EXPECT_TRUE(MercenaryStatsHelper::GetMercenaryQuestsInfo(1).empty());
    EXPECT_TRUE(Act5StatsHelper::GetAct5QuestInfos().empty());
    EXPECT_EQ(QuestsHelper::GetFirstQuestIdByAct(5), "");
    Act5QuestInfo act5;
    act5.QuestNumber = 12;
    EXPECT_EQ(QuestsHelper::GetAct5LeaderboardName(act5), "lb_act5_level12");

    EXPECT_EQ(QuestsHelper::FormatString("{0} of {1}", {3, 7}), "3 of 7");
    EXPECT_EQ(QuestsHelper::FormatString("{0} of {2}", {3, 7}), "{0} of {2}");
}

}  // namespace
}  // namespace kvl
