#pragma once

#include <memory>

#include "characters/base/CharAnimatedController.h"
#include "core/consts/ZTConsts.h"
#include "engine/object/GameObject.h"

namespace kvl {

class RuntimeAnimatorController;

// The merchant of a shop on its preview stage: the in-level merchant model without its behaviour, driven
// by the shop's own state machine.
class MerchantDisplayController : public CharAnimatedController {
public:
    ZTConsts::MerchantTypes MerchantType = ZTConsts::MerchantTypes::Underworld1;
    Ref<GameObject> Visual;  // the merchant model shown
    bool IsAutoRotateEnabled = false;

    /// Replaces the model by the merchant of the type, on the given state machine.
    void SetMerchant(ZTConsts::MerchantTypes merchantType,
                     std::shared_ptr<const RuntimeAnimatorController> merchantAnimator);
    /// Tells the state machine the merchant type again (a screen shown anew).
    void RefreshAnimator();
};

}  // namespace kvl
