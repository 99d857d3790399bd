#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

class BoxCollider;

// Fills the footprint of its box with decoration from two lists of templates: a count drawn by the area,
// ground positions by rays or on the navigation mesh, spread apart, scaled and turned; objects of the second
// list get carving obstacles. Every spawn draws a new layout.
class ItemSpawner : public Behaviour {
public:
    enum class SpawnTypes : int { ManualSpawn = 0, AutoSpawnOnAwake = 1, AutoSpawnOnStart = 2 };
    enum class CountObjectsFormulas : int { AutoCalculate = 0, Manual = 1 };
    enum class PlacementTypes : int { Raycast = 0, Navmesh = 1 };
    enum class NavMeshTypes : int { Default = 0, Pedestrian = 1 };

    Color GizmoColor{0, 0, 1, 1};
    SpawnTypes SpawnType = SpawnTypes::ManualSpawn;
    CountObjectsFormulas CountObjectsFormula = CountObjectsFormulas::AutoCalculate;
    PlacementTypes PlacementType = PlacementTypes::Raycast;
    int RaycastLayers = 0;
    int ObstacleLayers = 0;
    NavMeshTypes NavMeshType = NavMeshTypes::Default;
    std::vector<Ref<GameObject>> ObjectsToSpawn;
    std::vector<Ref<GameObject>> ObjectsToSpawn2;
    bool AutoAttachNavMeshObstacleObjects2 = true;
    float AutoCountObjects1Factor = 1;
    float AutoCountObjects2Factor = 1;
    int CountObjectsMin = 0;
    int CountObjectsMax = 0;
    int RotationMinY = 0;
    int RotationMaxY = 0;
    float ScaleMin = 0;
    float ScaleMax = 0;
    float OffsetY = 0;
    float OffsetY2 = 0;
    bool IsSpawned = false;
    std::vector<Ref<GameObject>> SpawnedObjects;
    Ref<GameObject> SpawnedContainer;

    void Awake() override;
    void Start() override;

    void SpawnObjects();
    void DeSpawnObjects();
    /// How many objects of one list: the manual range, else the area's (written back), times the list's factor.
    int GetCountObjects(bool isObjects2);
    /// The count range the footprint area (square units) gives.
    static void AreaCountRange(float area, int& low, int& high);

private:
    void SpawnList(const std::vector<Ref<GameObject>>& list, bool isObjects2, bool withObstacles);
    BoxCollider* Box() const;
};

}  // namespace kvl
