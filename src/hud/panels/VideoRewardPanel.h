#pragma once

#include <any>
#include <string_view>

#include "engine/object/Event.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

// The HUD button of the in-game video reward: a tap only reports; the scene offers the video.
class VideoRewardPanel : public BaseUI {
public:
    using ButtonVideoRewardClickedDelegate = Event<>::Handler;
    Event<> ButtonVideoRewardClicked;

    /// The button's tap (bound by the template): raises ButtonVideoRewardClicked.
    void ButtonRewardClicked();

    void Awake() override;
    bool HandleMessage(std::string_view message, const std::any& argument) override;
};

}  // namespace kvl
