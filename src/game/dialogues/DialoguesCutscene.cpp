/*
 * Shows one quest dialogue line at a time in a box during a cutscene and closes it when its time
 * is up. DisplayDialogueLine puts the characters into their cutscene state and opens the box
 * through ShowLine; Update counts the time, and DialogueCompleted undoes that state. Pause and
 * skip work through the global time scale, which speeds up or stops the count along with the game.
 * Npcs, SkipIdleCutscene and ApplyRootMotion must stay as they were set at the opening until the
 * line completes, because the closing reads them again.
 */
#include "game/dialogues/DialoguesCutscene.h"

#include <exception>

#include "characters/base/CharBaseController.h"
#include "characters/hero/HeroController.h"
#include "characters/npc/AllyController.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/dialogues/DialogueBox.h"
#include "game/dialogues/DialoguesEngine.h"
#include "game/scene/GameScene.h"
#include "rules/quests/QuestTaskStatus.h"
#include "rules/quests/QuestsHelper.h"
#include "world/effects/GameUtils.h"
#include "world/level/LevelHelperScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(DialoguesCutscene);

// The template builds the box before adding the component, so the parts exist by the time they are
// bound.
KVL2_TEMPLATE("GameScene/DialoguesCutscene", [](GameObject& root) {
    DialogueBox::Build(root);
    root.AddComponent<DialoguesCutscene>();
});

DialoguesCutscene* DialoguesCutscene::GetInstance(GameObject& parent) {
    // The search includes inactive objects, so a hidden box is found and not built twice. An
    // existing box is returned as it is, without another Init.
    if (auto* existing = parent.GetComponentInChildren<DialoguesCutscene>(true)) return existing;
    GameObject* prefab = Resources::Load("GameScene/DialoguesCutscene");
    if (!prefab) return nullptr;
    GameObject& object = Instantiate(*prefab, &parent.transform());
    object.SetActive(true);
    auto* box = object.GetComponent<DialoguesCutscene>();
    if (box) box->Init();
    return box;
}

void DialoguesCutscene::Awake() { BindUI(); }

void DialoguesCutscene::BindUI() {
    // The guard keeps a second call from adding the click listeners again, which would make one
    // click toggle the pause twice.
    if (bound_) return;
    bound_ = true;
    DialogueBox::Bind(*this, gameObject());
    // The listeners hold a Ref and test it, so a click after this component is gone does nothing.
    Ref<DialoguesCutscene> self(this);
    if (btnPause)
        btnPause->onClick.AddListener([self] {
            if (self) self->ButtonPauseClicked();
        });
    if (btnSkip)
        btnSkip->onClick.AddListener([self] {
            if (self) self->ButtonSkipClicked();
        });
}

void DialoguesCutscene::Init() {
    DialogueBox::SetActive(canvas, false);
    DialogueBox::SetActive(PanelContent, false);
    isSkipping = false;
    isPaused = false;
    isOpen = false;
    currentDisplayTime = 0;
    CharsImages.clear();
    // Created once; a further Init keeps the same source.
    if (!sfx) sfx = &GameUtils::AddSfxSource(gameObject(), 0.65f);
}

template <typename F>
void DialoguesCutscene::ForEachCharacter(F&& action) {
    // Visits the hero and allies of the enclosing scene, then the line's own Npcs. Without a scene
    // only the Npcs are visited. A character in both groups is visited twice, so an action should
    // bear repeating, as setting a fixed value does.
    if (GameScene* scene = gameObject().GetComponentInParent<GameScene>(true)) {
        if (scene->heroController) action(*scene->heroController);
        for (const auto& ally : scene->allyControllers)
            if (ally) action(*ally);
    }
    for (const auto& npc : Npcs)
        if (npc) action(*npc);
}

void DialoguesCutscene::DisplayDialogueLine(int lineIndex, float seconds,
                                            const std::vector<Ref<CharAnimatedController>>& characters, bool skipIdle,
                                            bool applyRootMotion) {
    try {
        // Stored before the loops below, because ForEachCharacter reads Npcs.
        Npcs = characters;
        SkipIdleCutscene = skipIdle;
        ApplyRootMotion = applyRootMotion;
        gameObject().SetActive(true);
        if (!SkipIdleCutscene)
            ForEachCharacter([](CharAnimatedController& character) {
                // Only fighters have a combat mode, so the cast skips the others; they still get
                // the cutscene idle.
                if (auto* fighter = dynamic_cast<CharBaseController*>(&character)) fighter->SetCombatMode(false, true);
                character.SetIdleCutscene(true);
            });
        if (ApplyRootMotion)
            ForEachCharacter([](CharAnimatedController& character) { character.AnimatorApplyRootMotion(true); });
        // Set before ShowLine opens the box, so Update measures the line against its own duration.
        duration = seconds;
        ShowLine(lineIndex);
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Dialogue error: ") + e.what());
    }
}

