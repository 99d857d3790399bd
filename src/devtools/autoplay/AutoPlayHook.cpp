/*
 * Drives the auto-play bot from a component's frame update. Each frame first brings the quest
 * records up to date, then leaves opened screens, then either starts the bot in a new location or
 * runs its steps there. Menu scenes are started apart from this, at install and on the
 * scene-loaded event. The steps called each frame in a location run through Guarded, so one that
 * throws does not stop the later ones. ZTContext::X has to be set before the component is added,
 * because Awake opens a record in it.
 */
#include "devtools/autoplay/AutoPlayHook.h"

#include <algorithm>
#include <exception>

#include "characters/hero/AutoModeHeroController.h"
#include "core/automode/AutoLogEngine.h"
#include "core/automode/AutoLogQuestInfo.h"
#include "core/consts/ZTConsts.h"
#include "core/consts/ZTConstsQuests.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "devtools/autoplay/AutoLogFile.h"
#include "devtools/playbook/MountSteering.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/quests/QuestTaskController.h"
#include "game/scene/GameScene.h"
#include "minigames/fighting/FightingGameScene.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestTaskStatus.h"
#include "scenes/shells/HeroCreationScene.h"
#include "scenes/shells/IntroScene.h"
#include "scenes/title/MainMenuScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(AutoPlayHook);

namespace {

using S = GameScene::AutoModesStatuses;

// Only a quest whose Info names a type other than Primary is recorded as a side quest; one without
// Info counts as primary. Without a log or a quest nothing happens.
void BeginRecord(const std::shared_ptr<QuestStatus>& quest) {
    if (!ZTContext::X || !quest) return;
    // The same quest again (the primary one resumed after a side quest) keeps its record and what it counted.
    for (const auto& record : {ZTContext::X->primaryQuestInfo, ZTContext::X->sideQuestInfo})
        if (record && record->QuestId == quest->QuestId) return;
    if (quest->Info && quest->Info->QuestType != ZTConsts::QuestTypes::Primary)
        ZTContext::X->BeginNewSideQuest(quest);
    else
        ZTContext::X->BeginNewPrimaryQuest(quest);
}

}  // namespace

AutoPlayHook& AutoPlayHook::Install(std::shared_ptr<AutoLogEngine> log) {
    // A log passed in replaces the current one; a call without one keeps the log already there and
    // makes a new one only if none exists.
    if (!ZTContext::X || log) ZTContext::X = log ? std::move(log) : std::make_shared<AutoLogEngine>();
    for (AutoPlayHook* existing : GameObject::FindObjectsOfType<AutoPlayHook>(true)) return *existing;
    GameObject& object = GameObject::Create("AutoPlayHook");
    DontDestroyOnLoad(object);
    // The help a new player sees once would pause the bot's new game.
    AutoModalStep::MarkHelpSeen();
    auto& hook = object.AddComponent<AutoPlayHook>();
    // The load event tells only of later loads, so menu scenes that are already open are started
    // here.
    hook.StartInMenuScenes();
    return hook;
}

AutoPlayHook& AutoPlayHook::InstallWithLogFile(std::shared_ptr<AutoLogFile> log) {
    if (!log) log = std::make_shared<AutoLogFile>();
    log->LogStart();
    return Install(std::move(log));
}

void AutoPlayHook::Awake() {
    // The record of the quest already playing begins before any step of the bot writes to it.
    auto quest = ZTContext::ActiveQuest();
    // Counting the quest found here as seen keeps the first Update from taking it for a change of
    // quest; having no quest is held as an empty id.
    lastQuestSeen_ = true;
    lastQuestId_ = quest ? quest->QuestId : std::string();
    BeginRecord(quest);
    // The handler holds a Ref and tests it, so a load reported after the hook is gone does
    // nothing.
    loadedToken_ = SceneManager::sceneLoaded.Subscribe([self = Ref<AutoPlayHook>(this)](Scene&, LoadSceneMode) {
        if (self) self->StartInMenuScenes();
    });
}

void AutoPlayHook::OnDestroy() {
    loadedToken_.Unsubscribe();
    if (ZTContext::X) ZTContext::X->CloseGameTableIfNeed();
}

// Runs the step at once and catches what derives from std::exception. The error goes to errors_,
// the play-test log if there is one, and the debug log; with no active quest or task its place
// reads "QUEST: - TASK: -".
template <typename F>
void AutoPlayHook::Guarded(const char* operation, F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        auto quest = ZTContext::ActiveQuest();
        auto task = ZTContext::ActiveTask();
        const std::string where = "QUEST: " + (quest ? quest->QuestId : std::string("-")) +
                                  " TASK: " + (task ? std::to_string(task->TaskSeq) : std::string("-"));
        const std::string line = std::string(operation) + ": " + e.what();
        errors_.push_back(line + " " + where);
        if (ZTContext::X) ZTContext::X->Log("ERROR", line, {where});
        LogHelper::LogDebugError("ERROR " + line + " " + where);
    }
}

// Runs again after every load, so startedMenus_ remembers which scenes already have their routine
// and a scene that stays open is not started twice. The helper below both tests and records a
// scene, so a true result must be followed by the start.
void AutoPlayHook::StartInMenuScenes() {
    std::erase_if(startedMenus_, [](const Ref<BaseUIScene>& menu) { return !menu; });
    auto fresh = [this](BaseUIScene& menu) {
        if (std::any_of(startedMenus_.begin(), startedMenus_.end(),
                        [&](const Ref<BaseUIScene>& m) { return m.get() == &menu; }))
            return false;
        startedMenus_.emplace_back(&menu);
        return true;
    };
    for (MainMenuScene* title : GameObject::FindObjectsOfType<MainMenuScene>())
        if (fresh(*title)) title->StartRoutine(title->StartAutoMode());
    for (HeroCreationScene* creation : GameObject::FindObjectsOfType<HeroCreationScene>())
        if (fresh(*creation)) creation->StartRoutine(creation->StartAutoMode());
    for (IntroScene* intro : GameObject::FindObjectsOfType<IntroScene>())
        if (fresh(*intro)) intro->StartRoutine(intro->StartAutoMode());
    for (FightingGameScene* fight : GameObject::FindObjectsOfType<FightingGameScene>())
        if (fresh(*fight)) fight->StartRoutine(fight->AutoModeWin());
}

