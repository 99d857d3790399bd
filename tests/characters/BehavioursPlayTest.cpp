#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/AICombatMovement.h"
#include "characters/AIWanderMovement.h"
#include "characters/AllyController.h"
#include "characters/CharTargetController.h"
#include "characters/VehicleAIMovement.h"
#include "core/ZTContext.h"
#include "data/characters/Vehicle.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Time.h"
#include "rules/AIStats.h"
#include "rules/Ally.h"
#include "rules/CombatTestSupport.h"
#include "vehicles/BaseVehicleController.h"
#include "vehicles/TrafficSystemHelper.h"
#include "vehicles/WaitZone.h"
#include "vehicles/Waypoints.h"

namespace kvl::testing {
namespace {

// Behaviours ticked over a baked floor, the way their controllers tick them.
class BehavioursPlayTest : public ArenaTest {
protected:
    BehavioursPlayTest() {
        GameObject& floor = GameObject::Create("Floor");
        floor.transform().set_position({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().set_size({60, 1, 60});
        floor.set_isStatic(true);
        NavMesh::BuildNavMesh();
        stats->RunSpeed = 5;
        stats->WalkSpeed = 2;
        stats->ColliderRadius = 0.5f;
        stats->MeleeAttackDistance = 1.5f;
        stats->AttackTargetMask = -1;
    }
    EnemyController& Walker(const std::string& name, Vector3 at) {
        auto& enemy = SpawnEnemy(name, at);
        enemy.gameObject().AddComponent<NavMeshAgent>();
        return enemy;
    }
    // Ticks the step once per frame until done or the seconds (of game time) pass; the game seconds taken.
    template <typename Step, typename Done>
    float Play(float scale, float seconds, Step step, Done done) {
        Time::set_timeScale(scale);
        float start = Time::time();
        while (Time::time() - start < seconds && !done()) {
            engine.RunFrame();
            step();
        }
        Time::set_timeScale(1);
        return Time::time() - start;
    }

    std::shared_ptr<AIStats> stats = std::make_shared<AIStats>();
};

// Guards the pursuit: the pursuer closes in and stops once within its reach, at time scale 12 as at 1.
TEST_F(BehavioursPlayTest, APursuerStopsWithinReach) {
    for (float scale : {1.0f, 12.0f}) {
        SCOPED_TRACE(scale);
        auto& pursuer = Walker("Pursuer", {0, 0, -10});
        auto& prey = SpawnEnemy("Prey", {0, 0, 6});
        prey.gameObject().AddComponent<SphereCollider>().set_radius(0.5f);
        AIPursue pursue;
        pursue.Init(pursuer, stats, std::make_shared<CharTargetController>(&prey));
        EXPECT_NEAR(pursue.CollisionThreshold, 0.9f, 1e-5f);
        Play(
            scale, 20, [&] { pursue.Update(); }, [&] { return pursue.HasReachedTarget; });
        ASSERT_TRUE(pursue.HasReachedTarget);
        float gap = Vector3::Distance(pursuer.transform().position(), prey.transform().position()) - 0.5f;
        EXPECT_LT(gap, 0.9f + 0.05f);
        pursuer.gameObject().SetActive(false);
        prey.gameObject().SetActive(false);
    }
}

// Guards the vehicle route: each waypoint is passed within 1.5 m in turn and the last ends it; an empty route
// ends at once without reading past the list; the start overwrites the caller's speed.
TEST_F(BehavioursPlayTest, AVehicleDrivesItsRouteAndAnEmptyRouteEnds) {
    auto& car = GameObject::Create("Car").AddComponent<BaseVehicleController>();
    auto& agent = car.gameObject().AddComponent<NavMeshAgent>();
    agent.speed = 99;
    std::vector<Ref<VehicleWaypoint>> route;
    for (Vector3 at : {Vector3(0, 0, 8), Vector3(8, 0, 8), Vector3(8, 0, -4)}) {
        auto& waypoint = GameObject::Create("waypoint").AddComponent<VehicleWaypoint>();
        waypoint.transform().set_position(at);
        route.emplace_back(&waypoint);
    }
    Vehicle record;
    record.TrafficMaxSpeed = 50;
    auto vehicleStats = std::make_shared<AIVehicleStats>(record);
    EXPECT_FLOAT_EQ(vehicleStats->MovementSpeed, TrafficSystemHelper::GetAgentSpeedFromKPH(50));
    EXPECT_FLOAT_EQ(vehicleStats->MovementSpeed, 6);
    EXPECT_EQ(vehicleStats->AngularSpeed, 90);
    EXPECT_EQ(vehicleStats->AttackTargetMask, 0);

    VehicleAIMoveToWaypoints drive;
    drive.Init(car, vehicleStats, route);
    EXPECT_EQ(agent.speed, 6);
    int passed = 0;
    Play(
        1, 30,
        [&] {
            size_t before = drive.waypoints.size();
            drive.Update();
            if (drive.waypoints.size() < before || drive.HasReachedTarget) {
                EXPECT_LT(drive.LastDistanceFromTarget, 1.5f);
                ++passed;
            }
        },
        [&] { return drive.HasReachedTarget; });
    EXPECT_TRUE(drive.HasReachedTarget);
    EXPECT_EQ(passed, 3);
    EXPECT_LT(Vector3::Distance(car.transform().position(), {8, 0, -4}), 1.5f);

    VehicleAIMoveToWaypoints empty;
    empty.Init(car, vehicleStats, {});
    EXPECT_TRUE(empty.HasReachedTarget);
    empty.Update();
    EXPECT_TRUE(empty.HasReachedTarget);
    HorseAIMoveToWaypoints noRide;
    noRide.Init(agent, {});
    noRide.Update();
    EXPECT_TRUE(noRide.HasReachedTarget);
}

// Guards the horse route: each horse waypoint is passed within 1 m, at time scale 12 as at 1.
TEST_F(BehavioursPlayTest, AHorseRidesItsRoute) {
    for (float scale : {1.0f, 12.0f}) {
        SCOPED_TRACE(scale);
        GameObject& horse = GameObject::Create("Horse");
        auto& agent = horse.AddComponent<NavMeshAgent>();
        agent.speed = 10;
        agent.acceleration = 40;
        std::vector<Ref<HorseWaypoint>> route;
        for (Vector3 at : {Vector3(0, 0, 10), Vector3(-10, 0, 10)}) {
            auto& waypoint = GameObject::Create("waypoint").AddComponent<HorseWaypoint>();
            waypoint.transform().set_position(at);
            route.emplace_back(&waypoint);
        }
        HorseAIMoveToWaypoints ride;
        ride.Init(agent, route);
        Play(
            scale, 20, [&] { ride.Update(); }, [&] { return ride.HasReachedTarget; });
        EXPECT_TRUE(ride.HasReachedTarget);
        EXPECT_LT(ride.LastDistanceFromTarget, 1);
        horse.SetActive(false);
    }
}

// Guards the vehicle pursuit's throttle: a moving target's position is taken as the goal at most every 0.5 s.
TEST_F(BehavioursPlayTest, AVehiclePursuitRefreshesEveryHalfSecond) {
    auto& car = GameObject::Create("Chaser").AddComponent<BaseVehicleController>();
    auto& agent = car.gameObject().AddComponent<NavMeshAgent>();
    GameObject& hare = GameObject::Create("Hare");
    hare.transform().set_position({0, 0, 20});
    VehicleAIPursue pursue;
    auto vehicleStats = std::make_shared<AIVehicleStats>();
    vehicleStats->MovementSpeed = 3;
    pursue.Init(car, vehicleStats, &hare);
    int refreshes = 0;
    Vector3 last = agent.destination();
    Play(
        1, 2,
        [&] {
            hare.transform().set_position(hare.transform().position() + Vector3(0.2f, 0, 0));
            pursue.Update();
            if (agent.destination() != last) ++refreshes;
            last = agent.destination();
        },
        [] { return false; });
    EXPECT_GE(refreshes, 4);
    EXPECT_LE(refreshes, 5);
}

// Guards the pedestrian at a crossing: a closed pedestrian zone holds it at crossing speed, the opposite zone
// clears the wait at walking speed, open and vehicle zones are ignored.
TEST_F(BehavioursPlayTest, APedestrianWaitsAtAClosedCrossing) {
    auto& walker = Walker("Pedestrian", {0, 0, 0});
    AIPedestrianBehavior pedestrian;
    pedestrian.Init(walker, stats);
    auto zone = [](const std::string& name, ZTConsts::TrafficTypes type, bool open) -> WaitZone& {
        GameObject& object = GameObject::Create(name);
        object.set_tag(std::string(ZTConsts::Tags::WaitZone));
        auto& trigger = object.AddComponent<BoxCollider>();
        trigger.set_isTrigger(true);
        auto& wait = object.AddComponent<WaitZone>();
        wait.type = type;
        wait.canPass = open;
        return wait;
    };
    WaitZone& road = zone("Road", ZTConsts::TrafficTypes::Vehicle, false);
    WaitZone& open = zone("Open", ZTConsts::TrafficTypes::Pedestrian, true);
    WaitZone& near = zone("Near", ZTConsts::TrafficTypes::Pedestrian, false);
    WaitZone& far = zone("Far", ZTConsts::TrafficTypes::Pedestrian, false);
    near.opposite = &far;
    pedestrian.OnTriggerEnter(*road.GetComponent<Collider>());
    pedestrian.OnTriggerEnter(*open.GetComponent<Collider>());
    EXPECT_FALSE(pedestrian.IsWaiting);
    pedestrian.OnTriggerEnter(*near.GetComponent<Collider>());
    EXPECT_TRUE(pedestrian.IsWaiting);
    EXPECT_FLOAT_EQ(pedestrian.Agent()->speed, TrafficSystemHelper::GetAgentSpeedFromKPH(16));
    pedestrian.Update();
    Vector3 held = walker.transform().position();
    for (int frame = 0; frame < 10; ++frame) {
        engine.RunFrame();
        pedestrian.Update();
    }
    Vector3 now = walker.transform().position();
    EXPECT_LT(Vector3::Distance({now.x, 0, now.z}, {held.x, 0, held.z}), 0.02f) << "held at the crossing";
    near.canPass = true;
    pedestrian.Update();
    EXPECT_FALSE(pedestrian.IsWaiting);
    pedestrian.OnTriggerEnter(*far.GetComponent<Collider>());
    EXPECT_FALSE(pedestrian.currentWaitZone);
    EXPECT_FLOAT_EQ(pedestrian.Agent()->speed, TrafficSystemHelper::GetAgentSpeedFromKPH(8));
}

// Guards the target list of an ally: it walks the destinations in turn and empties the caller's own list.
TEST_F(BehavioursPlayTest, ATargetDestinationConsumesItsList) {
    auto& ally = Walker("Ally", {0, 0, 0});
    auto list = std::make_shared<std::vector<Ref<GameObject>>>();
    for (Vector3 at : {Vector3(0, 0, 5), Vector3(5, 0, 5)}) {
        GameObject& spot = GameObject::Create("Spot");
        spot.transform().set_position(at);
        list->emplace_back(&spot);
    }
    AITargetDestination walk;
    walk.Init(ally, stats, list);
    Play(
        12, 20, [&] { walk.Update(); }, [&] { return walk.HasReachedTarget; });
    EXPECT_TRUE(walk.HasReachedTarget);
    EXPECT_TRUE(list->empty());
    EXPECT_LT(Vector3::Distance(ally.transform().position(), {5, 0, 5}), 1.5f + 0.1f);
}

// Guards the cover search in a walled room: the spot lies behind one of the two walls, on the side away from
// the attacker, and the character gets there.
TEST_F(BehavioursPlayTest, CoverPicksASpotBehindAWall) {
    for (float x : {-3.0f, 3.0f}) {
        GameObject& wall = GameObject::Create("Wall");
        wall.set_layer(ZTContext::Layers::Environment);
        wall.transform().set_position({x, 1, 3});
        wall.AddComponent<BoxCollider>().set_size({2, 2, 0.4f});
    }
    auto& shooter = Walker("Shooter", {0, 0, 0});
    auto& hero = SpawnHero({0, 0, 12});
    AICover cover;
    cover.Init(shooter, stats, std::make_shared<CharTargetController>(&hero));
    ASSERT_TRUE(cover.FindCover());
    ASSERT_TRUE(cover.coverSpot);
    Vector3 spot = cover.coverSpot->Position;
    EXPECT_LT(spot.z, 2.8f);
    EXPECT_GT(std::abs(spot.x), 1.8f);
    EXPECT_LT(std::abs(spot.x), 4.2f);
    Play(
        12, 20, [&] { cover.Update(); }, [&] { return cover.HasArrivedAtCover; });
    EXPECT_TRUE(cover.HasArrivedAtCover);
}

// Guards the wanderer's legs: none leaves its maximum distance from home (the leg's 0.3 to 1.0 length runs
// along a direction that may tilt, so the snapped point can lie nearer), and it keeps roaming after pauses.
TEST_F(BehavioursPlayTest, AWandererStaysWithinItsRange) {
    auto& wanderer = Walker("Wanderer", {0, 0, 0});
    stats->WanderMaxDistance = 8;
    stats->WanderSpeed = 4;
    stats->WanderWaitTime = 1;
    AIWander wander;
    wander.Init(wanderer, stats);
    int legs = 0;
    Vector3 goal = wander.Agent()->destination();
    Play(
        12, 60,
        [&] {
            wander.Update();
            Vector3 now = wander.Agent()->destination();
            if (now == goal) return;
            goal = now;
            ++legs;
            float reach = Vector3::Distance({goal.x, 0, goal.z}, Vector3::zero);
            EXPECT_LE(reach, 8 + 0.3f);
        },
        [] { return false; });
    EXPECT_GE(legs, 3);
}

// Guards the run-away: the first hop and at most five more, then it stays done.
TEST_F(BehavioursPlayTest, ARunAwayMakesAtMostSixHops) {
    auto& bystander = Walker("Bystander", {0, 0, 0});
    auto& hero = SpawnHero({0, 0, -3});
    AIRunAway run;
    run.Init(bystander, stats, std::make_shared<CharTargetController>(&hero));
    int hops = 1;
    Play(
        12, 120,
        [&] {
            int before = run.RecalculateCounter;
            run.Update();
            hops += run.RecalculateCounter - before;
        },
        [&] { return run.HasReachedTarget; });
    EXPECT_TRUE(run.HasReachedTarget);
    EXPECT_EQ(hops, 6);
    run.Update();
    EXPECT_TRUE(run.HasReachedTarget);
    EXPECT_EQ(run.RecalculateCounter, 5);
}

// Guards the follower: an ally in the second party slot keeps to the leader's left, and once there asks for
// nothing until the leader is more than radius + 3 away.
TEST_F(BehavioursPlayTest, AFollowerKeepsItsSideAndResumesBeyondItsThreshold) {
    auto& leader = SpawnHero({0, 0, 0});
    auto& ally = GameObject::Create("Ally").AddComponent<AllyController>();
    ally.transform().set_position({0, 0, -8});
    auto record = std::make_shared<Ally>();
    record->EquippedSlotIndex = 1;
    ally.Char = record;
    ally.gameObject().AddComponent<NavMeshAgent>();
    AIFollow follow;
    follow.Init(ally, stats, &leader);
    Play(
        12, 20, [&] { follow.Update(); }, [&] { return follow.HasReachedTarget; });
    ASSERT_TRUE(follow.HasReachedTarget);
    EXPECT_LT(leader.transform().InverseTransformPoint(ally.transform().position()).x, -0.9f);
    Vector3 asked = follow.Agent()->destination();
    leader.transform().set_position({0, 0, 2.5f});
    for (int frame = 0; frame < 20; ++frame) {
        engine.RunFrame();
        follow.Update();
    }
    EXPECT_EQ(follow.Agent()->destination(), asked) << "within radius + 3: no request";
    leader.transform().set_position({0, 0, 6});
    for (int frame = 0; frame < 15; ++frame) {  // past the throttle
        engine.RunFrame();
        follow.Update();
    }
    EXPECT_NE(follow.Agent()->destination(), asked);
}

}  // namespace
}  // namespace kvl::testing
