#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/render/materials/Gradient.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/trails/TrailPath.h"

namespace kvl {

// A ribbon behind a moving object (state only): it gains points as the object moves while emitting, and
// each point fades out after `time` seconds of scaled time.
class TrailRenderer : public Renderer, public TrailPath {
public:
    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer& other);
    ~TrailRenderer() override;

    /// Seconds a point of the trail lives.
    float time = 5.0f;
    /// Whether the moving object lays new points.
    bool emitting = true;
    /// Least distance between points, in metres.
    float minVertexDistance = 0.1f;
    /// Width at the head.
    float startWidth = 1.0f;
    /// Width at the tail.
    float endWidth = 1.0f;
    /// Colour from head (0) to tail (1).
    Gradient colorGradient;

    /// Removes every point.
    void Clear() { ClearPoints(); }

    /// Reads time, emitting, minVertexDistance, startWidth, endWidth and the renderer's fields.
    void ApplyDescription(const nlohmann::json& properties) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    const Transform& tracedTransform() const override { return transform(); }
    bool layingPoints() const override { return emitting && enabled(); }
    float pointLifetime() const override { return time; }
    float pointSpacing() const override { return minVertexDistance; }

private:
    bool registered_ = false;
};

}  // namespace kvl
