#pragma once

#include "engine/math/Vector3.h"

namespace kvl {

// How far apart the two ends of a chase are, as the horse chase and the vehicle chase and escape read it: the
// length of the navigation path between them over all areas, else the straight line.
class ChaseDistance {
public:
    ChaseDistance() = delete;

    /// The path length from one end to the other; the straight-line distance when no complete path joins them.
    static float Between(const Vector3& from, const Vector3& to);
};

}  // namespace kvl
