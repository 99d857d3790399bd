/*
 * Scatters copies of prefabs over the area of a box collider. SpawnObjects creates a container and
 * runs SpawnList once for each of the two lists; SpawnList asks GetCountObjects for a number, then
 * draws a prefab, a turn, a scale and up to three candidate spots for each copy and keeps the best
 * spot. All draws come from the shared game generator, so adding, dropping or reordering one
 * changes every later result of a seeded run. IsSpawned allows one layout at a time, and
 * DeSpawnObjects clears it for a new one.
 */
#include "world/objects/ItemSpawner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Instantiate.h"
#include "world/level/StaticBatchRuntime.h"

namespace kvl {

namespace {

constexpr std::pair<const char*, ItemSpawner::SpawnTypes> kSpawnTypes[] = {
    {"ManualSpawn", ItemSpawner::SpawnTypes::ManualSpawn},
    {"AutoSpawnOnAwake", ItemSpawner::SpawnTypes::AutoSpawnOnAwake},
    {"AutoSpawnOnStart", ItemSpawner::SpawnTypes::AutoSpawnOnStart}};
constexpr std::pair<const char*, ItemSpawner::CountObjectsFormulas> kFormulas[] = {
    {"AutoCalculate", ItemSpawner::CountObjectsFormulas::AutoCalculate},
    {"Manual", ItemSpawner::CountObjectsFormulas::Manual}};
constexpr std::pair<const char*, ItemSpawner::PlacementTypes> kPlacements[] = {
    {"Raycast", ItemSpawner::PlacementTypes::Raycast}, {"Navmesh", ItemSpawner::PlacementTypes::Navmesh}};
constexpr std::pair<const char*, ItemSpawner::NavMeshTypes> kNavMeshTypes[] = {
    {"Default", ItemSpawner::NavMeshTypes::Default}, {"Pedestrian", ItemSpawner::NavMeshTypes::Pedestrian}};

// Halves go to the even neighbour here (2.5 → 2), as the count ranges were tuned with.
int RoundHalfToEven(float value) {
    const double floor = std::floor(static_cast<double>(value));
    const double rest = static_cast<double>(value) - floor;
    if (rest > 0.5) return static_cast<int>(floor) + 1;
    if (rest < 0.5) return static_cast<int>(floor);
    // The rest is exactly one half here: 3.5 has the odd floor 3 and goes up to 4, while 4.5 has
    // the even floor 4 and stays.
    const int low = static_cast<int>(floor);
    return low % 2 == 0 ? low : low + 1;
}

// A whole number from [low, high] (both included) of the shared generator.
int DrawInclusive(int low, int high) { return ZTGameContext::Rnd.Next(low, std::max(low, high) + 1); }

}  // namespace

KVL2_REGISTER_COMPONENT(ItemSpawner);
KVL2_DESCRIBED_FIELDS(ItemSpawner, fields) {
    fields.Field("GizmoColor", &ItemSpawner::GizmoColor)
        .Enum("SpawnType", &ItemSpawner::SpawnType, kSpawnTypes)
        .Enum("CountObjectsFormula", &ItemSpawner::CountObjectsFormula, kFormulas)
        .Enum("PlacementType", &ItemSpawner::PlacementType, kPlacements)
        .Field("RaycastLayers", &ItemSpawner::RaycastLayers)
        .Field("ObstacleLayers", &ItemSpawner::ObstacleLayers)
        .Enum("NavMeshType", &ItemSpawner::NavMeshType, kNavMeshTypes)
        .Field("ObjectsToSpawn", &ItemSpawner::ObjectsToSpawn)
        .Field("ObjectsToSpawn2", &ItemSpawner::ObjectsToSpawn2)
        .Field("AutoAttachNavMeshObstacleObjects2", &ItemSpawner::AutoAttachNavMeshObstacleObjects2)
        .Field("AutoCountObjects1Factor", &ItemSpawner::AutoCountObjects1Factor)
        .Field("AutoCountObjects2Factor", &ItemSpawner::AutoCountObjects2Factor)
        .Field("CountObjectsMin", &ItemSpawner::CountObjectsMin)
        .Field("CountObjectsMax", &ItemSpawner::CountObjectsMax)
        .Field("RotationMinY", &ItemSpawner::RotationMinY)
        .Field("RotationMaxY", &ItemSpawner::RotationMaxY)
        .Field("ScaleMin", &ItemSpawner::ScaleMin)
        .Field("ScaleMax", &ItemSpawner::ScaleMax)
        .Field("OffsetY", &ItemSpawner::OffsetY)
        .Field("OffsetY2", &ItemSpawner::OffsetY2);
}

// Null when the spawner has no box; callers then work with a zero size and centre.
BoxCollider* ItemSpawner::Box() const { return GetComponent<BoxCollider>(); }

void ItemSpawner::Awake() {
    // The box is only the spawn volume: it takes no part in physics.
    if (BoxCollider* box = Box()) box->set_enabled(false);
    // Comes after the box is switched off, so the placement rays cannot land on the spawn volume
    // itself.
    if (SpawnType == SpawnTypes::AutoSpawnOnAwake) SpawnObjects();
}

void ItemSpawner::Start() {
    if (SpawnType == SpawnTypes::AutoSpawnOnStart) SpawnObjects();
}

void ItemSpawner::SpawnObjects() {
    if (IsSpawned) return;
    SpawnedObjects.clear();
    GameObject& container = GameObject::Create("CONTAINER");
    container.transform().SetParent(&transform(), true);
    container.transform().set_localPosition(Vector3::zero);
    container.transform().set_localRotation(Quaternion::identity);
    // Must be set before the lists are spawned, because SpawnList parents each copy to it.
    SpawnedContainer = &container;
    SpawnList(ObjectsToSpawn, false, false);
    SpawnList(ObjectsToSpawn2, true, AutoAttachNavMeshObstacleObjects2);
    // Batching works on the finished hierarchy, so both lists have to be in place first.
    StaticBatchRuntime::BatchExcludingBreakables(&gameObject());
    IsSpawned = true;
}

void ItemSpawner::DeSpawnObjects() {
    if (!IsSpawned) return;
    // The copies are children of the container and go with it; only the references remain to be
    // cleared.
    if (SpawnedContainer) Destroy(SpawnedContainer.get());
    SpawnedContainer.Reset();
    SpawnedObjects.clear();
    IsSpawned = false;
}

void ItemSpawner::AreaCountRange(float area, int& low, int& high) {
    struct Row {
        float above;
        int low, high;
    };
    // The rows run from the largest area down and the first match wins, so keep that order when
    // adding one. The comparison is strict: 250 gives 15 to 20, and exactly 100 falls through to 5
    // to 10.
    static constexpr Row kRows[] = {{2000, 50, 60}, {1500, 40, 50}, {1000, 35, 45}, {600, 25, 35},
                                    {400, 20, 30},  {200, 15, 20},  {100, 10, 15}};
    for (const Row& row : kRows)
        if (area > row.above) {
            low = row.low;
            high = row.high;
            return;
        }
    low = 5;
    high = 10;
}

int ItemSpawner::GetCountObjects(bool isObjects2) {
    // A manual range with no positive maximum is treated as automatic. The area's range overwrites
    // both fields, so from then on such a spawner has a usable manual range and keeps it.
    if (CountObjectsFormula != CountObjectsFormulas::Manual || CountObjectsMax <= 0) {
        const BoxCollider* box = Box();
        const Vector3 size = box ? box->size() : Vector3::zero;
        const Vector3 scale = transform().lossyScale();
        AreaCountRange(size.x * scale.x * (size.z * scale.z), CountObjectsMin, CountObjectsMax);
    }
    // The factor applies to the drawn limits and not to the stored ones. A 20 by 30 box at scale 1
    // has area 600, which gives 20 to 30; a factor of 0.5 makes the draw 10 to 15.
    const float factor = isObjects2 ? AutoCountObjects2Factor : AutoCountObjects1Factor;
    const int low = RoundHalfToEven(static_cast<float>(CountObjectsMin) * factor);
    const int high = RoundHalfToEven(static_cast<float>(CountObjectsMax) * factor);
    return DrawInclusive(low, high);
}

void ItemSpawner::SpawnList(const std::vector<Ref<GameObject>>& list, bool isObjects2, bool withObstacles) {
    // An empty list must stop here, since the loop below indexes into it by a random number.
    if (list.empty()) return;
    const int count = GetCountObjects(isObjects2);
    if (count <= 0) return;
    // Starts empty for each list, so spacing is kept within a list and not between the two.
    std::vector<Vector3> placed;
    NavMeshQueryFilter filter;
    filter.agentTypeID = NavMeshType == NavMeshTypes::Pedestrian ? ZTContext::NavMeshInfo::AgentPedestrianId
                                                                 : ZTContext::NavMeshInfo::AgentHumanoidId;
    filter.areaMask = NavMesh::AllAreas;
    const BoxCollider* box = Box();
    const Vector3 centre = box ? box->center() : Vector3::zero;
    const Vector3 size = box ? box->size() : Vector3::zero;
    const Vector3 scale = transform().lossyScale();
    const Vector3 origin = transform().position();
    const float offset = isObjects2 ? OffsetY2 : OffsetY;

    for (int i = 0; i < count; ++i) {
        const Ref<GameObject>& prefab = list[ZTGameContext::Rnd.Next(0, static_cast<int>(list.size()))];
        // The maximum switches the turn on: at 0 or below the yaw is 0, whatever the minimum says.
        const int yaw = RotationMaxY > 0 ? DrawInclusive(RotationMinY, RotationMaxY) : 0;
        // The scale is drawn in whole hundredths: 0.5 to 1.5 becomes 50 to 150, and a draw of 125
        // gives 1.25. A maximum of 0 or below keeps the prefab's size.
        const float factor = ScaleMax > 0 ? static_cast<float>(DrawInclusive(static_cast<int>(ScaleMin * 100),
                                                                             static_cast<int>(ScaleMax * 100))) /
                                                100.0f
                                          : 1.0f;
        // The first copy has no neighbour to keep away from, so one candidate is enough; later
        // ones take the best of three.
        const int candidates = placed.empty() ? 1 : 3;
        Vector3 chosen = Vector3::zero;
        float chosenScore = 0;
        bool kept = false;
        for (int c = 0; c < candidates; ++c) {
            auto draw = [](float middle, float extent) {
                // Positions are drawn in hundredths of a unit with the upper end excluded: a
                // middle of 0 and an extent of 10 give -500 to 499, that is -5.00 to 4.99.
                const int low = static_cast<int>((middle - extent / 2) * 100);
                const int high = static_cast<int>((middle + extent / 2) * 100);
                return static_cast<float>(ZTGameContext::Rnd.Next(low, std::max(low, high))) / 100.0f;
            };
            const float x = draw(centre.x, size.x * scale.x) + origin.x;
            const float z = draw(centre.z, size.z * scale.z) + origin.z;
            Vector3 position;
            bool blocked = false;
            if (PlacementType == PlacementTypes::Navmesh) {
                NavMeshHit hit;
                // A candidate with no mesh within 10 units is dropped, and the next one is tried.
                if (!NavMesh::SamplePosition(Vector3(x, origin.y, z), hit, 10, filter)) continue;
                position = hit.position;
            } else {
                // The ray starts 30 units above the spawner and is 50 long, so it finds ground
                // down to 20 units below it.
                const Vector3 start(x, origin.y + 30, z);
                // An obstacle hit only marks the candidate and does not reject it, so a blocked
                // spot can still be used when nothing better turns up.
                if (ObstacleLayers != 0) blocked = Physics::Raycast(start, Vector3::down, 50, ObstacleLayers);
                RaycastHit hit;
                if (!Physics::Raycast(start, Vector3::down, hit, 50, RaycastLayers)) continue;
                position = hit.point;
            }
            float nearest = 0;
            if (!placed.empty()) {
                nearest = std::numeric_limits<float>::max();
                for (const Vector3& other : placed) nearest = std::min(nearest, Vector3::Distance(position, other));
            }
            // A spot over an obstacle is a blocked one: it scores a penalty, so any open spot beats it.
            const float score = blocked ? nearest - 1000 : nearest;
            // Takes the candidate farthest from its nearest neighbour. Open spots at distances 4
            // and 9 and a blocked one at 12 score 4, 9 and -988, so the second is chosen.
            if (!kept || chosenScore == 0 || score > chosenScore) {
                chosen = position;
                chosenScore = score;
                kept = true;
            }
        }
        // The value is still zero when every candidate missed. The copy is then given up without
        // another try, so fewer objects than counted may appear.
        if (chosen == Vector3::zero) {
            LogHelper::LogDebug("ItemSpawer could not find a position to spawn items.", &gameObject());
            continue;
        }
        // An empty slot in the list uses up its draws but leaves no copy and no recorded position.
        if (!prefab) continue;
        GameObject& copy = Instantiate(*prefab, Vector3(chosen.x, chosen.y + offset, chosen.z),
                                       Quaternion::Euler(0, static_cast<float>(yaw), 0));
        copy.transform().set_localRotation(Quaternion::Euler(0, static_cast<float>(yaw), 0));
        // The factor multiplies the scale the prefab already has.
        copy.transform().set_localScale(copy.transform().localScale() * factor);
        // Attached last and with its world pose kept, so the spawner's own scale and rotation do
        // not alter the copy.
        copy.transform().SetParent(&SpawnedContainer->transform(), true);
        SpawnedObjects.emplace_back(&copy);
        // A copy that brings its own obstacle, even on an inactive child, is left as it is.
        // Otherwise the shape comes from a capsule if there is one, else from a box; with neither,
        // no obstacle is added.
        if (withObstacles && !copy.GetComponentInChildren<NavMeshObstacle>(true)) {
            if (auto* capsule = copy.GetComponentInChildren<CapsuleCollider>(true)) {
                auto& obstacle = copy.AddComponent<NavMeshObstacle>();
                obstacle.shape = NavMeshObstacleShape::Capsule;
                obstacle.center = capsule->center();
                obstacle.radius = capsule->radius();
                obstacle.height = capsule->height();
                // Carving cuts the shape out of the navigation mesh so that agents plan around it,
                // and the next setting limits this to times when the object stands still.
                obstacle.carving = true;
                obstacle.carveOnlyStationary = true;
            } else if (auto* solid = copy.GetComponentInChildren<BoxCollider>(true)) {
                auto& obstacle = copy.AddComponent<NavMeshObstacle>();
                obstacle.shape = NavMeshObstacleShape::Box;
                obstacle.center = solid->center();
                obstacle.size = solid->size();
                obstacle.carving = true;
                obstacle.carveOnlyStationary = true;
            }
        }
        // Reached only for copies really made, so skipped ones do not push later candidates away.
        placed.push_back(Vector3(chosen.x, chosen.y + offset, chosen.z));
    }
}

}  // namespace kvl
