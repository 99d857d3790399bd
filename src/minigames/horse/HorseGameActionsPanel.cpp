/*
 * Collects the touch controls from its child objects in Awake, turns the pause input into
 * PauseClicked during Update, and shows or hides controls by switching their game objects. Awake
 * also publishes the panel as Instance, which Destroy gives up again.
 */
#include "minigames/horse/HorseGameActionsPanel.h"

#include <exception>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/input/TouchInput.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HorseGameActionsPanel);

void HorseGameActionsPanel::Awake() {
    Instance = this;
    try {
        rig = gameObject().GetComponentInChildren<TouchInputRig>(true);
        // The canvas is looked up under the rig, so without a rig it stays unset and
        // SetControlsEnabled skips it.
        if (rig) rigCanvas = rig->gameObject().GetComponentInChildren<Canvas>(true);
        eventSystem = gameObject().GetComponentInChildren<kvl::EventSystem>(true);
        touchZone = gameObject().GetComponentInChildren<TouchZone>(true);
        Transform* pause = SceneObjectExtensions::FindChildRecursive(&transform(), "BtnPause");
        btnPause = pause ? pause->gameObject().GetComponent<TouchButton>() : nullptr;
    } catch (const std::exception& e) {
        LogHelper::LogException(e, true, this);
    }
}

void HorseGameActionsPanel::Update() {
    if (TouchInput::GetButtonDown("PauseGame")) PauseClicked.Invoke();
}

void HorseGameActionsPanel::SetControlsEnabled(bool isEnabled) {
    if (rigCanvas) rigCanvas->gameObject().SetActive(isEnabled);
    if (touchZone) touchZone->gameObject().SetActive(isEnabled);
}

void HorseGameActionsPanel::SetActionsEnabled(bool enabled) {
    for (const auto& button : btnActions)
        if (button) button->gameObject().SetActive(enabled);
}

void HorseGameActionsPanel::Destroy() {
    // Another panel's Awake may have replaced Instance meanwhile; only the panel still held there
    // clears it.
    if (Instance.get() == this) Instance = nullptr;
}

void HorseGameActionsPanel::OnDestroy() { Destroy(); }

}  // namespace kvl
