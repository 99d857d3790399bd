/*
 * Drives the extra visuals of a touch button: masks, cooldown countdown and toggle frame. Awake
 * finds the parts by object name, and a part that is not found is skipped by the later calls.
 * SetDisabled resets the mask's fill and hides the countdown, so SetCooldownPct has to come after
 * it to show a running cooldown.
 */
#include "scenes/widgets/TouchButtonAnimatorExtended.h"

#include <cmath>
#include <cstdio>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(TouchButtonAnimatorExtended);

namespace {

template <typename T>
T* FindNamed(GameObject& root, const char* name) {
    // The first match that also carries a T wins; an object with the right name but no such
    // component does not end the search. The root itself is excluded.
    T* found = nullptr;
    root.VisitHierarchy([&](GameObject& each) {
        if (!found && &each != &root && each.name() == name) found = each.GetComponent<T>();
    });
    return found;
}

void Show(Component* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

}  // namespace

void TouchButtonAnimatorExtended::Awake() {
    TouchButtonSpriteAnimator::Awake();
    buttonImage = FindNamed<Image>(gameObject(), "ButtonImage");
    disabledMask = FindNamed<Image>(gameObject(), "DisabledMask");
    notAllowedMask = FindNamed<Image>(gameObject(), "NotAllowedMask");
    txtCooldownTime = FindNamed<Text>(gameObject(), "TxtCooldownTime");
    // The frames are looked up from the parent, so they can be siblings of this button.
    if (GameObject* parent = gameObject().parent()) {
        frame = FindNamed<Image>(*parent, "Frame");
        activeFrame = FindNamed<Image>(*parent, "FrameActive");
    }
}

void TouchButtonAnimatorExtended::SetImage(std::shared_ptr<const Sprite> sprite) {
    if (buttonImage) buttonImage->sprite = std::move(sprite);
}

void TouchButtonAnimatorExtended::SetDisabled(bool disabled, bool notAllowed) {
    const Color grey(0.4f, 0.4f, 0.4f, 1), white(1, 1, 1, 1);
    // notAllowed takes precedence when both flags are set. Either one greys the button and removes
    // the 1.25 growth on press.
    const bool dim = disabled || notAllowed;
    neutral.color = dim ? grey : white;
    pressed.color = dim ? grey : white;
    const float scale = dim ? 1.0f : 1.25f;
    pressed.scale = Vector3(scale, scale, scale);
    if (notAllowed) {
        Show(disabledMask.get(), false);
        Show(notAllowedMask.get(), true);
    } else if (disabled) {
        Show(disabledMask.get(), true);
        if (disabledMask) disabledMask->set_fillAmount(1);
        Show(notAllowedMask.get(), false);
    } else {
        Show(disabledMask.get(), false);
        if (disabledMask) disabledMask->set_fillAmount(0);
        Show(notAllowedMask.get(), false);
    }
    Show(txtCooldownTime.get(), false);
}

std::string TouchButtonAnimatorExtended::CooldownText(float secondsLeft) {
    // Below 0.05 the one-decimal form would round to "0.0", so the text is empty and the label
    // gets hidden.
    if (secondsLeft < 0.05f) return "";
    char buffer[32];
    // std::round takes halves upwards here, so 2.5 shows "3". Below one second a decimal is kept:
    // 0.42 shows "0.4" and 0.97 shows "1.0".
    if (secondsLeft >= 1)
        std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(std::round(secondsLeft)));
    else
        std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(std::round(secondsLeft * 10) / 10));
    return buffer;
}

void TouchButtonAnimatorExtended::SetCooldownPct(float fill, float secondsLeft) {
    // Only the fill changes here; whether the mask is visible was decided by SetDisabled.
    if (disabledMask) disabledMask->set_fillAmount(fill);
    const std::string text = CooldownText(secondsLeft);
    Show(txtCooldownTime.get(), !text.empty());
    if (txtCooldownTime && !text.empty()) txtCooldownTime->set_text(text);
}

void TouchButtonAnimatorExtended::SetToggleActive(bool active) {
    // The two frames are shown in turn, never together.
    Show(activeFrame.get(), active);
    Show(frame.get(), !active);
}

}  // namespace kvl
