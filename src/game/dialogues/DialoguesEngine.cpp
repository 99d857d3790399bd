/*
 * Plays a quest task's dialogue as a chain of timed waits: one routine shows a line, the next ends
 * it and either starts the following line, stops at a question or finishes. StartPending begins
 * each wait and records in pending_ what it leads to, so that pause and skip can stop the routine
 * and start an equivalent one. A question breaks the chain until ButtonAnswerClicked starts it
 * again, possibly on a new list of lines. The end goes through HandleDialogueCompleted, which
 * raises DialogueCompleted at once or leaves that to the close of the quest window; the engine
 * object is destroyed after the event. BindUI has to run before Init, and Init before
 * StartDialogue.
 */
#include "game/dialogues/DialoguesEngine.h"

#include <exception>
#include <stdexcept>

#include "characters/base/CharBaseController.h"
#include "characters/enemy/EnemyController.h"
#include "characters/hero/HeroController.h"
#include "characters/npc/AllyController.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "core/texts/ZRes.h"
#include "engine/math/Color.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/dialogues/DialogueBox.h"
#include "game/scene/GameScene.h"
#include "rules/quests/QuestsHelper.h"
#include "scenes/framework/UIHelper.h"
#include "world/effects/GameUtils.h"
#include "world/level/LevelHelperScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(DialoguesEngine);

namespace {

// The template makes this many buttons, and BindUI takes however many it finds. A line with more
// answers shows only those that have a button.
constexpr int kAnswerButtons = 4;
constexpr const char* kHeroCharId = "CHS0";

void AddButton(GameObject& parent, const std::string& name) {
    GameObject& object = parent.AddChild(name);
    object.AddComponent<Button>();
    object.AddChild("Text").AddComponent<Text>();
}

// An effect that dialogue lines name: it plays once and removes itself.
void DialogueEffect(GameObject& root, float seconds) {
    auto& particles = root.AddComponent<ParticleSystem>();
    particles.main.duration = seconds;
    particles.main.loop = false;
    particles.main.stopAction = ParticleSystemStopAction::Destroy;
}

}  // namespace

// The box of the dialogue player: the names the player binds, with the new-quest window beside it.
KVL2_TEMPLATE("GameScene/DialoguesEngine", [](GameObject& root) {
    // BindUI looks this panel up as "Canvas/PanelContent/PanelAnswers", so its name and its place
    // in the box must match that path.
    GameObject& answers = DialogueBox::Build(root).AddChild("PanelAnswers");
    // Names count from 1 but answers from 0: the click on "btnAnswer1" reports index 0, provided
    // the buttons are found in the order they are added here.
    for (int i = 1; i <= kAnswerButtons; ++i) AddButton(answers, "btnAnswer" + std::to_string(i));
    // The window hangs on the root and not in PanelContent, because HandleDialogueCompleted hides
    // PanelContent just before it shows the window.
    GameObject& window = root.AddChild("WinQuestConfirm");
    GameNewQuestWindow::BuildTemplate(window);
    window.SetActive(false);
    root.AddComponent<DialoguesEngine>();
});

// A soul taken from a beaten foe, and the foe's soul leaving.
KVL2_TEMPLATE("Particles/Dialogues/ReapSoul", [](GameObject& root) { DialogueEffect(root, 3); });
KVL2_TEMPLATE("Particles/Dialogues/SoulReaped", [](GameObject& root) { DialogueEffect(root, 2); });

// Makes a new object for each dialogue and starts nothing: the caller can subscribe to
// DialogueCompleted first and then call StartDialogue. The result is also null when the
// instantiated object has no DialoguesEngine component.
DialoguesEngine* DialoguesEngine::GetInstance(GameObject& parent, std::shared_ptr<QuestInfo> quest,
                                              std::shared_ptr<QuestTaskInfo> task, bool isQuestActivator,
                                              const std::vector<Ref<DialogueCamera>>& dialogueCameras,
                                              const std::vector<Ref<CharAnimatedController>>& characters,
                                              bool autoCameraMode, bool bossesSetIdle) {
    GameObject* prefab = Resources::Load("GameScene/DialoguesEngine");
    if (!prefab) return nullptr;
    // The parent matters beyond layout: Scene() searches upwards from this object for the
    // GameScene, and without one the hero, the allies and the game pause are passed over.
    GameObject& object = Instantiate(*prefab, &parent.transform());
    object.set_name("DialoguesEngine");
    object.SetActive(true);
    auto* engine = object.GetComponent<DialoguesEngine>();
    if (engine)
        engine->Init(std::move(quest), std::move(task), isQuestActivator, dialogueCameras, characters, autoCameraMode,
                     bossesSetIdle);
    return engine;
}

