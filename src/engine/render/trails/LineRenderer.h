#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/renderers/Renderer.h"

namespace kvl {

// Draws a line through points (state only): aiming guides and ropes.
class LineRenderer : public Renderer {
public:
    /// Whether the points are in world space (else in the object's space).
    bool useWorldSpace = true;
    /// Width at the first point.
    float startWidth = 1.0f;
    /// Width at the last point.
    float endWidth = 1.0f;
    /// Colour at the first point.
    Color startColor{1, 1, 1, 1};
    /// Colour at the last point.
    Color endColor{1, 1, 1, 1};

    /// Number of points.
    int positionCount() const { return static_cast<int>(positions_.size()); }
    /// Sets the number of points (new ones at the origin).
    void set_positionCount(int count) { positions_.resize(count < 0 ? 0 : static_cast<std::size_t>(count)); }
    /// Moves a point (an index out of range is ignored).
    void SetPosition(int index, const Vector3& position) {
        if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = position;
    }
    /// A point (the origin for an index out of range).
    Vector3 GetPosition(int index) const {
        return index >= 0 && index < positionCount() ? positions_[static_cast<std::size_t>(index)] : Vector3();
    }
    /// Replaces every point.
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

private:
    std::vector<Vector3> positions_;
};

}  // namespace kvl
