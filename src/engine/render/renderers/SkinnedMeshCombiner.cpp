/*
 * Builds one skinned mesh out of a model's separate skinned parts and can take that merge back.
 * Combine first calls Separate, then gathers the usable sources, appends their vertices, remapped
 * bone weights and triangles to a new mesh, and hangs it on a new child object. That child also
 * carries a SkinnedMeshCombination listing the replaced renderers, which is what Separate later
 * reads to switch them on again. Bones are pooled by transform and bind pose, triangles by
 * material.
 */
#include "engine/render/renderers/SkinnedMeshCombiner.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Mesh.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(SkinnedMeshCombination);

namespace {

// Why a source cannot go in as it is, or empty when it can: the merge would otherwise bend vertices by
// bones that are not there.
std::string Inconsistency(const SkinnedMeshRenderer& renderer, const Mesh& mesh) {
    // These checks are what let Combine index vertices, bones and bind poses without testing
    // ranges again.
    const auto vertexCount = static_cast<int>(mesh.vertices.size());
    if (mesh.triangles.size() % 3 != 0) return "its triangle list is not made of triangles";
    for (int index : mesh.triangles)
        if (index < 0 || index >= vertexCount) return "a triangle names a vertex it does not have";
    // The sum is taken in size_t, so a large start and count cannot overflow int; the negative
    // values are ruled out first.
    for (const Mesh::SubMesh& run : mesh.subMeshes)
        if (run.indexStart < 0 || run.indexCount < 0 ||
            static_cast<std::size_t>(run.indexStart) + static_cast<std::size_t>(run.indexCount) > mesh.triangles.size())
            return "a submesh runs past the triangle list";
    // A mesh without weights is acceptable whatever its bone list holds, because Combine binds it
    // to its own transform and never reads those bones.
    if (mesh.boneWeights.empty()) return {};
    if (mesh.boneWeights.size() != mesh.vertices.size()) return "it has bone weights for some vertices only";
    if (mesh.bindposes.size() != renderer.bones.size()) return "its bind poses do not match its bones";
    for (const Mesh::BoneWeight& weight : mesh.boneWeights)
        for (int slot = 0; slot < 4; ++slot) {
            const int bone = weight.boneIndex[static_cast<std::size_t>(slot)];
            // The index is checked even for a slot of weight 0, since Combine remaps all four
            // slots through a table. A missing bone matters only where the weight is not 0.
            if (bone < 0 || bone >= static_cast<int>(renderer.bones.size())) return "a vertex names a bone it has not";
            if (weight.weight[static_cast<std::size_t>(slot)] != 0 && !renderer.bones[static_cast<std::size_t>(bone)])
                return "a vertex is moved by a bone that is gone";
        }
    return {};
}

// The merged bone list: one entry per bone and bind pose.
class MergedBones {
public:
    // Returns the index of an existing pair or appends a new one. If two parts bind the same bone
    // with poses A and B, it gets two entries, for example 3 and 7; a third part using pose A gets
    // 3 again. Both lists grow together, so one index serves for bone and bind pose.
    int IndexOf(Transform* bone, const Matrix4x4& bindpose) {
        for (std::size_t i = 0; i < bones.size(); ++i)
            if (bones[i].get() == bone && bindposes[i] == bindpose) return static_cast<int>(i);
        bones.emplace_back(bone);
        bindposes.push_back(bindpose);
        return static_cast<int>(bones.size()) - 1;
    }

    std::vector<Ref<Transform>> bones;
    std::vector<Matrix4x4> bindposes;
};

// The triangles drawn with one material, gathered across sources.
struct MaterialRun {
    std::shared_ptr<const Material> material;
    std::vector<int> triangles;
};

// Appends a submesh's indices to the run of its material, shifted by base, the number of vertices
// merged before this source. Materials are compared by pointer, so two equal but separate
// materials stay in separate runs, and null forms a run of its own.
void AddTriangles(std::vector<MaterialRun>& runs, const std::shared_ptr<const Material>& material,
                  const std::vector<int>& triangles, int base) {
    MaterialRun* run = nullptr;
    for (MaterialRun& existing : runs)
        if (existing.material == material) run = &existing;
    if (!run) run = &runs.emplace_back(MaterialRun{material, {}});
    for (int index : triangles) run->triangles.push_back(base + index);
}

}  // namespace

