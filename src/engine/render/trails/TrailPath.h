#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace kvl {

class Transform;

// The points a moving trail leaves behind: a new point once the object has moved far enough, each point
// dropped when it is older than the trail's lifetime. Trail components own one and join the effects step.
class TrailPath {
public:
    virtual ~TrailPath() = default;

    /// Number of points.
    int positionCount() const { return static_cast<int>(points_.size()); }
    /// A point's world position (the origin for an index out of range).
    Vector3 GetPosition(int index) const;
    /// Removes every point.
    void ClearPoints() { points_.clear(); }

    /// Advances by scaled seconds (used by the effects step).
    void StepTrail(float scaledSeconds);

protected:
    /// The transform whose path is traced.
    virtual const Transform& tracedTransform() const = 0;
    /// Whether new points are laid now.
    virtual bool layingPoints() const = 0;
    /// Seconds a point lives.
    virtual float pointLifetime() const = 0;
    /// Least distance between successive points.
    virtual float pointSpacing() const = 0;

private:
    struct Point {
        Vector3 position;
        double age;
    };
    std::vector<Point> points_;
};

}  // namespace kvl
