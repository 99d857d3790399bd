#pragma once

#include <memory>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/runtime/EngineModule.h"

namespace kvl {

class GameObject;
class Mesh;

/// One static batch: scenery whose meshes were merged under a root.
struct StaticBatch {
    Ref<GameObject> root;                  // the object the batch hangs under
    std::vector<Ref<GameObject>> objects;  // the objects whose meshes went in, in the order given
    std::shared_ptr<const Mesh> combined;  // the merged triangles, in the root's space
};

// Merges the meshes of scenery that never moves into one per root, so drawing costs one call (headless the
// merge is done and recorded, and the merged renderers are marked as batched).
class StaticBatchingUtility {
public:
    /// Merges the meshes of the objects and their descendants under a root (null: world space).
    static void Combine(const std::vector<GameObject*>& objects, GameObject* staticBatchRoot);
    /// Merges the meshes of a root's descendants under it.
    static void Combine(GameObject* staticBatchRoot);
    /// The batches made in this run, oldest first.
    static const std::vector<StaticBatch>& batches();
};

// The static batches of one engine.
class StaticBatchRecord : public EngineModule {
public:
    /// The batches made so far.
    std::vector<StaticBatch> batches;
};

}  // namespace kvl
