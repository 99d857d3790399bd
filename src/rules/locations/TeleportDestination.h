#pragma once

#include <string>

namespace kvl {

// Where a teleport leads: its location, and whether that destination comes from the save slot's pending
// teleport record rather than from the teleport itself. The game state reads it without the level object.
struct TeleportDestination {
    std::string LocationId;  // the destination; empty for an inactive teleport
    bool IsSlotTeleport = false;
};

}  // namespace kvl
