/*
 * Keeps a moving population of cars and pedestrians around the hero by recycling pooled objects.
 * Initialize fills both pools; RunUpdate then ages the active entries each frame and, when its
 * timer runs out, cleans up, spawns and despawns in that order. The passes share the Vehicles and
 * Pedestrians lists, and activeVehicles and activePedestrians must match the number of entries
 * with IsActive set, so each pass changes flag and count together. Guard vehicles enter the car
 * list already active, and VehicleDestroyed takes wrecks out and refills the pool.
 */
#include "vehicles/traffic/TrafficSystem.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>
#include <utility>

#include "camera/controller/KVCameraController.h"
#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/device/GameSettings.h"
#include "core/helpers/LogHelper.h"
#include "data/characters/VehicleStatsHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/render/cameras/Camera.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescribedFields.h"
#include "game/scene/GameScene.h"
#include "vehicles/traffic/TrafficNetwork.h"
#include "vehicles/traffic/TrafficVehicleController.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(TrafficSystem);
// Only the containers and the tuning distances and times are described by name; run-time state
// such as the timer, the lists and the live counts is left out and is set by Initialize.
KVL2_DESCRIBED_FIELDS(TrafficSystem, fields) {
    fields.Field("VehiclesContainer", &TrafficSystem::VehiclesContainer)
        .Field("PedestriansContainer", &TrafficSystem::PedestriansContainer)
        .Field("SpawnRangeMin", &TrafficSystem::SpawnRangeMin)
        .Field("SpawnRangeMinIgnoreRaycast", &TrafficSystem::SpawnRangeMinIgnoreRaycast)
        .Field("SpawnRangeMax", &TrafficSystem::SpawnRangeMax)
        .Field("DeSpawnDistanceNotInCamera", &TrafficSystem::DeSpawnDistanceNotInCamera)
        .Field("DeSpawnDistanceRegardless", &TrafficSystem::DeSpawnDistanceRegardless)
        .Field("DeSpawnMinLifeTimeVehicles", &TrafficSystem::DeSpawnMinLifeTimeVehicles)
        .Field("DeSpawnMinLifeTimePedestrians", &TrafficSystem::DeSpawnMinLifeTimePedestrians);
}

namespace {

// Size of the fixed search buffer in Candidates: one search can look at no more than 256
// colliders, counted before any filter on distance, lane or view.
constexpr int SpawnSearchCapacity = 256;

// Without settings the result is -1; unless a named level has that value, the switches below take
// their default, the largest counts.
int Quality() { return ZTContext::Settings ? ZTContext::Settings->QualityGeneral : -1; }

// Judges by the status in the car's record, not by the scene object. A car without a record counts
// as not destroyed.
bool IsDestroyedRecord(const BaseAIVehicleController& car) {
    return car.Vehicle && car.Vehicle->Status == Vehicle::VehicleStatuses::Destroyed;
}

Transform& ContainerOr(const Ref<GameObject>& container, Transform& fallback) {
    return container ? container->transform() : fallback;
}

}  // namespace

// The cap on live cars. It is read anew at each check, so a lowered quality parks nothing by
// itself: it only holds back new cars until enough have left.
int TrafficSystem::MaxSpawnedVehicles() const {
    switch (Quality()) {
        case ZTConsts::QualityGeneralSettings::Low:
            return 14;
        case ZTConsts::QualityGeneralSettings::Medium:
            return 16;
        default:
            return 18;
    }
}

// Both the pool size and the live cap, so unlike the cars there are no spares: on Medium 15 are
// pooled and all 15 may be live.
int TrafficSystem::MaxSpawnedPedestrians() const {
    switch (Quality()) {
        case ZTConsts::QualityGeneralSettings::Low:
            return 12;
        case ZTConsts::QualityGeneralSettings::Medium:
            return 15;
        default:
            return 18;
    }
}

// Lists and counts are reset together so that they agree, and isInitialized is set last: RunUpdate
// does nothing until the pools have been filled.
void TrafficSystem::Initialize() {
    Vehicles.clear();
    Pedestrians.clear();
    activeVehicles = 0;
    activePedestrians = 0;
    // Shorter than CHECK_TIME, so the first round of spawning comes almost at once instead of
    // after a full second.
    checkTimer = 0.1f;
    FillPool();
    // Equal values are reported too, because CheckDespawn parks at d >= the limit and runs right
    // after the spawning: with both at 80, a car placed 80 away would be parked in the same round.
    // This only logs; the values stay as they are.
    if (SpawnRangeMax >= DeSpawnDistanceRegardless)
        LogHelper::LogDebug(
            "ATTENTION! Traffic DeSpawnDistanceRegardless must be bigger than SpawnRangeMax, otherwise object might be "
            "despawned immediately on activation.");
    isInitialized = true;
}

