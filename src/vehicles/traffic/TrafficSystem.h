#pragma once

#include <vector>

#include "characters/enemy/EnemyController.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "vehicles/ai/BaseAIVehicleController.h"

namespace kvl {

class VehicleSpawn;

// A pooled car (or a guard vehicle that let its guards out) of the traffic.
struct TrafficManagedVehicle {
    float Lifetime = 0;  // seconds since activation
    bool IsActive = false;
    Ref<BaseAIVehicleController> Controller;
};

// A pooled pedestrian of the traffic.
struct TrafficManagedCharacter {
    float Lifetime = 0;
    bool IsActive = false;
    Ref<EnemyController> Controller;
};

// The traffic of a town: pools of cars and pedestrians made once when the level starts. Once a second it
// places pooled ones on spawn points in a ring around the hero (out of view when near) and parks those far
// behind or long out of view. How many are live at once follows the general quality.
class TrafficSystem : public Behaviour {
public:
    static constexpr float CHECK_TIME = 1;

    Ref<GameObject> VehiclesContainer, PedestriansContainer;
    std::vector<TrafficManagedVehicle> Vehicles;
    std::vector<TrafficManagedCharacter> Pedestrians;
    int SpawnRangeMin = 10;               // closer spawn points are never used
    int SpawnRangeMinIgnoreRaycast = 60;  // up to here a point is used only out of view
    int SpawnRangeMax = 80;               // the search radius
    int DeSpawnDistanceNotInCamera = 40;  // from here an item long out of view is parked
    int DeSpawnDistanceRegardless = 80;   // from here an item is parked whatever the view
    int DeSpawnMinLifeTimeVehicles = 5;   // seconds alive before an out-of-view car may be parked
    int DeSpawnMinLifeTimePedestrians = 10;
    float checkTimer = 0;
    bool isInitialized = false;
    int activeVehicles = 0;
    int activePedestrians = 0;

    /// Makes the pools, once the hero stands in the location.
    void Initialize();
    /// One frame of traffic: lifetimes, and the checks once a second.
    void RunUpdate();
    /// Tops the pools up.
    void FillPool();
    /// Drops the wrecks and tops the car pool up again.
    void VehicleDestroyed(BaseVehicleController& vehicle);
    /// Takes a guard vehicle in as a live car, to be removed when far.
    void RegisterGuardVehicle(BaseAIVehicleController& guardVehicle);
    /// Whether the point lies strictly inside the game camera's view, in front of it.
    bool IsVisibleInCamera(Vector3 position);
    int MaxSpawnedVehicles() const;
    int MaxSpawnedPedestrians() const;

private:
    void DropMissing();
    void ReleaseDeadPedestrians();
    void CheckSpawnVehicles();
    void CheckSpawnPedestrians();
    void CheckDespawn();
    /// The spawn points of the layer in the ring, in a random order.
    template <typename Spawn>
    std::vector<Spawn*> Candidates(Vector3 hero, int layerMask, bool needsFreeLane);

    std::vector<Ref<VehicleSpawn>> laneless_;  // spawn points outside any lane, reported once
    bool noCameraLogged_ = false;
};

}  // namespace kvl
