/*
 * Shows an ally's model on a stage and outlines it while selected. Setting a character builds the
 * visual and its equipment; changing the selection updates the outline on that visual.
 */
#include "characters/looks/AllyDisplayController.h"

#include <exception>
#include <memory>
#include <string>

#include "characters/looks/PreviewStage.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/extras/highlight/OutlineHighlight.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/scene/Resources.h"
#include "rules/characters/Ally.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(AllyDisplayController);
// The display model every ally stage places: selected models are outlined in white.
KVL2_TEMPLATE("Hero/AllyDisplay", [](GameObject& root) {
    // The profile has to be set here, because without one selecting the model draws no outline.
    auto& controller = root.AddComponent<AllyDisplayController>();
    controller.HighlightProfile = std::make_shared<kvl::HighlightProfile>();
});

void AllyDisplayController::SetCharacter(std::shared_ptr<kvl::Ally> chr) {
    Char = chr;
    // A null character clears the record but leaves the model already built in place.
    if (!chr) return;
    PreviewStage::InitCappedVisual(*this, *chr, ZTContext::Layers::Hero);
    InitMountPoints();
    InitAnimators();
    InitEquipment();
}

void AllyDisplayController::SetIsSelected(bool selected) {
    if (selected == _isSelected) return;
    _isSelected = selected;
    UpdateSelected();
}

void AllyDisplayController::UpdateSelected() {
    if (!HighlightProfile || !Visual) return;
    try {
        // The outline is added on first use and reused after that. A standard exception on the way
        // is logged and goes no further, so a failed highlight does not stop the caller.
        auto* outline = Visual->GetComponent<OutlineHighlight>();
        if (!outline) outline = &Visual->AddComponent<OutlineHighlight>();
        outline->profile = HighlightProfile;
        outline->LoadProfile();
        outline->set_highlighted(_isSelected);
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error highlight: ") + e.what(), &gameObject());
    }
}

}  // namespace kvl
