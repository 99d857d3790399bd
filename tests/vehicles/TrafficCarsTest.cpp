#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/consts/ZTConstsContent.h"
#include "core/context/ZTContext.h"
#include "engine/EngineTestSupport.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/CapsuleCollider.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "vehicles/traffic/TrafficNetwork.h"
#include "vehicles/traffic/TrafficVehicleController.h"

namespace kvl::testing {
namespace {

using Types = ZTConsts::VehicleTypes;

// A straight road along +z on a baked ground: lane A from z = 0 to 40, lane B from 40 to 80, each with an entry
// connection at its start and an exit at its end, under one road with a speed limit.
class TrafficCarsTest : public EngineTest {
protected:
    TrafficCarsTest() {
        token_ =
            Debug::LogMessageReceived().Subscribe([this](LogType, const std::string& line) { lines_.push_back(line); });
        GameObject& ground = GameObject::Create("Ground");
        ground.set_isStatic(true);
        ground.transform().set_position({0, -0.5f, 40});
        ground.AddComponent<BoxCollider>().set_size({30, 1, 140});
        container = &GameObject::Create("Cars").transform();
    }
    ~TrafficCarsTest() override { token_.Unsubscribe(); }

    static NavConnection& Connection(GameObject& lane, const std::string& name, float z, bool isExit) {
        GameObject& object = lane.AddChild(name);
        object.set_tag(std::string(ZTConsts::Tags::RoadConnection));
        object.transform().set_position({0, 0, z});
        auto& trigger = object.AddComponent<BoxCollider>();
        trigger.set_isTrigger(true);
        trigger.set_size({8, 3, 2});
        auto& connection = object.AddComponent<NavConnection>();
        connection.isExit = isExit;
        return connection;
    }

    // The road; the set-up adds to lane A before it wakes. The spawn point of lane A is at z = 2.
    void BuildRoad(
        int speedLimit, const std::function<void(GameObject&)>& laneA = [](GameObject&) {}) {
        GameObject& root = GameObject::Create("Road");
        root.SetActive(false);
        road = &root.AddComponent<Road>();
        road->speedLimit = speedLimit;
        GameObject& a = root.AddChild("LaneA");
        laneA_ = &a.AddComponent<TrafficLane>();
        Connection(a, "EntryA", 0, false);
        exitA = &Connection(a, "ExitA", 40, true);
        GameObject& spawnObject = a.AddChild("SpawnA");
        spawnObject.transform().set_position({0, 0, 2});
        spawn = &spawnObject.AddComponent<VehicleSpawn>();
        spawn->destination = exitA;
        laneA(a);
        GameObject& b = root.AddChild("LaneB");
        laneB_ = &b.AddComponent<TrafficLane>();
        Connection(b, "EntryB", 40, false);
        exitB = &Connection(b, "ExitB", 80, true);
        root.SetActive(true);
        NavMesh::BuildNavMesh();
        engine.RunFrames(1);
    }

    TrafficVehicleController& Car(Types type, VehicleSpawn& at) {
        TrafficVehicleController* car =
            TrafficVehicleController::Generate(std::make_shared<Vehicle>(type), at, *container);
        EXPECT_TRUE(car);
        return *car;
    }

    bool RunUntil(const std::function<bool()>& done, float seconds) {
        const float until = Time::time() + seconds;
        while (Time::time() < until) {
            if (done()) return true;
            engine.RunFrame();
        }
        return done();
    }

