/*
 * Turns a wanted level into star looks and panel visibility. Awake fills the references the scene
 * left unset, and UpdateCurrentLevel redraws the stars. Initialize and SetEnabled leave the stars
 * alone and go straight to ShowPanel, which records the state in Shown even when there is no
 * panel.
 */
#include "hud/alerts/AlertCanvas.h"

#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(AlertCanvas);

KVL2_DESCRIBED_FIELDS(AlertCanvas, fields) {
    fields.Field("AlertPanel", &AlertCanvas::AlertPanel).Field("Stars", &AlertCanvas::Stars);
}

void AlertCanvas::Awake() {
    if (!AlertPanel) AlertPanel = SceneObjectExtensions::FindByName(&gameObject(), "AlertPanel", true);
    if (Stars.empty())
        for (AlertStar* star : gameObject().GetComponentsInChildren<AlertStar>(true)) Stars.emplace_back(star);
}

void AlertCanvas::Initialize() {
    ++initializations_;
    ShowPanel(false);
}

void AlertCanvas::SetEnabled(bool enabled, int currentLevel) { ShowPanel(enabled && currentLevel > 0); }

void AlertCanvas::UpdateCurrentLevel(int currentLevel, bool isActive) {
    Level = currentLevel;
    Active = isActive;
    // Level 0 or below returns before the loop, so the stars keep their last looks while the panel
    // is hidden.
    if (currentLevel < 1) {
        ShowPanel(false);
        return;
    }
    ShowPanel(true);
    // A level above the star count fills every star; the index never leaves the list.
    for (std::size_t i = 0; i < Stars.size(); ++i) {
        AlertStar* star = Stars[i].get();
        if (!star) continue;
        // The index counts from 0: at level 2, stars 0 and 1 are filled and star 2 onward is
        // empty.
        if (static_cast<int>(i) >= currentLevel)
            star->SetEmpty();
        else if (isActive)
            star->SetActive();
        else
            star->SetInactive();
    }
}

void AlertCanvas::ShowPanel(bool shown) {
    Shown = shown;
    if (AlertPanel) AlertPanel->SetActive(shown);
}

}  // namespace kvl
