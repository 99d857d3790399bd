#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// The traffic of a location: lanes, junctions and the pooled cars and pedestrians around the hero. Until
// traffic lands it counts what it was asked.
class TrafficSystem : public Behaviour {
public:
    /// Prepares the traffic once the hero stands in the location.
    void Initialize() { ++Initializations; }
    /// One frame of traffic.
    void RunUpdate() { ++Updates; }

    int Initializations = 0;
    int Updates = 0;
};

}  // namespace kvl