// Adds only what is lacking and keeps existing entries, so it serves both the first fill and the
// refill after a wreck. New entries are idle, hence the live counts don't change here. Cars can be
// made without a scene, pedestrians cannot.
void TrafficSystem::FillPool() {
    GameScene* scene = GameScene::Instance.get();
    // Guard vehicles come and go on their own: only the pool's own cars make up its size.
    auto pooledCars = [this] {
        return static_cast<int>(std::count_if(Vehicles.begin(), Vehicles.end(), [](const TrafficManagedVehicle& v) {
            // An empty reference also gives null here, so an entry whose car is gone does not
            // count towards the pool.
            return dynamic_cast<TrafficVehicleController*>(v.Controller.get()) != nullptr;
        }));
    };
    const ZTConsts::Environments environment = scene ? scene->SceneEnvironment() : ZTConsts::Environments::None;
    // The pool holds twice the live cap, for example 32 cars for 16 live ones on Medium, which
    // leaves spares to pick from at random. The guard counter ends the loop even if the pool
    // should fail to grow.
    for (int guard = 0; pooledCars() < 2 * MaxSpawnedVehicles() && guard < 1000; ++guard) {
        try {
            const auto subcategory = VehicleStatsHelper::GetRandomCategoryByEnvironment(environment);
            auto record = VehicleStatsHelper::GetRandomVehicleBySubcategory(environment, subcategory);
            // No record ends the filling of cars instead of trying again; the pedestrians below
            // are still made.
            if (!record) {
                LogHelper::LogDebugError("ATTENTION! No traffic vehicle for the scene's environment");
                break;
            }
            TrafficVehicleController* car =
                TrafficVehicleController::Generate(std::move(record), ContainerOr(VehiclesContainer, transform()));
            car->gameObject().set_name("Vehicle_" + std::to_string(Vehicles.size()));
            // The object is switched off to match the entry's IsActive = false; CheckSpawnVehicles
            // switches both on together.
            car->gameObject().SetActive(false);
            Vehicles.push_back({0, false, Ref<BaseAIVehicleController>(car)});
        } catch (const std::exception& e) {
            LogHelper::LogException(e, "Error filling the traffic pool", this);
            // Cars made before the failure stay in the pool, and the next FillPool call tries for
            // the rest.
            break;
        }
    }
    if (!scene) return;
    // Starts at the present size, so a refill makes only the missing ones. A failed index is
    // skipped, not retried: one failure out of 12 leaves a pool of 11.
    for (int index = static_cast<int>(Pedestrians.size()); index < MaxSpawnedPedestrians(); ++index) {
        EnemyController* walker =
            scene->SpawnRandomPedestrian(ContainerOr(PedestriansContainer, transform()), index, Vector3::zero);
        if (!walker) {
            LogHelper::LogDebugError("ATTENTION! Something wrong, could not generate pedestrian controller!");
            continue;
        }
        walker->IsPooled = true;
        // Pedestrians are parked with this call rather than SetActive, here and in CheckDespawn,
        // and brought back by ActivateFromPool.
        walker->SetCharacterDisabled(true);
        Pedestrians.push_back({0, false, Ref<EnemyController>(walker)});
    }
}

// Lifetimes grow every frame because CheckDespawn compares them with the minimum life times; the
// costlier passes wait for the timer.
void TrafficSystem::RunUpdate() {
    if (!isInitialized) return;
    try {
        const float dt = Time::deltaTime();
        for (TrafficManagedVehicle& v : Vehicles)
            if (v.IsActive) v.Lifetime += dt;
        for (TrafficManagedCharacter& p : Pedestrians)
            if (p.IsActive) p.Lifetime += dt;
        checkTimer -= dt;
        if (checkTimer > 0) return;
        // Set before the passes, so a pass that throws is tried again after a second, not on the
        // next frame. The overshoot is dropped: a frame of 2.5 s gives one round, not two.
        checkTimer = CHECK_TIME;
        // The order matters: entries without an object go first so that the counts are right, dead
        // pedestrians then free their places for the spawning, and what CheckDespawn parks is
        // available from the next round.
        DropMissing();
        ReleaseDeadPedestrians();
        CheckSpawnVehicles();
        CheckSpawnPedestrians();
        CheckDespawn();
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
    }
}

