#pragma once

#include <vector>

#include "engine/physics/colliders/Collider.h"

namespace kvl {

// A height field: rows × columns samples spread over size.x by size.z from the object's origin, each height
// times size.y.
class TerrainCollider : public Collider {
public:
    /// Sets the samples (row-major, rows along z) and the extent; the heights are scaled by size.y.
    void SetHeights(int rows, int columns, std::vector<float> heights, Vector3 size);
    /// The height of the terrain under a world point (its object's y where it has no samples).
    float SampleHeight(Vector3 worldPosition) const;

    bool IsTerrain() const override { return true; }
    ColliderShape shape() const override;
    void ApplyDescription(const nlohmann::json& properties) override;

private:
    std::vector<float> heights_;
    int rows_ = 0, columns_ = 0;
    Vector3 size_ = Vector3(1, 1, 1);
};

}  // namespace kvl
