/*
 * Plays the quest state machine held in ZTContext from start to finish: completing tasks and
 * quests, side quests, death penalties, game over, saves and teleports. Tests start a game with
 * NewGame, drive it through ZTContext calls, and compare the live slot with the copy read back
 * from storage. Progress comes from repeated ActiveTaskCompleted calls, which FinishQuest loops
 * until the active quest changes. The state is global and built up step by step, so the statements
 * inside a test depend on their order. A signed-out cloud store stands in for the real one and
 * shows when an upload was considered.
 */
#include <gtest/gtest.h>

#include "core/GameStateFixture.h"
#include "core/saves/ObjectHelper.h"
#include "core/saves/StorageEngine.h"
#include "core/slot/SaveSlotInfo.h"
#include "platform/services/CloudFileStore.h"
#include "rules/locations/LevelHelper.h"
#include "rules/quests/QuestDialogueAnswer.h"
#include "rules/quests/QuestsHelper.h"
#include "world/places/GameTeleport.h"

namespace kvl::testing {
namespace {

using SaveTypes = ZTConsts::SlotSaveTypes;
using Difficulty = ZTConsts::GameDifficulties;

// A signed-out store that counts how often an upload was asked for.
class CountingStore : public CloudFileStore {
public:
    // The sign-in question serves as the probe for an upload request: each call is counted, and
    // the answer false means the caller must stop before SaveAsync.
    bool IsSignedIn() const override {
        ++asked;
        return false;
    }
    // ADD_FAILURE marks the test as failed but does not leave the function, so a non-null
    // operation is still returned and the caller can carry on.
    std::shared_ptr<CloudSaveOperation> SaveAsync(const std::string&, std::vector<std::uint8_t>) override {
        ADD_FAILURE() << "a signed-out player uploads nothing";
        return std::make_shared<CloudSaveOperation>();
    }
    // Mutable because IsSignedIn is const and still has to count.
    mutable int asked = 0;
};

// Shares the counting store and short accessors among the quest tests. The accessors look up
// ZTContext::Slot afresh at every call, so they keep working after a reload has put another slot
// in its place.
class QuestProgressTest : public GameStateTest {
protected:
    QuestProgressTest() {
        store = std::make_shared<CountingStore>();
        ZTContext::CloudStore = store;
    }
    SaveSlotStatus& slot() { return *ZTContext::Slot; }
    // An empty string stands for no active quest. This lets FinishQuest end its loop after the
    // last quest of the story, where ActiveQuest becomes null.
    std::string QuestId() { return slot().ActiveQuest ? slot().ActiveQuest->QuestId : std::string(); }
    // Needs an active task, so it must not be called once the story has ended; the same holds for
    // TaskCode.
    int TaskSeq() { return slot().ActiveTask->TaskSeq; }
    std::string TaskCode() { return slot().ActiveTask->TaskCode(); }
    /// Completes tasks (no answer) until the active quest is no longer the given one; the last result.
    ZTConsts::TaskCompletedResult FinishQuest(const std::string& questId) {
        // Stays at its default value if the given quest is not active on entry, since the loop
        // then never runs.
        ZTConsts::TaskCompletedResult result;
        // The cap of 60 steps keeps a quest that never finishes from hanging the run; the caller's
        // next check on QuestId then reports the problem.
        for (int guard = 0; guard < 60 && QuestId() == questId; ++guard)
            result = ZTContext::ActiveTaskCompleted(nullptr);
        return result;
    }
    // Parses the slot's file from storage into a separate object, so a check on it proves what was
    // written and not just what is in memory. The current slot must already have an entry in
    // ZTContext::Slots.
    std::shared_ptr<SaveSlotStatus> SavedSlot() {
        auto entry = ZTContext::Slots->GetSlotById(slot().SlotId);
        return ObjectHelper<SaveSlotStatus>::JSonDeserialize(
            StorageEngine::ReadFile("kvl2svs", SaveSlotInfo::SlotFileName(entry->SlotId)));
    }
    std::shared_ptr<Enemy> Goblin(int level) {
        return std::make_shared<Enemy>(ZTConsts::CharacterTypes::FantasyGoblin, ZTConsts::CharacterVariants::warrior,
                                       ZTConsts::CharacterGrades::normal, level);
    }
    std::shared_ptr<CountingStore> store;
};

// Guards the primary chain over the first four quests: task steps with their locations and save types, the
// tutorial's kills, the class kit of the answer given, the first ally given and taken, the forced level-up,
// the upload asked for from the fourth quest on, and the restart at the fourth quest's third task.
TEST_F(QuestProgressTest, ScriptedPlayThroughOfTheFirstQuests) {
    NewGame();
    ASSERT_EQ(QuestId(), "UND_P01");
    EXPECT_TRUE(ZTContext::IsTutorial());
    // Taken before the kill so that the check below measures the kill alone.
    const auto xpBefore = slot().Hero->CurrentXP;
    EXPECT_FALSE(ZTContext::EnemyKilled(Goblin(3)));
    EXPECT_TRUE(slot().UnlockedEnemies.empty());
    EXPECT_EQ(slot().Hero->CurrentXP, xpBefore) << "the tutorial grants nothing for kills";

    const int firstSeq = TaskSeq();
    auto step = ZTContext::ActiveTaskCompleted(nullptr);
    EXPECT_FALSE(step.IsPrimaryQuestCompleted);
    EXPECT_TRUE(step.CompletedQuestId.empty());
    EXPECT_EQ(TaskSeq(), firstSeq + 1);
    // The active task has already moved on here, so this compares the slot's location with that of
    // the new task, not the finished one.
    EXPECT_EQ(slot().LocationId, slot().ActiveTask->Info->TaskLocationId);
    EXPECT_EQ(SavedSlot()->SaveType, SaveTypes::TaskCompleted);
    EXPECT_EQ(SavedSlot()->ActiveTask->TaskSeq, firstSeq + 1);

    auto done = FinishQuest("UND_P01");
    EXPECT_TRUE(done.IsPrimaryQuestCompleted);
    EXPECT_EQ(done.CompletedQuestId, "UND_P01");
    EXPECT_EQ(QuestId(), "UND_P02");
    EXPECT_EQ(slot().SaveType, SaveTypes::PrimaryQuestCompleted);
    EXPECT_TRUE(ZTContext::IsQuestCompleted("UND_P01"));
    EXPECT_EQ(store->asked, 0) << "no upload before the fourth quest";

    // The wizard's answer is given in the class dialogue; the kit comes with the task after it.
    QuestDialogueAnswer wizard;
    wizard.AnswerCode = 3;
    // CheckQuestAnswer is later asked for this same stored code, so the two texts must match.
    wizard.AnswerStoredCode = "WIZ";
    while (TaskCode() != "T02_MEET_SIGMANDURAS") ZTContext::ActiveTaskCompleted(nullptr);
    ZTContext::ActiveTaskCompleted(&wizard);
    ASSERT_EQ(TaskCode(), "T03_MEET_SIGMANDURAS");
    EXPECT_TRUE(ZTContext::CheckQuestAnswer("UND_P02", "WIZ"));
    // Kept for the rest of the test, across several quests. That works because nothing here
    // reloads the slot, which would bring in another hero.
    auto hero = slot().Hero;
    EXPECT_EQ(hero->PrimaryWeapon()->EquipmentType, ZTConsts::EquipCardTypes::FantasyStaff1H);
    EXPECT_EQ(hero->Stats->UserInt, 6);
    ASSERT_EQ(hero->Spells.size(), 1u);
    EXPECT_EQ(hero->Spells[0]->SpellType, ZTConsts::SpellCardTypes::HeroElementalFireball);
    EXPECT_EQ(slot().Equipments.size(), 4u);
    EXPECT_EQ(slot().GetItemQuantityByType(ZTConsts::ItemCardTypes::PotionHP01), 2);
    EXPECT_EQ(slot().GetItemQuantityByType(ZTConsts::ItemCardTypes::PotionMP01), 2);
    FinishQuest("UND_P02");

    ASSERT_EQ(QuestId(), "FAN_P03");
    ASSERT_EQ(slot().Allies.size(), 1u);
    EXPECT_EQ(slot().Allies[0]->Type, ZTConsts::CharacterTypes::FantasySigmanduras);
    EXPECT_EQ(slot().Allies[0]->EquippedSlotIndex, 0);
    EXPECT_FALSE(ZTContext::IsTutorial());
    while (TaskCode() != "T05_REPORT_TO_DEATH") ZTContext::ActiveTaskCompleted(nullptr);
    EXPECT_TRUE(slot().Allies.empty());
    // Level, experience and currencies are read just before the call that completes the quest,
    // because the rewards are paid inside that call.
    const int level = hero->CharLevel;
    const auto xp = hero->CurrentXP;
    const int gold = slot().PlayerGold;
    const int kelvars = slot().PlayerKelvars;
    auto p03 = ZTContext::ActiveTaskCompleted(nullptr);
    EXPECT_GT(p03.RewardGold, 0);
    EXPECT_EQ(slot().PlayerGold, gold + p03.RewardGold);
    EXPECT_EQ(slot().PlayerKelvars, kelvars + p03.RewardKelvars);
    EXPECT_TRUE(p03.HasIncreasedHeroLevel) << "the third quest always ends with a level";
    EXPECT_GT(hero->CharLevel, level);
    EXPECT_EQ(hero->CurrentXP - xp, p03.RewardXP) << "the extra experience is part of the reward";

    ASSERT_EQ(QuestId(), "FAN_P04");
    // The counter is cumulative, so 1 also proves that none of the earlier task steps asked.
    EXPECT_EQ(store->asked, 1) << "completing the third quest asks for the upload";
    EXPECT_TRUE(slot().Allies.empty());
    // One task is completed before the restart, so the check on CompletedTasks has something to
    // lose if the restart were to clear the list.
    ZTContext::ActiveTaskCompleted(nullptr);
    ZTContext::RestartPrimaryQuest();
    // Index 2 is the third task, counting from zero.
    EXPECT_EQ(TaskSeq(), slot().ActiveQuest->Info->Tasks[2]->TaskSeq);
    EXPECT_EQ(slot().SaveType, SaveTypes::QuestRestarted);
    EXPECT_EQ(slot().ActiveQuest->CompletedTasks.size(), 1u) << "completed tasks are kept";

    // Kills outside the tutorial unlock the enemy and grant its experience.
    auto goblin = Goblin(4);
    const auto before = hero->CurrentXP;
    ZTContext::EnemyKilled(goblin);
    EXPECT_EQ(slot().UnlockedEnemies.size(), 1u);
    // Checked in two steps: the hero gains what the helper computes, and the helper's figure is
    // the enemy's factor times 100, converted by ToInt.
    EXPECT_EQ(hero->CurrentXP - before, LevelHelper::GetEnemyXPPerKill(hero, *goblin));
    EXPECT_EQ(LevelHelper::GetEnemyXPPerKill(hero, *goblin),
              ZTHelper::ToInt(goblin->BuildStats->GetXpFactor() * 100.0f));
}

// Guards the end of the story: the last primary quest's final task leaves no active quest and no task.
TEST_F(QuestProgressTest, TheLastQuestEndsTheStory) {
    NewGame();
    std::string last;
    // Finds the closing quest from the data, as the primary quest with no successor, so the test
    // needs no fixed id. If several qualified, the last one listed would be used.
    for (auto id : ZTConsts::Quests::All) {
        auto info = QuestsHelper::GetQuestInfo(std::string(id));
        if (info->QuestType == ZTConsts::QuestTypes::Primary && info->NextQuestId.empty()) last = info->Id;
    }
    ASSERT_FALSE(last.empty());
    // Jumps straight to the quest without playing the ones before it.
    ZTContext::BeginPrimaryQuest(last);
    auto result = FinishQuest(last);
    EXPECT_TRUE(result.IsPrimaryQuestCompleted);
    EXPECT_EQ(result.CompletedQuestId, last);
    EXPECT_EQ(slot().ActiveQuest, nullptr);
    EXPECT_EQ(slot().ActiveTask, nullptr);
    EXPECT_EQ(SavedSlot()->SaveType, SaveTypes::PrimaryQuestCompleted);
    EXPECT_EQ(store->asked, 0) << "no next quest, no upload";
    // With no active task the question must still be answerable, and the answer is false.
    EXPECT_FALSE(ZTContext::IsTaskCompleted());
    EXPECT_TRUE(ZTContext::IsLocationEnabled("FAN_CITY01"));
}

// Guards the class kit's fallback: no stored answer gives the ranger's kit.
TEST_F(QuestProgressTest, NoAnswerGivesTheRangerKit) {
    NewGame();
    FinishQuest("UND_P01");
    while (TaskCode() != "T03_MEET_SIGMANDURAS") ZTContext::ActiveTaskCompleted(nullptr);
    EXPECT_EQ(slot().Hero->PrimaryWeapon()->EquipmentType, ZTConsts::EquipCardTypes::FantasyBow);
    EXPECT_EQ(slot().Hero->Spells[0]->SpellType, ZTConsts::SpellCardTypes::HeroRangerMultishot);
    EXPECT_EQ(slot().Hero->Stats->UserDex, 6);
}

// Guards side quests: the primary quest is put aside and resumed at its first incomplete task, the hero is
// placed at the side quest's start, no death penalty meanwhile; an abandoned one gives nothing.
TEST_F(QuestProgressTest, SideQuestInAndOut) {
    NewGame(Difficulty::HARDCORE);
    FinishQuest("UND_P01");
    FinishQuest("UND_P02");
    ZTContext::ActiveTaskCompleted(nullptr);
    // Taken after one completed task, so resuming at the first incomplete task can be told apart
    // from starting the quest again.
    const int resumeSeq = TaskSeq();
    // Held for identity checks: the side quest must hand back this same object, not a rebuilt
    // quest.
    auto primary = slot().ActiveQuest;

    auto fight = QuestsHelper::GetQuestInfo("FAN_F09");
    ZTContext::BeginSideQuest(fight, fight->Tasks.front());
    EXPECT_EQ(QuestId(), "FAN_F09");
    EXPECT_EQ(slot().CurrentPrimaryQuest, primary);
    EXPECT_EQ(TaskSeq(), fight->Tasks.front()->TaskSeq + 1) << "the start task completes at once";
    EXPECT_TRUE(ZTContext::IsPlayingSideQuest());
    EXPECT_TRUE(ZTContext::IsPlayingFightQuest());
    EXPECT_EQ(ZTContext::GetCurrentPrimaryQuest(), primary);
    slot().PlayerGold = 1000;
    // On HARDCORE a death would otherwise cost a tenth, leaving 900 of the 1000 gold, so an
    // unchanged purse shows that the side quest lifts the penalty.
    EXPECT_FALSE(ZTContext::ApplyMalusOnDeath());
    EXPECT_EQ(slot().PlayerGold, 1000);
    // A second side quest cannot be started while one is being played; the call throws.
    EXPECT_THROW(ZTContext::BeginSideQuest(fight, fight->Tasks.front()), std::runtime_error);

    // Lowered on purpose, so that full health after the quest proves that completing it heals the
    // hero.
    slot().Hero->HPCurrent = 1;
    auto result = FinishQuest("FAN_F09");
    EXPECT_TRUE(result.IsSideQuestCompleted);
    EXPECT_FALSE(result.IsPrimaryQuestCompleted);
    EXPECT_EQ(slot().ActiveQuest, primary);
    EXPECT_EQ(TaskSeq(), resumeSeq);
    EXPECT_EQ(slot().CurrentPrimaryQuest, nullptr);
    EXPECT_EQ(slot().ReturnFromSideQuestId, "FAN_F09");
    // The hero stays where the side quest began, even though the primary quest is active again.
    EXPECT_EQ(slot().LocationId, fight->Tasks.front()->TaskLocationId);
    EXPECT_EQ(slot().Hero->HPCurrent, slot().Hero->GetMaxHealthPoints());
    EXPECT_EQ(slot().SaveType, SaveTypes::SideQuestCompleted);
    EXPECT_TRUE(ZTContext::IsQuestCompleted("FAN_F09"));

    auto trial = QuestsHelper::GetQuestInfo("FAN_A10");
    ZTContext::BeginSideQuest(trial, trial->Tasks.front());
    EXPECT_TRUE(ZTContext::IsPlayingAlternateWorldQuest());
    ZTContext::AbandonSideQuest(true);
    EXPECT_EQ(slot().ActiveQuest, primary);
    EXPECT_EQ(slot().SaveType, SaveTypes::SideQuestAbandoned);
    EXPECT_FALSE(ZTContext::IsQuestCompleted("FAN_A10"));
    EXPECT_EQ(slot().ReturnFromSideQuestId, "FAN_A10");
}

// Guards the death penalty by difficulty, in single precision with halves to even, never costing a level.
TEST_F(QuestProgressTest, DeathPenaltyTable) {
    struct Case {
        int difficulty;
        int gold;
        int goldAfter;
        std::int64_t gainedAfter;
        bool applies;
    };
    // HARDCORE takes a tenth of the gold and of the experience gained in the level, NIGHTMARE a
    // fifth: 15 gold loses 3 and leaves 12, and 10000 experience becomes 8000. The penalty still
    // counts as applied when there is no gold to take.
    const Case cases[] = {
        {Difficulty::HARDCORE, 1005, 905, 9000, true},  // 100.5 rounds to 100
        {Difficulty::NIGHTMARE, 15, 12, 8000, true},    {Difficulty::NIGHTMARE, 0, 0, 8000, true},
        {Difficulty::NORMAL, 1005, 1005, 10000, false}, {Difficulty::EASY, 1005, 1005, 10000, false},
    };
    NewGame();
    auto hero = slot().Hero;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        slot().GameDifficulty = c.difficulty;
        slot().PlayerGold = c.gold;
        // Reset for each row, because the previous one has reduced it: 14000 less the level's
        // start of 4000 gives 10000 gained. Only that part is cut, so the total cannot fall below
        // the level's start.
        hero->StartLevelRequiredXP = 4000;
        hero->CurrentXP = 14000;
        EXPECT_EQ(ZTContext::ApplyMalusOnDeath(), c.applies);
        EXPECT_EQ(slot().PlayerGold, c.goldAfter);
        EXPECT_EQ(hero->CurrentXP - hero->StartLevelRequiredXP, c.gainedAfter);
    }
    // NIGHTMARE would normally apply the penalty, so the refusal below can only come from the task
    // type.
    slot().GameDifficulty = Difficulty::NIGHTMARE;
    slot().ActiveTask->Info->TaskType = ZTConsts::QuestTaskTypes::CHASE_VEHICLE;
    EXPECT_FALSE(ZTContext::ApplyMalusOnDeath()) << "no penalty during a chase";
}

// Guards game over: the penalty stays in memory until a choice; the reload discards it, reloads the last
// save and costs the penalty once in the saved game.
TEST_F(QuestProgressTest, GameOverAndReload) {
    NewGame(Difficulty::HARDCORE);
    slot().PlayerGold = 1000;
    // Puts 1000 gold on disk as the state that the reload must start from.
    ZTContext::SaveCurrentSlot(SaveTypes::GameShop, false);
    slot().Hero->HPCurrent = 0;
    slot().Hero->Status = ZTConsts::CharStatuses::Dead;
    ZTContext::ResetOnGameOver();
    EXPECT_EQ(slot().PlayerGold, 900);
    EXPECT_TRUE(slot().Hero->IsPlaying());
    EXPECT_EQ(SavedSlot()->PlayerGold, 1000) << "nothing saved yet";

    // Kept to show that the reload installs a different slot object instead of changing this one.
    auto before = ZTContext::Slot;
    ZTContext::ReloadLastSaveOnGameOver();
    EXPECT_NE(ZTContext::Slot, before);
    // 1000 less a tenth is 900. Had the penalty already taken in memory been carried over, a
    // second one would have left 810.
    EXPECT_EQ(slot().PlayerGold, 900);
    EXPECT_EQ(SavedSlot()->PlayerGold, 900);
    EXPECT_EQ(SavedSlot()->SaveType, SaveTypes::ReloadLastSave);

    // A slot never saved is not reloaded.
    slot().IsNewSlot = true;
    auto current = ZTContext::Slot;
    ZTContext::ReloadLastSaveOnGameOver();
    EXPECT_EQ(ZTContext::Slot, current);
}

// Guards the small bookkeeping: answers, counters, locations, opened objects, checkpoints and teleports.
TEST_F(QuestProgressTest, AnswersCountersLocationsAndTeleports) {
    NewGame();
    EXPECT_TRUE(ZTContext::CheckQuestAnswer("FAN_P03", "SPARE")) << "no stored answer reads as the first path";
    EXPECT_TRUE(Logged("ATTENTION! There was no answer for quest id: FAN_P03"));
    // The second answer to the same quest replaces the first, so a single entry remains and only
    // REAP matches.
    ZTContext::AddQuestAnswer("FAN_P03", "SPARE");
    ZTContext::AddQuestAnswer("FAN_P03", "REAP");
    EXPECT_EQ(slot().QuestsAnswers.size(), 1u);
    EXPECT_FALSE(ZTContext::CheckQuestAnswer("FAN_P03", "SPARE"));
    EXPECT_TRUE(ZTContext::CheckQuestAnswer("FAN_P03", "REAP"));

    // Two increases are needed to complete the task. The one with id 0 counts towards the quantity
    // but is not recorded among the item ids, which end up holding just 42.
    slot().ActiveTask->Info->ValueQuantity = 2;
    ZTContext::IncreaseTaskQuantity(0);
    EXPECT_FALSE(ZTContext::IsTaskCompleted());
    ZTContext::IncreaseTaskQuantity(42);
    EXPECT_TRUE(ZTContext::IsTaskCompleted());
    EXPECT_EQ(slot().ActiveTask->TaskCounterItemIds, std::vector<int>{42});

    EXPECT_TRUE(ZTContext::IsLocationEnabled("FAN_CAVE01"));
    ZTContext::SetLocationCompleted("FAN_CAVE01");
    EXPECT_FALSE(ZTContext::IsLocationEnabled("FAN_CAVE01"));
    // Repeating the same location, id and flag adds nothing, while the same id with the other flag
    // is an entry of its own, hence two entries from three calls.
    ZTContext::SetObjectOpened("FAN_CAVE01", 7, true);
    ZTContext::SetObjectOpened("FAN_CAVE01", 7, true);
    ZTContext::SetObjectOpened("FAN_CAVE01", 7, false);
    EXPECT_EQ(slot().ActiveQuest->ObjectsOpened.size(), 2u);

    ZTContext::SaveGameCheckpoint("FAN_CAVE01", 3);
    EXPECT_EQ(SavedSlot()->SaveCheckpointId, 3);
    EXPECT_EQ(SavedSlot()->SaveType, SaveTypes::GameCheckpoint);

    GameTeleport teleport;
    teleport.LocationId = "FAN_CITY01";
    teleport.IsSlotTeleport = true;
    slot().Teleport = std::make_shared<TeleportStatus>();
    // This flag decides the outcome of UseTeleport: when set, the record is kept and the save type
    // names the custom position; when cleared, the same teleport drops the record and saves as
    // TaskCompleted.
    slot().Teleport->UseCustomPosition = true;
    ZTContext::UseTeleport(teleport);
    EXPECT_EQ(slot().LocationId, "FAN_CITY01");
    EXPECT_EQ(slot().SaveType, SaveTypes::TeleportToCustomPosition);
    EXPECT_TRUE(slot().Teleport) << "the record waits for the location to load";
    slot().Teleport->UseCustomPosition = false;
    ZTContext::UseTeleport(teleport);
    EXPECT_EQ(slot().SaveType, SaveTypes::TaskCompleted);
    EXPECT_FALSE(slot().Teleport);
}

}  // namespace
}  // namespace kvl::testing
