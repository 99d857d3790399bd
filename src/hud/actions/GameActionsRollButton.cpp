/*
 * Turns the charge fraction and disabled flag that the action panel passes each frame into the
 * roll button's fill, overlay and disabled state.
 */
#include "hud/actions/GameActionsRollButton.h"

#include <exception>
#include <string>

#include "core/helpers/LogHelper.h"
#include "engine/input/TouchButton.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/ui/images/Image.h"
#include "scenes/framework/UIHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameActionsRollButton);

void GameActionsRollButton::Awake() {
    IsDisabled = false;
    // Matches the overlay to the flag, since UpdateCharge leaves it alone until the flag changes.
    if (DisabledImage) DisabledImage->gameObject().SetActive(false);
}

void GameActionsRollButton::UpdateCharge(float pct, bool isDisabled) {
    try {
        // The starting value of -1 lets a first fraction of 0 count as a change.
        if (pct != currentFill) {
            currentFill = pct;
            if (ChargeImage) ChargeImage->set_fillAmount(pct);
        }
        if (isDisabled != IsDisabled) {
            IsDisabled = isDisabled;
            if (DisabledImage) DisabledImage->gameObject().SetActive(isDisabled);
            if (btn) UIHelper::SetDisabled(btn.get(), isDisabled);
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error:") + e.what());
    }
}

}  // namespace kvl
