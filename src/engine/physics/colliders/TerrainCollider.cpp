/*
 * Holds a grid of height samples, hands it to the physics code as a shape and answers height
 * queries from the same data. SetHeights checks the grid size before storing anything, and the
 * other methods rely on that check for their indexing. Descriptions are flattened row by row and
 * go through it as well.
 */
#include "engine/physics/colliders/TerrainCollider.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(TerrainCollider);

void TerrainCollider::SetHeights(int rows, int columns, std::vector<float> heights, Vector3 size) {
    // A rejected grid leaves the former samples and size in place.
    if (rows < 2 || columns < 2 || static_cast<int>(heights.size()) != rows * columns) {
        Debug::LogError("A terrain needs at least 2 × 2 samples, rows × columns of them", this);
        return;
    }
    rows_ = rows;
    columns_ = columns;
    heights_ = std::move(heights);
    size_ = size;
    ShapeChanged();
}

float TerrainCollider::SampleHeight(Vector3 worldPosition) const {
    if (rows_ < 2) return transform().position().y;
    Vector3 local = transform().InverseTransformPoint(worldPosition);
    // Turns a local position into grid units: with size_.x 10 and 5 columns, local.x 6 gives fx
    // 2.4, so column 2 and tx 0.4. Points beyond the border take the height of the nearest edge.
    float fx = std::clamp(local.x / size_.x * static_cast<float>(columns_ - 1), 0.0f, static_cast<float>(columns_ - 1));
    float fz = std::clamp(local.z / size_.z * static_cast<float>(rows_ - 1), 0.0f, static_cast<float>(rows_ - 1));
    // On the far edge fx equals columns_ - 1; the cap keeps c + 1 a valid column and makes tx 1.
    int c = std::min(static_cast<int>(fx), columns_ - 2), r = std::min(static_cast<int>(fz), rows_ - 2);
    float tx = fx - static_cast<float>(c), tz = fz - static_cast<float>(r);
    // Both triangle formulas below give tx·h(r, c+1) + tz·h(r+1, c) on the diagonal, so the
    // surface has no step there.
    auto h = [&](int rr, int cc) { return heights_[static_cast<std::size_t>(rr * columns_ + cc)]; };
    // The same two triangles per cell as the collision shape, split from (c+1, r) to (c, r+1).
    float value = tx + tz <= 1 ? h(r, c) + tx * (h(r, c + 1) - h(r, c)) + tz * (h(r + 1, c) - h(r, c))
                               : h(r + 1, c + 1) + (1 - tx) * (h(r + 1, c) - h(r + 1, c + 1)) +
                                     (1 - tz) * (h(r, c + 1) - h(r + 1, c + 1));
    return transform().TransformPoint(Vector3(local.x, value * size_.y, local.z)).y;
}

ColliderShape TerrainCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Terrain;
    s.rows = rows_;
    s.columns = columns_;
    s.heights = heights_;
    s.terrainSize = size_;
    if (!heights_.empty()) {
        // Bullet centres a height field on its box; the collider spans x, z ∈ [0, size] from its origin.
        auto [lo, hi] = std::minmax_element(heights_.begin(), heights_.end());
        // Heights from 0 to 1 with size (10, 4, 10) give the centre (5, 2, 5).
        s.center = Vector3(size_.x * 0.5f, (*lo + *hi) * 0.5f * size_.y, size_.z * 0.5f);
    }
    return s;
}

void TerrainCollider::ApplyDescription(const nlohmann::json& p) {
    Collider::ApplyDescription(p);
    if (description::Has(p, "heights")) {
        const auto& rows = description::At(p, "heights");
        std::vector<float> values;
        // An empty array becomes a 0 × 0 grid, which SetHeights logs and refuses.
        int columns = rows.empty() ? 0 : static_cast<int>(rows.at(0).size());
        for (const auto& row : rows) {
            // Thrown before SetHeights runs, so the stored terrain is untouched.
            if (static_cast<int>(row.size()) != columns) throw std::invalid_argument("terrain rows differ in length");
            for (const auto& h : row) values.push_back(h.get<float>());
        }
        Vector3 size = size_;
        description::Read(p, "size", size);
        SetHeights(static_cast<int>(rows.size()), columns, std::move(values), size);
    }
}

}  // namespace kvl
