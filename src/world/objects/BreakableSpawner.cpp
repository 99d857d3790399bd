/*
 * Turns scene markers into breakable objects in two ways. A BreakableSpawner stays in the scene,
 * hangs one configured prefab under its own transform and then moves itself onto the ground,
 * taking the prefab along. A DGBreakable rolls twice on the shared game generator and is replaced,
 * deleted or left alone. The first acts from Start and the second from Awake, and each keeps a
 * flag so that a repeated call does nothing.
 */
#include "world/objects/BreakableSpawner.h"

#include <exception>
#include <string>

#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/navigation/NavMesh.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Random.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "world/level/LevelPrefabs.h"
#include "world/objects/BreakableObject.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(BreakableSpawner);
// IsSpawned and Breakable are run-time state and are left out of the described fields.
KVL2_DESCRIBED_FIELDS(BreakableSpawner, fields) {
    fields.Field("Placeholder", &BreakableSpawner::Placeholder)
        .Enum("BreakableType", &BreakableSpawner::BreakableType, EnumEntries<ZTConsts::BreakableTypes>())
        .Field("MoveToNavMesh", &BreakableSpawner::MoveToNavMesh)
        .Field("MoveToRayCast", &BreakableSpawner::MoveToRayCast)
        .Field("AllowRespawn", &BreakableSpawner::AllowRespawn)
        .Field("FixedPrefabName", &BreakableSpawner::FixedPrefabName)
        .Enum("FixedItemType", &BreakableSpawner::FixedItemType, EnumEntries<ZTConsts::ItemCardTypes>());
}
KVL2_REGISTER_COMPONENT(DGBreakable);

void BreakableSpawner::Spawn() {
    if (IsSpawned) return;
    if (Placeholder) {
        Destroy(Placeholder.get());
        Placeholder.Reset();
    }
    if (BreakableObject* prefab = LevelPrefabs::GetBreakablePrefab(BreakableType, FixedPrefabName)) {
        // Chests face as built; breakables turn by a whole-degree yaw, a look only (the engine's random).
        const Quaternion rotation = BreakableType == ZTConsts::BreakableTypes::Breakable
                                        ? Quaternion::Euler(0, static_cast<float>(Random::Range(0, 360)), 0)
                                        : Quaternion::identity;
        BreakableObject& breakable = Instantiate(*prefab, &transform());
        // The copy sits at the marker's own origin, so the moves below shift only the marker and
        // the copy follows.
        breakable.transform().set_localPosition(Vector3::zero);
        breakable.transform().set_localRotation(rotation);
        breakable.BreakableType = BreakableType;
        breakable.FixedItemType = FixedItemType;
        // The flag is derived from the type, so None means that no item type is forced.
        breakable.UseFixedItemType = FixedItemType != ZTConsts::ItemCardTypes::None;
        Breakable = &breakable;
    }
    // The navigation mesh comes first and the ray second, so with both flags set the ray starts
    // from the sampled point and its hit decides. If a query finds nothing, the marker keeps the
    // position it had.
    if (MoveToNavMesh) {
        NavMeshHit hit;
        if (NavMesh::SamplePosition(transform().position(), hit, 50, NavMesh::AllAreas))
            transform().set_position(hit.position);
    }
    if (MoveToRayCast) {
        // The ray starts 3 units above the marker and is 50 long, so it finds ground up to 47
        // units below it.
        RaycastHit hit;
        if (Physics::Raycast(transform().position() + Vector3(0, 3, 0), Vector3::down, hit, 50,
                             ZTContext::Layers::EnvironmentMask))
            transform().set_position(hit.point);
    }
    IsSpawned = true;
}

const std::vector<std::string>& DGBreakable::DrawnNames() {
    static const std::vector<std::string> names = {"BreakableBarrel01", "BreakableBarrel04", "BreakableCrate01",
                                                   "BreakableCrate02",  "BreakableUrn01",    "BreakableUrn02"};
    return names;
}

void DGBreakable::InitObject() {
    if (IsInitialized) return;
    const std::vector<std::string>& names = DrawnNames();
    try {
        // Both rolls are drawn first, whatever the first decides, so that seeded runs repeat.
        const bool replace = ZTGameContext::RndPct(50);
        // This roll matters only when the first one fails: 1/2 × 3/4 = 3/8 removed, and 1/2 × 1/4
        // = 1/8 left standing.
        const bool remove = ZTGameContext::RndPct(75);
        if (replace) {
            // The upper bound is exclusive, so six names give the indexes 0 to 5.
            const std::string path =
                "GameObjects/Breakables/" +
                names[static_cast<std::size_t>(ZTGameContext::Rnd.Next(0, static_cast<int>(names.size())))];
            // The replacement goes under the marker's parent, not the marker, because the marker
            // is destroyed below.
            if (GameObject* prefab = Resources::Load(path))
                Instantiate(*prefab, transform().position(), Quaternion::identity, transform().parent());
            else
                Debug::LogError("DGBreakable: no breakable at " + path + "; the marker is removed.");
        }
        // Set only after the replacement step, so an exception there leaves the marker in place
        // and a later call rolls again.
        IsInitialized = true;
        if (replace || remove) Destroy(&gameObject());
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

}  // namespace kvl
