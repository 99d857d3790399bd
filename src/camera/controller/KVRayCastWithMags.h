#pragma once

#include "engine/physics/RaycastHit.h"

namespace kvl {

// One obstacle candidate of a camera placement: the hit, and how far the sphere touching it lies from the
// view point, straight and along the view direction. Rebuilt every frame; the hit's collider is read only
// within the frame that found it.
struct KVRayCastWithMags {
    RaycastHit hit;
    float distanceFromTarget = 0;
    float dot = 0;
    float finalDistance = 0;  // always 0 here
};

// The placement's orderings, each answering 1, -1 or 0 for greater, smaller and equal (ascending order).
template <typename T>
int KVCompareAscending(T a, T b) {
    return a > b ? 1 : (a < b ? -1 : 0);
}

/// Two hits by their distance along the cast.
struct KVSortDistance {
    int Compare(const RaycastHit& a, const RaycastHit& b) const { return KVCompareAscending(a.distance, b.distance); }
};
/// Two candidates by their distance from the view point.
struct KVSortRayCastsTarget {
    int Compare(const KVRayCastWithMags& a, const KVRayCastWithMags& b) const {
        return KVCompareAscending(a.distanceFromTarget, b.distanceFromTarget);
    }
};
/// Two candidates by how far along the view direction they lie.
struct KVSortRayCastsDot {
    int Compare(const KVRayCastWithMags& a, const KVRayCastWithMags& b) const {
        return KVCompareAscending(a.dot, b.dot);
    }
};
/// Two candidates by their final distance.
struct KVSortRayCastsFinalDistance {
    int Compare(const KVRayCastWithMags& a, const KVRayCastWithMags& b) const {
        return KVCompareAscending(a.finalDistance, b.finalDistance);
    }
};

}  // namespace kvl