void DialoguesEngine::Awake() { BindUI(); }

void DialoguesEngine::BindUI() {
    GameObject& root = gameObject();
    DialogueBox::Bind(*this, root);
    PanelAnswers = DialogueBox::ObjectBelow(root, "Canvas/PanelContent/PanelAnswers");
    // Emptied first so that a second binding would not list the same buttons twice. Inactive
    // buttons are included in the search, since a button's position in this list is its answer
    // index.
    btnAnswers.clear();
    if (PanelAnswers)
        for (Button* button : PanelAnswers->GetComponentsInChildren<Button>(true)) btnAnswers.emplace_back(button);
    if (Transform* window = root.transform().Find("WinQuestConfirm"))
        WinQuestConfirm = window->gameObject().GetComponent<GameNewQuestWindow>();

    // The listeners hold this reference and test it before use, so a click or transition that
    // arrives once the engine is gone does nothing.
    Ref<DialoguesEngine> self(this);
    for (std::size_t i = 0; i < btnAnswers.size(); ++i)
        btnAnswers[i]->onClick.AddListener([self, i] {
            if (self) self->ButtonAnswerClicked(static_cast<int>(i));
        });
    if (btnSkip)
        btnSkip->onClick.AddListener([self] {
            if (self) self->DialogueSkipClicked();
        });
    if (btnPause)
        btnPause->onClick.AddListener([self] {
            if (self) self->DialoguePauseClicked();
        });
    if (WinQuestConfirm)
        WinQuestConfirm->TransitionCompleted += [self](GameNewQuestWindow& window, UIWindow::VisualState state) {
            if (self) self->WinQuestConfirm_TransitionCompleted(window, state);
        };
}

// Sets up a freshly made engine. GivenAnswer, completed_ and the pending states are not reset
// here; they rely on the initial values of a new object, which is why one engine serves one
// dialogue.
void DialoguesEngine::Init(std::shared_ptr<QuestInfo> quest, std::shared_ptr<QuestTaskInfo> task, bool isQuestActivator,
                           const std::vector<Ref<DialogueCamera>>& dialogueCameras,
                           const std::vector<Ref<CharAnimatedController>>& characters, bool autoCameraMode,
                           bool bossesSetIdle) {
    Quest = std::move(quest);
    Task = std::move(task);
    IsQuestActivator = isQuestActivator;
    DialogueCameras = dialogueCameras;
    Npcs = characters;
    AutoCameraMode = autoCameraMode;
    DialogueBossesSetIdleAnimation = bossesSetIdle;
    CharsImages.clear();
    // Without a task the list is empty. StartDialogue then still ends properly: the first lookup
    // throws and DisplayCurrentLine completes the dialogue.
    DialogueLines = Task ? Task->GetLines() : std::vector<std::shared_ptr<QuestDialogueLine>>{};
    currentLineIdx = 0;
    isPaused = false;
    DialogueBox::SetActive(canvas, false);
    DialogueBox::SetActive(PanelContent, false);
    DialogueBox::SetActive(PanelDialogue, false);
    DialogueBox::SetActive(PanelAnswers, false);
    // A repeated call keeps the audio source it already has instead of adding another to the
    // object.
    if (!sfx) sfx = &GameUtils::AddSfxSource(gameObject(), 0.65f);
    UIHelper::InitComponentSfx(&gameObject());
    // Comes after Npcs and DialogueBossesSetIdleAnimation are stored, because the posing reads
    // both.
    SetNpcsIdle(true);
}

void DialoguesEngine::StartDialogue() {
    DialogueBox::SetActive(canvas, true);
    StartPending(Pending::Display, BASE_START_DELAY);
}

// ---- the line loop ----

