// The staging of a task's dialogue and cutscene in the scene: the fades, the input held while they run, and
// their end handed back to the task flow.

#include <exception>
#include <stdexcept>
#include <string>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/extras/cutscenes/Cutscene.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "game/dialogues/DialoguesEngine.h"
#include "game/dialogues/PlayMusicClip.h"
#include "game/scene/GameScene.h"
#include "rules/characters/Enemy.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestTaskStatus.h"
#include "scenes/fading/FaderHelper.h"
#include "scenes/fading/SceneFader.h"

namespace kvl {

// ---- dialogue ----

bool GameScene::StartCharsDialogue(QuestTaskController& controller, DialogueCompletedHandler completionHandler,
                                   bool isQuestActivator, bool activatePlayerCamera, bool skipFadeIn) {
    // Kept in fields because the fade handlers run later and take no arguments. They live until
    // Dialogue_DialogueCompleted clears them, and RemoveRescuedWhenStoryEnds takes a set
    // dialogueTaskController to mean that the story is still running.
    dialogueTaskController = &controller;
    dialogueCompletedDelegate = std::move(completionHandler);
    dialogueIsQuestActivator = isQuestActivator;
    EnableUserIteraction(false, activatePlayerCamera, false);
    SceneFader* fader = FaderHelper::GetSimpleFader(&gameObject());
    if (!fader) {
        // Without a fader both steps run at once, in the fade's own order: the first creates the
        // dialogue player, the second starts it. If no player can be created, the completion
        // handler has already run when this call returns.
        DialogueFader_FadeInCompleted();
        DialogueFader_FadeOutCompleted();
        return true;
    }
    // The handlers hold a Ref and test it, since the scene may be gone by the time the fade ends.
    Ref<GameScene> self(this);
    fader->FadeInCompleted += [self] {
        if (self) self->DialogueFader_FadeInCompleted();
    };
    fader->FadeOutCompleted += [self] {
        if (self) self->DialogueFader_FadeOutCompleted();
    };
    // The two durations are fade in and fade out: 1.0 and 0.6 normally, 0.0 and 0.6 with
    // skipFadeIn.
    fader->FadeIn(skipFadeIn ? 0.0f : 1.0f, 0.6f);
    return true;
}

// Runs at black, so the change of set, the first camera and the hero's jump to his placeholder are
// not seen. It prepares the dialogue player but does not start it; that waits for
// DialogueFader_FadeOutCompleted.
void GameScene::DialogueFader_FadeInCompleted() {
    QuestTaskController* controller = dialogueTaskController.get();
    if (!controller) return;
    controller->EnableDialogueItems(true);
    controller->ActivateFirstCamera();
    // The player camera flag is false here, whatever StartCharsDialogue was given, because a
    // dialogue camera has just taken over.
    EnableUserIteraction(false, false, false);
    if (controller->DialogueHeroPlaceholder && heroController) {
        Transform& placeholder = controller->DialogueHeroPlaceholder->transform();
        heroController->transform().SetPositionAndRotation(placeholder.position(), placeholder.rotation());
    }
    std::shared_ptr<QuestInfo> quest;
    std::shared_ptr<QuestTaskInfo> task;
    // An activator's dialogue takes its quest and task from the activator's controller, any other
    // from the active ones in the context. Either may stay null, and both are handed to the
    // dialogue player.
    if (dialogueIsQuestActivator && activatorTaskController) {
        quest = activatorTaskController->QuestInfo;
        task = activatorTaskController->TaskInfo;
    } else {
        if (auto active = ZTContext::ActiveQuest()) quest = active->Info;
        if (auto active = ZTContext::ActiveTask()) task = active->Info;
    }
    controller->DialogueStarted();
    // The level's bosses stand by in every dialogue: some speak, and all of them hold still while it runs.
    std::vector<EnemyController*> bosses;
    // A character whose record is not an Enemy casts to null and is passed over, as are enemies
    // below miniboss grade.
    for (EnemyController* enemy : gameObject().GetComponentsInChildren<EnemyController>(false)) {
        auto record = std::dynamic_pointer_cast<Enemy>(enemy->Char);
        if (record && (record->CharGrade == ZTConsts::CharacterGrades::boss ||
                       record->CharGrade == ZTConsts::CharacterGrades::miniboss))
            bosses.push_back(enemy);
    }
    // Has to come before GetInstance, which is given the controller's DialogueNpcs.
    if (!bosses.empty()) controller->AddNpcs(bosses);
    currentDialogue = DialoguesEngine::GetInstance(
        gameObject(), quest, task, dialogueIsQuestActivator, controller->DialogueCameras, controller->DialogueNpcs,
        controller->AutoCameraMode, controller->DialogueBossesSetIdleAnimation);
    if (!currentDialogue) {
        // Without the dialogue player the task goes on as a dialogue that was told without an answer.
        LogHelper::LogDebugError("The dialogue player could not be created.");
        Dialogue_DialogueCompleted(quest, task, nullptr, dialogueIsQuestActivator, false);
        return;
    }
    // Subscribed before StartDialogue runs, so even a dialogue that ends at once is reported.
    currentDialogue->DialogueCompleted +=
        [self = Ref<GameScene>(this)](auto quest, auto task, Answer answer, bool activator, bool accepted) {
            if (self) self->Dialogue_DialogueCompleted(quest, task, answer, activator, accepted);
        };
}

void GameScene::DialogueFader_FadeOutCompleted() {
    // Null when the player could not be created; the dialogue has then already been completed and
    // there is nothing to start.
    if (currentDialogue) currentDialogue->StartDialogue();
}

// Undoes the staging in one place for both ends: the player's own report and the fallback for a
// player that could not be created.
void GameScene::Dialogue_DialogueCompleted(std::shared_ptr<QuestInfo> quest, std::shared_ptr<QuestTaskInfo> task,
                                           Answer givenAnswer, bool isQuestActivator, bool isAccepted) {
    if (QuestTaskController* controller = dialogueTaskController.get()) {
        controller->EnableDialogueItems(false);
        controller->DisableAllCameras();
    }
    EnableUserIteraction(true, true, true);
    // The dialogue's state is cleared before its handler runs, so that the road the handler starts (the next
    // task, an automatic completion) is not taken for a report during the dialogue.
    DialogueCompletedHandler handler = std::move(dialogueCompletedDelegate);
    currentDialogue = nullptr;
    dialogueTaskController = nullptr;
    // A moved-from handler is not guaranteed to be empty, so it is reset explicitly.
    dialogueCompletedDelegate = nullptr;
    if (handler) handler(std::move(quest), std::move(task), std::move(givenAnswer), isQuestActivator, isAccepted);
}

// ---- cutscene ----

void GameScene::StartCutscene(QuestTaskController& controller, bool skipFadeIn) {
    // The cutscene's state spans the fade and the playing, and Cs_CutsceneFinished clears it. The
    // name matters beyond the search: while it is not empty, RemoveRescuedWhenStoryEnds keeps
    // waiting.
    cutsceneTaskController = &controller;
    controller.CutsceneStarted();
    currentCutsceneName = controller.TaskInfo ? controller.TaskInfo->DialogueCutsceneName : std::string();
    GameObject* found = nullptr;
    for (const auto& child : gameObject().children())
        child->VisitHierarchy(
            [&](GameObject& object) {
                // The first object with the name wins and later ones are ignored. If that first
                // one carries no Cutscene component the start fails, so the name must be unique
                // among the scene's objects.
                if (!found && object.name() == currentCutsceneName) found = &object;
            },
            true);
    Cutscene* cutscene = found ? found->GetComponent<Cutscene>() : nullptr;
    if (!cutscene) throw std::runtime_error("Cannot find cutscene set in task info with name: " + currentCutsceneName);
    currentCutscene = cutscene;
    EnableUserIteraction(false, true, false);
    SceneFader* fader = FaderHelper::GetSimpleFader(&gameObject());
    if (!fader) {
        CutsceneFader_FadeInCompleted();
        return;
    }
    fader->FadeInCompleted += [self = Ref<GameScene>(this)] {
        if (self) self->CutsceneFader_FadeInCompleted();
    };
    fader->FadeIn(skipFadeIn ? 0.0f : 1.0f, 1.0f);
}

// Also called directly by StartCutscene when there is no fader, so it must not rely on a fade
// having run.
void GameScene::CutsceneFader_FadeInCompleted() {
    EnableUserIteraction(false, false, false);
    if (currentCutscene) PlayCutScene(*currentCutscene);
}

void GameScene::PlayCutScene(Cutscene& cutscene) {
    if (heroController) heroController->SetIdleCutscene(true);
    for (const auto& ally : allyControllers)
        if (ally) ally->SetIdleCutscene(true);
    // A clip marked PlayOnAwake is left out, as it starts by itself and would otherwise be started
    // twice.
    if (auto* clip = cutscene.GetComponent<PlayMusicClip>(); clip && !clip->PlayOnAwake) clip->PlayClip();
    cutscene.gameObject().SetActive(true);
    // Drops the subscription of an earlier run first, so that one end is not handled twice and the
    // task not completed twice. The new one is made before Play, so that a very short cutscene is
    // still reported.
    cutsceneFinishedToken_.Unsubscribe();
    cutsceneFinishedToken_ =
        cutscene.Finished.Subscribe([self = Ref<GameScene>(this)](Cutscene& sender, const CutsceneEventArgs& args) {
            if (self) self->Cs_CutsceneFinished(sender, args);
        });
    cutscene.Play();
}

// Reverses what StartCutscene and PlayCutScene set up, then completes the task. TaskCompleted
// comes last so that whatever it starts finds no cutscene in progress.
void GameScene::Cs_CutsceneFinished(Cutscene& sender, const CutsceneEventArgs&) {
    sender.gameObject().SetActive(false);
    EnableUserIteraction(true, true, true);
    if (heroController) heroController->SetIdleCutscene(false);
    for (const auto& ally : allyControllers)
        if (ally) ally->SetIdleCutscene(false);
    // The rescued character's leave lands with the rescue itself; it is let go here either way.
    dialogueNpcRescuable = nullptr;
    currentCutscene = nullptr;
    currentCutsceneName.clear();
    cutsceneTaskController = nullptr;
    // Normal speed is set outright, whatever time scale the cutscene left behind.
    Time::set_timeScale(1);
    TaskCompleted(false, nullptr);
}

}  // namespace kvl
