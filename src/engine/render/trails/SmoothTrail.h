#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/object/Behaviour.h"
#include "engine/render/materials/Gradient.h"
#include "engine/render/trails/TrailPath.h"

namespace kvl {

/// The look of a smooth trail: how long its points live and how they fade.
struct TrailData {
    float lifetime = 0.5f;  // seconds a point lives
    float minVertexDistance = 0.05f;
    float sizeStart = 1.0f;  // width at the head
    float sizeEnd = 0.0f;    // width at the tail
    Gradient colorOverLife;  // colour from birth (0) to death (1)
};

// The trail facility's ribbon behind a weapon swing (state only): while `emit` is on, the moving object lays
// points that live for the trail data's lifetime.
class SmoothTrail : public Behaviour, public TrailPath {
public:
    SmoothTrail() = default;
    SmoothTrail(const SmoothTrail& other);
    ~SmoothTrail() override;

    /// Whether the moving object lays new points.
    bool emit = true;
    /// Lifetime, spacing, widths and colours.
    TrailData trailData;

    /// Removes every point.
    void Clear() { ClearPoints(); }

    /// Reads emit, lifetime, minVertexDistance, sizeStart, sizeEnd.
    void ApplyDescription(const nlohmann::json& properties) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    const Transform& tracedTransform() const override { return transform(); }
    bool layingPoints() const override { return emit; }
    float pointLifetime() const override { return trailData.lifetime; }
    float pointSpacing() const override { return trailData.minVertexDistance; }

private:
    bool registered_ = false;
};

}  // namespace kvl
