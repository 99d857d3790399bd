#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// A numbered waypoint of an AI vehicle's route, placed on the navigation mesh.
class VehicleWaypoint : public Behaviour {};

// A numbered waypoint of an AI horse's route, placed on the navigation mesh.
class HorseWaypoint : public Behaviour {};

}  // namespace kvl
