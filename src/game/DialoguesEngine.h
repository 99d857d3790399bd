#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "camera/DialogueCamera.h"
#include "characters/CharAnimatedController.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "rules/QuestDialogueAnswer.h"
#include "rules/QuestDialogueLine.h"
#include "rules/QuestInfo.h"
#include "rules/QuestTaskInfo.h"

namespace kvl {

class GameObject;

// The player of a task's dialogue: its lines one after the other, each for the time its length asks, an
// answer where a line offers them, then DialogueCompleted. The box, portraits, cameras and gestures join it
// with the scene's dialogue staging.
class DialoguesEngine : public Behaviour {
public:
    static constexpr float BASE_START_DELAY = 0.8f;
    static constexpr float ANSWER_DELAY = 0.5f;

    /// Raised once with (quest, task, given answer, is quest activator, is accepted).
    Event<std::shared_ptr<QuestInfo>, std::shared_ptr<QuestTaskInfo>, std::shared_ptr<QuestDialogueAnswer>, bool, bool>
        DialogueCompleted;
    std::shared_ptr<QuestDialogueAnswer> GivenAnswer;
    std::shared_ptr<QuestInfo> Quest;
    std::shared_ptr<QuestTaskInfo> Task;
    bool IsQuestActivator = false;
    /// Whether the player accepted the offered quest; the new-quest window sets it.
    bool IsAccepted = false;
    std::vector<Ref<DialogueCamera>> DialogueCameras;
    std::vector<Ref<CharAnimatedController>> Npcs;
    bool AutoCameraMode = false;
    bool DialogueBossesSetIdleAnimation = false;
    std::vector<std::shared_ptr<QuestDialogueLine>> DialogueLines;
    int currentLineIdx = 0;

    /// A new engine from "GameScene/DialoguesEngine" under the parent, named "DialoguesEngine" and initialised;
    /// null without the template.
    static DialoguesEngine* GetInstance(GameObject& parent, std::shared_ptr<QuestInfo> quest,
                                        std::shared_ptr<QuestTaskInfo> task, bool isQuestActivator,
                                        const std::vector<Ref<DialogueCamera>>& dialogueCameras,
                                        const std::vector<Ref<CharAnimatedController>>& characters, bool autoCameraMode,
                                        bool bossesSetIdle);
    /// Stores the values; the lines are the task's for the current answers.
    void Init(std::shared_ptr<QuestInfo> quest, std::shared_ptr<QuestTaskInfo> task, bool isQuestActivator,
              const std::vector<Ref<DialogueCamera>>& dialogueCameras,
              const std::vector<Ref<CharAnimatedController>>& characters, bool autoCameraMode, bool bossesSetIdle);
    /// Plays the lines from the first, after the start delay.
    void StartDialogue();
    /// The player chose answer index of the current line; only the first answer of a dialogue counts.
    void ButtonAnswerClicked(int index);
    /// The offered side quest's window is open for this dialogue; its close ends the dialogue.
    bool isWinQuestConfirmVisible = false;
    /// Whether the dialogue's quest window is open (it takes the back key then).
    bool IsConfirmDialogOpen() const { return isWinQuestConfirmVisible; }
    /// Whether the current line waits for an answer.
    bool IsWaitingForAnswer() const { return waitingForAnswer_; }
    /// Seconds a line of that text stays.
    static float GetDialogLineDelay(std::string_view lineText);

private:
    Routine DisplayCurrentLine(float delay);
    Routine ContinueDialogue(float delay);
    bool ShowAnswers();
    void HandleDialogueCompleted();
    bool waitingForAnswer_ = false;
    bool completed_ = false;
};

}  // namespace kvl
