#include "devtools/tools/ExtractSubMeshes.h"

#include <unordered_map>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/colliders/MeshCollider.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/Mesh.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ExtractSubMeshes);

void ExtractSubMeshes::OnGUI() {
    if (activateRenderMesh) {
        activateRenderMesh = false;
        auto* filter = gameObject().GetComponent<MeshFilter>();
        Split(filter ? filter->sharedMesh() : nullptr, "_SubMesh_");
    }
    if (activateColliderMesh) {
        activateColliderMesh = false;
        auto* collider = gameObject().GetComponent<MeshCollider>();
        Split(collider ? collider->sharedMesh() : nullptr, "_Collider_");
    }
}

void ExtractSubMeshes::Split(std::shared_ptr<const Mesh> source, const char* namePart) {
    if (!source) {
        Debug::LogError("ExtractSubMeshes: " + gameObject().name() + " has no mesh to split");
        return;
    }
    mesh = std::move(source);
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
        subMeshTris = mesh->GetTriangles(s);
        GameObject& child = gameObject().AddChild(mesh->name() + namePart + std::to_string(s));
        child.transform().set_localPosition(Vector3::zero);
        child.transform().set_localRotation(Quaternion::identity);
        child.AddComponent<MeshFilter>().set_sharedMesh(CreateMesh(subMeshTris, s));
        child.AddComponent<MeshRenderer>();
    }
}

std::shared_ptr<Mesh> ExtractSubMeshes::CreateMesh(const std::vector<int>& triangles, int /*index*/) {
    auto out = std::make_shared<Mesh>();
    if (!mesh) return out;
    const Mesh& src = *mesh;
    std::unordered_map<int, int> newIndex;
    std::vector<int> newTriangles;
    std::vector<Vector2>* const outSets[] = {&out->uv, &out->uv2, &out->uv3, &out->uv4};
    const std::vector<Vector2>* const srcSets[] = {&src.uv, &src.uv2, &src.uv3, &src.uv4};
    for (int i : triangles) {
        if (i < 0 || i >= static_cast<int>(src.vertices.size())) continue;
        auto [at, added] = newIndex.try_emplace(i, static_cast<int>(out->vertices.size()));
        if (added) {
            const auto v = static_cast<std::size_t>(i);
            out->vertices.push_back(src.vertices[v]);
            if (v < src.colors.size()) out->colors.push_back(src.colors[v]);
            for (int set = 0; set < 4; ++set)
                if (v < srcSets[set]->size()) outSets[set]->push_back((*srcSets[set])[v]);
        }
        newTriangles.push_back(at->second);
    }
    // A set the source lacks for some vertex would not line up with the new vertices: it is dropped.
    if (out->colors.size() != out->vertices.size()) out->colors.clear();
    for (auto* set : outSets)
        if (set->size() != out->vertices.size()) set->clear();
    out->SetTriangles(newTriangles, 0);
    out->RecalculateBounds();
    out->RecalculateNormals();
    return out;
}

}  // namespace kvl
