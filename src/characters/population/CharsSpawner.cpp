/*
 * Describes the fields of a spawn point and of its settings, manages its two editing markers and
 * builds the template it is placed from. The template wires the markers into the spawner's
 * Placeholder and LookAt, and both marker methods work through those two references, skipping one
 * that is empty. Hiding leaves the marker objects in place, while destroying also clears the
 * references.
 */
#include "characters/population/CharsSpawner.h"

#include "core/consts/EnumTraits.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Resources.h"

namespace kvl {

// The nested GenericNpcStats goes in as a record of its own. A setting added to the struct is not
// described until it gets a line here too.
KVL2_DESCRIBED_FIELDS(CharsSpawnProperties, fields) {
    using P = CharsSpawnProperties;
    fields.Enum("ForceBehavior", &P::ForceBehavior, EnumEntries<ZTConsts::CharacterBehaviours>())
        .Enum("InitialState", &P::InitialState, EnumEntries<ZTConsts::CharacterStates>())
        .Field("WanderIsUnlimited", &P::WanderIsUnlimited)
        .Field("WanderMaxDistance", &P::WanderMaxDistance)
        .Field("WanderWaitTimeMin", &P::WanderWaitTimeMin)
        .Field("WanderWaitTimeMax", &P::WanderWaitTimeMax)
        .Field("WanderUsePedestrianAreaMask", &P::WanderUsePedestrianAreaMask)
        .Field("WakeSightDisabled", &P::WakeSightDisabled)
        .Field("WakeDistanceDisabled", &P::WakeDistanceDisabled)
        .Field("DisableDespawn", &P::DisableDespawn)
        .Record("GenericNpcStats", &P::GenericNpcStats);
}

KVL2_REGISTER_COMPONENT(CharsSpawner);
KVL2_DESCRIBED_FIELDS(CharsSpawner, fields) {
    fields.Enum("CharType", &CharsSpawner::CharType, EnumEntries<ZTConsts::CharacterTypes>())
        .Enum("Variant", &CharsSpawner::Variant, EnumEntries<ZTConsts::CharacterVariants>())
        .Enum("Grade", &CharsSpawner::Grade, EnumEntries<ZTConsts::CharacterGrades>())
        .Field("Placeholder", &CharsSpawner::Placeholder)
        .Field("LookAt", &CharsSpawner::LookAt)
        .Record("SpawnProperties", &CharsSpawner::SpawnProperties);
}

// Switches off only the renderers, so the marker objects keep their place and facing and can still
// be destroyed later.
void CharsSpawner::HideMarkers() {
    for (const Ref<GameObject>& marker : {Placeholder, LookAt})
        if (marker)
            for (Renderer* renderer : marker->GetComponentsInChildren<Renderer>(true)) renderer->set_enabled(false);
}

// Clearing both references afterwards makes a second call, or a later HideMarkers, do nothing.
void CharsSpawner::DestroyMarkers() {
    if (Placeholder) Destroy(Placeholder.get());
    if (LookAt) Destroy(LookAt.get());
    Placeholder = nullptr;
    LookAt = nullptr;
}

// A spawn point as level design places it: the point and its facing shown by two small markers.
KVL2_TEMPLATE("GameScene/Spawners/CharsSpawner", [](GameObject& root) {
    auto& spawner = root.AddComponent<CharsSpawner>();
    // The point becomes the character's body, which walks with the agent it finds on its own object.
    root.AddComponent<NavMeshAgent>();
    GameObject& placeholder = root.AddChild("Placeholder");
    placeholder.AddComponent<MeshRenderer>();
    GameObject& lookAt = root.AddChild("LookAt");
    // One unit along the root's local z axis, so the direction from the point to this marker turns
    // with the root.
    lookAt.transform().set_localPosition({0, 0, 1});
    lookAt.AddComponent<MeshRenderer>();
    spawner.Placeholder = &placeholder;
    spawner.LookAt = &lookAt;
});

}  // namespace kvl
