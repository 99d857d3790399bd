#pragma once

#include <vector>

#include "core/consts/EnumTraits.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "vehicles/traffic/WaitZone.h"

namespace kvl {

class MeshRenderer;
class NavSection;
class TrafficLane;
class TrafficVehicleController;

// Destroys the solid colliders of an object and everything below it, so only its triggers stay. They are
// switched off at once, before a loaded scene's navigation mesh is built from its sources once the scene has
// woken: the mesh is of the world as it plays, and a later rebuild gives the same mesh.
void RemoveSolidColliders(GameObject& root);

// A point where traffic cars pass from lane to lane, on a trigger tagged "RoadConnection".
class NavConnection : public Behaviour {
public:
    Ref<TrafficLane> lane;
    bool useAutoConnections = false;
    bool isExit = false;  // a way out of its lane
    std::vector<Ref<NavConnection>> exitConnections;

    /// One of the exits reachable from here, or none.
    NavConnection* GetRandomOutConnection() const;
};

// Where a pooled traffic car may be placed, driving first to its destination.
class VehicleSpawn : public Behaviour {
public:
    int SpawnIndex = 0;  // from 1 among its lane's spawns
    Ref<TrafficLane> lane;
    Ref<NavConnection> destination;

    void Start() override;
};

// Where a pooled pedestrian may be placed.
class PedestrianSpawn : public Behaviour {
public:
    void Start() override;
};

// One driving lane: its spawn points, connections and wait zones, and the cars on it now.
class TrafficLane : public Behaviour {
public:
    Ref<NavSection> navSection;
    std::vector<Ref<VehicleSpawn>> vehicleSpawns;
    std::vector<Ref<NavConnection>> connections;
    std::vector<Ref<WaitZone>> waitZones;
    std::vector<Ref<TrafficVehicleController>> currentVehicles;
    bool isInitialized = false;

    void Awake() override;
    /// Wires the lane's spawns, connections and zones up, once.
    void Initialize();
    VehicleSpawn* GetVehicleSpawn() const;
    /// A lane offers one spawn slot when it has any spawn point.
    int GetVehicleSpawnCount() const { return vehicleSpawns.empty() ? 0 : 1; }
    /// No slot while any car drives on the lane.
    int GetAvailableVehicleSpawnCount() const { return currentVehicles.empty() ? GetVehicleSpawnCount() : 0; }
    int GetCurrentVehiclesCount() const { return static_cast<int>(currentVehicles.size()); }
    /// Adds the car (no duplicate check) or removes it, warning when it was not on the lane.
    void RegisterVehicle(TrafficVehicleController& vehicle, bool isAdd);
};

// A pedestrian crossing: its wait zones.
class PedestrianLane : public Behaviour {
public:
    std::vector<Ref<WaitZone>> waitZones;
    bool isInitialized = false;

    void Awake() override;
};

// A light whose colour follows a phase.
class TrafficLight : public Behaviour {
public:
    Ref<MeshRenderer> Renderer;

    void SetLight(bool green);
};

// A piece of road holding lanes.
class NavSection : public Behaviour {
public:
    std::vector<Ref<TrafficLane>> lanes;
    int speedLimit = 100;  // km/h
    bool isInitialized = false;

    void Awake() override;
    /// Takes its lanes and wires them up, once.
    void Initialize();
    /// The first spawn of a random lane, or none.
    VehicleSpawn* GetRandomLaneVehicleSpawn() const;
};

class Road : public NavSection {};

class Track : public NavSection {};

// A crossing of roads that opens its lanes and crossings in turn.
class Junction : public Road {
public:
    enum class JunctionPhaseTypes : int { Timed = 0, Auto = 1 };

    struct Phase {
        bool IsPedestrianPhase = false;
        std::vector<Ref<WaitZone>> positiveZones, negativeZones;
        std::vector<Ref<TrafficLight>> positiveLights, negativeLights;

        void Enable();
        void End();
    };

    JunctionPhaseTypes phaseType = JunctionPhaseTypes::Timed;
    std::vector<Phase> phases;
    float phaseInterval = 15;
    float phaseTimer = 0;
    bool phaseEnded = false;
    int currentPhaseIndex = 0;

    void Start() override;
    void Update() override;
    /// One phase per lane with wait zones, then one per crossing with wait zones.
    void LoadPhases();
    /// Closes the current phase's open zones.
    void EndPhase();
    /// Opens the next phase, after the last the first.
    void ChangePhase();
    void TryChangePhase() { ChangePhase(); }
};

// A volume that moves its junction on to the next phase.
class JunctionTrigger : public Behaviour {
public:
    enum class TriggerType : int { Enter = 0, Exit = 1 };

    TriggerType type = TriggerType::Enter;
    Ref<Junction> m_Junction;

    Junction* junction() const { return m_Junction.get(); }
    void TriggerJunction();
};

// Leaves only the triggers of its object and everything below it once it wakes.
class DestroyCollidersOnAwake : public Behaviour {
public:
    void Awake() override;
};

template <>
struct EnumTraits<Junction::JunctionPhaseTypes> {
    static constexpr std::string_view typeName = "JunctionPhaseTypes";
    static constexpr EnumEntry<Junction::JunctionPhaseTypes> entries[] = {
        {Junction::JunctionPhaseTypes::Timed, "Timed"},
        {Junction::JunctionPhaseTypes::Auto, "Auto"},
    };
};

template <>
struct EnumTraits<JunctionTrigger::TriggerType> {
    static constexpr std::string_view typeName = "TriggerType";
    static constexpr EnumEntry<JunctionTrigger::TriggerType> entries[] = {
        {JunctionTrigger::TriggerType::Enter, "Enter"},
        {JunctionTrigger::TriggerType::Exit, "Exit"},
    };
};

}  // namespace kvl
