/*
 * Keeps a capsule's centre, radius, height and axis and hands them over as a shape; a value set by
 * code or by a description rules out the automatic fit at the first enabling.
 */
#include "engine/physics/colliders/CapsuleCollider.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::set_center(Vector3 value) {
    center_ = value;
    explicit_ = true;
    ShapeChanged();
}

void CapsuleCollider::set_radius(float value) {
    radius_ = value;
    explicit_ = true;
    ShapeChanged();
}

void CapsuleCollider::set_height(float value) {
    height_ = value;
    explicit_ = true;
    ShapeChanged();
}

void CapsuleCollider::set_direction(int value) {
    // Out-of-range input goes to the nearest axis: 5 becomes 2, -1 becomes 0.
    direction_ = std::clamp(value, 0, 2);
    explicit_ = true;
    ShapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center_;
    s.radius = radius_;
    s.height = height_;
    s.direction = direction_;
    return s;
}

void CapsuleCollider::OnEnable() {
    // Fits the mesh bounds: along the longest axis, as wide as the larger of the other two.
    if (Bounds b; !explicit_ && MeshBounds(b)) {
        Vector3 e = b.extents;
        // Ties favour y, then x. Extents (0.5, 1, 0.25) give direction 1, radius 0.5 and height 2;
        // extents of 1 on all axes give radius 1 and height 2, a sphere.
        direction_ = e.y >= e.x && e.y >= e.z ? 1 : (e.x >= e.z ? 0 : 2);
        float r = 0;
        for (int i = 0; i < 3; ++i)
            if (i != direction_) r = std::max(r, e[i]);
        center_ = b.center;
        radius_ = r;
        height_ = std::max(2 * r, 2 * e[direction_]);
    }
    explicit_ = true;
    // Comes last, so that the collider joins the world with the fitted values already in place.
    Collider::OnEnable();
}

void CapsuleCollider::ApplyDescription(const nlohmann::json& p) {
    Collider::ApplyDescription(p);
    Vector3 v;
    float f;
    int i;
    if (description::Read(p, "center", v)) set_center(v);
    if (description::Read(p, "radius", f)) set_radius(f);
    if (description::Read(p, "height", f)) set_height(f);
    if (description::Read(p, "direction", i)) set_direction(i);
}

}  // namespace kvl
