/*
 * Drives quest progress in the current slot: starting quests, completing tasks, stepping into side
 * quests and back, and handling death, kills and teleports. ActiveQuest and ActiveTask say what is
 * being played, and CurrentPrimaryQuest holds the primary quest only while another quest is
 * active. Most progress flows through ActiveTaskCompleted, which files the task, pays rewards and
 * moves on to the next task or quest. The quest helpers change the slot in memory, and the outer
 * operation saves once after its changes are complete.
 */
#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "core/automode/AutoLogEngine.h"
#include "core/consts/ZTConstsQuests.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/slot/SaveSlotInfo.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/runtime/Clock.h"
#include "rules/locations/LevelHelper.h"
#include "rules/locations/TeleportDestination.h"
#include "rules/quests/QuestDialogueAnswer.h"
#include "rules/quests/QuestsHelper.h"
#include "services/online/AnalyticsHelper.h"

namespace kvl {

namespace {

using Quests = ZTConsts::Quests;
using SaveTypes = ZTConsts::SlotSaveTypes;

kvl::Hero& RequireHero(SaveSlotStatus& slot) {
    if (!slot.Hero) throw std::logic_error("the current save slot has no hero");
    return *slot.Hero;
}

// Guarantees a definition whose first task exists, so callers may use Tasks.front() directly.
// Later entries can still be null, which is why FindTask skips them.
const QuestInfo& RequireInfo(const std::shared_ptr<QuestStatus>& quest) {
    if (!quest) throw std::logic_error("there is no active quest");
    if (!quest->Info || quest->Info->Tasks.empty() || !quest->Info->Tasks.front())
        throw std::runtime_error("quest " + quest->QuestId + " has no definition with tasks");
    return *quest->Info;
}

std::shared_ptr<QuestTaskInfo> FindTask(const QuestInfo& quest, int taskSeq) {
    for (const auto& task : quest.Tasks)
        if (task && task->TaskSeq == taskSeq) return task;
    return nullptr;
}

// For steps that cannot go on without the task. SideQuestCompleted uses FindTask instead, because
// it can return to a quest without finding one.
std::shared_ptr<QuestTaskInfo> RequireTask(const QuestInfo& quest, int taskSeq) {
    auto task = FindTask(quest, taskSeq);
    if (!task) throw std::runtime_error("quest " + quest.Id + " has no task " + std::to_string(taskSeq));
    return task;
}

// A quest whose definition is not loaded counts as not primary.
bool IsPrimary(const std::shared_ptr<QuestStatus>& quest) {
    return quest && quest->Info && quest->Info->QuestType == ZTConsts::QuestTypes::Primary;
}

bool IsOfType(const std::shared_ptr<QuestStatus>& quest, ZTConsts::QuestTypes type) {
    return quest && quest->Info && quest->Info->QuestType == type;
}

void StoreQuestStarted(const std::string& questId, bool isSideQuest) {
    AnalyticsHelper::LogQuestStarted(questId, isSideQuest);
    if (ZTContext::Stats) ZTContext::Stats->StoreQuestStarted();
}

// Single precision, halves to even (nearbyint in the default rounding mode).
std::int64_t PenaltyOf(float rate, std::int64_t amount) {
    // With a rate of 0.25, an amount of 10 gives 2.5 and rounds to 2, while 14 gives 3.5 and
    // rounds to 4.
    return static_cast<std::int64_t>(std::nearbyint(rate * static_cast<float>(amount)));
}

}  // namespace

// ---- the primary chain ----

void ZTContext::BeginPrimaryQuest(const std::string& questId) {
    // Looks up the quest and its first task before writing to the slot, so an unknown or empty
    // definition throws with the slot unchanged. It does not save; ActiveTaskCompleted does that
    // after calling it.
    SaveSlotStatus& slot = RequireSlot();
    auto quest = std::make_shared<QuestStatus>();
    quest->QuestId = questId;
    quest->Info = QuestsHelper::GetQuestInfo(questId);
    const QuestInfo& info = RequireInfo(quest);
    const int firstSeq = info.Tasks.front()->TaskSeq;
    auto firstTask = RequireTask(info, firstSeq);

    slot.ActiveQuest = quest;
    slot.ActiveTask = std::make_shared<QuestTaskStatus>(firstSeq, firstTask);
    slot.LocationId = firstTask->TaskLocationId;
    if (questId == Quests::FAN_P03) {
        // The party is emptied first, so this quest starts with exactly one ally, at slot index 0.
        slot.Allies.clear();
        AddNewAlly(std::make_shared<Ally>(ZTConsts::CharacterTypes::FantasySigmanduras,
                                          ZTConsts::CharacterVariants::warrior, ZTConsts::CharacterGrades::normal, 2),
                   0);
    } else if (questId == Quests::FAN_P04) {
        slot.Allies.clear();
    }
    // Runs after the party has been set up, so that an ally added above is covered too.
    ResetHeroStatus();
    ResetAllyStatus();
    slot.CurrentPrimaryQuest = nullptr;
    // UND_P01 is left out of the started count, just as ActiveTaskCompleted leaves it out of the
    // completed count.
    if (questId != Quests::UND_P01) StoreQuestStarted(questId, false);
}

// Files the active task and then either advances to the next one or, on a final task, pays the
// reward and closes the quest. The returned result describes the rewards and which kind of quest
// ended; for an ordinary step it keeps its defaults.
ZTConsts::TaskCompletedResult ZTContext::ActiveTaskCompleted(const QuestDialogueAnswer* answer) {
    SaveSlotStatus& slot = RequireSlot();
    // Local copies keep the finished quest and task alive: the slot's pointers are replaced
    // further down, while info still refers into this quest's definition.
    auto quest = slot.ActiveQuest;
    auto task = slot.ActiveTask;
    const QuestInfo& info = RequireInfo(quest);
    if (!task) throw std::logic_error("quest " + quest->QuestId + " has no active task");
    // A task without a definition counts as not final, so a successor must exist. Successors are
    // found by TaskSeq + 1, which means the numbers within a quest must run without gaps.
    const bool isFinal = task->Info && task->Info->IsFinal;
    // The next task is looked up before anything changes, so a broken definition leaves the slot as it was.
    std::shared_ptr<QuestTaskInfo> nextTask = isFinal ? nullptr : RequireTask(info, task->TaskSeq + 1);

    ZTConsts::TaskCompletedResult result;
    quest->CompletedTasks.push_back(std::make_shared<CompletedQuestTaskStatus>(*task, answer));
    // Stored before the next task is entered, because InitHeroClass, called below, reads the
    // answer back.
    if (answer && !answer->AnswerStoredCode.empty()) AddQuestAnswer(quest->QuestId, answer->AnswerStoredCode);

    // The play-test log of a bot's run sees each task as it is filed, and each quest once its reward is paid.
    if (X) X->TaskCompleted(quest, task);

    SaveTypes saveType = SaveTypes::TaskCompleted;
    bool saveOnCloud = false;
    if (isFinal) {
        kvl::Hero& hero = RequireHero(slot);
        result.CompletedQuestId = quest->QuestId;
        const QuestsHelper::Reward reward = QuestsHelper::GetQuestReward(info);
        // The reward array holds experience, gold and kelvars, in that order.
        result.RewardXP = reward[0];
        result.RewardGold = static_cast<int>(reward[1]);
        result.RewardKelvars = static_cast<int>(reward[2]);
        result.HasIncreasedHeroLevel = hero.IncreaseCurrentXP(result.RewardXP);
        slot.AddPlayerGold(result.RewardGold);
        slot.AddPlayerKelvars(result.RewardKelvars);
        // The quest that gives the first ally always ends with a level.
        if (quest->QuestId == Quests::FAN_P03 && !result.HasIncreasedHeroLevel) {
            // If the next level needs 1000 and the hero stands at 940, another 60 are granted and
            // added to RewardXP, so the result reports everything that was received.
            const std::int64_t missing = hero.NextLevelRequiredXP - hero.CurrentXP;
            if (missing > 0) {
                result.HasIncreasedHeroLevel = hero.IncreaseCurrentXP(missing);
                result.RewardXP += missing;
            }
        }
        slot.Merchants.clear();
        // The play time is brought up to date before the completed record is made from the quest,
        // so the record carries the final value.
        quest->UpdatePlayTime();
        slot.CompletedQuests.push_back(std::make_shared<CompletedQuestStatus>(*quest));
        AnalyticsHelper::LogQuestCompleted(quest->QuestId);
        if (quest->QuestId != Quests::UND_P01 && Stats) Stats->StoreQuestCompleted();

        if (info.QuestType != ZTConsts::QuestTypes::Primary) {
            result.IsSideQuestCompleted = true;
            // From here on slot.ActiveQuest is the primary quest again; the local quest still
            // means the one just finished.
            SideQuestCompleted(false);
            if (X) {
                X->SideQuestCompleted(quest);
                if (slot.ActiveQuest) X->ContinuePrimaryQuest(slot.ActiveQuest);
            }
            saveType = SaveTypes::SideQuestCompleted;
        } else {
            result.IsPrimaryQuestCompleted = true;
            if (X) X->PrimaryQuestCompleted(quest);
            // An empty NextQuestId ends the chain and leaves the slot without an active quest or
            // task.
            if (info.NextQuestId.empty()) {
                slot.ActiveQuest = nullptr;
                slot.ActiveTask = nullptr;
            } else {
                BeginPrimaryQuest(info.NextQuestId);
            }
            saveType = SaveTypes::PrimaryQuestCompleted;
            // BeginPrimaryQuest has already run, so this reads the sequence of the new quest and
            // not the finished one: 3 stays local, 4 goes to the cloud. At the end of the chain it
            // is false.
            saveOnCloud = slot.ActiveQuest && slot.ActiveQuest->Info && slot.ActiveQuest->Info->QuestSequence > 3;
        }
    } else {
        slot.ActiveTask = std::make_shared<QuestTaskStatus>(nextTask->TaskSeq, nextTask);
        slot.LocationId = nextTask->TaskLocationId;
        if (quest->QuestId == Quests::FAN_P03 && nextTask->TaskCode == Quests::FAN_P03_Tasks::T05_REPORT_TO_DEATH)
            slot.Allies.clear();
        else if (quest->QuestId == Quests::UND_P02 && nextTask->TaskCode == Quests::UND_P02_Tasks::T03_MEET_SIGMANDURAS)
            InitHeroClass();
    }
    // The only save of the whole step, placed after the new quest, task and location are set.
    SaveCurrentSlot(saveType, saveOnCloud, 0);
    return result;
}

// ---- side, fight and alternate-world quests ----

void ZTContext::BeginSideQuest(const std::shared_ptr<QuestInfo>& quest, const std::shared_ptr<QuestTaskInfo>& task) {
    SaveSlotStatus& slot = RequireSlot();
    if (!quest || !task) throw std::invalid_argument("a side quest needs its definition and start task");
    // Only one quest can be parked, so a side quest may start from a primary one only; another
    // start would overwrite the parked quest.
    if (!slot.ActiveQuest || !IsPrimary(slot.ActiveQuest))
        throw std::runtime_error("WARNING! Starting side quest from a NON PRIMARY quest!!!");
    // Updated before parking; SideQuestCompleted sets a new LoadTime when the quest becomes active
    // again.
    slot.ActiveQuest->UpdatePlayTime();
    slot.CurrentPrimaryQuest = slot.ActiveQuest;
    auto status = std::make_shared<QuestStatus>();
    status->QuestId = quest->Id;
    status->Info = QuestsHelper::GetQuestInfo(quest->Id);
    slot.ActiveQuest = status;
    slot.ActiveTask = std::make_shared<QuestTaskStatus>(task->TaskSeq, task);
    slot.LocationId = task->TaskLocationId;
    ActiveTaskCompleted(nullptr);
    if (!IsTutorial()) StoreQuestStarted(quest->Id, true);
}

// Restores the parked primary quest at its first incomplete task. It serves finished and abandoned
// side quests alike and leaves saving to the caller.
void ZTContext::SideQuestCompleted(bool isAbandoned) {
    SaveSlotStatus& slot = RequireSlot();
    auto primary = slot.CurrentPrimaryQuest;
    if (!primary) throw std::logic_error("there is no primary quest to return to");
    auto left = slot.ActiveQuest;
    slot.ReturnFromSideQuestId = left ? left->QuestId : std::string();
    // The hero returns to where the side quest's first task took place. If that is unknown, the
    // location of the primary quest's task is used.
    std::string returnLocation;
    if (left && left->Info && !left->Info->Tasks.empty() && left->Info->Tasks.front())
        returnLocation = left->Info->Tasks.front()->TaskLocationId;

    if (!primary->Info) primary->Info = QuestsHelper::GetQuestInfo(primary->QuestId);
    primary->LoadTime = Clock::Now();
    slot.ActiveQuest = primary;
    const int seq = primary->GetFirstIncompleteTaskId();
    auto task = FindTask(RequireInfo(primary), seq);
    slot.ActiveTask = std::make_shared<QuestTaskStatus>(seq, task);
    if (returnLocation.empty() && task) returnLocation = task->TaskLocationId;
    slot.LocationId = returnLocation;
    slot.CurrentPrimaryQuest = nullptr;
    // After an abandoned quest the hero is left alone here, because AbandonSideQuest lets its
    // caller decide about restoring.
    if (!isAbandoned) ResetHeroStatus();
}

void ZTContext::AbandonSideQuest(bool restoreHero) {
    SideQuestCompleted(true);
    if (restoreHero) {
        ResetHeroStatus();
        ResetAllyStatus();
    }
    SaveCurrentSlot(SaveTypes::SideQuestAbandoned, false, 0);
}

// Restarts the active quest, whatever its type, and picks the entry task by position: the third
// for FAN_P04, the second if the first is only a start task, otherwise the first. A quest
// consisting of a lone start task restarts there.
void ZTContext::RestartPrimaryQuest() {
    SaveSlotStatus& slot = RequireSlot();
    const QuestInfo& info = RequireInfo(slot.ActiveQuest);
    std::size_t index = 0;
    if (slot.ActiveQuest->QuestId == Quests::FAN_P04)
        index = 2;
    else if (info.Tasks.front()->IsStartTask && info.Tasks.size() > 1)
        index = 1;
    if (index >= info.Tasks.size() || !info.Tasks[index])
        throw std::runtime_error("quest " + info.Id + " has no task at position " + std::to_string(index));
    auto task = RequireTask(info, info.Tasks[index]->TaskSeq);
    slot.ActiveTask = std::make_shared<QuestTaskStatus>(task->TaskSeq, task);
    slot.LocationId = task->TaskLocationId;
    // While a side quest is restarted, the parked primary quest must remain, or there would be
    // nothing to return to.
    if (info.QuestType == ZTConsts::QuestTypes::Primary) slot.CurrentPrimaryQuest = nullptr;
    ResetAllyStatus();
    ResetHeroStatus();
    SaveCurrentSlot(SaveTypes::QuestRestarted, false, 0);
}

// ---- death and game over ----

bool ZTContext::ApplyMalusOnDeath() {
    if (!Slot || !Slot->Hero) return false;
    if (IsPlayingSideQuest()) return false;
    if (Slot->ActiveTask && Slot->ActiveTask->Info) {
        const auto type = Slot->ActiveTask->Info->TaskType;
        if (type == ZTConsts::QuestTaskTypes::FOLLOW_VEHICLE || type == ZTConsts::QuestTaskTypes::ESCAPE_VEHICLE ||
            type == ZTConsts::QuestTaskTypes::CHASE_VEHICLE)
            return false;
    }
    float rate;
    if (Slot->GameDifficulty == ZTConsts::GameDifficulties::HARDCORE)
        rate = ZTConsts::GameDifficulties::HARDCORE_GOLD_XP_LOST;
    else if (Slot->GameDifficulty == ZTConsts::GameDifficulties::NIGHTMARE)
        rate = ZTConsts::GameDifficulties::NIGHTMARE_GOLD_XP_LOST;
    else
        return false;
    Slot->AddPlayerGold(-static_cast<int>(PenaltyOf(rate, Slot->PlayerGold)));
    // Only experience gained inside the current level is at stake: the hero never loses a level.
    kvl::Hero& hero = *Slot->Hero;
    // With a level starting at 1000 and the hero at 1400, 400 is at stake; a rate of 0.25 would
    // take 100 and leave 1300. The lower bound of 0 stops a hero below the level start from being
    // charged.
    const std::int64_t gained = std::max<std::int64_t>(0, hero.CurrentXP - hero.StartLevelRequiredXP);
    hero.CurrentXP -= std::min(gained, PenaltyOf(rate, gained));
    return true;
}

// Penalises and restores the slot in memory only; unlike ReloadLastSaveOnGameOver, it does not
// save.
void ZTContext::ResetOnGameOver() {
    ApplyMalusOnDeath();
    ResetAllyStatus();
    ResetHeroStatus();
}

void ZTContext::ReloadLastSaveOnGameOver() {
    // A new slot is left as it is, without a reload or a penalty.
    if (!Slot || Slot->IsNewSlot) return;
    auto entry = Slots ? Slots->GetSlotById(Slot->SlotId) : nullptr;
    if (!entry) throw std::runtime_error("the slot index has no entry for slot " + Slot->SlotId);
    LoadSavedSlot(entry);
    ResetAllyStatus();
    ResetHeroStatus();
    // The penalty must follow the load, since the loaded state would replace one applied earlier.
    // The save below then makes it part of the stored slot.
    ApplyMalusOnDeath();
    SaveCurrentSlot(SaveTypes::ReloadLastSave, false, 0);
}

// ---- kills, answers, counters ----

bool ZTContext::EnemyKilled(const std::shared_ptr<Enemy>& enemy) {
    if (!enemy || !Slot || IsTutorial()) return false;
    // Without build stats the enemy is unlocked; only an explicit NotAllowedAsAlly prevents it.
    if (!enemy->BuildStats || !enemy->BuildStats->NotAllowedAsAlly) Slot->UnlockEnemy(enemy);
    for (const auto& card : {enemy->GetCurrentEquipment(ZTConsts::EquipCategories::Weapon), enemy->Shield()})
        if (card && card->IsUnlockedOnEnemyKilled) Slot->UnlockEnemyEquipment(enemy, card);
    if (!Slot->Hero) return false;
    return Slot->Hero->IncreaseCurrentXP(LevelHelper::GetEnemyXPPerKill(Slot->Hero, *enemy));
}

// Keeps one answer per quest: a later answer replaces the earlier one.
void ZTContext::AddQuestAnswer(const std::string& questId, const std::string& answerCode) {
    SaveSlotStatus& slot = RequireSlot();
    for (const auto& answer : slot.QuestsAnswers) {
        if (answer && answer->QuestId == questId) {
            answer->AnswerStoredCode = answerCode;
            return;
        }
    }
    auto answer = std::make_shared<QuestPlayerAnswer>();
    answer->QuestId = questId;
    answer->AnswerStoredCode = answerCode;
    slot.QuestsAnswers.push_back(answer);
}

void ZTContext::IncreaseTaskQuantity(int itemId) {
    if (!Slot || !Slot->ActiveTask) return;
    Slot->ActiveTask->CurrentQuantity += 1;
    // An id of 0 means there is no item to record; the quantity goes up all the same.
    if (itemId != 0) Slot->ActiveTask->TaskCounterItemIds.push_back(itemId);
}

bool ZTContext::IsTaskCompleted() {
    auto task = ActiveTask();
    // Uses at least, not exactly, so going past the required quantity still counts as completed.
    return task && task->Info && task->CurrentQuantity >= task->Info->ValueQuantity;
}

// ---- queries ----

bool ZTContext::IsQuestCompleted(const std::string& questId) {
    if (!Slot) return false;
    return std::any_of(Slot->CompletedQuests.begin(), Slot->CompletedQuests.end(),
                       [&](const auto& quest) { return quest && quest->QuestId == questId; });
}

bool ZTContext::IsActiveQuest(const std::string& questId) {
    auto quest = ActiveQuest();
    return quest && quest->QuestId == questId;
}

// Needs a parked primary quest as well as an active quest of another type, so a non-primary quest
// started on its own does not count.
bool ZTContext::IsPlayingSideQuest() {
    auto quest = ActiveQuest();
    return quest && quest->Info && !IsPrimary(quest) && CurrentPrimaryQuest();
}

bool ZTContext::IsPlayingFightQuest() { return IsOfType(ActiveQuest(), ZTConsts::QuestTypes::Fight); }

bool ZTContext::IsPlayingAlternateWorldQuest() { return IsOfType(ActiveQuest(), ZTConsts::QuestTypes::AlternateWorld); }

// Gives the parked quest during a side quest and the active one otherwise, so records kept on it
// survive the detour.
std::shared_ptr<QuestStatus> ZTContext::GetCurrentPrimaryQuest() {
    if (!Slot) return nullptr;
    return Slot->CurrentPrimaryQuest ? Slot->CurrentPrimaryQuest : Slot->ActiveQuest;
}

// ---- locations, objects, checkpoints, teleports ----

bool ZTContext::IsLocationEnabled(const std::string& locationId) {
    // Completed locations are kept on the primary quest, so a side quest sees the same closed
    // locations. With no quest at all, every location is open.
    auto quest = GetCurrentPrimaryQuest();
    if (!quest) return true;
    const auto& done = quest->CompletedLocations;
    return std::find(done.begin(), done.end(), locationId) == done.end();
}

void ZTContext::SetLocationCompleted(const std::string& locationId) {
    if (auto quest = GetCurrentPrimaryQuest()) quest->CompletedLocations.push_back(locationId);
}

void ZTContext::SetObjectOpened(const std::string& locationId, int objectId, bool isOpenable) {
    // Recording an opened object is not vital to play, so a standard exception is logged and the
    // call simply ends.
    try {
        auto quest = ActiveQuest();
        if (!quest) return;
        QuestOpenable opened(locationId, objectId, isOpenable);
        auto& list = quest->ObjectsOpened;
        // An equal entry is added only once, so opening the same object again does not lengthen
        // the list.
        if (std::find(list.begin(), list.end(), opened) == list.end()) list.push_back(opened);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void ZTContext::SaveGameCheckpoint(const std::string& locationId, int checkpointId) {
    SaveSlotStatus& slot = RequireSlot();
    // Location and checkpoint are written before the save, so both are part of what is stored.
    slot.LocationId = locationId;
    slot.SaveCheckpointId = checkpointId;
    SaveCurrentSlot(SaveTypes::GameCheckpoint, false, 0);
}

// A slot teleport's custom position stays in the slot until the location loads and places the hero there.
void ZTContext::UseTeleport(const TeleportDestination& teleport) {
    SaveSlotStatus& slot = RequireSlot();
    slot.LocationId = teleport.LocationId;
    SaveTypes saveType = SaveTypes::TaskCompleted;
    // A slot teleport without a custom position is used up here, before the save, so it is not
    // stored again. Any other teleport leaves slot.Teleport untouched.
    if (teleport.IsSlotTeleport && slot.Teleport) {
        if (slot.Teleport->UseCustomPosition)
            saveType = SaveTypes::TeleportToCustomPosition;
        else
            slot.Teleport = nullptr;
    }
    SaveCurrentSlot(saveType, false, 0);
}

// ---- restoring the party ----

void ZTContext::ResetHeroStatus() {
    if (auto hero = Hero()) hero->InitForNewGame();
}

void ZTContext::ResetAllyStatus(bool) {
    if (!Slot) return;
    for (const auto& ally : Slot->Allies)
        if (ally) ally->InitForNewGame();
}

// Marks every ally as not active in the game but keeps them all in the party.
void ZTContext::ResetAlliesForNewScene() {
    if (!Slot) return;
    for (const auto& ally : Slot->Allies)
        if (ally) ally->SetActiveInGame(false);
}

}  // namespace kvl