    int Logged(const std::string& text) const {
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    Transform* container = nullptr;
    Road* road = nullptr;
    TrafficLane *laneA_ = nullptr, *laneB_ = nullptr;
    NavConnection *exitA = nullptr, *exitB = nullptr;
    VehicleSpawn* spawn = nullptr;
    std::vector<std::string> lines_;
    EventToken token_;
};

// Guards the drive from lane to lane, at time scale 1 and 12 alike: placed on lane A facing its exit at the
// lane's speed, the car enters lane B's entry, leaves lane A's list for lane B's, and drives on to lane B's exit.
TEST_F(TrafficCarsTest, ACarDrivesFromLaneToLane) {
    for (float scale : {1.0f, 12.0f}) {
        SCOPED_TRACE(scale);
        Time::set_timeScale(scale);
        BuildRoad(50);
        TrafficVehicleController& car = Car(Types::ModernSedan01, *spawn);
        EXPECT_EQ(car.currentLane.get(), laneA_);
        EXPECT_EQ(laneA_->GetCurrentVehiclesCount(), 1);
        EXPECT_GT(car.transform().forward().z, 0.99f);
        // A sedan's 90 km/h within the road's 50.
        EXPECT_FLOAT_EQ(car.agent->speed, 50 * 0.12f);
        ASSERT_TRUE(RunUntil([&] { return car.currentLane.get() == laneB_; }, 20));
        EXPECT_EQ(laneA_->GetCurrentVehiclesCount(), 0);
        EXPECT_EQ(laneB_->GetCurrentVehiclesCount(), 1);
        EXPECT_EQ(car.currentDestination.get(), exitB);
        EXPECT_LT((car.agent->destination() - exitB->transform().position()).magnitude(), 0.5f);
        EXPECT_TRUE(RunUntil([&] { return car.transform().position().z > 70; }, 20));
        // Its own lane's exit never switched it back.
        EXPECT_EQ(car.currentLane.get(), laneB_);
        Destroy(&road->gameObject());
        Destroy(&car.gameObject());
        engine.RunFrames(1);
        Time::set_timeScale(1);
    }
}

// Guards the stop at a closed vehicle zone: the car stands before it while closed and moves again within
// 0.3 s of its opening.
TEST_F(TrafficCarsTest, ACarWaitsAtAClosedZoneAndGoesWhenItOpens) {
    WaitZone* zone = nullptr;
    BuildRoad(50, [&](GameObject& lane) {
        GameObject& object = lane.AddChild("Stop");
        object.transform().set_position({0, 0.75f, 20});
        auto& box = object.AddComponent<BoxCollider>();
        box.set_isTrigger(true);
        box.set_size({10, 1.5f, 1});
        zone = &object.AddComponent<WaitZone>();
        zone->type = ZTConsts::TrafficTypes::Vehicle;
    });
    TrafficVehicleController& car = Car(Types::ModernSedan01, *spawn);
    ASSERT_TRUE(RunUntil([&] { return car.isBlocked; }, 10));
    engine.RunFrames(90);
    const Vector3 waiting = car.transform().position();
    EXPECT_LT(waiting.z, 19.5f);
    EXPECT_GT(waiting.z, 12.0f);
    engine.RunFrames(30);
    EXPECT_LT((car.transform().position() - waiting).magnitude(), 0.05f);
    zone->SetCanPass(true);
    const float opened = Time::time();
    ASSERT_TRUE(RunUntil([&] { return (car.transform().position() - waiting).magnitude() > 0.01f; }, 1));
    EXPECT_LE(Time::time() - opened, 0.3f + 2.0f / 30);
    EXPECT_TRUE(RunUntil([&] { return car.transform().position().z > 25; }, 5));
}

// Guards the horn: a car blocked by a pedestrian sounds it once; blocked again in the same activation it stays
// silent; a new activation may sound it again. A car blocked by a slower car takes that car's speed, and a car
// removed from the scene leaves its lane.
TEST_F(TrafficCarsTest, TheHornSoundsOnceAndASlowerCarSetsThePace) {
    BuildRoad(100);
    TrafficVehicleController& car = Car(Types::ModernSedan01, *spawn);
    ASSERT_TRUE(car.audioHorn);
    GameObject& walker = GameObject::Create("Walker");
    walker.set_layer(ZTContext::Layers::Npc);
    walker.transform().set_position({0, 0, 14});
    walker.AddComponent<Rigidbody>().set_isKinematic(true);
    auto& body = walker.AddComponent<CapsuleCollider>();
    body.set_center({0, 1, 0});
    body.set_radius(0.4f);
    body.set_height(2);
    int horns = 0;
    bool playing = false;
    auto watch = [&] {
        const bool now = car.audioHorn->isPlaying();
        if (now && !playing) ++horns;
        playing = now;
    };
    ASSERT_TRUE(RunUntil(
        [&] {
            watch();
            return car.isBlocked;
        },
        10));
    for (int i = 0; i < 60; ++i) {
        engine.RunFrame();
        watch();
    }
    EXPECT_EQ(horns, 1);
    EXPECT_TRUE(car.hornPlayed);
    walker.SetActive(false);
    ASSERT_TRUE(RunUntil([&] { return !car.isBlocked; }, 2));
    engine.RunFrames(10);
    walker.transform().set_position(car.transform().position() + car.transform().forward() * 4.0f);
    walker.SetActive(true);
    ASSERT_TRUE(RunUntil(
        [&] {
            watch();
            return car.isBlocked;
        },
        3));
    for (int i = 0; i < 60; ++i) {
        engine.RunFrame();
        watch();
    }
    EXPECT_EQ(horns, 1);
    car.ActivateFromPool();
    EXPECT_FALSE(car.hornPlayed);

    // A bus (60 km/h) ahead of a sports car (160 km/h) on a road limited to 100.
    Destroy(&walker);
    Destroy(&car.gameObject());
    engine.RunFrames(1);
    GameObject& aheadObject = GameObject::Create("AheadSpawn");
    aheadObject.transform().set_position({0, 0, 16});
    auto& ahead = aheadObject.AddComponent<VehicleSpawn>();
    ahead.lane = laneA_;
    ahead.destination = exitA;
    TrafficVehicleController& bus = Car(Types::ModernBus01, ahead);
    TrafficVehicleController& sports = Car(Types::ModernSportCar01, *spawn);
    EXPECT_FLOAT_EQ(sports.agent->speed, 100 * 0.12f);
    ASSERT_TRUE(RunUntil([&] { return sports.isBlocked; }, 10));
    EXPECT_FLOAT_EQ(sports.agent->speed, 60 * 0.12f);
    EXPECT_FALSE(sports.hornPlayed);  // a car is no character
    EXPECT_EQ(bus.currentLane.get(), laneA_);
    EXPECT_EQ(laneA_->GetCurrentVehiclesCount(), 2);
}

// Guards the failures at placing: a spawn without destination logs and the car stands where it was put; a lane
// without section leaves the record's speed alone; back in agent mode a car drives to its destination again.
TEST_F(TrafficCarsTest, PlacingAndModeSwitchesKeepTheCarOnItsWay) {
    BuildRoad(50);
    GameObject& bareObject = GameObject::Create("Bare");
    bareObject.transform().set_position({4, 0, 10});
    auto& bare = bareObject.AddComponent<VehicleSpawn>();
    bare.lane = laneA_;
    TrafficVehicleController& stuck = Car(Types::ModernSedan01, bare);
    EXPECT_EQ(Logged("Traffic: vehicle spawn has no destination"), 1);
    engine.RunFrames(60);
    const Vector3 stands = stuck.transform().position();
    EXPECT_LT(Vector3::Distance({stands.x, 0, stands.z}, {4, 0, 10}), 0.05f);

    GameObject& loose = GameObject::Create("LooseLane");
    auto& lane = loose.AddComponent<TrafficLane>();
    EXPECT_FLOAT_EQ(stuck.LaneSpeed(&lane), 90 * 0.12f);
    EXPECT_FLOAT_EQ(stuck.LaneSpeed(laneA_), 50 * 0.12f);

    TrafficVehicleController& car = Car(Types::ModernSedan02, *spawn);
    engine.RunFrames(10);
    car.SetPhysicsEnabled(true);
    EXPECT_FALSE(car.agent->enabled());
    engine.RunFrames(5);
    car.SetPhysicsEnabled(false);
    EXPECT_TRUE(car.agent->enabled());
    EXPECT_TRUE(car.agent->hasPath());
    EXPECT_LT((car.agent->destination() - exitA->transform().position()).magnitude(), 0.5f);
}

}  // namespace
}  // namespace kvl::testing
