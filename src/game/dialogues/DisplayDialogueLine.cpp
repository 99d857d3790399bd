#include "game/dialogues/DisplayDialogueLine.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "game/dialogues/DialoguesCutscene.h"
#include "game/scene/GameScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(DisplayDialogueLine);
// The item's timing is declared with its own fields: a table refuses every key it does not declare, so the
// base's reader could not take them beside it.
KVL2_DESCRIBED_FIELDS(DisplayDialogueLine, fields) {
    using Item = DisplayDialogueLine;
    fields.Field("time", static_cast<float Item::*>(&CutsceneGlobalEvent::firetime))
        .Field("duration", static_cast<float Item::*>(&CutsceneGlobalEvent::duration))
        .Field("LineIdx", &DisplayDialogueLine::LineIdx)
        .Field("Npcs", &DisplayDialogueLine::Npcs)
        .Field("SkipIdleCutscene", &DisplayDialogueLine::SkipIdleCutscene)
        .Field("ApplyRootMotion", &DisplayDialogueLine::ApplyRootMotion);
}

void DisplayDialogueLine::ApplyDescription(const nlohmann::json& properties) {
    Component::ApplyDescription(properties);
}

void DisplayDialogueLine::Trigger() {
    GameScene* scene = GetComponentInParent<GameScene>(true);
    if (!scene) return;
    DialoguesCutscene* box = DialoguesCutscene::GetInstance(scene->gameObject());
    dialogueCutscene = box;
    if (box) box->DisplayDialogueLine(LineIdx, duration, Npcs, SkipIdleCutscene, ApplyRootMotion);
}

void DisplayDialogueLine::End() {
    if (dialogueCutscene) dialogueCutscene->DialogueCompleted();
}

}  // namespace kvl