void DialoguesEngine::StartPending(Pending next, float delay) {
    // Recorded before the routine starts, because the routine itself sets it back to None when its
    // wait is over.
    pending_ = next;
    StartRoutine(next == Pending::Display ? DisplayCurrentLine(delay) : ContinueDialogue(delay));
}

// Waits, shows the current line and then starts the wait that ends it. A failure while showing is
// logged and completes the dialogue, so a broken line cannot leave the player stuck in it.
Routine DialoguesEngine::DisplayCurrentLine(float delay) {
    co_await WaitForSeconds{delay};
    pending_ = Pending::None;
    float lineDelay = 0;
    try {
        ShowCurrentLine();
        // The bounds-checked access throws for an index past the end, which the handler below
        // turns into the end of the dialogue.
        const auto& line = DialogueLines.at(static_cast<std::size_t>(currentLineIdx));
        lineDelay = GetDialogLineDelay(line ? line->LineText : std::string());
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Dialogues error: ") + e.what());
        HandleDialogueCompleted();
        co_return;
    }
    StartPending(Pending::Continue, lineDelay);
}

// Throws when the index is out of range or the line is null; DisplayCurrentLine catches both. A
// missing speaker is no error here: the text still appears, without gesture or particles.
void DialoguesEngine::ShowCurrentLine() {
    const auto& line = DialogueLines.at(static_cast<std::size_t>(currentLineIdx));
    if (!line) throw std::runtime_error("line " + std::to_string(currentLineIdx) + " is empty");
    DialogueBox::SetActive(PanelContent, true);
    DialogueBox::SetActive(PanelDialogue, true);
    if (DialogueTxtCharName) DialogueTxtCharName->set_text(QuestsHelper::GetCharName(*line));
    if (DialogueTxtLine) DialogueTxtLine->set_text(line->LineText);
    LoadCharPortrait(line->CharId);
    // The line's camera is switched on in either mode. AutoCameraMode only decides whether it is
    // also moved to the speaker, and a camera that was not found skips that step.
    if (DialogueCamera* camera = ActivateCurrentCamera(*line); camera && AutoCameraMode)
        PositionCameraOnCharacter(*camera, line->CharId);
    CharAnimatedController* speaker = GetNpcByCharId(line->CharId);
    if (!line->CharGesture.empty() && speaker) speaker->PlayAnimatorState(line->CharGesture, line->CharGestureDelay);
    if (!line->CharParticles.empty() && speaker) speaker->CreateDialogueEffects(*line, *speaker);
    PlaySound("Game/DialogueOpen");
}

// Ends the current line after the wait. If the line offers answers, the routine stops here with
// nothing pending, and the click on an answer takes over.
Routine DialoguesEngine::ContinueDialogue(float delay) {
    co_await WaitForSeconds{delay};
    pending_ = Pending::None;
    if (ShowAnswers()) co_return;
    // Must come before the index moves on, since it looks up the speaker and gesture of the line
    // that has just ended.
    InterruptCurrentNpcAnimation();
    ++currentLineIdx;
    if (currentLineIdx < static_cast<int>(DialogueLines.size()))
        StartPending(Pending::Display, 0);
    else
        HandleDialogueCompleted();
}

// Returns true when the dialogue now waits for the player. Once an answer is given it returns
// false for the rest of the dialogue, so the question's own line is passed on the second visit and
// answers on later lines are not offered.
bool DialoguesEngine::ShowAnswers() {
    if (GivenAnswer || currentLineIdx >= static_cast<int>(DialogueLines.size())) return false;
    const auto& line = DialogueLines[static_cast<std::size_t>(currentLineIdx)];
    if (!line || line->Answers.empty()) return false;
    DialogueBox::SetActive(PanelDialogue, false);
    DialogueBox::SetActive(PanelAnswers, true);
    LoadCharPortrait(kHeroCharId);
    // All buttons are hidden first, so that a question with two answers leaves the third and
    // fourth button out of sight.
    for (const auto& button : btnAnswers)
        if (button) button->gameObject().SetActive(false);
    for (std::size_t i = 0; i < line->Answers.size(); ++i) {
        // With four buttons and five answers, the fifth (i = 4) is logged and left out, while the
        // first four stay usable.
        if (i >= btnAnswers.size() || !btnAnswers[i]) {
            LogHelper::LogDebugError("ERROR! Too many answers! Not enough buttons!");
            continue;
        }
        btnAnswers[i]->gameObject().SetActive(true);
        if (line->Answers[i]) UIHelper::SetButtonText(btnAnswers[i].get(), line->Answers[i]->AnswerText);
    }
    waitingForAnswer_ = true;
    return true;
}

