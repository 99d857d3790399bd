#pragma once

#include "engine/object/Behaviour.h"
#include "rules/TeleportDestination.h"

namespace kvl {

// A teleport placed in a level, carrying its destination.
class GameTeleport : public Behaviour, public TeleportDestination {};

}  // namespace kvl
