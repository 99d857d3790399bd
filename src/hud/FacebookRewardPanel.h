#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

namespace kvl {

// The HUD button of the social-page reward. Until the HUD lands it is a stand-in that keeps what it is told.
class FacebookRewardPanel : public Behaviour {
public:
    Event<> ButtonFacebookRewardClicked;
};

}  // namespace kvl