// Accepts a click only while a question is open, which also drops a second click on the same
// question. The answer's own lines replace the remaining ones; without such lines the dialogue
// goes on with the line after the question.
void DialoguesEngine::ButtonAnswerClicked(int index) {
    if (GivenAnswer || !waitingForAnswer_) return;
    const auto& answers = DialogueLines[static_cast<std::size_t>(currentLineIdx)]->Answers;
    if (index < 0 || index >= static_cast<int>(answers.size())) return;
    // The shared pointer keeps the chosen answer, and with it ContinueLines, alive while
    // DialogueLines is overwritten below. It is also what DialogueCompleted reports at the end.
    GivenAnswer = answers[static_cast<std::size_t>(index)];
    waitingForAnswer_ = false;
    DialogueBox::SetActive(PanelAnswers, false);
    if (GivenAnswer && !GivenAnswer->ContinueLines.empty()) {
        DialogueLines = GivenAnswer->ContinueLines;
        currentLineIdx = 0;
        StartPending(Pending::Display, ANSWER_DELAY);
    } else {
        StartPending(Pending::Continue, ANSWER_DELAY);
    }
}

// Replaces the running or held wait with a very short one. During the start delay the first line
// thus appears after 0.05 seconds instead of up to 0.8; on a visible line the same click ends it.
void DialoguesEngine::DialogueSkipClicked() {
    if (completed_ || waitingForAnswer_) return;
    // A skip while paused goes on as well: the pause must not hold a second wait that a later resume starts.
    if (isPaused) {
        isPaused = false;
        if (txtButtonPause) txtButtonPause->set_text(ZRes::GetString("stdpause"));
    }
    // A pause moves the pending step to pausedPending_, so whichever of the two is set tells what
    // was interrupted.
    Pending next = pending_ != Pending::None ? pending_ : pausedPending_;
    pausedPending_ = Pending::None;
    // Has to precede the new wait: afterwards it would stop that one too.
    StopAllRoutines();
    // A line not yet shown (the start delay, the wait after an answer) is shown sooner, never passed over.
    StartPending(next == Pending::Display ? Pending::Display : Pending::Continue, SKIP_DELAY);
}

// The time left on a line is not kept. A line of 9 seconds paused after 2 ends 0.05 seconds after
// the resume, not 7 seconds later.
void DialoguesEngine::DialoguePauseClicked() {
    if (completed_) return;
    if (isPaused) {
        isPaused = false;
        // The player has read the line while it was paused: it ends at once. A line not yet shown (the
        // start delay, the wait after an answer) is shown then instead, never passed over.
        if (pausedPending_ != Pending::None)
            StartPending(pausedPending_ == Pending::Display ? Pending::Display : Pending::Continue, SKIP_DELAY);
        pausedPending_ = Pending::None;
        if (txtButtonPause) txtButtonPause->set_text(ZRes::GetString("stdpause"));
    } else {
        // While a question is open nothing is pending, so None is stored and the resume starts no
        // wait; the question simply stays.
        pausedPending_ = pending_;
        pending_ = Pending::None;
        StopAllRoutines();
        isPaused = true;
        if (txtButtonPause) txtButtonPause->set_text(ZRes::GetString("stdresume"));
    }
}

// Reached from the last line or from a failed one; the flag lets the ending run once. Without a
// quest window the event reports false for both activator and accepted, even if IsQuestActivator
// is set.
void DialoguesEngine::HandleDialogueCompleted() {
    if (completed_) return;
    completed_ = true;
    DialogueBox::SetActive(PanelContent, false);
    SetNpcsIdle(false);
    InterruptNpcsAnimations();
    if (IsQuestActivator && WinQuestConfirm) {
        WinQuestConfirm->gameObject().SetActive(true);
        WinQuestConfirm->Show(Quest, Task);
        // Set only after Show, so the transition handler reacts to the window's later hiding and
        // ignores any Hidden state reported before this point.
        isWinQuestConfirmVisible = true;
        PlaySound("Game/QuestDialogOpen");
        if (GameScene* scene = Scene()) scene->SetGamePaused(true, true);
        return;
    }
    DialogueCompleted(Quest, Task, GivenAnswer, false, false);
    DestroyEngine();
}

