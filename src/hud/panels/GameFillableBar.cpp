/*
 * Draws a value as a fraction of its maximum, on parts looked up below the bar's own object. Awake
 * fills the references that are still empty, and the setters skip parts that were not found.
 */
#include "hud/panels/GameFillableBar.h"

#include <exception>
#include <string>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameFillableBar);

void GameFillableBar::Awake() {
    GameObject* root = &gameObject();
    if (!txtValue) txtValue = root->GetComponentInChildren<Text>(true);
    if (!barFill) barFill = SceneObjectExtensions::FindByName<Image>(root, "Fill", true);
    if (!barBg) barBg = SceneObjectExtensions::FindByName<Image>(root, "Bg", true);
    if (!barBg2) barBg2 = SceneObjectExtensions::FindByName<Image>(root, "Bg2", true);
}

void GameFillableBar::SetValue(int value, int max) {
    try {
        // Leaving here also keeps the division below from a zero max; a later call with a positive
        // max shows the bar again.
        if (max <= 0) {
            gameObject().SetActive(false);
            return;
        }
        gameObject().SetActive(true);
        if (txtValue) txtValue->set_text(std::to_string(value) + "/" + std::to_string(max));
        // The fill clamps: above max reads full, below zero empty.
        if (barFill) barFill->set_fillAmount(static_cast<float>(value) / static_cast<float>(max));
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error updating HP/MP bar: ") + e.what());
    }
}

void GameFillableBar::SetAlternateBg(bool visible) {
    try {
        // With only "Bg" present, asking for the alternate would otherwise hide the one background
        // there is.
        if (!barBg || !barBg2) return;
        barBg2->gameObject().SetActive(visible);
        barBg->gameObject().SetActive(!visible);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

}  // namespace kvl
