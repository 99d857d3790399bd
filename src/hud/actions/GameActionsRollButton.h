#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class Image;
class TouchButton;

// The roll button's charge fill and its look while no roll is left. Both are written only when they change.
class GameActionsRollButton : public Behaviour {
public:
    Ref<TouchButton> btn;
    Ref<Image> ChargeImage;
    Ref<Image> DisabledImage;
    bool IsDisabled = false;
    float currentFill = -1;

    /// Shows the charge fraction and the disabled look.
    void UpdateCharge(float pct, bool isDisabled);

    void Awake() override;
};

}  // namespace kvl