void DialoguesEngine::WinQuestConfirm_TransitionCompleted(GameNewQuestWindow& window, UIWindow::VisualState state) {
    if (state != UIWindow::VisualState::Hidden || !isWinQuestConfirmVisible) return;
    // Cleared first, so a further Hidden report cannot raise the event twice.
    isWinQuestConfirmVisible = false;
    // Releases the pause that HandleDialogueCompleted set for the window, before listeners of the
    // event run.
    if (GameScene* scene = Scene()) scene->SetGamePaused(false, true);
    DialogueCompleted(Quest, Task, GivenAnswer, IsQuestActivator, window.IsAccepted);
    DestroyEngine();
}

void DialoguesEngine::AutoAcceptQuest() {
    if (WinQuestConfirm) {
        // Auto-play does not watch the hide: the answer is reported inside the call.
        WinQuestConfirm->QuestConfirmAcceptClicked();
        // The accept click comes before the hide because the transition handler reads IsAccepted
        // when the window reports Hidden.
        WinQuestConfirm->Hide(true);
    }
}

void DialoguesEngine::DestroyEngine() {
    try {
        Destroy(&gameObject());
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
    }
}

// ---- staging ----

GameScene* DialoguesEngine::Scene() const { return gameObject().GetComponentInParent<GameScene>(true); }

void DialoguesEngine::PlaySound(const std::string& name) { GameUtils::PlaySfx(sfx.get(), name); }

// Passes on only the references that still point to a character. The list is local, so the lookup
// gets it for the length of the call.
CharAnimatedController* DialoguesEngine::GetNpcByCharId(std::string_view charId) const {
    std::vector<CharAnimatedController*> characters;
    for (const auto& npc : Npcs)
        if (npc) characters.push_back(npc.get());
    return LevelHelper::GetDialogueNpcByCharId(&characters, charId);
}

void DialoguesEngine::LoadCharPortrait(const std::string& charId) {
    ShowCharPortrait(CharsImages, DialogueImgChar.get(), charId, GetNpcByCharId(charId));
}

// A cached entry may hold a null portrait: the character stands in the level but has no picture,
// and the lookup is not repeated. An id with neither portrait nor speaker stays out of the cache,
// so it is looked up and logged each time. The image is hidden by zero alpha, not by deactivating
// its object.
void DialoguesEngine::ShowCharPortrait(std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>& cache,
                                       Image* image, const std::string& charId, const CharAnimatedController* speaker) {
    auto cached = cache.find(charId);
    if (cached == cache.end()) {
        std::shared_ptr<const Sprite> portrait = ZTHelper::GetCharacterPortraitByCharId(charId);
        if (!portrait && !speaker) {
            LogHelper::LogDebugError("ATTENTION! NPC Controller is missing for dialogue line with CHAR ID: " + charId);
            // The previous speaker's picture must not stand for this one.
            if (image) image->set_color(Color(1, 1, 1, 0));
            return;
        }
        // A character of the level without a portrait of its own would be rendered live; headless nothing
        // is drawn, so it shows no picture.
        cached = cache.emplace(charId, std::move(portrait)).first;
    }
    if (!image) return;
    image->sprite = cached->second;
    image->set_color(cached->second ? Color::white : Color(1, 1, 1, 0));
}

