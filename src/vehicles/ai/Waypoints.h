#pragma once

#include <cstdint>

#include "engine/object/Behaviour.h"

namespace kvl {

// A numbered waypoint of an AI vehicle's route, placed on the navigation mesh.
class VehicleWaypoint : public Behaviour {
public:
    std::int32_t WaypointNum = 0;

    /// Stores the number and moves the marker onto the mesh within 20 m; further off it stays, logged.
    void Init(std::int32_t waypointNum);
};

// A numbered waypoint of an AI horse's route, placed on the navigation mesh.
class HorseWaypoint : public Behaviour {
public:
    std::int32_t WaypointNum = 0;

    /// Stores the number and moves the marker onto the mesh within 20 m; further off it stays, logged.
    void Init(std::int32_t waypointNum);
};

}  // namespace kvl
