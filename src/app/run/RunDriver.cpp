#include "app/run/RunDriver.h"

#include <array>
#include <chrono>
#include <iomanip>
#include <sstream>

#include "core/consts/ZTConstsQuests.h"
#include "core/context/SlotSaveFailures.h"
#include "core/context/ZTContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "devtools/autoplay/AutoLogFile.h"
#include "devtools/autoplay/AutoModalStep.h"
#include "devtools/playbook/Playbook.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/events/UITest.h"
#include "hud/windows/GameOverPanel.h"
#include "rules/locations/GameLocationInfo.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestTaskStatus.h"
#include "rules/quests/QuestsHelper.h"
#include "scenes/fading/SceneFaderHelper.h"
#include "scenes/loading/LoadingGameScene.h"
#include "scenes/shells/HeroCreationScene.h"
#include "scenes/shells/IntroScene.h"
#include "scenes/title/MainMenuScene.h"

namespace kvl {

namespace {

template <typename T>
T* FindScreen() {
    auto all = GameObject::FindObjectsOfType<T>();
    return all.empty() ? nullptr : all.front();
}

std::string GameTime() {
    std::ostringstream text;
    text << std::fixed << std::setprecision(3) << AutoLogFile::GameSeconds(Time::time()) << "s";
    return text.str();
}

// The difficulty buttons, in the order of the difficulties' values.
constexpr std::array<const char*, 4> kDifficultyButtons = {"btnDiffNormal", "btnDiffHard", "btnDiffNightmare",
                                                           "btnDiffEasy"};

}  // namespace

RunDriver::RunDriver(Options options, std::ostream& out) : options_(std::move(options)), out_(out) {}

const char* RunDriver::StepName(Step step) {
    switch (step) {
        case Step::Title:
            return "title";
        case Step::Creation:
            return "creation";
        case Step::Intro:
            return "intro";
        case Step::Loading:
            return "loading";
        case Step::Location:
            return "location";
        case Step::Task:
            return "task";
        case Step::GameOver:
            return "game-over";
    }
    return "?";
}

// Generous for the pace of each screen: the title's cover and start-up take under a second, hero creation a
// fade and a confirmation, the intro its three pictures (26 s), the loading screen a short asynchronous load, the
// first location its start cutscene and a walk to the first destination. Once a task is recorded the run only
// plays on: no bound is left to pass.
std::int64_t RunDriver::StepBound(Step step) {
    switch (step) {
        case Step::Title:
            return 10 * 30;
        case Step::Creation:
            return 10 * 30;
        case Step::Intro:
            return 45 * 30;
        case Step::Loading:
            return 20 * 30;
        case Step::Location:
            return 180 * 30;
        case Step::Task:
        case Step::GameOver:
            return 0;
    }
    return 0;
}

void RunDriver::Enter(Step next, std::int64_t frame) {
    step_ = next;
    stepStart_ = frame;
    announced_ = false;
    acted_ = false;
}

void RunDriver::SceneEntered(const std::string& scene, std::int64_t frame, const std::string& detail) {
    if (announced_) return;
    announced_ = true;
    out_ << "scene=" << scene << " step=" << StepName(step_) << " frame=" << AutoLogFile::GameFrame(frame)
         << " game=" << GameTime() << detail << std::endl;
    ++linesSaid_;
}

bool RunDriver::AfterFrame(std::int64_t frame) {
    if (ended_) return true;
    if (options_.botPlays) {
        WatchBot(frame);
        return true;
    }
    if (WatchGameOver(frame)) return true;
    // A player acts once a screen is clear: a change asked for while the fade still runs would be dropped.
    if (SceneFaderHelper::IsFading()) return WithinBound(frame);
    bool done = false;
    switch (step_) {
        case Step::Title:
            done = PlayTitle(frame);
            break;
        case Step::Creation:
            done = PlayCreation(frame);
            break;
        case Step::Intro:
            done = PlayIntro(frame);
            break;
        case Step::Loading:
            done = PlayLoading(frame);
            break;
        case Step::Location:
        case Step::Task:
            PlayLocation(frame);
            break;
        case Step::GameOver:
            break;
    }
    if (done) return true;
    return WithinBound(frame);
}

// Once a task is recorded the run only plays on, and in a location without a playbook nobody walks the hero: neither
// has a bound to pass.
bool RunDriver::WithinBound(std::int64_t frame) const {
    if (step_ == Step::Task || step_ == Step::GameOver || (step_ == Step::Location && !playbook_)) return true;
    return frame - stepStart_ <= StepBound(step_);
}

// The title: once its cover has faded, new adventure (in whichever layout the slots give).
bool RunDriver::PlayTitle(std::int64_t frame) {
    MainMenuScene* title = FindScreen<MainMenuScene>();
    if (!title || title->StartupSteps.empty()) return false;
    SceneEntered("MainMenuScene", frame);
    if (!title->fadeCompleted) return false;
    const char* button = title->PanelNoSlots && title->PanelNoSlots->activeInHierarchy()
                             ? "PanelNoSlots/btnNewAdventure"
                             : "PanelWithSlots2/btnNewAdventure";
    if (!UITest::Click(button)) return false;
    Enter(Step::Creation, frame);
    return true;
}

// Hero creation: the name, the difficulty, confirm, and yes in the confirmation box.
bool RunDriver::PlayCreation(std::int64_t frame) {
    HeroCreationScene* creation = FindScreen<HeroCreationScene>();
    if (!creation || !creation->hero) return false;
    SceneEntered("HeroCreationScene", frame);
    if (!acted_) {
        if (!options_.heroName.empty() && creation->txtHeroName) creation->txtHeroName->set_text(options_.heroName);
        // The chosen difficulty's button is hidden while selected: a player taps only another one.
        const auto difficulty = static_cast<std::size_t>(options_.difficulty);
        if (creation->selectedDifficulty != static_cast<int>(difficulty)) UITest::Click(kDifficultyButtons[difficulty]);
        UITest::Click("btnConfirmHero");
        acted_ = true;
        return false;
    }
    ConfirmDialog* box = creation->confirmDlg.get();
    if (!box || !box->IsOpen() || !box->btnConfirm || !box->btnConfirm->BtnEnabled) return false;
    UITest::Click(*box->btnConfirm->BtnEnabled);
    Enter(Step::Intro, frame);
    return true;
}

// The intro plays its three pictures; the third stays until skipped. Skipping goes to the new slot's
// location, and a location whose scene this build lacks ends the road here: the game would show its error
// box instead of the loading screen. That is the build's content, not the run's failure.
bool RunDriver::PlayIntro(std::int64_t frame) {
    IntroScene* intro = FindScreen<IntroScene>();
    if (!intro || intro->stepNumber == 0) return false;
    SceneEntered("IntroScene", frame);
    if (intro->stepNumber < 3 || intro->currentImg != intro->imgBg3) return false;
    const auto& slot = ZTContext::Slot;
    auto location = slot ? QuestsHelper::GetLocationById(slot->LocationId) : nullptr;
    if (location && !SceneRegistry::Contains(location->SceneName)) {
        out_ << "location=" << location->Id << " scene=" << location->SceneName
             << ": not in this build; the road ends at the intro" << std::endl;
        ++linesSaid_;
        ended_ = true;
        return true;
    }
    if (!UITest::Click("btnSkip")) return false;
    Enter(Step::Loading, frame);
    return true;
}

// The loading screen loads the new slot's location.
bool RunDriver::PlayLoading(std::int64_t frame) {
    if (!announced_) {
        if (!FindScreen<LoadingGameScene>()) return false;
        SceneEntered("LoadingGameScene", frame);
        // What the slot holds before its location loads was recorded before this run came: it is not said. A
        // location may record a task on its very first frame.
        RecordTasks(frame);
    }
    if (SceneManager::GetActiveScene().name() != ZTContext::TmpGameScene) return false;
    Enter(Step::Location, frame);
    return true;
}

// In a location: one line per scene entered, the tutorial's help tapped away, the playbook of the scene played, and
// one line per task the slot records.
void RunDriver::PlayLocation(std::int64_t frame) {
    const std::string scene = SceneManager::GetActiveScene().name();
    if (scene != playbookScene_) {
        const auto& slot = ZTContext::Slot;
        std::string detail = " location=" + (slot ? slot->LocationId : std::string());
        if (slot && slot->ActiveTask && slot->ActiveTask->Info) detail += " task=" + slot->ActiveTask->Info->TaskCode;
        announced_ = false;
        SceneEntered(scene, frame, detail);
        playbookScene_ = scene;
        std::optional<Playbook> playbook = Playbook::ForScene(scene);
        playbook_ =
            playbook && !playbook->Steps.empty() ? std::make_unique<PlaybookDriver>(std::move(*playbook)) : nullptr;
    }
    AutoModalStep::TapHelpAway();
    if (playbook_) playbook_->AfterFrame();
    if (RecordTasks(frame) && step_ == Step::Location) {
        Enter(Step::Task, frame);
        announced_ = true;
    }
}

// While the bot plays, one line per scene it enters and per task recorded; the bot has its own bound.
void RunDriver::WatchBot(std::int64_t frame) {
    const std::string scene = SceneManager::GetActiveScene().name();
    if (scene != watchedScene_) {
        watchedScene_ = scene;
        Step step = Step::Location;
        if (FindScreen<MainMenuScene>())
            step = Step::Title;
        else if (FindScreen<HeroCreationScene>())
            step = Step::Creation;
        else if (FindScreen<IntroScene>())
            step = Step::Intro;
        else if (FindScreen<LoadingGameScene>())
            step = Step::Loading;
        Enter(step, frame);
        std::string detail;
        const auto& slot = ZTContext::Slot;
        if (step == Step::Location && slot) {
            detail = " location=" + slot->LocationId;
            if (slot->ActiveTask && slot->ActiveTask->Info) detail += " task=" + slot->ActiveTask->Info->TaskCode;
        }
        SceneEntered(scene, frame, detail);
    }
    RecordTasks(frame);
}

std::string RunDriver::TaskLine(const TaskProgress& task) {
    std::ostringstream line;
    line << "task " << task.number << "/" << task.total << " " << task.questId << " " << task.seq << " " << task.code
         << " scene=" << task.scene << " frame=" << task.frame << std::fixed << std::setprecision(3)
         << " game=" << task.gameSeconds << "s" << std::setprecision(1) << " wall=" << task.wallSeconds << "s";
    if (task.unsaved) line << " save=failed";
    return line.str();
}

int RunDriver::ChainTaskCount() {
    int count = 0;
    for (std::string_view id : ZTConsts::Quests::All)
        if (auto quest = QuestsHelper::GetQuestInfo(std::string(id))) count += static_cast<int>(quest->Tasks.size());
    return count;
}

double RunDriver::WallSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - options_.wallStart).count();
}

