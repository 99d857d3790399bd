#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "camera/modes/DialogueCamera.h"
#include "characters/base/CharAnimatedController.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/images/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/windows/UIWindow.h"
#include "hud/windows/GameNewQuestWindow.h"
#include "rules/quests/QuestDialogueAnswer.h"
#include "rules/quests/QuestDialogueLine.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestTaskInfo.h"

namespace kvl {

class GameObject;
class GameScene;

// The player of a task's dialogue over the level: its lines one after the other in the box at the bottom, each
// for the time its length asks, with the speaker's portrait and name, the camera on the speaker and the
// speaker's gesture and particles; the answers where a line offers them; pause and skip; for an offered side
// quest the new-quest window at the end. DialogueCompleted ends it, once.
class DialoguesEngine : public Behaviour {
public:
    static constexpr float BASE_START_DELAY = 0.8f;
    static constexpr float ANSWER_DELAY = 0.5f;
    /// How soon a skipped or resumed wait goes on.
    static constexpr float SKIP_DELAY = 0.05f;

    /// Raised once with (quest, task, given answer, is quest activator, is accepted).
    Event<std::shared_ptr<QuestInfo>, std::shared_ptr<QuestTaskInfo>, std::shared_ptr<QuestDialogueAnswer>, bool, bool>
        DialogueCompleted;
    std::shared_ptr<QuestDialogueAnswer> GivenAnswer;
    std::shared_ptr<QuestInfo> Quest;
    std::shared_ptr<QuestTaskInfo> Task;
    bool IsQuestActivator = false;
    std::vector<Ref<DialogueCamera>> DialogueCameras;
    std::vector<Ref<CharAnimatedController>> Npcs;
    bool AutoCameraMode = false;
    bool DialogueBossesSetIdleAnimation = false;
    std::vector<std::shared_ptr<QuestDialogueLine>> DialogueLines;

    // The box, bound by name below the engine's object.
    Ref<GameObject> canvas;
    Ref<GameObject> PanelContent;
    Ref<GameObject> PanelDialogue;
    Ref<GameObject> PanelAnswers;
    Ref<Image> DialogueImgChar;
    Ref<Text> DialogueTxtCharName;
    Ref<Text> DialogueTxtLine;
    Ref<Text> txtButtonPause;
    Ref<Button> btnSkip;
    Ref<Button> btnPause;
    std::vector<Ref<Button>> btnAnswers;
    Ref<GameObject> BlackBarTop;
    Ref<GameObject> BlackBarBottom;
    Ref<GameNewQuestWindow> WinQuestConfirm;

    /// The offered side quest's window is open for this dialogue; its close ends the dialogue.
    bool isWinQuestConfirmVisible = false;
    int currentLineIdx = 0;
    bool isPaused = false;
    Ref<AudioSource> sfx;
    /// Portraits by character id; an id that has none is not cached.
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> CharsImages;

    /// A new engine from "GameScene/DialoguesEngine" under the parent, named "DialoguesEngine" and initialised;
    /// null without the template.
    static DialoguesEngine* GetInstance(GameObject& parent, std::shared_ptr<QuestInfo> quest,
                                        std::shared_ptr<QuestTaskInfo> task, bool isQuestActivator,
                                        const std::vector<Ref<DialogueCamera>>& dialogueCameras,
                                        const std::vector<Ref<CharAnimatedController>>& characters, bool autoCameraMode,
                                        bool bossesSetIdle);
    /// Stores the values; the lines are the task's; the box hidden and the speakers in their idle pose.
    void Init(std::shared_ptr<QuestInfo> quest, std::shared_ptr<QuestTaskInfo> task, bool isQuestActivator,
              const std::vector<Ref<DialogueCamera>>& dialogueCameras,
              const std::vector<Ref<CharAnimatedController>>& characters, bool autoCameraMode, bool bossesSetIdle);
    /// Shows the box and plays the lines from the first, after the start delay.
    void StartDialogue();
    /// The player chose answer index of the current line; only the first answer of a dialogue counts.
    void ButtonAnswerClicked(int index);
    /// The current line ends at once; a question still waits for its answer.
    void DialogueSkipClicked();
    /// Holds the dialogue where it is, or goes on from there; game time runs on.
    void DialoguePauseClicked();
    /// Whether the dialogue's quest window is open (it takes the back key then).
    bool IsConfirmDialogOpen() const {
        return isWinQuestConfirmVisible || (WinQuestConfirm && WinQuestConfirm->IsOpen());
    }
    /// Presses the accept button of the new-quest window (the auto-play bot).
    void AutoAcceptQuest();
    /// The new-quest window has closed: the dialogue ends with whether the player took the quest.
    void WinQuestConfirm_TransitionCompleted(GameNewQuestWindow& window, UIWindow::VisualState state);
    /// Whether the current line waits for an answer.
    bool IsWaitingForAnswer() const { return waitingForAnswer_; }
    /// Seconds a line of that text stays.
    static float GetDialogLineDelay(std::string_view lineText);
    /// The speaking character of that id ("CHS0" the hero), or null.
    CharAnimatedController* GetNpcByCharId(std::string_view charId) const;
    /// Shows the speaker's portrait in the image: the cached one, else the id's portrait resource, else none
    /// for a character that stands in the level; a speaker missing from the level is logged and not cached.
    static void ShowCharPortrait(std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>& cache, Image* image,
                                 const std::string& charId, const CharAnimatedController* speaker);

    void Awake() override;

private:
    // What the pending wait leads to, so that a pause and a skip know what they hold or hurry.
    enum class Pending { None, Display, Continue };

    void BindUI();
    Routine DisplayCurrentLine(float delay);
    Routine ContinueDialogue(float delay);
    void StartPending(Pending next, float delay);
    void ShowCurrentLine();
    bool ShowAnswers();
    void HandleDialogueCompleted();
    void DestroyEngine();
    void LoadCharPortrait(const std::string& charId);
    DialogueCamera* ActivateCurrentCamera(const QuestDialogueLine& line);
    void PositionCameraOnCharacter(DialogueCamera& camera, const std::string& charId);
    void SetNpcsIdle(bool idle);
    void InterruptCurrentNpcAnimation();
    void InterruptNpcsAnimations();
    void PlaySound(const std::string& name);
    GameScene* Scene() const;

    bool waitingForAnswer_ = false;
    bool completed_ = false;
    Pending pending_ = Pending::None;
    Pending pausedPending_ = Pending::None;
};

}  // namespace kvl
