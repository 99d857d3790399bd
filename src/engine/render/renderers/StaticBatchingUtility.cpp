/*
 * Copies scenery meshes into one mesh per call and keeps the results in a record owned by the
 * current engine. The overload taking only a root passes its direct children to the main one,
 * which walks each object's descendants. A flag on each merged renderer keeps it out of later
 * batches.
 */
#include "engine/render/renderers/StaticBatchingUtility.h"

#include "engine/math/Matrix4x4.h"
#include "engine/object/GameObject.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Mesh.h"

namespace kvl {

KVL2_ENGINE_MODULE(StaticBatchRecord)

namespace {

StaticBatchRecord* Record() {
    return Engine::HasCurrent() ? Engine::Current().GetModule<StaticBatchRecord>() : nullptr;
}

}  // namespace

void StaticBatchingUtility::Combine(const std::vector<GameObject*>& objects, GameObject* staticBatchRoot) {
    StaticBatchRecord* record = Record();
    // Without a current engine nothing is merged and no renderer is marked.
    if (!record) return;
    StaticBatch batch;
    batch.root = staticBatchRoot;
    auto combined = std::make_shared<Mesh>();
    Matrix4x4 toRoot = staticBatchRoot ? staticBatchRoot->transform().worldToLocalMatrix() : Matrix4x4::identity;
    for (GameObject* object : objects) {
        if (!object) continue;
        batch.objects.emplace_back(object);
        for (MeshRenderer* renderer : object->GetComponentsInChildren<MeshRenderer>(false)) {
            MeshFilter* filter = renderer->GetComponent<MeshFilter>();
            // The flag also guards within one call: if a parent and its child are both listed, the
            // child's mesh goes in only once.
            if (!filter || !filter->sharedMesh() || renderer->isPartOfStaticBatch) continue;
            const Mesh& mesh = *filter->sharedMesh();
            // Goes from the renderer's local space to world space, then into the root's space.
            Matrix4x4 m = toRoot * renderer->transform().localToWorldMatrix();
            int base = static_cast<int>(combined->vertices.size());
            for (const Vector3& v : mesh.vertices) combined->vertices.push_back(m.MultiplyPoint3x4(v));
            for (int index : mesh.triangles) combined->triangles.push_back(base + index);
            renderer->isPartOfStaticBatch = true;
        }
    }
    batch.combined = combined;
    record->batches.push_back(std::move(batch));
}

void StaticBatchingUtility::Combine(GameObject* staticBatchRoot) {
    if (!staticBatchRoot) {
        Debug::LogWarning("StaticBatchingUtility.Combine: no root given");
        return;
    }
    std::vector<GameObject*> children;
    for (const auto& child : staticBatchRoot->children()) children.push_back(child.get());
    Combine(children, staticBatchRoot);
}

const std::vector<StaticBatch>& StaticBatchingUtility::batches() {
    // Gives the returned reference something lasting to point to when there is no engine.
    static const std::vector<StaticBatch> none;
    StaticBatchRecord* record = Record();
    return record ? record->batches : none;
}

}  // namespace kvl
