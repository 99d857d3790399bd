#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

class BoxCollider;
class Collider;

// Combines the scenery under a root into static batches, on creation, after a delay or on its first frame.
class StaticBatchRuntime : public Behaviour {
public:
    Ref<GameObject> staticBatchRoot;  // defaults to its own object
    std::vector<Ref<GameObject>> gos;
    float delay = 0;
    bool batchhOnStart = false;

    void Awake() override;
    void Start() override;

    /// Batches the active scenery of the root's hierarchy (the root included), leaving out game items,
    /// breakables and destructible props, which must still change, move or go.
    static void BatchExcludingBreakables(GameObject* root);
    /// Whether an object stays out of every batch.
    static bool IsExcludedFromBatching(const GameObject& object);

private:
    void Batch();
    void BatchOrWait();
    Routine BatchLater(float seconds);
};

// An area of scenery shown, batched and filled with its item spawners while the hero is inside it.
class StaticBatchTrigger : public Behaviour {
public:
    Ref<GameObject> childToBatch;  // its first child
    bool isMeshsesBatched = false;
    bool isSpawnCompleted = false;
    bool AutoBatchOnAwake = false;
    bool DontDespawnOnExit = false;

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void PerformBatch();
    BoxCollider* GetBoxCollider() const;
    /// Waits 3 seconds and batches the root; nothing starts it.
    Routine BatchDelayed(Ref<GameObject> root);
};

// Its own renderer goes dark on its first frame: the mesh is an editing aid.
class DisableMeshAtRuntime : public Behaviour {
public:
    void Start() override;
};

}  // namespace kvl
