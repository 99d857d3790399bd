/*
 * Merges scenery into static batches and filters what may go in. StaticBatchRuntime picks its
 * moment in Awake or Start, then batches either a listed set or the filtered hierarchy of a root.
 * StaticBatchTrigger puts its first child through the same filter, and shows, fills, empties and
 * hides that area as the hero comes and goes. DisableMeshAtRuntime merely switches off a renderer.
 */
#include "world/level/StaticBatchRuntime.h"

#include "core/context/ZTContext.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/renderers/StaticBatchingUtility.h"
#include "engine/scene/DescribedFields.h"
#include "world/objects/ItemSpawner.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(StaticBatchRuntime);
KVL2_DESCRIBED_FIELDS(StaticBatchRuntime, fields) {
    fields.Field("staticBatchRoot", &StaticBatchRuntime::staticBatchRoot)
        .Field("gos", &StaticBatchRuntime::gos)
        .Field("delay", &StaticBatchRuntime::delay)
        .Field("batchhOnStart", &StaticBatchRuntime::batchhOnStart);
}
KVL2_REGISTER_COMPONENT(StaticBatchTrigger);
KVL2_DESCRIBED_FIELDS(StaticBatchTrigger, fields) {
    fields.Field("AutoBatchOnAwake", &StaticBatchTrigger::AutoBatchOnAwake)
        .Field("DontDespawnOnExit", &StaticBatchTrigger::DontDespawnOnExit);
}
KVL2_REGISTER_COMPONENT(DisableMeshAtRuntime);

namespace {

// Searches to any depth but does not test the object itself, which CollectBatchable does
// separately.
bool HasExcludedDescendant(const GameObject& object) {
    for (const auto& child : object.children())
        if (StaticBatchRuntime::IsExcludedFromBatching(*child) || HasExcludedDescendant(*child)) return true;
    return false;
}

// The batch takes whole subtrees: a subtree holding an excluded object is split, and the objects on the
// way down to it stay unbatched, so that nothing excluded is ever merged.
void CollectBatchable(GameObject& object, std::vector<GameObject*>& out) {
    // An inactive object ends the walk for its whole subtree, so scenery must be shown before it
    // is batched.
    if (!object.activeInHierarchy()) return;
    // Take a root with a plain wall and a holder containing a childless breakable crate: the wall
    // is taken whole, while the root, the holder and the crate stay out.
    if (!StaticBatchRuntime::IsExcludedFromBatching(object) && !HasExcludedDescendant(object)) {
        out.push_back(&object);
        return;
    }
    for (const auto& child : object.children()) CollectBatchable(*child, out);
}

}  // namespace

bool StaticBatchRuntime::IsExcludedFromBatching(const GameObject& object) {
    return object.layer() == ZTContext::Layers::GameItems || object.layer() == ZTContext::Layers::Breakable ||
           object.CompareTag("DestructibleEnvironment");
}

void StaticBatchRuntime::BatchExcludingBreakables(GameObject* root) {
    if (!root) return;
    std::vector<GameObject*> objects;
    CollectBatchable(*root, objects);
    StaticBatchingUtility::Combine(objects, root);
}

void StaticBatchRuntime::Awake() {
    // Must precede the call below, which batches at once when there is no delay.
    if (!staticBatchRoot) staticBatchRoot = &gameObject();
    if (!batchhOnStart) BatchOrWait();
}

void StaticBatchRuntime::Start() {
    if (batchhOnStart) BatchOrWait();
}

void StaticBatchRuntime::BatchOrWait() {
    // A delay of zero or less batches within the same call, without starting a routine.
    if (delay > 0)
        StartRoutine(BatchLater(delay));
    else
        Batch();
}

Routine StaticBatchRuntime::BatchLater(float seconds) {
    co_await WaitForSeconds{seconds};
    Batch();
}

void StaticBatchRuntime::Batch() {
    // A filled list takes the place of the hierarchy walk: its non-null entries go in as given,
    // without the layer, tag or active checks.
    if (!gos.empty()) {
        std::vector<GameObject*> objects;
        for (const auto& object : gos)
            if (object) objects.push_back(object.get());
        StaticBatchingUtility::Combine(objects, staticBatchRoot.get());
    } else if (staticBatchRoot) {
        BatchExcludingBreakables(staticBatchRoot.get());
    }
}

void StaticBatchTrigger::Awake() {
    // front() on an empty list is undefined, hence the test; without children the reference stays
    // null and later steps check it.
    if (!gameObject().children().empty()) childToBatch = gameObject().children().front().get();
    if (AutoBatchOnAwake) PerformBatch();
}

BoxCollider* StaticBatchTrigger::GetBoxCollider() const { return GetComponent<BoxCollider>(); }

void StaticBatchTrigger::PerformBatch() {
    // Shown first because both the spawner search, called with false, and CollectBatchable pass
    // over inactive objects.
    if (childToBatch) childToBatch->SetActive(true);
    if (!isSpawnCompleted) {
        for (ItemSpawner* spawner : gameObject().GetComponentsInChildren<ItemSpawner>(false)) spawner->SpawnObjects();
        isSpawnCompleted = true;
    }
    // Batching happens once in the trigger's life, whereas spawning can repeat after an exit
    // clears its flag.
    if (!isMeshsesBatched) {
        isMeshsesBatched = true;
        StaticBatchRuntime::BatchExcludingBreakables(childToBatch.get());
    }
    // Leaves the area hidden, as suits a call from Awake; OnTriggerEnter shows it again
    // afterwards.
    if (childToBatch) childToBatch->SetActive(false);
}

void StaticBatchTrigger::OnTriggerEnter(Collider& other) {
    if (other.gameObject().layer() != ZTContext::Layers::Hero) return;
    PerformBatch();
    if (childToBatch) childToBatch->SetActive(true);
}

void StaticBatchTrigger::OnTriggerExit(Collider& other) {
    if (other.gameObject().layer() != ZTContext::Layers::Hero) return;
    if (!DontDespawnOnExit) {
        // Runs while the child is still active, since the search would miss spawners on hidden
        // objects. Clearing the flag lets the next entry spawn again; with DontDespawnOnExit the
        // flag stays set and nothing is spawned twice.
        for (ItemSpawner* spawner : gameObject().GetComponentsInChildren<ItemSpawner>(false)) spawner->DeSpawnObjects();
        isSpawnCompleted = false;
    }
    if (childToBatch) childToBatch->SetActive(false);
}

Routine StaticBatchTrigger::BatchDelayed(Ref<GameObject> root) {
    co_await WaitForSeconds{3};
    // The object may have been destroyed during the wait, so the reference is tested again.
    if (root) StaticBatchRuntime::BatchExcludingBreakables(root.get());
}

void DisableMeshAtRuntime::Start() {
    if (auto* renderer = GetComponent<Renderer>()) renderer->set_enabled(false);
}

}  // namespace kvl