SkinnedMeshRenderer* SkinnedMeshCombiner::Combine(GameObject& model) {
    // Must come before the gathering: it switches the earlier sources on again and removes the old
    // merged renderer, which would otherwise be collected as a source itself.
    Separate(model);
    std::vector<SkinnedMeshRenderer*> sources;
    for (SkinnedMeshRenderer* renderer : model.GetComponentsInChildren<SkinnedMeshRenderer>(false)) {
        if (!renderer->enabled() || !renderer->sharedMesh || renderer->sharedMesh->vertices.empty()) continue;
        if (std::string why = Inconsistency(*renderer, *renderer->sharedMesh); !why.empty()) {
            Debug::LogWarning("SkinnedMeshCombiner: '" + renderer->gameObject().name() + "' stays apart: " + why);
            continue;
        }
        sources.push_back(renderer);
    }
    // By now any earlier merge has already been undone, so the model is left with its separate
    // parts.
    if (sources.empty()) return nullptr;

    auto merged = std::make_shared<Mesh>();
    merged->path = model.name() + " (Combined)";
    MergedBones bones;
    std::vector<MaterialRun> runs;
    for (SkinnedMeshRenderer* source : sources) {
        const Mesh& mesh = *source->sharedMesh;
        // Taken before the vertices are appended. If the first source has 4 vertices, the second
        // one's triangle 0, 1, 2 becomes 4, 5, 6.
        const int base = static_cast<int>(merged->vertices.size());
        merged->vertices.insert(merged->vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
        if (mesh.boneWeights.empty()) {
            Mesh::BoneWeight rigid;
            // All four slots get a valid index, although only the first one carries weight.
            rigid.boneIndex.fill(bones.IndexOf(&source->transform(), Matrix4x4::identity));
            rigid.weight = {1, 0, 0, 0};
            merged->boneWeights.insert(merged->boneWeights.end(), mesh.vertices.size(), rigid);
        } else {
            // Maps this source's bone indices to merged ones; entry i stands for its bone i. Bones
            // that no vertex uses, even null ones, are entered too, so the table has no gaps.
            std::vector<int> toMerged;
            for (std::size_t i = 0; i < source->bones.size(); ++i)
                toMerged.push_back(bones.IndexOf(source->bones[i].get(), mesh.bindposes[i]));
            // Copied by value, because the source mesh is shared and must keep its own indices.
            for (Mesh::BoneWeight weight : mesh.boneWeights) {
                for (int& bone : weight.boneIndex) bone = toMerged[static_cast<std::size_t>(bone)];
                merged->boneWeights.push_back(weight);
            }
        }
        const auto& materials = source->sharedMaterials();
        for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
            const auto slot = static_cast<std::size_t>(subMesh);
            // A submesh beyond the end of the material list goes into the null material's run
            // rather than being dropped.
            AddTriangles(runs, slot < materials.size() ? materials[slot] : nullptr, mesh.GetTriangles(subMesh), base);
        }
    }
    std::vector<std::shared_ptr<const Material>> materials;
    for (MaterialRun& run : runs) {
        // The start is the triangle list's length before this run is appended, so the order of
        // these two steps matters. Runs of 6 and 3 indices give the submeshes (0, 6) and (6, 3),
        // and the material pushed at the same position belongs to that submesh.
        merged->subMeshes.push_back(
            {static_cast<int>(merged->triangles.size()), static_cast<int>(run.triangles.size())});
        merged->triangles.insert(merged->triangles.end(), run.triangles.begin(), run.triangles.end());
        materials.push_back(std::move(run.material));
    }
    merged->bindposes = std::move(bones.bindposes);

    GameObject& object = model.AddChild(CombinedObjectName);
    object.set_layer(model.layer());
    object.transform().SetAsFirstSibling();
    auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
    // One renderer can hold only one set of these settings, so the first source's apply to the
    // whole merge, even where other parts differ.
    const SkinnedMeshRenderer& first = *sources.front();
    renderer.shadowCastingMode = first.shadowCastingMode;
    renderer.receiveShadows = first.receiveShadows;
    renderer.lightProbeUsage = first.lightProbeUsage;
    renderer.reflectionProbeUsage = first.reflectionProbeUsage;
    renderer.updateWhenOffscreen = first.updateWhenOffscreen;
    renderer.quality = first.quality;
    renderer.rootBone = first.rootBone;
    renderer.bones = std::move(bones.bones);
    renderer.sharedMesh = std::move(merged);
    renderer.set_sharedMaterials(std::move(materials));
    auto& combination = object.AddComponent<SkinnedMeshCombination>();
    // The sources go off only once the merged renderer is fully set up, and each one is recorded
    // so that Separate can find it.
    for (SkinnedMeshRenderer* source : sources) {
        source->set_enabled(false);
        combination.sources.emplace_back(source);
    }
    return &renderer;
}

bool SkinnedMeshCombiner::Separate(GameObject& model) {
    SkinnedMeshCombination* combination = nullptr;
    // Looks at direct children only, and needs both the name and the component, so an unrelated
    // child with the same name is left alone.
    for (const auto& child : model.children())
        if (child->name() == CombinedObjectName)
            if (auto* found = child->GetComponent<SkinnedMeshCombination>()) combination = found;
    if (!combination) return false;
    // Done before the destruction below, as the list belongs to the object being destroyed. A
    // source destroyed since the merge reads as null and is skipped.
    for (const auto& source : combination->sources)
        if (source) source->set_enabled(true);
    // Removed at once, because Combine searches the children right after this call.
    DestroyImmediate(&combination->gameObject());
    return true;
}

}  // namespace kvl
