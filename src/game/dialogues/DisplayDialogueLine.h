#pragma once

#include <vector>

#include "characters/base/CharAnimatedController.h"
#include "engine/extras/cutscenes/CutsceneItems.h"
#include "engine/object/Ref.h"

namespace kvl {

class DialoguesCutscene;

// A cutscene item that shows one line of the cutscene's task in the scene's cutscene box for the item's
// duration, and closes the box at its end.
class DisplayDialogueLine : public CutsceneGlobalEvent {
public:
    int LineIdx = 0;
    std::vector<Ref<CharAnimatedController>> Npcs;
    bool SkipIdleCutscene = false;
    bool ApplyRootMotion = false;
    /// The box this item opened.
    Ref<DialoguesCutscene> dialogueCutscene;

    void Trigger() override;
    void End() override;
    void ApplyDescription(const nlohmann::json& properties) override;
};

}  // namespace kvl