// A car or pedestrian removed by something else leaves its entry behind: the entry goes with it, so the
// live counts keep matching the active entries.
void TrafficSystem::DropMissing() {
    // Runs from the back because erasing shifts only the entries behind i, which were already
    // visited. On an empty list the condition fails before i is used.
    for (std::size_t i = Vehicles.size(); i-- > 0;) {
        if (Vehicles[i].Controller) continue;
        if (Vehicles[i].IsActive) --activeVehicles;
        Vehicles.erase(Vehicles.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (std::size_t i = Pedestrians.size(); i-- > 0;) {
        if (Pedestrians[i].Controller) continue;
        if (Pedestrians[i].IsActive) --activePedestrians;
        Pedestrians.erase(Pedestrians.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Both signs are needed: AI status None and an object inactive in the scene. Only the flag and the
// count change, so the entry is idle again and can be reused by CheckSpawnPedestrians in the same
// round.
void TrafficSystem::ReleaseDeadPedestrians() {
    for (std::size_t i = Pedestrians.size(); i-- > 0;) {
        TrafficManagedCharacter& p = Pedestrians[i];
        EnemyController* walker = p.Controller.get();
        if (!p.IsActive || !walker) continue;
        if (walker->aiStatus != EnemyController::AIStatuses::None || walker->gameObject().activeInHierarchy()) continue;
        p.IsActive = false;
        --activePedestrians;
    }
}

// Collects the colliders around the hero, filters them by distance, lane and view, then shuffles
// the rest. The raw pointers returned are meant for the calling pass only and are not kept.
template <typename Spawn>
std::vector<Spawn*> TrafficSystem::Candidates(Vector3 hero, int layerMask, bool needsFreeLane) {
    std::array<Collider*, SpawnSearchCapacity> found{};
    // Collide makes the search include trigger colliders, so a spawn point may be marked by a
    // trigger.
    const int count = Physics::OverlapSphereNonAlloc(hero, static_cast<float>(SpawnRangeMax), found, layerMask,
                                                     QueryTriggerInteraction::Collide);
    std::vector<std::pair<float, Spawn*>> keyed;
    for (int i = 0; i < count; ++i) {
        auto* spawn = found[i]->GetComponent<Spawn>();
        if (!spawn) continue;
        const Vector3 at = spawn->transform().position();
        const float d = Vector3::Distance(hero, at);
        if (d <= static_cast<float>(SpawnRangeMin)) continue;
        // Resolved at compile time, so spawn types other than VehicleSpawn need no lane member.
        if constexpr (std::is_same_v<Spawn, VehicleSpawn>) {
            if (needsFreeLane) {
                // A point outside any lane can never take a car: it is reported once and left out.
                if (!spawn->lane) {
                    if (std::find(laneless_.begin(), laneless_.end(), spawn) == laneless_.end()) {
                        laneless_.emplace_back(spawn);
                        LogHelper::LogDebugError("Traffic System: vehicle spawn point outside any lane is skipped: " +
                                                     spawn->gameObject().name(),
                                                 spawn);
                    }
                    continue;
                }
                // A car registers with its lane in SetInitialPosition and when it changes lanes,
                // so the point stays unused until the last car has left the lane.
                if (spawn->lane->GetCurrentVehiclesCount() > 0) continue;
            }
        }
        // With the defaults 10, 60 and 80, a point at 8 was dropped above, one at 35 passes only
        // when out of view, and one at 70 passes even in full view. The camera is asked last, only
        // for points that need it.
        if (d <= static_cast<float>(SpawnRangeMinIgnoreRaycast) && IsVisibleInCamera(at)) continue;
        keyed.emplace_back(0.0f, spawn);
    }
    // Each point gets one random key before the sort. Drawing random numbers inside the comparison
    // would give contradictory answers, which the sort does not allow.
    for (auto& entry : keyed) entry.first = Random::value();
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Spawn*> out;
    out.reserve(keyed.size());
    for (const auto& entry : keyed) out.push_back(entry.second);
    return out;
}

// Fills up to the cap in a single round, at most one car per spawn point: with a cap of 18, 15
// live cars and 7 points, three cars are placed and the loop stops.
void TrafficSystem::CheckSpawnVehicles() {
    try {
        if (activeVehicles >= MaxSpawnedVehicles()) return;
        GameScene* scene = GameScene::Instance.get();
        Transform* heroAt = scene ? scene->HeroTransform() : nullptr;
        if (!heroAt) return;
        const std::vector<VehicleSpawn*> spawns =
            Candidates<VehicleSpawn>(heroAt->position(), ZTContext::Layers::VehicleSpawnMask, true);
        if (spawns.empty()) {
            LogHelper::LogDebug("Traffic System: could not find any valid spawn point for vehicles.");
            return;
        }
        std::vector<std::size_t> idle;
        for (VehicleSpawn* spawn : spawns) {
            if (activeVehicles >= MaxSpawnedVehicles()) break;
            // Rebuilt for each spawn point, since the car placed just before is no longer idle.
            idle.clear();
            for (std::size_t i = 0; i < Vehicles.size(); ++i)
                if (!Vehicles[i].IsActive && Vehicles[i].Controller) idle.push_back(i);
            if (idle.empty()) {
                LogHelper::LogDebug(
                    "Traffic System: could not find an available vehicle, this should not be happening");
                return;
            }
            // idle holds positions in Vehicles, hence the double indexing. The list is not resized
            // in this loop, so the reference stays valid.
            TrafficManagedVehicle& entry = Vehicles[idle[ZTGameContext::Rnd.Next(0, static_cast<int>(idle.size()))]];
            BaseAIVehicleController& car = *entry.Controller;
            // Placed while still switched off, so the car does not come to life where it was last
            // parked.
            car.transform().SetPositionAndRotation(spawn->transform().position(), spawn->transform().rotation());
            car.gameObject().SetActive(true);
            car.ActivateFromPool();
            entry.IsActive = true;
            entry.Lifetime = 0;
            ++activeVehicles;
            // Must follow the placement, since the car turns towards its destination from where it
            // stands. The entry is already counted as live by then, so CheckDespawn will handle it
            // even if it cannot drive off.
            car.SetInitialPosition(spawn->lane.get(), spawn->destination.get());
        }
    } catch (const std::exception& e) {
        LogHelper::LogException(e, "Error in check spawn vehicles", this);
    }
}

void TrafficSystem::CheckSpawnPedestrians() {
    try {
        if (activePedestrians >= MaxSpawnedPedestrians()) return;
        GameScene* scene = GameScene::Instance.get();
        Transform* heroAt = scene ? scene->HeroTransform() : nullptr;
        if (!heroAt) return;
        const std::vector<PedestrianSpawn*> spawns =
            Candidates<PedestrianSpawn>(heroAt->position(), ZTContext::Layers::PedestrianSpawnMask, false);
        if (spawns.empty()) {
            LogHelper::LogDebug("Traffic System: could not find any valid spawn point for pedestrian.");
            return;
        }
        for (PedestrianSpawn* spawn : spawns) {
            if (activePedestrians >= MaxSpawnedPedestrians()) return;
            // Takes the first idle pedestrian, not a random one as with the cars; the spawn points
            // are already shuffled.
            auto idle = std::find_if(Pedestrians.begin(), Pedestrians.end(),
                                     [](const TrafficManagedCharacter& p) { return !p.IsActive && p.Controller; });
            if (idle == Pedestrians.end()) {
                LogHelper::LogDebug(
                    "Traffic System: could not find an available pedestrian, this should not be happening");
                return;
            }
            EnemyController& walker = *idle->Controller;
            walker.transform().SetPositionAndRotation(spawn->transform().position(), spawn->transform().rotation());
            walker.ActivateFromPool();
            idle->IsActive = true;
            idle->Lifetime = 0;
            ++activePedestrians;
        }
        LogHelper::LogDebug("Traffic System: not enough spawn points to spawn all pedestrians, will stop spawning");
    } catch (const std::exception& e) {
        LogHelper::LogException(e, "Error in check spawn pedestrians", this);
    }
}

void TrafficSystem::CheckDespawn() {
    try {
        GameScene* scene = GameScene::Instance.get();
        Transform* heroAt = scene ? scene->HeroTransform() : nullptr;
        if (!heroAt) return;
        const Vector3 hero = heroAt->position();
        // With the defaults, a car 50 away is parked once it is out of view and has lived 5 s; in
        // view it stays. At 80 or more it goes whatever its age or view.
        auto due = [&](Vector3 at, float lifetime, int minLifetime) {
            const float d = Vector3::Distance(hero, at);
            if (d >= static_cast<float>(DeSpawnDistanceRegardless)) return true;
            return d >= static_cast<float>(DeSpawnDistanceNotInCamera) && lifetime >= static_cast<float>(minLifetime) &&
                   !IsVisibleInCamera(at);
        };
        if (activeVehicles > 0) {
            for (std::size_t i = Vehicles.size(); i-- > 0;) {
                TrafficManagedVehicle& entry = Vehicles[i];
                BaseAIVehicleController* car = entry.Controller.get();
                // Cars driven by the player stay however far away they are, and wrecks are left
                // for VehicleDestroyed to take out.
                if (!entry.IsActive || !car || car->IsUsedByPlayer || IsDestroyedRecord(*car)) continue;
                if (!due(car->transform().position(), entry.Lifetime, DeSpawnMinLifeTimeVehicles)) continue;
                --activeVehicles;
                if (car->IsGuardsVehicle()) {
                    // A guard vehicle is not part of the pool, so its entry goes for good and its
                    // object is destroyed. The erase ends the life of the entry reference, so only
                    // the car pointer taken earlier is used afterwards.
                    Vehicles.erase(Vehicles.begin() + static_cast<std::ptrdiff_t>(i));
                    car->DestroySceneObject();
                } else {
                    entry.IsActive = false;
                    car->DisableSceneObject();
                }
            }
        }
        if (activePedestrians > 0) {
            for (std::size_t i = Pedestrians.size(); i-- > 0;) {
                TrafficManagedCharacter& entry = Pedestrians[i];
                EnemyController* walker = entry.Controller.get();
                if (!entry.IsActive || !walker) continue;
                if (!due(walker->transform().position(), entry.Lifetime, DeSpawnMinLifeTimePedestrians)) continue;
                walker->SetCharacterDisabled(true);
                entry.IsActive = false;
                --activePedestrians;
            }
        }
    } catch (const std::exception& e) {
        LogHelper::LogException(e, "Error in check despawn", this);
    }
}

// The argument is not used: the whole list is searched for destroyed records and empty references,
// so one call clears several wrecks. The record's status must already be Destroyed when this is
// called.
void TrafficSystem::VehicleDestroyed(BaseVehicleController&) {
    for (std::size_t i = Vehicles.size(); i-- > 0;) {
        TrafficManagedVehicle& entry = Vehicles[i];
        BaseAIVehicleController* car = entry.Controller.get();
        if (car && !IsDestroyedRecord(*car)) continue;
        // The wreck stays a while: it leaves its lane now, so that the lane's spawn point serves again.
        if (auto* traffic = dynamic_cast<TrafficVehicleController*>(car); traffic && traffic->currentLane) {
            traffic->RegisterVehicle(*traffic->currentLane, false);
            traffic->currentLane = nullptr;
        }
        if (entry.IsActive) --activeVehicles;
        Vehicles.erase(Vehicles.begin() + static_cast<std::ptrdiff_t>(i));
    }
    FillPool();
}

// Raises the live count without asking for the cap: with 14 of 14 cars live it becomes 15, and no
// pooled car is spawned until the count falls below 14.
void TrafficSystem::RegisterGuardVehicle(BaseAIVehicleController& guardVehicle) {
    Vehicles.push_back({0, true, Ref<BaseAIVehicleController>(&guardVehicle)});
    ++activeVehicles;
}

bool TrafficSystem::IsVisibleInCamera(Vector3 position) {
    GameScene* scene = GameScene::Instance.get();
    KVCameraController* rig = scene ? scene->gameCamera.get() : nullptr;
    Camera* camera = rig ? rig->GetCamera() : nullptr;
    // Without a camera, near spawn points become usable and old enough items may be parked from
    // the shorter distance. The message is logged once, as this runs for many points per round.
    if (!camera) {
        if (!noCameraLogged_) {
            noCameraLogged_ = true;
            LogHelper::LogDebugError("Traffic System: no game camera, nothing counts as visible");
        }
        return false;
    }
    const Vector3 p = camera->WorldToViewportPoint(position);
    // Viewport coordinates run from 0 to 1 across the picture and z is the depth: (0.5, 0.5, 30)
    // is visible, x = 1 is not. z must be tested because points behind the camera can also project
    // into that range. Obstacles in between are not considered.
    return p.z > 0 && p.x > 0 && p.x < 1 && p.y > 0 && p.y < 1;
}

}  // namespace kvl
