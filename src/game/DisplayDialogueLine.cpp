/*
 * A cutscene event that shows one line in the scene's dialogue box when triggered and tells that
 * same box the dialogue is completed when it ends.
 */
#include "game/DisplayDialogueLine.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "game/DialoguesCutscene.h"
#include "game/GameScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(DisplayDialogueLine);
KVL2_DESCRIBED_FIELDS(DisplayDialogueLine, fields) {
    fields.Field("LineIdx", &DisplayDialogueLine::LineIdx)
        .Field("Npcs", &DisplayDialogueLine::Npcs)
        .Field("SkipIdleCutscene", &DisplayDialogueLine::SkipIdleCutscene)
        .Field("ApplyRootMotion", &DisplayDialogueLine::ApplyRootMotion);
}

void DisplayDialogueLine::ApplyDescription(const nlohmann::json& properties) {
    CutsceneGlobalEvent::ApplyDescription(properties);
    Component::ApplyDescription(properties);
}

void DisplayDialogueLine::Trigger() {
    GameScene* scene = GetComponentInParent<GameScene>(true);
    // Outside a GameScene nothing is shown and dialogueCutscene keeps its earlier value.
    if (!scene) return;
    DialoguesCutscene* box = DialoguesCutscene::GetInstance(scene->gameObject());
    // Stored even when null, so that End acts on the box this trigger got, or does nothing.
    dialogueCutscene = box;
    if (box) box->DisplayDialogueLine(LineIdx, duration, Npcs, SkipIdleCutscene, ApplyRootMotion);
}

void DisplayDialogueLine::End() {
    if (dialogueCutscene) dialogueCutscene->DialogueCompleted();
}

}  // namespace kvl
