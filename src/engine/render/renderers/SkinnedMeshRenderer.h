#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Mesh.h"

namespace kvl {

/// How many bones may move one vertex.
enum class SkinQuality { Auto, Bone1, Bone2, Bone4 };

// Draws a mesh bent by a skeleton (state only): characters' bodies and equipment pieces.
class SkinnedMeshRenderer : public Renderer {
public:
    /// Whether the skin is updated while off screen.
    bool updateWhenOffscreen = false;
    /// How many bones move a vertex.
    SkinQuality quality = SkinQuality::Auto;
    /// The bone the skeleton hangs from, or null.
    Ref<Transform> rootBone;
    /// The bones that bend the mesh, in the mesh's order.
    std::vector<Ref<Transform>> bones;
    /// The mesh it bends, or null.
    std::shared_ptr<const Mesh> sharedMesh;
    /// Number of BakeMesh calls.
    int bakeCount = 0;

    /// Writes a snapshot of the bent mesh into another (headless nothing bends: the mesh as it is).
    void BakeMesh(Mesh& into);

protected:
    Bounds LocalDrawBounds() const override { return sharedMesh ? sharedMesh->bounds() : localBounds; }

public:
    /// Reads the renderer's fields, mesh (a path), updateWhenOffscreen, quality ("Auto", "Bone1", "Bone2", "Bone4") and
    /// rootBone (a path below the object).
    void ApplyDescription(const nlohmann::json& properties) override;
};

}  // namespace kvl