void DialoguesCutscene::ShowLine(int lineIndex) {
    std::shared_ptr<QuestTaskInfo> task;
    // The task set for the cutscene comes first; the active task is used only when that one is
    // missing or has no Info.
    if (ZTContext::CutsceneDialogueTask && ZTContext::CutsceneDialogueTask->Info)
        task = ZTContext::CutsceneDialogueTask->Info;
    else if (auto active = ZTContext::ActiveTask())
        task = active->Info;
    if (!task) {
        LogHelper::LogDebugError("ZTContext.CutsceneDialogueTask has not been set before the cutscene started!");
        return;
    }
    DialogueBox::SetActive(canvas, true);
    DialogueBox::SetActive(PanelContent, true);
    DialogueBox::SetActive(PanelDialogue, true);
    isSkipping = false;
    isPaused = false;
    isOpen = true;
    currentDisplayTime = 0;
    // Clears a pause or skip left by an earlier line, in step with the flags reset above.
    Time::set_timeScale(1);
    SetButtonsVisible(true);
    const auto lines = task->GetLines();
    // With three lines the valid indexes are 0 to 2. A wrong index or a null entry leaves the box
    // open with empty texts until the duration has passed.
    if (lineIndex < 0 || lineIndex >= static_cast<int>(lines.size()) || !lines[static_cast<std::size_t>(lineIndex)]) {
        if (DialogueTxtCharName) DialogueTxtCharName->set_text("");
        if (DialogueTxtLine) DialogueTxtLine->set_text("");
        LogHelper::LogDebug("ERROR! LINE IDX: " + std::to_string(lineIndex) +
                            " IS BIGGER THAN LINES COUNT FOR THIS DIALOGUE: " + std::to_string(lines.size()));
        return;
    }
    const QuestDialogueLine& line = *lines[static_cast<std::size_t>(lineIndex)];
    if (DialogueTxtCharName) DialogueTxtCharName->set_text(QuestsHelper::GetCharName(line));
    if (DialogueTxtLine) DialogueTxtLine->set_text(line.LineText);
    // May be null: the portrait call still runs, but gestures and particles are skipped.
    CharAnimatedController* speaker = GetNpcByCharId(line.CharId);
    DialoguesEngine::ShowCharPortrait(CharsImages, DialogueImgChar.get(), line.CharId, speaker);
    if (!line.CharGesture.empty() && speaker) speaker->PlayAnimatorState(line.CharGesture, line.CharGestureDelay);
    if (!line.CharParticles.empty() && speaker) speaker->CreateDialogueEffects(line, *speaker);
}

void DialoguesCutscene::Update() {
    if (!isOpen) return;
    // This is scaled time: a pause at scale 0 stops the count, and skipping changes its pace.
    currentDisplayTime += Time::deltaTime();
    if (currentDisplayTime > duration) DialogueCompleted();
}

void DialoguesCutscene::DialogueCompleted() {
    if (!isOpen) return;
    // The scale is touched only after a skip; otherwise it is left as it stands.
    if (isSkipping) Time::set_timeScale(1);
    isSkipping = false;
    if (!SkipIdleCutscene)
        ForEachCharacter([](CharAnimatedController& character) { character.SetIdleCutscene(false); });
    if (ApplyRootMotion)
        ForEachCharacter([](CharAnimatedController& character) { character.AnimatorApplyRootMotion(false); });
    isOpen = false;
    // Cleared only after the loops above, which still need these characters to reset them.
    Npcs.clear();
    DialogueBox::SetActive(canvas, false);
    DialogueBox::SetActive(PanelContent, false);
}

void DialoguesCutscene::ButtonPauseClicked() {
    isPaused = !isPaused;
    Time::set_timeScale(isPaused ? 0.0f : 1.0f);
    if (txtButtonPause) txtButtonPause->set_text(ZRes::GetString(isPaused ? "stdresume" : "stdpause"));
}

void DialoguesCutscene::ButtonSkipClicked() {
    if (isSkipping) return;
    // Unpausing comes first because it sets the scale to 1 and restores the button text; done
    // later, it would overwrite the skip speed.
    if (isPaused) ButtonPauseClicked();
    isSkipping = true;
    Time::set_timeScale(SKIP_TIME_SCALE);
    // The buttons stay hidden until the next ShowLine.
    SetButtonsVisible(false);
}

void DialoguesCutscene::SetButtonsVisible(bool visible) {
    if (btnPause) btnPause->gameObject().SetActive(visible);
    if (btnSkip) btnSkip->gameObject().SetActive(visible);
}

CharAnimatedController* DialoguesCutscene::GetNpcByCharId(std::string_view charId) const {
    // The list is rebuilt on each call and leaves out null entries.
    std::vector<CharAnimatedController*> characters;
    for (const auto& npc : Npcs)
        if (npc) characters.push_back(npc.get());
    return LevelHelper::GetDialogueNpcByCharId(&characters, charId);
}

}  // namespace kvl