// Acts only when the active quest's id changes. If A gives way to B and A is among the slot's
// completed quests, B's record begins and the quest-completed step runs; if A is still open, as
// when B is a side quest, only the record begins.
void AutoPlayHook::TrackQuestRecords() {
    auto quest = ZTContext::ActiveQuest();
    const std::string id = quest ? quest->QuestId : std::string();
    if (lastQuestSeen_ && id == lastQuestId_) return;
    // A quest that gave way to another because it was filed as completed (a side quest begun is no end).
    bool questCompleted = false;
    if (lastQuestSeen_ && !lastQuestId_.empty() && ZTContext::Slot)
        for (const auto& done : ZTContext::Slot->CompletedQuests)
            questCompleted = questCompleted || (done && done->QuestId == lastQuestId_);
    lastQuestSeen_ = true;
    lastQuestId_ = id;
    BeginRecord(quest);
    // After a quest the bot reviews its party and shops.
    if (questCompleted)
        if (GameScene* scene = GameScene::Instance.get(); scene && scene->amController)
            Guarded("AutoModeHandleQuestCompleted", [scene] { scene->AutoModeHandleQuestCompleted(); });
}

void AutoPlayHook::Update() {
    TrackQuestRecords();
    // A shop or hero-management screen opened over the location is left by its exit.
    Guarded("LeaveShells", [&] { modal_.LeaveShells(); });
    GameScene* scene = GameScene::Instance.get();
    if (!scene || !scene->started()) return;
    // The first frame of a started location only launches the bot's routine and clears the
    // decision timer; the steps begin on a later frame.
    if (startedScene_.get() != scene) {
        startedScene_ = scene;
        decisionTime_ = 0;
        scene->StartRoutine(scene->StartAutoMode());
        return;
    }
    // An existing controller is the sign that the bot's start went through. LocationFrame runs the
    // modal step itself, so that step runs at most once a frame on either path.
    if (scene->amController) {
        LocationFrame(*scene);
        return;
    }
    // The bot's start waits on game time: a window that pauses the game on arrival (the quest-completed window
    // after a return) is answered before it, or the start never comes.
    Guarded("AutoModalStep", [&] {
        std::string pressed = modal_.Step(*scene);
        if (!pressed.empty()) lastModal_ = std::move(pressed);
    });
}

void AutoPlayHook::LocationFrame(GameScene& scene) {
    Guarded("AutoCheckHeroDeath", [&] { scene.AutoCheckHeroDeath(); });
    Guarded("AutoModalStep", [&] {
        std::string pressed = modal_.Step(scene);
        if (!pressed.empty()) lastModal_ = std::move(pressed);
    });
    // In the saddle the bot rides as a player does; what it decides on foot waits until the ride is over.
    if (scene.ControlsMode == ZTConsts::GameControlModes::Horse) {
        Guarded("AutoRideHorse", [&] { RideHorse(scene); });
        return;
    }
    Guarded("AutoCheckUpdate", [&] { scene.AutoCheckUpdate(); });
    Guarded("AutoCheckUnstuck", [&] { scene.AutoCheckUnstuck(); });
    // Without input the bot takes no new decisions, and the decision timer stands still too.
    if (!scene.IsInputEnabled) return;
    if (scene.amStatus == S::Fallback)
        Guarded("AutoCheckForFallbackComplete", [&] { scene.AutoCheckForFallbackComplete(); });
    else
        Guarded("AutoCheckForEnemies", [&] { scene.AutoCheckForEnemies(false); });
    // The status is read again because the checks just above may have changed it; pick-ups and
    // quest moves wait until fight or fallback is over.
    if (scene.amStatus == S::Attacking || scene.amStatus == S::Fallback) return;
    Guarded("AutoCheckForPickables", [&] { scene.AutoCheckForPickables(); });
    Guarded("AutoCheckForBrekables", [&] { scene.AutoCheckForBrekables(); });
    // With frames of 0.2 s the third brings the timer to 0.6 and decides. It restarts at 0, not at
    // the 0.1 left over, so two decisions are never closer than the period.
    decisionTime_ += Time::deltaTime();
    if (decisionTime_ < DecisionPeriod) return;
    decisionTime_ = 0;
    bool sideQuest = false;
    // The flag stays false when the check throws or side quests are off, so the main quest still
    // moves on.
    if (modal_.playSideQuests) Guarded("AutoCheckForSideQuests", [&] { sideQuest = scene.AutoCheckForSideQuests(); });
    if (!sideQuest) Guarded("AutoMoveToNextQuestTask", [&] { scene.AutoMoveToNextQuestTask(); });
}

// The destination is the first trigger that completes the active task, or null when there is no
// task or trigger.
void AutoPlayHook::RideHorse(GameScene& scene) {
    QuestTaskController* task = scene.activeTaskController.get();
    GameObject* destination =
        task && !task->CompleteOnAnyTrigger.empty() ? task->CompleteOnAnyTrigger.front().get() : nullptr;
    if (scene.IsInputEnabled && scene.IsGamePlaying())
        MountSteering::RideTo(scene, MountSteering::HorseChaseGoal(scene, destination));
    else
        MountSteering::ReleaseStick();
}

}  // namespace kvl
