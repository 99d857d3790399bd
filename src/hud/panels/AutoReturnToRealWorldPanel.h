#pragma once

#include "hud/panels/ReturnCountdownPanel.h"

namespace kvl {

// The count-down that brings the hero back from an alternate world.
class AutoReturnToRealWorldPanel : public ReturnCountdownPanel {};

}  // namespace kvl
