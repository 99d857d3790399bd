/*
 * Follows the auto-play bot frame by frame and decides when a quest run has begun, completed or
 * stalled. Install creates the log that the bot's hook and this object share, and it must come
 * before the first AfterFrame, which reads that log without a check. AfterFrame waits for the
 * first playable location, lets ForwardSlotTo complete the tasks that come before the quest, and
 * then watches the slot. Progress is a change in the number of recorded tasks; too much game time
 * without one ends the run as stalled. Completed and Stalled are final, and the caller reads the
 * result from the state and its text.
 */
#include "app/run/QuestRun.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <vector>

#include "core/automode/AutoLogEngine.h"
#include "core/automode/AutoLogQuestInfo.h"
#include "core/consts/ZTConsts.h"
#include "core/consts/ZTConstsQuests.h"
#include "core/context/ZTContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "devtools/autoplay/AutoLogFile.h"
#include "devtools/autoplay/AutoModalStep.h"
#include "devtools/autoplay/AutoPlayHook.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/locations/ScriptedLocationScenes.h"
#include "game/scene/GameScene.h"
#include "rules/characters/Hero.h"
#include "rules/quests/QuestDialogueAnswer.h"
#include "rules/quests/QuestDialogueLine.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestTaskInfo.h"
#include "rules/quests/QuestTaskStatus.h"
#include "rules/quests/QuestsHelper.h"

