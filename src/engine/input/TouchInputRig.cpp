/*
 * Gates the touch controls below an object and clears what they wrote once the rig is disabled.
 */
#include "engine/input/TouchInputRig.h"

#include "engine/input/TouchButton.h"
#include "engine/input/TouchPad.h"
#include "engine/input/TouchStick.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/ui/canvas/Canvas.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(TouchInputRig);

bool TouchInputRig::AllowsInput(const GameObject& control) {
    // The search starts at the control itself and the nearest rig decides, even if one further up
    // is in another state.
    for (const GameObject* o = &control; o; o = o->parent())
        if (auto* rig = o->GetComponent<TouchInputRig>()) return rig->isActiveAndEnabled();
    return true;
}

void TouchInputRig::Awake() {
    if (!canvas) canvas = GetComponentInParent<Canvas>(true);
}

void TouchInputRig::OnDisable() {
    // Without these resets a held button or a deflected stick would keep its last value until the
    // touch ends.
    for (TouchButton* button : gameObject().GetComponentsInChildren<TouchButton>(true)) button->Release();
    for (TouchStick* stick : gameObject().GetComponentsInChildren<TouchStick>(true)) stick->ResetAxes();
    for (TouchPad* pad : gameObject().GetComponentsInChildren<TouchPad>(true)) pad->ResetAxes();
}

}  // namespace kvl
