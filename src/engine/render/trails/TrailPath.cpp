/*
 * Ages a trail's points, drops the expired ones and lays new ones, with lifetime, spacing and
 * source transform supplied by the derived class.
 */
#include "engine/render/trails/TrailPath.h"

#include <algorithm>

#include "engine/object/Transform.h"

namespace kvl {

Vector3 TrailPath::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? points_[static_cast<std::size_t>(index)].position : Vector3();
}

void TrailPath::StepTrail(float scaledSeconds) {
    for (Point& p : points_) p.age += scaledSeconds;
    double life = pointLifetime();
    std::erase_if(points_, [life](const Point& p) { return p.age > life; });
    // Stopping emission only ends laying; existing points still age out above.
    if (!layingPoints()) return;
    Vector3 here = tracedTransform().position();
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= pointSpacing())
        points_.push_back(Point{here, 0});
}

}  // namespace kvl
