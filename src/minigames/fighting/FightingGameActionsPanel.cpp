/*
 * Finds the fight's touch controls among the panel's children, shows or hides them on request and
 * turns the pause input into PauseClicked. Awake makes the panel the current one through Instance,
 * and its destruction takes that back. A control that was not found is skipped afterwards.
 */
#include "minigames/fighting/FightingGameActionsPanel.h"

#include <exception>
#include <string>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/input/GamepadManager.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchInput.h"
#include "engine/input/TouchInputRig.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/EventSystem.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(FightingGameActionsPanel);

namespace {

TouchButton* ButtonNamed(GameObject& root, const std::string& name) {
    Transform* found = SceneObjectExtensions::FindChildRecursive(&root.transform(), name);
    // An object of the right name but without a TouchButton gives null too.
    return found ? found->gameObject().GetComponent<TouchButton>() : nullptr;
}

}  // namespace

void FightingGameActionsPanel::Awake() {
    // Set before the search, so the panel is the current one even if a lookup throws.
    Instance = this;
    try {
        rig = gameObject().GetComponentInChildren<TouchInputRig>(true);
        if (rig) rigCanvas = rig->gameObject().GetComponentInChildren<Canvas>(true);
        eventSystem = gameObject().GetComponentInChildren<kvl::EventSystem>(true);
        padManager = gameObject().GetComponentInChildren<GamepadManager>(true);
        btnAttacks.clear();
        // A missing button still takes a slot, so index 0 stays BtnAttack1 and index 2 BtnAttack3.
        for (int n = 1; n <= 3; ++n)
            btnAttacks.emplace_back(ButtonNamed(gameObject(), "BtnAttack" + std::to_string(n)));
        btnPause = ButtonNamed(gameObject(), "BtnPause");
    } catch (const std::exception& e) {
        LogHelper::LogException(e, true, this);
    }
}

void FightingGameActionsPanel::Update() {
    // The pause is read by its input name and not from btnPause.
    if (TouchInput::GetButtonDown("PauseGame")) PauseClicked.Invoke();
}

void FightingGameActionsPanel::SetControlsEnabled(bool isEnabled) {
    if (rigCanvas) rigCanvas->gameObject().SetActive(isEnabled);
    if (padManager) padManager->gameObject().SetActive(isEnabled);
}

void FightingGameActionsPanel::SetActionsEnabled(bool enabled) {
    for (const auto& button : btnAttacks)
        if (button) button->gameObject().SetActive(enabled);
}

void FightingGameActionsPanel::Destroy() {
    // A newer panel may have taken over Instance by now, and an old one must not clear it.
    if (Instance.get() == this) Instance = nullptr;
}

void FightingGameActionsPanel::OnDestroy() { Destroy(); }

}  // namespace kvl
