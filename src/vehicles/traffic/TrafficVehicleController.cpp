/*
 * Drives one traffic car through the lane network with its navigation agent. Build makes the
 * object from a template, and SetInitialPosition puts it on a lane and sends it to its first
 * destination. After that OnTriggerEnter changes lane and destination at road connections, while
 * Update holds the car whenever CheckBlocked finds something in front. currentLane and the lane's
 * own list of cars have to agree, so a car is taken off the list before currentLane is cleared.
 * DisableSceneObject parks a car for reuse, DestroySceneObject removes it for good.
 */
#include "vehicles/traffic/TrafficVehicleController.h"

#include <algorithm>
#include <array>
#include <exception>
#include <stdexcept>
#include <string>

#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "data/characters/Vehicle.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "vehicles/traffic/TrafficNetwork.h"
#include "vehicles/traffic/TrafficSystemHelper.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

namespace {
// Seconds between checks: a standing car looks again every 0.3 s, a driving one twice as often,
// since it has to notice an obstacle in time.
constexpr float BlockedRecheckTime = 0.3f;
constexpr float DrivingCheckTime = 0.15f;
constexpr float BlockedCheckRadius = 0.5f;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Used for the horn only: characters in the way make it sound, other obstacles just stop the car.
bool IsCharacterLayer(int layer) {
    using L = ZTContext::Layers;
    return layer == L::Hero || layer == L::Ally || layer == L::Enemy || layer == L::Npc;
}
}  // namespace

KVL2_REGISTER_COMPONENT(TrafficVehicleController);
KVL2_DESCRIBED_FIELDS(TrafficVehicleController, fields) {
    fields.Field("ModelContainer",
                 static_cast<Ref<GameObject> TrafficVehicleController::*>(&TrafficVehicleController::ModelContainer));
}

// Throws when the record, the template or the component is missing, so a returned pointer is never
// null. The record is checked before an object is made.
TrafficVehicleController* TrafficVehicleController::Build(std::shared_ptr<kvl::Vehicle> vehicle, Vector3 position,
                                                          Quaternion rotation, Transform& container) {
    if (!vehicle) throw std::invalid_argument("no vehicle record for the traffic car");
    GameObject* prefab = LevelPrefabs::GetTrafficVehiclePrefab(vehicle->PrefabEnvironment);
    if (!prefab) throw std::runtime_error("no traffic vehicle template for " + EnumName(vehicle->PrefabEnvironment));
    GameObject& object = Instantiate(*prefab, position, rotation, &container);
    auto* car = object.GetComponent<TrafficVehicleController>();
    if (!car) {
        // The object already stands in the scene at this point, so it is removed before the error
        // is passed on.
        Destroy(&object);
        throw std::runtime_error("the traffic vehicle template has no TrafficVehicleController");
    }
    car->Initialize(std::move(vehicle));
    return car;
}

// For the pool: the car is made at the origin without lane or destination, which
// SetInitialPosition supplies when the car is spawned.
TrafficVehicleController* TrafficVehicleController::Generate(std::shared_ptr<kvl::Vehicle> vehicle,
                                                             Transform& container) {
    return Build(std::move(vehicle), Vector3::zero, Quaternion::identity, container);
}

TrafficVehicleController* TrafficVehicleController::Generate(std::shared_ptr<kvl::Vehicle> vehicle,
                                                             VehicleSpawn& vehicleSpawn, Transform& container) {
    Transform& at = vehicleSpawn.transform();
    TrafficVehicleController* car = Build(std::move(vehicle), at.position(), at.rotation(), container);
    car->SetInitialPosition(vehicleSpawn.lane.get(), vehicleSpawn.destination.get());
    return car;
}

void TrafficVehicleController::Initialize(std::shared_ptr<kvl::Vehicle> vehicle) {
    BaseAIVehicleController::Initialize(std::move(vehicle));
    // Without a horn sound in the record no audio source is added and audioHorn stays empty;
    // CheckBlocked tests for that.
    if (!Vehicle || Vehicle->SfxHorn.empty()) return;
    auto& source = gameObject().AddComponent<AudioSource>();
    source.spatialBlend = 1;
    source.set_volume(1);
    source.loop = false;
    // The pool switches the object on again and again, and the horn must not sound each time;
    // CheckBlocked alone plays it.
    source.playOnAwake = false;
    source.set_clip(Resources::Load<AudioClip>("Sounds/Sfx/Vehicles/" + Vehicle->SfxHorn));
    audioHorn = Ref<AudioSource>(&source);
}

