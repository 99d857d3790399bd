#pragma once

#include <memory>

#include "characters/npc/AllyController.h"
#include "engine/extras/highlight/HighlightProfile.h"

namespace kvl {

class Ally;

// A hired ally on a preview stage: the same model and equipment as in play, with every behaviour off, and
// an outline while selected.
class AllyDisplayController : public AllyController {
public:
    std::shared_ptr<const HighlightProfile> HighlightProfile;
    bool IsAutoRotateEnabled = false;

    bool IsDisplayController() const override { return true; }
    void Awake() override {}
    void Update() override {}
    void FixedUpdate() override {}
    void LateUpdate() override {}

    /// Shows the ally.
    void SetCharacter(std::shared_ptr<kvl::Ally> chr);
    /// Whether the ally is selected; selecting anew refreshes the outline, the same value changes nothing.
    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool selected);

private:
    void UpdateSelected();
    bool _isSelected = false;
};

}  // namespace kvl
