#pragma once

#include <any>
#include <string_view>

#include "engine/object/Event.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

// The HUD button of the social-page reward: a tap only reports; the scene offers the bonus.
class FacebookRewardPanel : public BaseUI {
public:
    using ButtonFacebookRewardClickedDelegate = Event<>::Handler;
    Event<> ButtonFacebookRewardClicked;

    /// The button's tap (bound by the template): raises ButtonFacebookRewardClicked.
    void ButtonFBRewardClicked();

    void Awake() override;
    bool HandleMessage(std::string_view message, const std::any& argument) override;
};

}  // namespace kvl