// Searches before it switches anything off, so an unknown camera id leaves the active camera as it
// was. If two cameras share an id, the first in the list wins.
DialogueCamera* DialoguesEngine::ActivateCurrentCamera(const QuestDialogueLine& line) {
    if (DialogueCameras.empty()) {
        LogHelper::LogDebugError("ERROR: Dialogues engine has no cameras!");
        return nullptr;
    }
    DialogueCamera* found = nullptr;
    for (const auto& camera : DialogueCameras)
        if (camera && camera->CameraId == line.CameraId) {
            found = camera.get();
            break;
        }
    if (!found) {
        LogHelper::LogDebugError("ERROR: Dialogues engine cannot find Camera ID: " + std::to_string(line.CameraId));
        return nullptr;
    }
    for (const auto& camera : DialogueCameras)
        if (camera) camera->gameObject().SetActive(false);
    found->gameObject().SetActive(true);
    return found;
}

void DialoguesEngine::PositionCameraOnCharacter(DialogueCamera& camera, const std::string& charId) {
    if (!AutoCameraMode) return;
    // The hero is taken from the scene, not from the Npcs list. Without a scene or a hero the
    // camera keeps its position.
    if (charId == kHeroCharId) {
        GameScene* scene = Scene();
        if (scene && scene->heroController)
            LevelHelper::PlaceCameraOnChar(camera.gameObject(), scene->heroController->gameObject());
        return;
    }
    if (CharAnimatedController* speaker = GetNpcByCharId(charId))
        LevelHelper::PlaceCameraOnChar(camera.gameObject(), speaker->gameObject());
}

// Enters or leaves the idle pose for the hero, the allies and the listed characters. Combat mode
// is switched off in both directions, so leaving the pose does not bring it back. An exception is
// logged and ends the posing, but the dialogue goes on.
void DialoguesEngine::SetNpcsIdle(bool idle) {
    try {
        auto pose = [idle](CharAnimatedController& character) {
            if (auto* fighter = dynamic_cast<CharBaseController*>(&character)) fighter->SetCombatMode(false, true);
            character.SetIdleCutscene(idle);
        };
        if (GameScene* scene = Scene()) {
            if (scene->heroController) pose(*scene->heroController);
            for (const auto& ally : scene->allyControllers)
                if (ally) pose(*ally);
        }
        for (const auto& npc : Npcs) {
            if (!npc) continue;
            // Enemies are left alone unless the dialogue asks for them. The flag is the same at
            // the start and the end, so an enemy that was not posed is not released either.
            if (!DialogueBossesSetIdleAnimation && dynamic_cast<EnemyController*>(npc.get())) continue;
            pose(*npc);
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error setting idle cutscene:") + e.what());
    }
}

void DialoguesEngine::InterruptCurrentNpcAnimation() {
    if (currentLineIdx < 0 || currentLineIdx >= static_cast<int>(DialogueLines.size())) return;
    const auto& line = DialogueLines[static_cast<std::size_t>(currentLineIdx)];
    if (!line || line->CharGesture.empty()) return;
    if (CharAnimatedController* speaker = GetNpcByCharId(line->CharId)) speaker->InterruptAnimation();
}

void DialoguesEngine::InterruptNpcsAnimations() {
    if (GameScene* scene = Scene()) {
        if (scene->heroController) scene->heroController->InterruptAnimation();
        for (const auto& ally : scene->allyControllers)
            if (ally) ally->InterruptAnimation();
    }
    for (const auto& npc : Npcs)
        if (npc) npc->InterruptAnimation();
}

float DialoguesEngine::GetDialogLineDelay(std::string_view lineText) {
    // Lengths are counted in UTF-16 units, as the line texts were measured when the table was tuned.
    std::size_t length = 0;
    for (unsigned char c : lineText) {
        // Counts every byte that does not continue a UTF-8 sequence, which gives one per
        // character: a two-byte letter counts 1, and a four-byte emoji counts 1 here and 1 more on
        // the next line.
        if ((c & 0xC0) != 0x80) ++length;
        if ((c & 0xF8) == 0xF0) ++length;  // a character outside the basic plane takes two units
    }
    if (length == 0) return 4;
    // The limits run from long to short and the first match wins, so their order matters: 125
    // units fail 150, pass 120 and give 8 seconds, while 119 units give 7.
    if (length >= 200) return 12;
    if (length >= 180) return 11;
    if (length >= 150) return 9;
    if (length >= 120) return 8;
    if (length >= 105) return 7;
    if (length >= 90) return 6;
    if (length >= 70) return 5.5f;
    if (length >= 50) return 5;
    return 4;
}

}  // namespace kvl