int RunDriver::tasksCounted() const {
    if (options_.questId.empty()) return static_cast<int>(tasksSaid_.size());
    const auto found = tasksOfQuest_.find(options_.questId);
    return found == tasksOfQuest_.end() ? 0 : found->second;
}

// Says each task the slot has recorded since arrival: those of the quests in play and of the quests completed. A
// line is flushed as it is said, so that a run stopped at any point shows how far it got.
bool RunDriver::RecordTasks(std::int64_t frame) {
    const auto& slot = ZTContext::Slot;
    if (!slot) return false;
    // The slot's lists of tasks only grow, or are replaced with their quest: while every list is the one it was
    // at the last frame, of the same length and last entry, nothing new is recorded and nothing is looked up.
    std::vector<std::uintptr_t> shape{reinterpret_cast<std::uintptr_t>(slot.get())};
    auto shapeOf = [&shape](const void* quest, const auto& tasks) {
        shape.push_back(reinterpret_cast<std::uintptr_t>(quest));
        shape.push_back(tasks.size());
        shape.push_back(tasks.empty() ? 0 : reinterpret_cast<std::uintptr_t>(tasks.back().get()));
    };
    for (const auto& quest : {slot->ActiveQuest, slot->CurrentPrimaryQuest})
        if (quest) shapeOf(quest.get(), quest->CompletedTasks);
    for (const auto& quest : slot->CompletedQuests)
        if (quest) shapeOf(quest.get(), quest->Tasks);
    if (tasksSeeded_ && shape == recordedShape_) return false;
    recordedShape_ = std::move(shape);
    std::vector<std::pair<std::string, int>> recorded;
    auto add = [&recorded](const std::string& questId, const auto& tasks) {
        for (const auto& task : tasks)
            if (task) recorded.emplace_back(questId, task->TaskId);
    };
    for (const auto& quest : {slot->ActiveQuest, slot->CurrentPrimaryQuest})
        if (quest) add(quest->QuestId, quest->CompletedTasks);
    for (const auto& quest : slot->CompletedQuests)
        if (quest) add(quest->QuestId, quest->Tasks);
    bool said = false;
    for (const auto& [questId, seq] : recorded) {
        if (!tasksSaid_.insert(questId + "#" + std::to_string(seq)).second) continue;
        const int ofQuest = ++tasksOfQuest_[questId];
        if (!tasksSeeded_) continue;
        TaskProgress task{0,
                          0,
                          questId,
                          seq,
                          questId + "#" + std::to_string(seq),
                          SceneManager::GetActiveScene().name(),
                          AutoLogFile::GameFrame(frame),
                          AutoLogFile::GameSeconds(Time::time()),
                          WallSeconds(),
                          SlotSaveFailures::lastFailed()};
        const auto quest = QuestsHelper::GetQuestInfo(questId);
        if (quest)
            for (const auto& info : quest->Tasks)
                if (info && info->TaskSeq == seq) task.code = info->TaskCode;
        if (options_.questId.empty()) {
            task.number = static_cast<int>(tasksSaid_.size());
            task.total = ChainTaskCount();
        } else {
            task.number = ofQuest;
            task.total = quest ? static_cast<int>(quest->Tasks.size()) : 0;
        }
        lastTaskLine_ = TaskLine(task);
        out_ << lastTaskLine_ << std::endl;
        ++linesSaid_;
        said = true;
    }
    tasksSeeded_ = true;
    return said;
}

// In a location the hero may die: the game-over panel is said at once, and nobody plays on while it stays up. Once
// it closes (something revived the hero) the run goes on where it was; true while it is up.
bool RunDriver::WatchGameOver(std::int64_t frame) {
    if (step_ != Step::Location && step_ != Step::Task && step_ != Step::GameOver) return false;
    GameOverPanel* panel = FindScreen<GameOverPanel>();
    const bool over = panel && panel->IsOpen();
    if (over && step_ != Step::GameOver) {
        beforeGameOver_ = step_;
        Enter(Step::GameOver, frame);
        announced_ = true;
        out_ << "scene=" << SceneManager::GetActiveScene().name()
             << " game-over frame=" << AutoLogFile::GameFrame(frame) << " game=" << GameTime() << std::endl;
        ++linesSaid_;
    } else if (!over && step_ == Step::GameOver) {
        Enter(beforeGameOver_, frame);
        announced_ = true;
    }
    return over;
}

}  // namespace kvl
