/*
 * Plays a dialogue as a chain of short routines sharing currentLineIdx and DialogueLines.
 * DisplayCurrentLine works out how long the line stays, and ContinueDialogue waits that long, then
 * stops for an answer, moves to the next line or completes. ButtonAnswerClicked restarts a chain
 * that stopped for an answer. Init must fill the lines before StartDialogue; completion raises the
 * event and then destroys the object.
 */
#include "game/DialoguesEngine.h"

#include <exception>

#include "core/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(DialoguesEngine);

KVL2_TEMPLATE("GameScene/DialoguesEngine", [](GameObject& root) { root.AddComponent<DialoguesEngine>(); });

// Only creates and initialises; the caller still has to call StartDialogue, which leaves time to
// subscribe to DialogueCompleted.
DialoguesEngine* DialoguesEngine::GetInstance(GameObject& parent, std::shared_ptr<QuestInfo> quest,
                                              std::shared_ptr<QuestTaskInfo> task, bool isQuestActivator,
                                              const std::vector<Ref<DialogueCamera>>& dialogueCameras,
                                              const std::vector<Ref<CharAnimatedController>>& characters,
                                              bool autoCameraMode, bool bossesSetIdle) {
    GameObject* prefab = Resources::Load("GameScene/DialoguesEngine");
    if (!prefab) return nullptr;
    GameObject& object = Instantiate(*prefab, &parent.transform());
    object.set_name("DialoguesEngine");
    object.SetActive(true);
    auto* engine = object.GetComponent<DialoguesEngine>();
    if (engine)
        engine->Init(std::move(quest), std::move(task), isQuestActivator, dialogueCameras, characters, autoCameraMode,
                     bossesSetIdle);
    return engine;
}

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
    // Without a task the list is empty, and a started dialogue completes right after its start
    // delay.
    DialogueLines = Task ? Task->GetLines() : std::vector<std::shared_ptr<QuestDialogueLine>>{};
    currentLineIdx = 0;
}

void DialoguesEngine::StartDialogue() { StartRoutine(DisplayCurrentLine(BASE_START_DELAY)); }

Routine DialoguesEngine::DisplayCurrentLine(float delay) {
    co_await WaitForSeconds{delay};
    float lineDelay = 0;
    try {
        // at() throws when the index is past the end, and the catch below turns that into a
        // completed dialogue, so listeners still get their event. A null line counts as empty text
        // and stays 4 seconds.
        const auto& line = DialogueLines.at(static_cast<std::size_t>(currentLineIdx));
        lineDelay = GetDialogLineDelay(line ? line->LineText : std::string());
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Dialogues error: ") + e.what());
        HandleDialogueCompleted();
        co_return;
    }
    StartRoutine(ContinueDialogue(lineDelay));
}

Routine DialoguesEngine::ContinueDialogue(float delay) {
    co_await WaitForSeconds{delay};
    // Ends the chain with no routine pending; from here only ButtonAnswerClicked carries the
    // dialogue on.
    if (ShowAnswers()) co_return;
    ++currentLineIdx;
    if (currentLineIdx < static_cast<int>(DialogueLines.size()))
        StartRoutine(DisplayCurrentLine(0));
    else
        HandleDialogueCompleted();
}

bool DialoguesEngine::ShowAnswers() {
    // Once an answer is given no line offers answers again. This lets the second ContinueDialogue
    // after a click step past the answered line, and answers on continuation lines are passed
    // over.
    if (GivenAnswer || currentLineIdx >= static_cast<int>(DialogueLines.size())) return false;
    const auto& line = DialogueLines[static_cast<std::size_t>(currentLineIdx)];
    if (!line || line->Answers.empty()) return false;
    waitingForAnswer_ = true;
    return true;
}

void DialoguesEngine::ButtonAnswerClicked(int index) {
    if (GivenAnswer || !waitingForAnswer_) return;
    const auto& answers = DialogueLines[static_cast<std::size_t>(currentLineIdx)]->Answers;
    if (index < 0 || index >= static_cast<int>(answers.size())) return;
    // Takes its own shared pointer before DialogueLines is replaced below; that assignment can
    // free the line that answers refers to, so answers must not be read after it.
    GivenAnswer = answers[static_cast<std::size_t>(index)];
    waitingForAnswer_ = false;
    if (GivenAnswer && !GivenAnswer->ContinueLines.empty()) {
        DialogueLines = GivenAnswer->ContinueLines;
        currentLineIdx = 0;
        StartRoutine(DisplayCurrentLine(ANSWER_DELAY));
    } else {
        StartRoutine(ContinueDialogue(ANSWER_DELAY));
    }
}

void DialoguesEngine::HandleDialogueCompleted() {
    if (completed_) return;
    // Set before the event, so a repeated call neither raises it again nor destroys the object
    // twice.
    completed_ = true;
    DialogueCompleted(Quest, Task, GivenAnswer, IsQuestActivator, IsQuestActivator && IsAccepted);
    try {
        Destroy(&gameObject());
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
    }
}

float DialoguesEngine::GetDialogLineDelay(std::string_view lineText) {
    // Lengths are counted in UTF-16 units, as the line texts were measured when the table was tuned.
    std::size_t length = 0;
    // Counts UTF-8 lead bytes and skips continuation bytes: "é" (C3 A9) gives 1, an emoji (F0 9F
    // 98 80) gives 2.
    for (unsigned char c : lineText) {
        if ((c & 0xC0) != 0x80) ++length;
        if ((c & 0xF8) == 0xF0) ++length;  // a character outside the basic plane takes two units
    }
    if (length == 0) return 4;
    // The first match wins, so the limits must stay in descending order: 150 units give 9 seconds,
    // 149 give 8.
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
