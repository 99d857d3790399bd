/*
 * Describes a sphere that takes its size from the object's mesh bounds when first enabled, unless
 * a setter or a description has already given a centre or radius. The explicit_ flag carries that
 * choice between the setters and OnEnable.
 */
#include "engine/physics/colliders/SphereCollider.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(SphereCollider);

void SphereCollider::set_center(Vector3 value) {
    center_ = value;
    explicit_ = true;
    ShapeChanged();
}

void SphereCollider::set_radius(float value) {
    radius_ = value;
    explicit_ = true;
    ShapeChanged();
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center_;
    s.radius = radius_;
    return s;
}

void SphereCollider::OnEnable() {
    // Fits the mesh bounds: the largest half extent.
    if (Bounds b; !explicit_ && MeshBounds(b)) {
        center_ = b.center;
        // Half extents of (1, 2, 0.5) give radius 2.
        radius_ = std::max({b.extents.x, b.extents.y, b.extents.z});
    }
    // Set even when nothing was fitted, so that a later enable never resizes the sphere.
    explicit_ = true;
    Collider::OnEnable();
}

void SphereCollider::ApplyDescription(const nlohmann::json& p) {
    Collider::ApplyDescription(p);
    Vector3 v;
    float f;
    if (description::Read(p, "center", v)) set_center(v);
    if (description::Read(p, "radius", f)) set_radius(f);
}

}  // namespace kvl
