/*
 * Gives the physics code a shape built from a shared mesh, either its triangles or its convex
 * hull. Both setters store their value before calling ShapeChanged, and shape() reads only the
 * stored fields, so a new shape-affecting field needs the same order. A description goes through
 * these setters too.
 */
#include "engine/physics/colliders/MeshCollider.h"

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Resources.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(MeshCollider);

void MeshCollider::set_sharedMesh(std::shared_ptr<const Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::set_convex(bool value) {
    convex_ = value;
    ShapeChanged();
}

ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    s.kind = convex_ ? ColliderShape::Kind::ConvexMesh : ColliderShape::Kind::TriangleMesh;
    s.mesh = sharedMesh_;
    return s;
}

void MeshCollider::ApplyDescription(const nlohmann::json& p) {
    Collider::ApplyDescription(p);
    bool flag = convex_;
    if (description::Read(p, "convex", flag)) set_convex(flag);
    if (description::Has(p, "sharedMesh")) {
        std::string path = description::At(p, "sharedMesh").get<std::string>();
        auto mesh = Resources::Load<Mesh>(path);
        // A failed load is logged but still assigned, so the collider ends up with a null mesh.
        if (!mesh) Debug::LogError("No mesh '" + path + "' for a mesh collider", this);
        set_sharedMesh(mesh);
    }
}

}  // namespace kvl
