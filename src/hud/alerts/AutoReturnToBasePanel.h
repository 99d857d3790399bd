#pragma once

#include "hud/alerts/ReturnCountdownPanel.h"

namespace kvl {

// The count-down that brings the hero back to the base after a mercenary or last-act quest.
class AutoReturnToBasePanel : public ReturnCountdownPanel {};

}  // namespace kvl
