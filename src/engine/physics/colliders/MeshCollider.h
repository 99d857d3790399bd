#pragma once

#include <memory>

#include "engine/physics/colliders/Collider.h"

namespace kvl {

class Mesh;

// A collider of a mesh's triangles (static geometry), or of their convex hull when convex. A non-convex mesh
// on a moving body is treated as convex, with a logged error.
class MeshCollider : public Collider {
public:
    /// The mesh, or null (no shape).
    std::shared_ptr<const Mesh> sharedMesh() const { return sharedMesh_; }
    /// Sets the mesh.
    void set_sharedMesh(std::shared_ptr<const Mesh> mesh);
    /// Whether the collider is the mesh's convex hull.
    bool convex() const { return convex_; }
    /// Makes the collider convex or not.
    void set_convex(bool value);

    ColliderShape shape() const override;
    void ApplyDescription(const nlohmann::json& properties) override;

private:
    std::shared_ptr<const Mesh> sharedMesh_;
    bool convex_ = false;
};

}  // namespace kvl
