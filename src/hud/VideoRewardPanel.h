#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

namespace kvl {

// The HUD button of the in-game video reward. Until the HUD lands it is a stand-in that keeps what it is told.
class VideoRewardPanel : public Behaviour {
public:
    Event<> ButtonVideoRewardClicked;
};

}  // namespace kvl