namespace kvl {

namespace {

// The play-test log of the run, keeping the bot's last decision so that a stall can say it.
class QuestRunLog : public AutoLogFile {
public:
    std::string lastDecision;
    std::string lastError;
    int deaths = 0;
    // The base class gets the entry first and unchanged; the fields above then keep what the run
    // itself reports. A newer TASK or ERROR entry replaces the older one, while deaths add up over
    // the whole run.
    void Log(const std::string& category, const std::string& message, const std::vector<std::string>& values) override {
        AutoLogFile::Log(category, message, values);
        if (category == "TASK") lastDecision = message;
        if (category == "DEATH") ++deaths;
        // Just the first value is kept with the message; the line logged below carries them all.
        if (category == "ERROR") lastError = message + (values.empty() ? std::string() : " " + values.front());
        // The run's log shows what the bot decided and answered.
        std::string line = "AUTO " + category + ": " + message;
        // Category TASK, message "go" and values "a" and "b" give "AUTO TASK: go | a | b".
        for (const auto& value : values) line += " | " + value;
        Debug::Log(line);
    }
};

// The answer the bot gives where the task's lines ask (none where they do not).
const QuestDialogueAnswer* AnswerOf(const QuestTaskInfo& task) {
    // The first line that has answers decides; lines after it are not looked at, even if they ask
    // as well.
    for (const auto& line : task.Lines) {
        if (!line || line->Answers.empty()) continue;
        std::vector<std::string> offered;
        // A null answer still takes a place, as an empty code, so that the chosen index fits
        // line->Answers too. Leaving it out would shift every answer after it.
        for (const auto& answer : line->Answers) offered.push_back(answer ? answer->AnswerStoredCode : std::string());
        return line->Answers[AutoModalStep::ChooseAnswer(offered)].get();
    }
    return nullptr;
}

// Without a slot nothing counts as completed, so a caller that gets true may use the slot.
bool QuestCompleted(const std::string& questId) {
    if (!ZTContext::Slot) return false;
    for (const auto& done : ZTContext::Slot->CompletedQuests)
        if (done && done->QuestId == questId) return true;
    return false;
}

std::string GameTime() {
    std::ostringstream text;
    text << std::fixed << std::setprecision(3) << AutoLogFile::GameSeconds(Time::time()) << "s";
    return text.str();
}

// The enum's value is the index, so the names must stay in the order of AutoModesStatuses. There
// are 17 names: 16 gives "GoingToSideLocation", and 17 or more gives "?" instead of reading past
// the end.
const char* StatusName(GameScene::AutoModesStatuses status) {
    static constexpr const char* kNames[] = {"None",
                                             "GameOver",
                                             "Wait",
                                             "Idle",
                                             "TaskTrigger",
                                             "TaskActivate",
                                             "TaskPickables",
                                             "TaskDestroyables",
                                             "TaskRescuables",
                                             "TaskLocation",
                                             "TaskClearArea",
                                             "TaskTeleport",
                                             "Attacking",
                                             "Fallback",
                                             "GoingToBreakables",
                                             "GoingToSideQuest",
                                             "GoingToSideLocation"};
    const auto index = static_cast<std::size_t>(status);
    return index < std::size(kNames) ? kNames[index] : "?";
}

// From the title through hero creation and the intro to the first location.
constexpr double kStartBound = 180;

}  // namespace

QuestRun::QuestRun(std::string questId, double taskBoundSeconds, std::ostream& out, std::string playFromQuest)
    : questId_(std::move(questId)),
      taskBound_(taskBoundSeconds),
      playFromQuest_(std::move(playFromQuest)),
      out_(out),
      name_("quest=" + questId_) {}

QuestRun::~QuestRun() = default;

// Completes the active task again and again until the target's starting point is reached. A
// primary quest stops the loop when it becomes the active quest; any other stops it at the first
// active task in its offer's location. An unknown quest, one without tasks or a missing slot gives
// 0 and changes nothing.
int QuestRun::ForwardSlotTo(const std::string& questId) {
    auto target = QuestsHelper::GetQuestInfo(questId);
    if (!target || target->Tasks.empty() || !ZTContext::Slot) return 0;
    const bool primary = target->QuestType == ZTConsts::QuestTypes::Primary;
    const std::string offerLocation = target->Tasks.front() ? target->Tasks.front()->TaskLocationId : std::string();
    // Some offers show only once the story has passed a given quest.
    int shownAfter = 0;
    // The comparison below is strict: with a value of 4, a quest of sequence 4 is still completed
    // and one of sequence 5 can stop the loop. The default of 0 lets any positive sequence pass.
    if (questId == S05FantasyCity01::SideQuestId) shownAfter = S05FantasyCity01::SideQuestShownAfter;
    if (questId == S01ModernOpenWorld::SideQuestId) shownAfter = S01ModernOpenWorld::SideQuestShownAfter;
    int completed = 0;
    // Bounded by the catalogue: the whole chain has a few hundred tasks.
    for (int guard = 0; guard < 2000; ++guard) {
        // Read anew on each turn, because completing a task changes what is active.
        auto quest = ZTContext::ActiveQuest();
        auto task = ZTContext::ActiveTask();
        // Also ends the loop when the chain has nothing active left, or when the target is already
        // completed, as it may be in a continued slot.
        if (!quest || !task || !task->Info || QuestCompleted(questId)) break;
        if (primary && quest->QuestId == questId) break;
        if (!primary && task->Info->TaskLocationId == offerLocation && quest->Info &&
            quest->Info->QuestSequence > shownAfter)
            break;
        const ZTConsts::TaskCompletedResult result = ZTContext::ActiveTaskCompleted(AnswerOf(*task->Info));
        ++completed;
        if (result.IsPrimaryQuestCompleted) {
            // What the bot does after each quest: points, spells and gear by its rules.
            ZTContext::AutoIncreaseHeroesStats(false);
            ZTContext::AutoLearnSpells();
            ZTContext::AutoBuyEquip();
            ZTContext::AutoEquipBest();
            ZTContext::AutoBuyPotions();
        }
    }
    // One save covers the whole stretch; when no task was completed the slot is not written.
    if (completed > 0) ZTContext::SaveCurrentSlot(ZTConsts::SlotSaveTypes::TaskCompleted, false);
    return completed;
}

// The only place that sets log_, always to a QuestRunLog; the static casts in the other methods
// rely on that.
void QuestRun::Install() {
    log_ = std::make_shared<QuestRunLog>();
    AutoPlayHook::InstallWithLogFile(std::static_pointer_cast<AutoLogFile>(log_));
    sinceProgress_ = 0;
}

int QuestRun::deaths() const { return log_ ? static_cast<const QuestRunLog&>(*log_).deaths : 0; }

// Adds the tasks of the completed quests to those done in the active one: completed quests of 3
// and 4 tasks and 2 tasks done in the active quest give 9. Without a slot it is -1, the value
// recorded_ starts with, so the time before a slot exists is no progress.
int QuestRun::RecordedTasks() const {
    if (!ZTContext::Slot) return -1;
    int count = 0;
    for (const auto& quest : ZTContext::Slot->CompletedQuests)
        if (quest) count += static_cast<int>(quest->Tasks.size());
    if (auto quest = ZTContext::ActiveQuest()) count += static_cast<int>(quest->CompletedTasks.size());
    return count;
}

void QuestRun::AfterFrame(std::int64_t frame) {
    if (state_ == State::Completed || state_ == State::Stalled) return;
    // Game time; while the game stands paused (a window nobody closes) its frames count as they pass, so that a
    // pause never holds the run for ever.
    sinceProgress_ += Time::timeScale() > 0 ? Time::deltaTime() : Time::unscaledDeltaTime();
    const int recorded = RecordedTasks();
    // Any change restarts the count of seconds, including the step from -1 when the slot appears.
    if (recorded != recorded_) {
        recorded_ = recorded;
        sinceProgress_ = 0;
    }
    GameScene* scene = GameScene::Instance.get();
    // All of these must hold before the slot is touched: a started scene, the bot's controller on
    // it and a slot. Until then the run stays in Starting, under the start bound.
    if (state_ == State::Starting && scene && scene->started() && scene->amController && ZTContext::Slot) {
        const std::string before = ZTContext::Slot->LocationId;
        auto& log = static_cast<QuestRunLog&>(*log_);
        log.PassOver(true);
        // A chain run passes the first quest here. If that quest is active or already completed,
        // nothing is forwarded and the bot plays on from where the slot stands.
        const int forwarded = ForwardSlotTo(playFromQuest_.empty() ? questId_ : playFromQuest_);
        log.PassOver(false);
        state_ = State::Playing;
        out_ << name_ << " begins frame=" << AutoLogFile::GameFrame(frame) << " game=" << GameTime()
             << " forwarded-tasks=" << forwarded << " location=" << ZTContext::Slot->LocationId << std::endl;
        // The hero goes where the quest begins, as an exit would take it.
        if (forwarded > 0) scene->LeaveForGameScene();
        // Forwarding raised the count, so it is taken again as the baseline; otherwise the next
        // frame would take the forwarded tasks for progress of the bot.
        recorded_ = RecordedTasks();
        sinceProgress_ = 0;
        return;
    }
    // The play-test log keeps a record of the quest once the bot begins it.
    for (const auto& record : {log_->primaryQuestInfo, log_->sideQuestInfo})
        recordBegun_ = recordBegun_ || (record && record->QuestId == questId_);
    // Asked before the bound is checked, so a quest that completes in the very frame in which its
    // time runs out still counts as completed.
    if (state_ == State::Playing && QuestCompleted(questId_)) {
        state_ = State::Completed;
        const auto& hero = ZTContext::Slot->Hero;
        std::ostringstream line;
        line << name_ << " completed frame=" << AutoLogFile::GameFrame(frame) << " game=" << GameTime()
             << " record=" << (recordBegun_ ? "begun" : "none") << " hero-level=" << (hero ? hero->CharLevel : 0)
             << " deaths=" << static_cast<QuestRunLog&>(*log_).deaths;
        // Kept rather than printed, so that the caller can first let the last task's own line out.
        completedLine_ = line.str();
        return;
    }
    // The road from the title to the first location has its own bound: the menus take their time.
    if (state_ == State::Starting) {
        if (sinceProgress_ <= kStartBound) return;
        state_ = State::Stalled;
        failure_ = (name_ == "chain" ? "the chain" : "quest " + questId_) + " stalled: no location reached within " +
                   std::to_string(static_cast<int>(kStartBound)) + " s of game time from the title";
        return;
    }
    // The bound itself is still allowed: with 1800, exactly 1800 s plays on and anything above it
    // stalls.
    if (sinceProgress_ <= taskBound_) return;
    state_ = State::Stalled;
    auto quest = ZTContext::ActiveQuest();
    auto task = ZTContext::ActiveTask();
    std::ostringstream why;
    // Each part that may be missing prints as "-", so the message can be built even with no slot,
    // active quest or scene.
    why << (name_ == "chain" ? "the chain" : "quest " + questId_) << " stalled: no task recorded within " << taskBound_
        << " s of game time at quest " << (quest ? quest->QuestId : std::string("-")) << " task "
        << (task ? std::to_string(task->TaskSeq) + (task->Info ? " " + task->Info->TaskCode : std::string()) : "-")
        << " location " << (ZTContext::Slot ? ZTContext::Slot->LocationId : std::string("-")) << " amStatus "
        << (scene ? StatusName(scene->amStatus) : "-") << " last decision '"
        << static_cast<QuestRunLog&>(*log_).lastDecision << "'";
    if (const std::string& error = static_cast<QuestRunLog&>(*log_).lastError; !error.empty())
        why << " last error '" << error << "'";
    // What holds the scene, for whoever reads the stall.
    why << "; scene " << SceneManager::GetActiveScene().name() << " time scale " << Time::timeScale();
    if (scene) {
        // Indexed by the game status in the enum's order; the index is capped at 2, so any higher
        // value would print as "Transition".
        static constexpr const char* kGameStatuses[] = {"Normal", "GameOver", "Transition"};
        why << " game " << kGameStatuses[std::min<std::size_t>(static_cast<std::size_t>(scene->GameStatus), 2)]
            << " input " << (scene->IsInputEnabled ? "on" : "off") << " bot " << (scene->amController ? "on" : "off");
        // Generic because the panels may differ in type; a panel that is null or closed adds
        // nothing to the message.
        auto open = [&why](const char* name, const auto& window) {
            if (window && window->IsOpen()) why << " open:" << name;
        };
        open("game-over", scene->gameOverPanel);
        open("quest-completed", scene->questCompletedPanel);
        open("location-box", scene->locationConfirmDlg);
        open("pause", scene->pauseDlg);
        if (scene->currentDialogue) why << " dialogue";
        if (scene->dialogueTaskController) why << " dialogue-task";
    }
    failure_ = why.str();
}

}  // namespace kvl
