/*
 * Wires up a road network from the scene hierarchy and runs the phases of its junctions. On
 * waking, sections and lanes collect the active spawns, connections and wait zones below them, set
 * the links back to their owners and strip solid colliders. Junctions build their phases from
 * those zones in Start, because the lanes fill their zone lists in Awake. From then on each phase
 * opens one lane or crossing and closes the others, advanced by a timer or by a direct call.
 */
#include "vehicles/traffic/TrafficNetwork.h"

#include <exception>
#include <string>

#include "core/consts/EnumTraits.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/physics/colliders/SphereCollider.h"
#include "engine/render/materials/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescribedFields.h"
#include "vehicles/traffic/TrafficVehicleController.h"

namespace kvl {

namespace {

// Passing false leaves out components on inactive objects, so a lane or zone switched off in the
// scene takes no part in the network.
template <typename T>
std::vector<Ref<T>> ActiveBelow(const GameObject& root) {
    std::vector<Ref<T>> out;
    for (T* found : root.GetComponentsInChildren<T>(false)) out.emplace_back(found);
    return out;
}

// A failure is logged and swallowed here, so the caller still goes on to mark itself initialized.
void RemoveSolidCollidersLogged(GameObject& root) {
    try {
        RemoveSolidColliders(root);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error RemoveNavMeshes:") + e.what());
    }
}

// A spawn point is found by the manager's sphere overlap on its layer: a tiny trigger marks it.
void MarkSpawnPoint(GameObject& object, int layer) {
    // Being a trigger, the marker is spared if RemoveSolidColliders runs over the object later.
    SceneObjectExtensions::SetLayerRecursively(&object, layer);
    auto& marker = object.AddComponent<SphereCollider>();
    marker.set_isTrigger(true);
    marker.set_radius(0.01f);
}

void AppendZones(std::vector<Ref<WaitZone>>& out, const std::vector<Ref<WaitZone>>& zones) {
    out.insert(out.end(), zones.begin(), zones.end());
}

}  // namespace

void RemoveSolidColliders(GameObject& root) {
    // Passing true includes inactive objects, so one switched on later brings no solid collider
    // back.
    for (Collider* collider : root.GetComponentsInChildren<Collider>(true))
        if (!collider->isTrigger()) {
            collider->set_enabled(false);
            Destroy(collider);
        }
}

KVL2_REGISTER_COMPONENT(NavConnection);
KVL2_DESCRIBED_FIELDS(NavConnection, fields) {
    fields.Field("lane", &NavConnection::lane)
        .Field("useAutoConnections", &NavConnection::useAutoConnections)
        .Field("isExit", &NavConnection::isExit)
        .Field("exitConnections", &NavConnection::exitConnections);
}

NavConnection* NavConnection::GetRandomOutConnection() const {
    if (exitConnections.empty()) return nullptr;
    // The upper bound of Next is exclusive, so the index runs from 0 to size - 1; the empty case
    // has to be handled first.
    return exitConnections[ZTGameContext::Rnd.Next(0, static_cast<int>(exitConnections.size()))].get();
}

KVL2_REGISTER_COMPONENT(VehicleSpawn);
KVL2_DESCRIBED_FIELDS(VehicleSpawn, fields) {
    fields.Field("SpawnIndex", &VehicleSpawn::SpawnIndex)
        .Field("lane", &VehicleSpawn::lane)
        .Field("destination", &VehicleSpawn::destination);
}

void VehicleSpawn::Start() { MarkSpawnPoint(gameObject(), ZTContext::Layers::VehicleSpawn); }

KVL2_REGISTER_COMPONENT(PedestrianSpawn);

void PedestrianSpawn::Start() { MarkSpawnPoint(gameObject(), ZTContext::Layers::PedestrianSpawn); }

KVL2_REGISTER_COMPONENT(TrafficLane);
KVL2_DESCRIBED_FIELDS(TrafficLane, fields) {
    fields.Field("navSection", &TrafficLane::navSection)
        .Field("vehicleSpawns", &TrafficLane::vehicleSpawns)
        .Field("connections", &TrafficLane::connections)
        .Field("waitZones", &TrafficLane::waitZones);
}

// An exception is logged and isInitialized stays false, so a later call to Initialize tries again.
void TrafficLane::Awake() {
    try {
        Initialize();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void TrafficLane::Initialize() {
    // Both the lane's own Awake and its NavSection call this, in either order; the first to
    // succeed does the work and the other returns here.
    if (isInitialized) return;
    // The lists are rebuilt from the hierarchy, replacing whatever they held before.
    vehicleSpawns = ActiveBelow<VehicleSpawn>(gameObject());
    connections = ActiveBelow<NavConnection>(gameObject());
    waitZones = ActiveBelow<WaitZone>(gameObject());
    for (std::size_t i = 0; i < vehicleSpawns.size(); ++i) {
        vehicleSpawns[i]->lane = this;
        vehicleSpawns[i]->SpawnIndex = static_cast<int>(i) + 1;
    }
    for (const Ref<NavConnection>& connection : connections) {
        connection->lane = this;
        connection->useAutoConnections = true;
    }
    for (const Ref<NavConnection>& connection : connections) {
        if (!connection->useAutoConnections) continue;
        // Cleared before the exit check, so an exit ends up with no onward connections and
        // GetRandomOutConnection gives null there. An entry gets every exit of its lane: with
        // entries A and B and exits X and Y, A and B each lead to X and Y.
        connection->exitConnections.clear();
        if (connection->isExit) continue;
        for (const Ref<NavConnection>& other : connections)
            if (other != connection && other->isExit) connection->exitConnections.push_back(other);
    }
    RemoveSolidCollidersLogged(gameObject());
    isInitialized = true;
}

VehicleSpawn* TrafficLane::GetVehicleSpawn() const {
    return vehicleSpawns.empty() ? nullptr : vehicleSpawns.front().get();
}

// Removal erases the first matching entry only, so a car added twice must be removed twice. Until
// the list is empty, GetAvailableVehicleSpawnCount reports 0 for the lane.
void TrafficLane::RegisterVehicle(TrafficVehicleController& vehicle, bool isAdd) {
    if (isAdd) {
        currentVehicles.emplace_back(&vehicle);
        return;
    }
    for (auto it = currentVehicles.begin(); it != currentVehicles.end(); ++it) {
        if (it->get() != &vehicle) continue;
        currentVehicles.erase(it);
        // Returning at once matters, because the erase has invalidated the iterator.
        return;
    }
    Debug::LogWarning("Traffic: Attempted to remove non-existing vehicle from Road: " + gameObject().name());
}

KVL2_REGISTER_COMPONENT(PedestrianLane);
KVL2_DESCRIBED_FIELDS(PedestrianLane, fields) { fields.Field("waitZones", &PedestrianLane::waitZones); }

void PedestrianLane::Awake() {
    if (isInitialized) return;
    try {
        waitZones = ActiveBelow<WaitZone>(gameObject());
        RemoveSolidCollidersLogged(gameObject());
        // Set last, so a failure while collecting the zones does not leave the crossing marked as
        // ready.
        isInitialized = true;
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

KVL2_REGISTER_COMPONENT(TrafficLight);
KVL2_DESCRIBED_FIELDS(TrafficLight, fields) { fields.Field("Renderer", &TrafficLight::Renderer); }

void TrafficLight::SetLight(bool green) {
    // A light without a renderer or material is skipped silently.
    if (!Renderer) return;
    if (Material* material = Renderer->material())
        material->SetColor("_Color", green ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1));
}

void NavSection::Awake() {
    try {
        Initialize();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void NavSection::Initialize() {
    if (isInitialized) return;
    lanes = ActiveBelow<TrafficLane>(gameObject());
    for (const Ref<TrafficLane>& lane : lanes) {
        // Called directly instead of relying on the lanes' own Awake, so the lanes are wired by
        // the time this section counts as initialized. If one throws, the flag below stays unset
        // and the lanes after it wait for another call.
        lane->Initialize();
        lane->navSection = this;
    }
    isInitialized = true;
}

VehicleSpawn* NavSection::GetRandomLaneVehicleSpawn() const {
    // The lane is drawn first and its spawn looked up afterwards, so the result can be null even
    // when other lanes have spawns.
    if (lanes.empty()) return nullptr;
    TrafficLane* lane = lanes[ZTGameContext::Rnd.Next(0, static_cast<int>(lanes.size()))].get();
    return lane ? lane->GetVehicleSpawn() : nullptr;
}

// The members belong to NavSection, so &Road::lanes has the type of a pointer to a NavSection
// member. The casts convert it to a pointer to a member of the class being described.
#define KVL2_SECTION_FIELDS(Class)                                                                \
    KVL2_REGISTER_COMPONENT(Class);                                                               \
    KVL2_DESCRIBED_FIELDS(Class, fields) {                                                        \
        fields.Field("lanes", static_cast<std::vector<Ref<TrafficLane>> Class::*>(&Class::lanes)) \
            .Field("speedLimit", static_cast<int Class::*>(&Class::speedLimit));                  \
    }
KVL2_SECTION_FIELDS(NavSection)
KVL2_SECTION_FIELDS(Road)
KVL2_SECTION_FIELDS(Track)
#undef KVL2_SECTION_FIELDS

KVL2_REGISTER_COMPONENT(Junction);
// Written out instead of using the macro above because a junction also describes its phase type
// and interval.
KVL2_DESCRIBED_FIELDS(Junction, fields) {
    fields.Field("lanes", static_cast<std::vector<Ref<TrafficLane>> Junction::*>(&Junction::lanes))
        .Field("speedLimit", static_cast<int Junction::*>(&Junction::speedLimit))
        .Enum("phaseType", &Junction::phaseType, EnumTraits<Junction::JunctionPhaseTypes>::entries)
        .Field("phaseInterval", &Junction::phaseInterval);
}

// Closing comes after opening, so a zone that stands in both lists ends up closed.
void Junction::Phase::Enable() {
    for (const Ref<WaitZone>& zone : positiveZones)
        if (zone) zone->SetCanPass(true);
    for (const Ref<TrafficLight>& light : positiveLights)
        if (light) light->SetLight(true);
    for (const Ref<WaitZone>& zone : negativeZones)
        if (zone) zone->SetCanPass(false);
    for (const Ref<TrafficLight>& light : negativeLights)
        if (light) light->SetLight(false);
}

// The negative zones were already closed by Enable, so after this no zone of the phase is open
// until the next one starts.
void Junction::Phase::End() {
    for (const Ref<WaitZone>& zone : positiveZones)
        if (zone) zone->SetCanPass(false);
}

void Junction::Start() {
    LoadPhases();
    if (phases.empty()) return;
    currentPhaseIndex = 0;
    // This also closes the zones of all other lanes and crossings, since they are in the phase's
    // negative list.
    phases[0].Enable();
}

void Junction::Update() {
    // An Auto junction never advances here; it changes phase only when something calls
    // ChangePhase.
    if (phases.empty() || phaseType != JunctionPhaseTypes::Timed) return;
    phaseTimer += Time::deltaTime();
    const bool pedestrian = phases[currentPhaseIndex].IsPedestrianPhase;
    // With an interval of 15, a lane phase closes its zones after 11.25 s and changes at 15 s. A
    // pedestrian phase lasts 22.5 s but closes after 6.75 s, which leaves 15.75 s with every zone
    // shut.
    const float interval = pedestrian ? phaseInterval * 1.5f : phaseInterval;
    // The phaseEnded flag makes this happen once per phase. After a very long frame both this and
    // the change below can run in the same update.
    if (!phaseEnded && phaseTimer > interval * (pedestrian ? 0.3f : 0.75f)) EndPhase();
    if (phaseTimer > interval) ChangePhase();
}

void Junction::LoadPhases() {
    // Phases finished before an exception are kept, so the junction then runs with those alone.
    phases.clear();
    try {
        const std::vector<Ref<TrafficLane>> vehicleLanes = ActiveBelow<TrafficLane>(gameObject());
        const std::vector<Ref<PedestrianLane>> crossings = ActiveBelow<PedestrianLane>(gameObject());
        // Each lane opens in turn while every other lane and crossing is closed, then each crossing.
        for (std::size_t i = 0; i < vehicleLanes.size(); ++i) {
            // A lane without zones gets no phase of its own, which would only hold everything else
            // closed. Two lanes and one crossing that all have zones give three phases.
            if (vehicleLanes[i]->waitZones.empty()) continue;
            Phase phase;
            phase.positiveZones = vehicleLanes[i]->waitZones;
            for (std::size_t k = 0; k < vehicleLanes.size(); ++k)
                if (k != i) AppendZones(phase.negativeZones, vehicleLanes[k]->waitZones);
            for (const auto& crossing : crossings) AppendZones(phase.negativeZones, crossing->waitZones);
            phases.push_back(std::move(phase));
        }
        for (std::size_t j = 0; j < crossings.size(); ++j) {
            if (crossings[j]->waitZones.empty()) continue;
            Phase phase;
            phase.IsPedestrianPhase = true;
            phase.positiveZones = crossings[j]->waitZones;
            for (std::size_t k = 0; k < crossings.size(); ++k)
                if (k != j) AppendZones(phase.negativeZones, crossings[k]->waitZones);
            for (const auto& lane : vehicleLanes) AppendZones(phase.negativeZones, lane->waitZones);
            phases.push_back(std::move(phase));
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error loading phases: ") + e.what(), this);
    }
}

void Junction::EndPhase() {
    phaseEnded = true;
    // The index is checked because this can be called while there are no phases.
    if (currentPhaseIndex >= 0 && currentPhaseIndex < static_cast<int>(phases.size())) phases[currentPhaseIndex].End();
}

void Junction::ChangePhase() {
    if (phases.empty()) return;
    // The timer restarts from 0 and does not carry over the time by which the interval was
    // exceeded.
    phaseTimer = 0;
    phaseEnded = false;
    // Wraps around: with three phases, index 2 is followed by 0. EndPhase need not have run,
    // because the new phase's negative list closes whatever the old one had open. A single phase
    // simply opens again.
    currentPhaseIndex = (currentPhaseIndex + 1) % static_cast<int>(phases.size());
    phases[currentPhaseIndex].Enable();
}

KVL2_REGISTER_COMPONENT(JunctionTrigger);
KVL2_DESCRIBED_FIELDS(JunctionTrigger, fields) {
    fields.Enum("type", &JunctionTrigger::type, EnumTraits<JunctionTrigger::TriggerType>::entries)
        .Field("m_Junction", &JunctionTrigger::m_Junction);
}

void JunctionTrigger::TriggerJunction() {
    // Works for either phase type; at a Timed junction it cuts the current phase short and
    // restarts the timer.
    if (Junction* j = junction()) j->ChangePhase();
}

KVL2_REGISTER_COMPONENT(DestroyCollidersOnAwake);

void DestroyCollidersOnAwake::Awake() { RemoveSolidCollidersLogged(gameObject()); }

}  // namespace kvl
