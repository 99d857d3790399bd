#pragma once

#include <string>

#include "engine/object/Behaviour.h"

namespace kvl {

// A teleport placed in a level: where it leads, and whether that destination comes from the save slot's
// pending teleport record rather than from the teleport itself.
class GameTeleport : public Behaviour {
public:
    std::string LocationId;  // the destination; empty for an inactive teleport
    bool IsSlotTeleport = false;
};

}  // namespace kvl