// The horn sounds at most once per activation, so a reused car gets its horn back here.
void TrafficVehicleController::ActivateFromPool() {
    BaseAIVehicleController::ActivateFromPool();
    hornPlayed = false;
}

// The lower of the car's own top speed and the section's limit: 70 and 50 km/h give 50, which is
// then converted to agent speed. Without a record the result is 0.
float TrafficVehicleController::LaneSpeed(const TrafficLane* lane) const {
    float kph = Vehicle ? Vehicle->TrafficMaxSpeed : 0;
    // A lane without a section has no limit of its own: the record's speed alone.
    if (const NavSection* section = lane ? lane->navSection.get() : nullptr)
        kph = std::min(kph, static_cast<float>(section->speedLimit));
    return TrafficSystemHelper::GetAgentSpeedFromKPH(kph);
}

// Also clears what is left from an earlier use of a pooled car, such as a blocked state or a
// reduced speed. A missing destination or agent is logged and not passed on to the caller.
void TrafficVehicleController::SetInitialPosition(TrafficLane* lane, NavConnection* destination) {
    try {
        currentLane = lane;
        if (lane) RegisterVehicle(*lane, true);
        currentDestination = destination;
        if (!destination) throw std::runtime_error("Traffic: vehicle spawn has no destination");
        Vector3 towards = destination->transform().position() - transform().position();
        // The height difference is dropped so that the car turns without tilting. If almost no
        // distance remains there is no direction to look in, and the spawn point's rotation is
        // kept.
        towards.y = 0;
        if (towards.sqrMagnitude() > 1e-6f) transform().set_rotation(Quaternion::LookRotation(towards));
        IsMovementDisabled = false;
        isBlocked = false;
        blockedCheckTime = 0;
        NavMeshAgent* a = agent.get();
        if (!a) throw std::runtime_error("Traffic: vehicle has no navigation agent");
        // The agent has to be enabled before it can take a destination.
        a->set_enabled(true);
        a->speed = LaneSpeed(lane);
        a->SetDestination(destination->transform().position());
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void TrafficVehicleController::RegisterVehicle(TrafficLane& lane, bool isAdd) { lane.RegisterVehicle(*this, isAdd); }

void TrafficVehicleController::SetPhysicsEnabled(bool physicsEnabled) {
    try {
        BaseAIVehicleController::SetPhysicsEnabled(physicsEnabled);
        // When physics is switched off the agent drives again and needs its destination anew.
        // Nothing is set for a car whose movement is disabled or whose agent is off the navigation
        // mesh.
        if (physicsEnabled || IsMovementDisabled) return;
        NavMeshAgent* a = agent.get();
        if (currentDestination && a && a->enabled() && a->isOnNavMesh())
            a->SetDestination(currentDestination->transform().position());
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error setting physics enabled (") + TrueFalse(physicsEnabled) + ") " +
                            e.what());
    }
}

void TrafficVehicleController::DisableSceneObject() {
    // Without this a parked car would still be counted on its lane, and Candidates would go on
    // skipping that lane's spawn points.
    if (TrafficLane* lane = currentLane.get()) RegisterVehicle(*lane, false);
    currentLane = nullptr;
    gameObject().SetActive(false);
}

void TrafficVehicleController::DestroySceneObject() {
    if (TrafficLane* lane = currentLane.get()) RegisterVehicle(*lane, false);
    // Cleared so that OnDestroy finds no lane and has nothing left to undo.
    currentLane = nullptr;
    Destroy(&gameObject());
}

// Covers cars destroyed by another route than DestroySceneObject: the car is taken out of the
// lane's list by comparing pointers, so no entry for it stays behind.
void TrafficVehicleController::OnDestroy() {
    BaseAIVehicleController::OnDestroy();
    TrafficLane* lane = currentLane.get();
    if (!lane) return;
    auto& cars = lane->currentVehicles;
    cars.erase(std::remove_if(cars.begin(), cars.end(), [this](const auto& car) { return car.get() == this; }),
               cars.end());
    currentLane = nullptr;
}

void TrafficVehicleController::SetAsStaticVehicle() {
    // Calls the base version directly, past the override above. The flag set next makes Update and
    // OnTriggerEnter return at once, until SetInitialPosition clears it.
    BaseAIVehicleController::SetPhysicsEnabled(true, 0);
    IsMovementDisabled = true;
}

void TrafficVehicleController::Update() {
    if (IsMovementDisabled || IsDestroyed()) return;
    NavMeshAgent* a = agent.get();
    if (a && a->enabled() && a->isOnNavMesh()) {
        // The car stands still while its path is being worked out, and the time until the next
        // check does not run on.
        if (a->pathPending()) {
            a->set_velocity(Vector3::zero);
            return;
        }
        blockedCheckTime += Time::deltaTime();
        if (isBlocked) {
            if (blockedCheckTime >= BlockedRecheckTime) {
                isBlocked = CheckBlocked();
                blockedCheckTime = 0;
            }
            // Repeated every frame while blocked, because the agent still has its path and would
            // pick up speed again.
            if (isBlocked) a->set_velocity(Vector3::zero);
        } else if (blockedCheckTime >= DrivingCheckTime) {
            isBlocked = CheckBlocked();
            blockedCheckTime = 0;
            if (isBlocked) a->set_velocity(Vector3::zero);
        }
    }
    UpdateWheelsRotation();
}

// Besides answering, this may change the agent's speed and sound the horn. A car without a front
// point is never blocked.
bool TrafficVehicleController::CheckBlocked() {
    Transform* at = front.get();
    if (!at) return false;
    std::array<Collider*, 16> found{};
    const int count =
        Physics::OverlapSphereNonAlloc(at->position(), BlockedCheckRadius, found, ZTContext::Layers::VehicleBlockedMask,
                                       QueryTriggerInteraction::Collide);
    Collider* first = nullptr;
    for (int i = 0; i < count && !first; ++i) {
        // The car's own colliders reach past its front point at times: they never block it.
        if (found[i]->GetComponentInParent<TrafficVehicleController>(true) != this) first = found[i];
    }
    if (!first) return false;
    if (auto* ahead = first->GetComponentInParent<TrafficVehicleController>(true)) {
        // Behind another car, this one takes over that car's top speed within the lane's limit: 40
        // km/h ahead on a 50 lane gives 40. The value holds until the next lane change or spawn
        // sets LaneSpeed again, or another car ahead replaces it.
        float kph = ahead->Vehicle ? ahead->Vehicle->TrafficMaxSpeed : 0;
        if (const TrafficLane* lane = currentLane.get(); lane && lane->navSection)
            kph = std::min(kph, static_cast<float>(lane->navSection->speedLimit));
        if (NavMeshAgent* a = agent.get()) a->speed = TrafficSystemHelper::GetAgentSpeedFromKPH(kph);
    }
    if (!hornPlayed && audioHorn && audioHorn->clip() && IsCharacterLayer(first->gameObject().layer())) {
        audioHorn->Play();
        hornPlayed = true;
    }
    return true;
}

void TrafficVehicleController::OnTriggerEnter(Collider& other) {
    if (IsMovementDisabled) return;
    try {
        if (!other.gameObject().CompareTag(ZTConsts::Tags::RoadConnection)) return;
        auto* connection = other.GetComponent<NavConnection>();
        if (!connection) return;
        TrafficLane* lane = connection->lane.get();
        NavMeshAgent* a = agent.get();
        // A connection of the lane the car is already on is ignored, so touching it again neither
        // registers the car twice nor picks a new destination.
        if (!lane || lane == currentLane.get() || !a || !a->enabled() || !a->isOnNavMesh()) return;
        // The old lane is left before currentLane is overwritten; afterwards there would be no
        // reference to it and it would stay occupied.
        if (TrafficLane* old = currentLane.get()) RegisterVehicle(*old, false);
        a->speed = LaneSpeed(lane);
        currentLane = lane;
        RegisterVehicle(*lane, true);
        // Where no way leads on, the car keeps its previous destination although it already
        // belongs to the new lane.
        if (NavConnection* next = connection->GetRandomOutConnection()) {
            currentDestination = next;
            a->SetDestination(next->transform().position());
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

}  // namespace kvl
