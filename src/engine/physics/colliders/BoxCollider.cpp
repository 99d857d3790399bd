/*
 * Gives the box its geometry: setters and descriptions mark it as explicit and report the change,
 * while a box still unmarked when first enabled is fitted to the mesh bounds before it joins the
 * world.
 */
#include "engine/physics/colliders/BoxCollider.h"

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(BoxCollider);

void BoxCollider::set_center(Vector3 value) {
    center_ = value;
    explicit_ = true;
    ShapeChanged();
}

void BoxCollider::set_size(Vector3 value) {
    size_ = value;
    explicit_ = true;
    ShapeChanged();
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center_;
    s.size = size_;
    return s;
}

void BoxCollider::OnEnable() {
    // Added to an object with a mesh, the box takes the mesh bounds.
    if (Bounds b; !explicit_ && MeshBounds(b)) {
        center_ = b.center;
        size_ = b.size();
    }
    // Set even when no mesh was found, so a later enabling never refits the box. The test above
    // has to come first.
    explicit_ = true;
    Collider::OnEnable();
}

void BoxCollider::ApplyDescription(const nlohmann::json& p) {
    Collider::ApplyDescription(p);
    Vector3 v;
    if (description::Read(p, "center", v)) set_center(v);
    if (description::Read(p, "size", v)) set_size(v);
}

}  // namespace kvl
