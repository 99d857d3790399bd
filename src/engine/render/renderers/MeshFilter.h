#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/object/Component.h"
#include "engine/scene/Mesh.h"

namespace kvl {

// Holds the mesh an object's mesh renderer draws. Reading `mesh` gives the filter's own copy, made on the
// first read, so that editing it (dents in a vehicle) leaves the shared mesh others draw as it was.
class MeshFilter : public Component {
public:
    MeshFilter() = default;
    /// A copy shares the mesh as used now; its own copy is made afresh on its first read.
    MeshFilter(const MeshFilter& other) : Component(other), shared_(other.shared_) {}

    /// The filter's own copy of the mesh, made on first read; null when there is no mesh.
    Mesh* mesh();
    /// Uses a copy of a mesh as the filter's own.
    void set_mesh(const std::shared_ptr<const Mesh>& mesh);
    /// The mesh as used now (the filter's copy once one was made), or null.
    const std::shared_ptr<const Mesh>& sharedMesh() const { return shared_; }
    /// Uses a mesh as it is, shared with others.
    void set_sharedMesh(std::shared_ptr<const Mesh> mesh);

    /// Reads mesh (a path) or primitive ("Cube", "Sphere", "Capsule", "Plane", "Quad").
    void ApplyDescription(const nlohmann::json& properties) override;

private:
    std::shared_ptr<const Mesh> shared_;
    std::shared_ptr<Mesh> own_;
};

}  // namespace kvl
