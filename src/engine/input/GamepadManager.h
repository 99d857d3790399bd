#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// Whether a gamepad drives the touch controls; headless it is only the enabled switch the game sets.
class GamepadManager : public Behaviour {};

}  // namespace kvl
