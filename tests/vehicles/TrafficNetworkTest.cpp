#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/consts/ZTConstsContent.h"
#include "core/context/ZTContext.h"
#include "engine/EngineTestSupport.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/SphereCollider.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "vehicles/cars/StaticVehicleController.h"
#include "vehicles/traffic/TrafficNetwork.h"
#include "vehicles/traffic/TrafficVehicleController.h"

namespace kvl::testing {
namespace {

using Types = ZTConsts::VehicleTypes;

class TrafficNetworkTest : public EngineTest {
protected:
    TrafficNetworkTest() {
        token_ =
            Debug::LogMessageReceived().Subscribe([this](LogType, const std::string& line) { lines_.push_back(line); });
    }
    ~TrafficNetworkTest() override { token_.Unsubscribe(); }

    int Logged(const std::string& text) const {
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    // A zone with its blocking trigger, under the parent.
    static WaitZone& Zone(GameObject& parent, const std::string& name, ZTConsts::TrafficTypes type) {
        GameObject& object = parent.AddChild(name);
        object.AddComponent<BoxCollider>().set_isTrigger(true);
        auto& zone = object.AddComponent<WaitZone>();
        zone.type = type;
        return zone;
    }

    // A lane under the parent with the given wait zones, made while the parent is inactive.
    static TrafficLane& Lane(GameObject& parent, const std::string& name, int zones) {
        GameObject& object = parent.AddChild(name);
        auto& lane = object.AddComponent<TrafficLane>();
        for (int i = 0; i < zones; ++i)
            Zone(object, name + "_Zone" + std::to_string(i), ZTConsts::TrafficTypes::Vehicle);
        return lane;
    }

    static PedestrianLane& Crossing(GameObject& parent, const std::string& name) {
        GameObject& object = parent.AddChild(name);
        auto& crossing = object.AddComponent<PedestrianLane>();
        Zone(object, name + "_A", ZTConsts::TrafficTypes::Pedestrian);
        Zone(object, name + "_B", ZTConsts::TrafficTypes::Pedestrian);
        return crossing;
    }

    // A junction of two lanes (one zone each) and one crossing (two zones), woken and on its first frame.
    Junction& TwoLanesAndACrossing() {
        GameObject& root = GameObject::Create("Junction");
        root.SetActive(false);
        auto& junction = root.AddComponent<Junction>();
        Lane(root, "Lane1", 1);
        Lane(root, "Lane2", 1);
        Crossing(root, "Crossing");
        root.SetActive(true);
        engine.RunFrames(1);
        return junction;
    }

    static std::vector<bool> Open(const Junction& junction) {
        std::vector<bool> open;
        for (WaitZone* zone : junction.gameObject().GetComponentsInChildren<WaitZone>(true))
            open.push_back(zone->CanPass());
        return open;
    }

    std::vector<std::string> lines_;
    EventToken token_;
};

// Guards the phases a junction builds: one per lane with zones, then one per crossing, each opening its own
// zones and closing every other's; lanes without zones and a junction without lanes make none.
TEST_F(TrafficNetworkTest, PhaseLoading) {
    Junction& junction = TwoLanesAndACrossing();
    ASSERT_EQ(junction.phases.size(), 3u);
    EXPECT_FALSE(junction.phases[0].IsPedestrianPhase);
    EXPECT_FALSE(junction.phases[1].IsPedestrianPhase);
    EXPECT_TRUE(junction.phases[2].IsPedestrianPhase);
    EXPECT_EQ(junction.phases[0].positiveZones.size(), 1u);
    EXPECT_EQ(junction.phases[0].negativeZones.size(), 3u);  // lane 2, then both crossing zones
    EXPECT_EQ(junction.phases[2].positiveZones.size(), 2u);
    EXPECT_EQ(junction.phases[2].negativeZones.size(), 2u);
    EXPECT_TRUE(junction.phases[0].positiveLights.empty() && junction.phases[0].negativeLights.empty());
    // Zones in hierarchy order: lane 1, lane 2, crossing A, crossing B.
    EXPECT_EQ(Open(junction), (std::vector<bool>{true, false, false, false}));
    // The open zone lets through: its blocking collider is off; the closed ones block.
    auto zones = junction.gameObject().GetComponentsInChildren<WaitZone>(true);
    EXPECT_FALSE(zones[0]->zoneCollider->enabled());
    EXPECT_TRUE(zones[1]->zoneCollider->enabled());
    // A vehicle zone is on the layer the cars' blocked check sees; a crossing's is not.
    EXPECT_EQ(zones[0]->gameObject().layer(), ZTContext::Layers::VehicleObstacle);
    EXPECT_NE(zones[2]->gameObject().layer(), ZTContext::Layers::VehicleObstacle);

    struct Case {
        const char* name;
        int laneZones;  // zones of the only lane; -1 for no lane
        bool crossing;
        std::size_t phases;
    };
    const Case cases[] = {
        {"a lane without zones", 0, true, 1},
        {"no lanes or crossings", -1, false, 0},
        {"a lane without zones alone", 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& root = GameObject::Create(c.name);
        root.SetActive(false);
        auto& other = root.AddComponent<Junction>();
        if (c.laneZones >= 0) Lane(root, "Lane", c.laneZones);
        if (c.crossing) Crossing(root, "Crossing");
        root.SetActive(true);
        engine.RunFrames(1);
        EXPECT_EQ(other.phases.size(), c.phases);
        // Without phases nothing runs by time.
        engine.RunFrames(3);
        EXPECT_EQ(other.phaseTimer, c.phases ? other.phaseTimer : 0.0f);
    }
}

// Guards the timed cycle at 1/30 s frames: a lane's zones close after 11.25 s and the next phase opens after
// 15 s; a crossing is open 6.75 of its 22.5 s; the last phase hands back to the first; an Auto junction keeps
// its phase until asked.
TEST_F(TrafficNetworkTest, TheTimedCycle) {
    Junction& junction = TwoLanesAndACrossing();
    auto runFor = [&](float seconds) {
        const float until = Time::time() + seconds;
        while (Time::time() < until - 1e-4f) engine.RunFrame();
    };
    // The junction's first frame counted no time: phase 0 started with it.
    struct Step {
        float after;  // seconds since the previous step
        int phase;
        std::vector<bool> open;
    };
    const Step steps[] = {
        {11.2f, 0, {true, false, false, false}}, {0.1f, 0, {false, false, false, false}},
        {3.6f, 0, {false, false, false, false}}, {0.1f, 1, {false, true, false, false}},
        {15.0f, 2, {false, false, true, true}},  {6.7f, 2, {false, false, true, true}},
        {0.1f, 2, {false, false, false, false}}, {15.8f, 0, {true, false, false, false}},
    };
    for (const Step& step : steps) {
        runFor(step.after);
        SCOPED_TRACE(junction.phaseTimer);
        EXPECT_EQ(junction.currentPhaseIndex, step.phase);
        EXPECT_EQ(Open(junction), step.open);
    }

    Junction& automatic = TwoLanesAndACrossing();
    automatic.phaseType = Junction::JunctionPhaseTypes::Auto;
    runFor(40);
    EXPECT_EQ(automatic.currentPhaseIndex, 0);
    EXPECT_EQ(Open(automatic), (std::vector<bool>{true, false, false, false}));
    automatic.TryChangePhase();
    EXPECT_EQ(automatic.currentPhaseIndex, 1);
    EXPECT_EQ(Open(automatic), (std::vector<bool>{false, true, false, false}));
    GameObject& trigger = GameObject::Create("Trigger");
    trigger.AddComponent<JunctionTrigger>().m_Junction = &automatic;
    trigger.GetComponent<JunctionTrigger>()->TriggerJunction();
    trigger.GetComponent<JunctionTrigger>()->TriggerJunction();
    EXPECT_EQ(automatic.currentPhaseIndex, 0);  // wrapped
}

// Guards the lane's wiring: spawns numbered from 1, every entry connection lists the lane's exits, an exit
// lists none, the section owns its lanes, and only triggers stay below a lane; a zone outside a junction stays
// closed for good.
TEST_F(TrafficNetworkTest, LaneWiring) {
    struct Case {
        const char* name;
        std::vector<bool> exits;  // the lane's connections, in order
        std::vector<std::size_t> listed;
    };
    const Case cases[] = {
        {"entries and exits", {false, true, false, true}, {2, 0, 2, 0}},
        {"exits only", {true, true}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& root = GameObject::Create("Road");
        root.SetActive(false);
        auto& road = root.AddComponent<Road>();
        road.speedLimit = 50;
        GameObject& laneObject = root.AddChild("Lane");
        auto& lane = laneObject.AddComponent<TrafficLane>();
        for (int i = 0; i < 3; ++i) laneObject.AddChild("Spawn" + std::to_string(i)).AddComponent<VehicleSpawn>();
        std::vector<NavConnection*> connections;
        for (std::size_t i = 0; i < c.exits.size(); ++i) {
            GameObject& object = laneObject.AddChild("Connection" + std::to_string(i));
            object.AddComponent<BoxCollider>().set_isTrigger(true);
            connections.push_back(&object.AddComponent<NavConnection>());
            connections.back()->isExit = c.exits[i];
        }
        laneObject.AddChild("Kerb").AddComponent<BoxCollider>();  // a solid collider below the lane
        Zone(laneObject, "Stop", ZTConsts::TrafficTypes::Vehicle);
        root.SetActive(true);
        engine.RunFrames(2);

        ASSERT_TRUE(road.isInitialized && lane.isInitialized);
        ASSERT_EQ(road.lanes.size(), 1u);
        EXPECT_EQ(lane.navSection.get(), &road);
        ASSERT_EQ(lane.vehicleSpawns.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(lane.vehicleSpawns[i]->SpawnIndex, i + 1);
            EXPECT_EQ(lane.vehicleSpawns[i]->lane.get(), &lane);
            // Marked for the manager's overlap on its first frame.
            EXPECT_EQ(lane.vehicleSpawns[i]->gameObject().layer(), ZTContext::Layers::VehicleSpawn);
            auto* marker = lane.vehicleSpawns[i]->GetComponent<SphereCollider>();
            ASSERT_TRUE(marker);
            EXPECT_TRUE(marker->isTrigger());
            EXPECT_FLOAT_EQ(marker->radius(), 0.01f);
        }
        EXPECT_EQ(lane.GetVehicleSpawn(), lane.vehicleSpawns[0].get());
        EXPECT_EQ(road.GetRandomLaneVehicleSpawn(), lane.vehicleSpawns[0].get());
        EXPECT_EQ(lane.GetVehicleSpawnCount(), 1);
        for (std::size_t i = 0; i < connections.size(); ++i) {
            EXPECT_EQ(connections[i]->lane.get(), &lane);
            EXPECT_TRUE(connections[i]->useAutoConnections);
            EXPECT_EQ(connections[i]->exitConnections.size(), c.listed[i]) << i;
            for (const auto& exit : connections[i]->exitConnections) EXPECT_TRUE(exit->isExit);
            if (connections[i]->exitConnections.empty()) EXPECT_EQ(connections[i]->GetRandomOutConnection(), nullptr);
        }
        EXPECT_FALSE(laneObject.transform().Find("Kerb")->gameObject().GetComponent<BoxCollider>());
        for (const auto& connection : connections) EXPECT_TRUE(connection->GetComponent<BoxCollider>());
        // Outside a junction the lane's zone never opens.
        engine.RunFrames(60);
        EXPECT_FALSE(lane.waitZones.at(0)->CanPass());
        EXPECT_TRUE(lane.waitZones.at(0)->zoneCollider->enabled());
        Destroy(&root);
        engine.RunFrames(1);
    }
}

// Guards the lane's list of cars: a car registered once counts and takes the lane's one spawn slot; removing
// a car that is not on the lane warns with the lane's name and changes nothing.
TEST_F(TrafficNetworkTest, RegisteringCarsOnALane) {
    GameObject& laneObject = GameObject::Create("LaneNorth");
    auto& lane = laneObject.AddComponent<TrafficLane>();
    EXPECT_EQ(lane.GetAvailableVehicleSpawnCount(), 0);  // no spawn point: no slot
    GameObject& holder = GameObject::Create("Cars");
    TrafficVehicleController* car =
        TrafficVehicleController::Generate(std::make_shared<Vehicle>(Types::ModernSedan01), holder.transform());
    TrafficVehicleController* other =
        TrafficVehicleController::Generate(std::make_shared<Vehicle>(Types::ModernSedan02), holder.transform());
    ASSERT_TRUE(car && other);
    lane.RegisterVehicle(*car, true);
    EXPECT_EQ(lane.GetCurrentVehiclesCount(), 1);
    lane.RegisterVehicle(*other, false);
    EXPECT_EQ(Logged("Traffic: Attempted to remove non-existing vehicle from Road: LaneNorth"), 1);
    EXPECT_EQ(lane.GetCurrentVehiclesCount(), 1);
    lane.RegisterVehicle(*car, false);
    EXPECT_EQ(lane.GetCurrentVehiclesCount(), 0);
}

// Guards the crossing's and the marker's clean-up: their solid colliders go and their triggers stay, switched
// off at once so that a navigation mesh built in the waking frame never takes their shapes.
TEST_F(TrafficNetworkTest, SolidCollidersBelowRoadPiecesGo) {
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind);
        GameObject& root = GameObject::Create("Piece");
        root.SetActive(false);
        if (kind == 0)
            root.AddComponent<PedestrianLane>();
        else
            root.AddComponent<DestroyCollidersOnAwake>();
        root.AddComponent<BoxCollider>();
        root.AddChild("Solid").AddComponent<SphereCollider>();
        root.AddChild("Trigger").AddComponent<SphereCollider>().set_isTrigger(true);
        root.SetActive(true);
        EXPECT_FALSE(root.GetComponent<BoxCollider>()->enabled());
        engine.RunFrames(1);
        EXPECT_FALSE(root.GetComponent<BoxCollider>());
        EXPECT_FALSE(root.transform().Find("Solid")->gameObject().GetComponent<SphereCollider>());
        EXPECT_TRUE(root.transform().Find("Trigger")->gameObject().GetComponent<SphereCollider>());
    }
}

// Guards the made car: Generate takes the record's model from its group's template under the container at
// the world's origin and a horn when the record has one; parked, it is a free body that no longer changes mode.
TEST_F(TrafficNetworkTest, GenerateMakesTheCarAndParkingHoldsIt) {
    GameObject& holder = GameObject::Create("Holder");
    holder.transform().set_position({5, 0, 5});
    auto record = std::make_shared<Vehicle>(Types::ModernSedan02);
    TrafficVehicleController* car = TrafficVehicleController::Generate(record, holder.transform());
    ASSERT_TRUE(car);
    engine.RunFrames(1);
    EXPECT_EQ(car->Vehicle, record);
    EXPECT_EQ(car->AIType(), ZTConsts::VehicleAITypes::Traffic);
    EXPECT_EQ(car->transform().parent(), &holder.transform());
    EXPECT_EQ(car->transform().position(), Vector3::zero);
    ASSERT_TRUE(car->ModelContainer);
    EXPECT_EQ(car->ModelContainer->GetComponentsInChildren<VehicleBodyParts>(true).size(), 1u);
    EXPECT_TRUE(car->ModelContainer->transform().Find("ModernSedan02"));
    ASSERT_TRUE(car->audioHorn);
    ASSERT_TRUE(car->audioHorn->clip());
    EXPECT_FLOAT_EQ(car->audioHorn->spatialBlend, 1);
    EXPECT_FALSE(car->audioHorn->loop || car->audioHorn->playOnAwake);

    car->SetAsStaticVehicle();
    EXPECT_TRUE(car->IsMovementDisabled);
    EXPECT_FALSE(car->rb->isKinematic());
    EXPECT_FALSE(car->agent->enabled());
    car->SetPhysicsEnabled(false);
    EXPECT_FALSE(car->agent->enabled());
    EXPECT_TRUE(car->CanBeEntered());

    auto silent = std::make_shared<Vehicle>(Types::ModernSedan01);
    silent->SfxHorn.clear();
    TrafficVehicleController* quiet = TrafficVehicleController::Generate(silent, holder.transform());
    ASSERT_TRUE(quiet);
    EXPECT_FALSE(quiet->audioHorn);
}

// Guards the level's parked car: made in place on creation, or only once asked when initialisation is skipped;
// the layout marker goes either way, and asking twice makes one car.
TEST_F(TrafficNetworkTest, AStaticVehicleStandsParkedInPlace) {
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        GameObject& object = GameObject::Create("Parked");
        object.SetActive(false);
        object.transform().set_position({3, 0, -4});
        object.transform().set_rotation(Quaternion::Euler(0, 90, 0));
        auto& parked = object.AddComponent<StaticVehicleController>();
        parked.VehicleType = Types::ModernJeep01;
        parked.SkipInitialization = skip;
        GameObject& marker = object.AddChild("Placeholder");
        parked.Placeholder = &marker;
        object.SetActive(true);
        engine.RunFrames(1);
        EXPECT_FALSE(parked.Placeholder);
        EXPECT_EQ(static_cast<bool>(parked.Controller), !skip);
        if (skip) parked.InitVehicle();
        parked.InitVehicle();
        ASSERT_TRUE(parked.Controller);
        EXPECT_EQ(object.GetComponentsInChildren<TrafficVehicleController>().size(), 1u);
        TrafficVehicleController& car = *parked.Controller;
        EXPECT_EQ(car.Vehicle->VehicleType, Types::ModernJeep01);
        EXPECT_FALSE(car.Vehicle->VehicleId.empty());
        EXPECT_EQ(car.Vehicle->CurrentHealthPoints, car.Vehicle->MaxHealthPoints);
        const Vector3 at = car.transform().position();  // a free body: it may have dropped a little
        EXPECT_TRUE(std::abs(at.x - 3) < 1e-3f && std::abs(at.z + 4) < 1e-3f) << at;
        EXPECT_TRUE(car.IsMovementDisabled);
        EXPECT_FALSE(car.rb->isKinematic());
        EXPECT_TRUE(car.CanBeEntered());
    }
}

}  // namespace
}  // namespace kvl::testing
