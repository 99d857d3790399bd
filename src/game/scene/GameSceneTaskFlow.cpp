// The task completion road of the game scene: from a task's completion signal through its cutscene or
// dialogue to the record in the save slot, the quest-completed window, the level-up and the next task; the
// automatic completions, the timers of special quests, the reload and game over.

#include <exception>
#include <memory>
#include <string>

#include "core/context/ZTContext.h"
#include "core/device/GameSettings.h"
#include "core/device/GameStats.h"
#include "core/helpers/LogHelper.h"
#include "core/texts/ZHelpRes.h"
#include "core/texts/ZRes.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/Tween.h"
#include "game/scene/GameScene.h"
#include "rules/quests/QuestDialogueAnswer.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestTaskStatus.h"
#include "services/online/AnalyticsHelper.h"
#include "world/level/LevelPrefabs.h"
#include "world/objects/PickableObject.h"

namespace kvl {

namespace {

using Types = ZTConsts::QuestTaskTypes;
using Completion = ZTConsts::QuestTaskCompletionTypes;

}  // namespace

// ---- entries of the road ----

void GameScene::CompleteCurrentTask(bool isCompletedOnStart, ZTConsts::QuestTaskCompletionTypes completionType) {
    // Without an active controller there is no cutscene or dialogue to go through, so the slot's
    // task is recorded at once and without an answer.
    if (activeTaskController)
        QuestTask_TaskCompleted(*activeTaskController, completionType, false, isCompletedOnStart);
    else
        TaskCompleted(false, nullptr);
}

// The controller is marked completed only once its task is recorded (in TaskCompleted): a dialogue whose
// answer leaves the task open keeps the controller armed, its trigger reporting and its enemy groups alive.
// While a cutscene or dialogue of a task runs, further reports wait for its end and are dropped.
bool GameScene::StartTaskCutsceneOrRecord(QuestTaskController& controller, bool skipFadeIn) {
    try {
        StartCutscene(controller, skipFadeIn);
        return true;
    } catch (const std::exception& e) {
        // A level without the cutscene still records the task, as if it had played.
        LogHelper::LogDebugError(std::string("Error starting cutscene: ") + e.what());
        // The cutscene state is cleared before the task is recorded. QuestTask_TaskCompleted drops
        // reports while cutsceneTaskController is set, so a leftover value would block later
        // completions, including an automatic one started from inside TaskCompleted. Input is
        // given back here because no cutscene end will follow to do it.
        cutsceneTaskController = nullptr;
        currentCutscene = nullptr;
        currentCutsceneName.clear();
        EnableUserIteraction(true, true, true);
        TaskCompleted(false, nullptr);
        return false;
    }
}

// Chooses how a reported completion reaches the record. A named cutscene goes first, then the
// controller's dialogues, and a task with neither is recorded immediately. With a cutscene or
// dialogue this call returns while the task is still open.
void GameScene::QuestTask_TaskCompleted(QuestTaskController& controller,
                                        ZTConsts::QuestTaskCompletionTypes completionType, bool isQuestActivator,
                                        bool isCompletedOnStart) {
    if (dialogueTaskController || cutsceneTaskController) {
        LogHelper::LogDebug("Task completion ignored while a dialogue or cutscene runs: " + controller.QuestId + " - " +
                            std::to_string(controller.TaskSeq));
        return;
    }
    // The offering controller is remembered before the road splits, since TaskCompleted reads the
    // side quest and its first task from it, possibly long after this call when a dialogue comes
    // between.
    if (isQuestActivator) activatorTaskController = &controller;
    const auto& task = controller.TaskInfo;
    if (task && !task->DialogueCutsceneName.empty()) {
        // A task completed on start skips the cutscene's fade in.
        StartTaskCutsceneOrRecord(controller, isCompletedOnStart);
        return;
    }
    if (!controller.HasDialogues()) {
        TaskCompleted(isQuestActivator, nullptr);
        return;
    }
    // The dialogue's outcome comes back through the callback, which does nothing when its scene
    // reference is empty. Only the dialogue's end decides whether the task is recorded.
    StartCharsDialogue(
        controller,
        [scene = Ref<GameScene>(this)](std::shared_ptr<QuestInfo> quest, std::shared_ptr<QuestTaskInfo> info,
                                       Answer answer, bool activator, bool accepted) {
            if (scene)
                scene->TaskCompletedDialogue_DialogueCompleted(std::move(quest), std::move(info), std::move(answer),
                                                               activator, accepted);
        },
        isQuestActivator, completionType != Completion::ObjectActivated, isCompletedOnStart);
}

void GameScene::TaskCompletedDialogue_DialogueCompleted(std::shared_ptr<QuestInfo>, std::shared_ptr<QuestTaskInfo>,
                                                        Answer givenAnswer, bool isQuestActivator, bool isAccepted) {
    // An offer must be accepted, while an ordinary task needs no acceptance; a given answer must
    // also have IsTaskComplete set. For example, an ordinary task closed with an answer whose
    // IsTaskComplete is false gives true && false, so it stays open. The same task without an
    // answer is recorded, and a declined offer is not, whatever the answer says.
    const bool completes = givenAnswer ? (!isQuestActivator || isAccepted) && givenAnswer->IsTaskComplete
                                       : (!isQuestActivator || isAccepted);
    if (completes) TaskCompleted(isQuestActivator, givenAnswer);
    // A declined offer does not reach TaskCompleted, so the remembered controller is dropped here
    // as well; otherwise it would linger after the dialogue.
    activatorTaskController = nullptr;
}

// Two separate outcomes share this method. An accepted offer begins a side quest and leaves
// through a scene load, recording no task. Otherwise the slot's active task is recorded, and the
// follow-up steps run on the state after that record.
void GameScene::TaskCompleted(bool isQuestActivator, Answer givenAnswer) {
    if (isQuestActivator) {
        QuestTaskController* activator = activatorTaskController.get();
        if (activator && activator->QuestInfo && activator->TaskInfo) {
            // The side quest has to be begun before NavigateToGameScene, so that the scene being
            // loaded starts with it.
            ZTContext::BeginSideQuest(activator->QuestInfo, activator->TaskInfo);
            GameStatus = GameStatuses::Transition;
            ExitGame(false, false);
            NavigateToGameScene(false, false);
        } else {
            LogHelper::LogDebugError("A side quest was accepted without its offering task.");
        }
        activatorTaskController = nullptr;
        return;
    }
    // The controller of the task being recorded: the active one, when it stands for the slot's task.
    Ref<QuestTaskController> recorded = activeTaskController;
    // Read before the record, because recording can move the slot on to another task. If the
    // controller has TaskSeq 3 while the slot stands at 4, the controller is left unmarked, though
    // the slot's task is still recorded.
    const auto task = ZTContext::ActiveTask();
    if (recorded && task && recorded->TaskSeq != task->TaskSeq) recorded = nullptr;
    std::shared_ptr<ZTConsts::TaskCompletedResult> result;
    try {
        result = std::make_shared<ZTConsts::TaskCompletedResult>(ZTContext::ActiveTaskCompleted(givenAnswer.get()));
    } catch (const std::exception& e) {
        // Nothing was recorded: the task stays the active one and its controller stays armed.
        LogHelper::LogException(e, "The task completion could not be recorded", this);
        return;
    }
    // Marked only after the record has succeeded, using the reference taken beforehand rather than
    // whichever controller is active later.
    if (recorded) recorded->SetCompleted();
    const bool questCompleted = result->IsPrimaryQuestCompleted || result->IsSideQuestCompleted;
    if (questCompleted)
        HandleQuestCompleted(result);
    else
        PlaySfx("Game/NewQuestTask");
    DisplayGameSavedNotification();
    DestroyPickablesDelayed();
    ActivateCurrentTaskObjects();
    CheckMercenaryAutoReturnToBase();
    CheckTeleportTaskCompleted();
    CheckAct5AutoReturnToBase();
    // Automatic tasks can chain here: the next one may complete at once and re-enter TaskCompleted
    // before this call ends. After a completed quest the check waits until
    // QuestCompletedPanel_WindowClosed, so that the next task does not start before the window has
    // been seen.
    if (!questCompleted) CheckAutoCompleteQuests(0);
    activatorTaskController = nullptr;
}

// Moves the objects that the active controller's task depended on under the scene's own transform,
// detaching them from their former parent. A controller with CompleteOnObjectsDestroyed stops
// there; its pickables are not looked at.
void GameScene::DestroyPickablesDelayed() {
    QuestTaskController* task = activeTaskController.get();
    if (!task) return;
    Transform* root = &transform();
    if (task->CompleteOnObjectsDestroyed) {
        task->CompleteOnObjectsDestroyed->transform().SetParent(root, true);
        return;
    }
    if (!task->CompleteOnPickablePicked) return;
    GameObject& items = *task->CompleteOnPickablePicked;
    items.transform().SetParent(root, true);
    auto* own = items.GetComponent<PickableObject>();
    if (own && own->IsManuallyControlled) own->RemoveFromGame(true);
    // Inactive children are searched too, and pickables already marked as removed are skipped so
    // that they are not removed twice.
    for (PickableObject* pickable : items.GetComponentsInChildren<PickableObject>(true))
        if (!pickable->IsRemoved) pickable->RemoveFromGame(false);
}

// ---- quest completed, level-up ----

void GameScene::HandleQuestCompleted(std::shared_ptr<ZTConsts::TaskCompletedResult> result) {
    // The routine waits before it pauses the game, so the remaining steps of TaskCompleted run
    // before the window appears.
    StartRoutine(ShowQuestCompletedDelayed(result));
    UpdateCompletedQuests();
    InitMercenaryBoard();
}

// The result is taken by value, so the routine's frame keeps it alive across the wait. The pause
// set here is lifted in QuestCompletedPanel_WindowClosed.
Routine GameScene::ShowQuestCompletedDelayed(std::shared_ptr<ZTConsts::TaskCompletedResult> result) {
    co_await WaitForSeconds{0.1f};
    try {
        SetGamePaused(true, true);
        PlaySfx("Game/QuestCompleted");
        if (questCompletedPanel) questCompletedPanel->ShowQuestCompleted(result);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void GameScene::QuestCompletedPanel_WindowClosed(std::shared_ptr<ZTConsts::TaskCompletedResult> result) {
    SetGamePaused(false, true);
    InitRewardVideo();
    InitRewardFacebook();
    const bool levelUp = result && result->HasIncreasedHeroLevel;
    const bool handled = PrimaryQuestCompleted(levelUp);
    // The delay leaves room for the level-up display. It is 3 seconds when the level-up is shown
    // here, and 0 when the hero gained no level or PrimaryQuestCompleted already handled the
    // event.
    float delay = 0;
    if (result && !handled && levelUp) {
        HandleLevelUp();
        delay = 3;
    }
    CheckAutoCompleteQuests(delay);
    const auto quest = ZTContext::ActiveQuest();
    if (quest && quest->QuestId == "FAN_P04" && ZTContext::Settings && !ZTContext::Settings->IsHelpLevelUpCompleted) {
        // The flag is stored before the help is shown, so this help is triggered once per saved
        // settings, even if showing it fails.
        ZTContext::Settings->IsHelpLevelUpCompleted = true;
        ZTContext::Settings->Save();
        ZTContext::GameHelpLevelUp = true;
        CheckGameHighlightHelp(delay);
    }
}

// Failures are logged and not passed on, so the window's closing still goes on to the automatic
// tasks.
void GameScene::HandleLevelUp() {
    try {
        if (Transform* heroTransform = HeroTransform())
            LevelPrefabs::CreateInstance("Particles/Hero/LevelUpEffect", heroTransform);
        if (levelUpPanel && hero) levelUpPanel->ShowLevelUp(hero->CharLevel);
        PlaySfx("Game/LevelUp");
        gameObject().BroadcastMessage("CharsInfoUpdated");
        gameObject().BroadcastMessage("HeroLevelUpdated");
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void GameScene::CheckGameHighlightHelp(float delay) {
    try {
        if (!ZTContext::GameHelpLevelUp || !actionsPanel) return;
        ShowHighlightHelp(actionsPanel->GetBtnHeroManagement(), ZHelpRes::GetString("help_levelup1"), false, nullptr,
                          delay);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error checking in game help: ") + e.what());
    }
}

// ---- automatic completions ----

void GameScene::CheckAutoCompleteQuests(float delay) {
    const auto task = ActiveTaskInfo();
    if (!task) return;
    // A task that completes on start must belong to this location, while a travel task completes
    // when its destination is this location. Any other task waits for its own trigger.
    const bool onStart = task->TaskType == Types::ZAUTO_ON_START && task->TaskLocationId == SceneLocationId();
    const bool arrived = task->TaskType == Types::GO_LOCATION && task->GoToLocationId == SceneLocationId();
    if (!onStart && !arrived) return;
    if (delay > 0) {
        StartPausableCoroutine(CompleteCurrentTaskDelayed(delay, true));
        return;
    }
    CompleteCurrentTask(true, Completion::Automatic);
    SetCharactersPosition();
}

Routine GameScene::CompleteCurrentTaskDelayed(float delay, bool) {
    // Actions are disabled for the wait, so the player cannot use them before the pending
    // completion runs.
    if (actionsPanel) actionsPanel->SetActionsEnabled(false, true);
    co_await WaitForSeconds{delay};
    if (actionsPanel) {
        actionsPanel->SetActionsEnabled(true, true);
        // Enabling comes first and is then taken back in scenes that forbid actions, so the wait
        // does not leave them usable there.
        if (IsActionsDisabledInScene()) actionsPanel->SetActionsEnabled(false, false);
    }
    CompleteCurrentTask(true, Completion::Automatic);
}

// ---- timers of special quests ----

void GameScene::CheckTeleportTaskCompleted() {
    try {
        // Runs after the record, so it looks at the task that is active now, not the one just
        // completed.
        const auto task = ActiveTaskInfo();
        if (task && task->TaskType == Types::ZTELEPORT && autoReturnToRealWorldPanel)
            autoReturnToRealWorldPanel->Activate(5);
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
    }
}

// Kept as the flow has them: no mercenary or act-5 quest is reported played, so neither check fires.
void GameScene::CheckMercenaryAutoReturnToBase() {
    try {
        if (!ZTContext::IsPlayingMercenaryQuest() || !autoReturnToBasePanel || !activeTaskController) return;
        if (!activeTaskController->CompleteOnLocationEnter.empty()) autoReturnToBasePanel->gameObject().SetActive(true);
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
    }
}

void GameScene::CheckAct5AutoReturnToBase() {
    try {
        if (!ZTContext::IsPlayingAct5Quest() || !autoReturnToBasePanel) return;
        if (const auto task = ActiveTaskInfo(); task && task->IsFinal)
            autoReturnToBasePanel->gameObject().SetActive(true);
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
    }
}

// ---- reload and game over ----

void GameScene::ReloadGameScene(bool skipFadeIn) {
    // Status and scene are left untouched when leaving is refused.
    if (!CanLeaveFor(ZTContext::LocationId())) return;
    GameStatus = GameStatuses::Transition;
    ExitGame(false, false);
    NavigateToGameScene(false, skipFadeIn);
}

void GameScene::ShowGameOver(const std::string& message, bool allowHeroRevive) {
    // A second call is ignored. The status is set before ExitGame, so a repeated report during the
    // shutdown cannot count another hero death or open a second panel.
    if (GameStatus == GameStatuses::GameOver) return;
    try {
        GameStatus = GameStatuses::GameOver;
        ExitGame(false, false);
        ZTContext::ResetOnGameOver();
        if (ZTContext::Stats) ZTContext::Stats->StoreHeroDeath();
        AnalyticsHelper::LogGameOver();
        StartRoutine(ShowGameOverPanel(message, allowHeroRevive));
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void GameScene::ActiveTaskPanel_TimerExpired() {
    // An expiry during a transition or after game over is ignored. Running out of time does not
    // allow a revive.
    if (GameStatus == GameStatuses::Normal) ShowGameOver(ZRes::GetString("gameTooLate"), false);
}

// ---- the least of music, exit and input ----

void GameScene::PlayMusic(const std::vector<std::shared_ptr<const AudioClip>>& clips, bool skipFadeIn,
                          bool skipFadeOutBg) {
    // A music failure is logged and goes no further, so it cannot interrupt the caller.
    try {
        if (music) music->PlayForegroundMusic(clips, skipFadeIn, skipFadeOutBg);
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("=== Error set current music: ") + e.what());
    }
}

void GameScene::StopForegroundMusic() {
    try {
        if (music) music->StopForegroundMusic();
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("=== Error set current music: ") + e.what());
    }
}

void GameScene::PlayActivationMusic(const std::vector<std::shared_ptr<const AudioClip>>& clips,
                                    bool returnToBgMusicImmediate) {
    // With clips the flag has no effect; without clips it decides between stopping the foreground
    // music and leaving it as it is.
    if (!clips.empty())
        PlayMusic(clips, false, false);
    else if (returnToBgMusicImmediate)
        StopForegroundMusic();
}

}  // namespace kvl
