/*
 * Registers four renderer components and loads the skinned one from its JSON description. The base
 * class reads its own fields first, then the skin's fields follow; absent keys leave the present
 * values alone.
 */
#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/runtime/Debug.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(MeshRenderer);
KVL2_REGISTER_COMPONENT(SkinnedMeshRenderer);
KVL2_REGISTER_COMPONENT(LineRenderer);
KVL2_REGISTER_COMPONENT(ParticleSystemRenderer);

void SkinnedMeshRenderer::ApplyDescription(const nlohmann::json& p) {
    Renderer::ApplyDescription(p);
    updateWhenOffscreen = p.value("updateWhenOffscreen", updateWhenOffscreen);
    if (auto it = p.find("quality"); it != p.end() && it->is_string()) {
        // An unknown name is logged and the old quality kept.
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
    if (auto it = p.find("rootBone"); it != p.end() && it->is_string()) {
        // The path is looked up from this object's transform. When nothing is found the warning is
        // logged and rootBone still becomes null, so a bad path drops a bone set before.
        Transform* bone = transform().Find(it->get<std::string>());
        if (!bone) Debug::LogWarning("SkinnedMeshRenderer: no bone at '" + it->get<std::string>() + "'");
        rootBone = bone;
    }
}

}  // namespace kvl
