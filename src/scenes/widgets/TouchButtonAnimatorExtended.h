#pragma once

#include "engine/input/TouchButton.h"
#include "engine/input/TouchButtonSpriteAnimator.h"
#include "engine/object/Ref.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/images/Sprite.h"
#include "engine/ui/widgets/Text.h"

namespace kvl {

// The look of an action button of the in-game HUD: icon, cooldown mask and seconds, not-allowed mask, frames.
class TouchButtonAnimatorExtended : public TouchButtonSpriteAnimator {
public:
    Ref<Image> buttonImage, disabledMask, notAllowedMask, activeFrame, frame;
    Ref<Text> txtCooldownTime;
    /// The action-button index the HUD action panel assigns.
    int CustomIndex = 0;

    /// The icon sprite.
    void SetImage(std::shared_ptr<const Sprite> sprite);
    /// Grey when disabled or not allowed, with the matching mask.
    void SetDisabled(bool disabled, bool notAllowed);
    /// The cooldown mask's fill and the seconds left ("##0" from 1 s, "##0.0" below, hidden under 0.05 s).
    void SetCooldownPct(float fill, float secondsLeft);
    /// The active frame instead of the plain one.
    void SetToggleActive(bool active);
    /// The seconds text of a cooldown, empty when hidden.
    static std::string CooldownText(float secondsLeft);

    void Awake() override;
};

}  // namespace kvl
