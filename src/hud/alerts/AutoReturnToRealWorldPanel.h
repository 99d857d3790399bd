#pragma once

#include "hud/alerts/ReturnCountdownPanel.h"

namespace kvl {

// The count-down that brings the hero back from an alternate world.
class AutoReturnToRealWorldPanel : public ReturnCountdownPanel {};

}  // namespace kvl
