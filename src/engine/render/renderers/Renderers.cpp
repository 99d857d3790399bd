/*
 * Registers four renderer components by name and holds the bounds, baking and description code of
 * the mesh renderers. A description is applied base class first, then field by field over the
 * current values, so a key that is absent leaves its field alone. Problems in a description are
 * logged as warnings and do not stop the remaining fields from being read.
 */
#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"

#include "engine/object/GameObject.h"
#include "engine/render/particles/ParticleSystemRenderer.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/render/trails/LineRenderer.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/scene/Resources.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(MeshRenderer);
KVL2_REGISTER_COMPONENT(SkinnedMeshRenderer);
KVL2_REGISTER_COMPONENT(LineRenderer);
KVL2_REGISTER_COMPONENT(ParticleSystemRenderer);

// The mesh lives on the sibling MeshFilter; without a filter or mesh, the renderer's own
// localBounds stand in.
Bounds MeshRenderer::LocalDrawBounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter && filter->sharedMesh() ? filter->sharedMesh()->bounds() : localBounds;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& into) {
    ++bakeCount;
    if (!sharedMesh) {
        // With no mesh the target ends up empty instead of keeping an earlier snapshot; the call
        // is still counted.
        into.vertices.clear();
        into.triangles.clear();
        return;
    }
    into.vertices = sharedMesh->vertices;
    into.triangles = sharedMesh->triangles;
}

void SkinnedMeshRenderer::ApplyDescription(const nlohmann::json& p) {
    Renderer::ApplyDescription(p);
    if (auto it = description::Find(p, "mesh"); it != p.end() && it->is_string()) {
        // A path that fails to load replaces the former mesh with null, whereas an unknown quality
        // below keeps the former value.
        sharedMesh = Resources::Load<Mesh>(it->get<std::string>());
        if (!sharedMesh) Debug::LogWarning("SkinnedMeshRenderer: no mesh at '" + it->get<std::string>() + "'");
    }
    updateWhenOffscreen = description::Value(p, "updateWhenOffscreen", updateWhenOffscreen);
    if (auto it = description::Find(p, "quality"); it != p.end() && it->is_string()) {
        const std::string q = it->get<std::string>();
        if (q == "Auto")
            quality = SkinQuality::Auto;
        else if (q == "Bone1")
            quality = SkinQuality::Bone1;
        else if (q == "Bone2")
            quality = SkinQuality::Bone2;
        else if (q == "Bone4")
            quality = SkinQuality::Bone4;
        else
            Debug::LogWarning("SkinnedMeshRenderer: unknown quality '" + q + "'");
    }
    if (auto it = description::Find(p, "rootBone"); it != p.end() && it->is_string()) {
        Transform* bone = transform().Find(it->get<std::string>());
        if (!bone) Debug::LogWarning("SkinnedMeshRenderer: no bone at '" + it->get<std::string>() + "'");
        // Assigned even when the lookup failed, so a wrong path clears the root bone.
        rootBone = bone;
    }
}

}  // namespace kvl
