#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Renderer.h"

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
    /// Number of BakeMesh calls (a snapshot of the bent mesh; nothing is bent headless).
    int bakeCount = 0;

    /// Takes a snapshot of the bent mesh (counted headless).
    void BakeMesh() { ++bakeCount; }
    /// Reads the renderer's fields, updateWhenOffscreen, quality ("Auto", "Bone1", "Bone2", "Bone4") and
    /// rootBone (a path below the object).
    void ApplyDescription(const nlohmann::json& properties) override;
};

}  // namespace kvl
