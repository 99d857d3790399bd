#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/ai/AICombatMovement.h"
#include "characters/ai/AIGenericNpc.h"
#include "characters/ai/AIWanderMovement.h"
#include "characters/ai/VehicleAIMovement.h"
#include "characters/base/CharTargetController.h"
#include "characters/enemy/EnemyController.h"
#include "characters/npc/AllyController.h"
#include "characters/population/CharsSpawnProperties.h"
#include "core/consts/EnumTraits.h"
#include "core/context/ZTContext.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "data/characters/Vehicle.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/extras/motion/MountPoints.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/CapsuleCollider.h"
#include "engine/physics/colliders/SphereCollider.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "rules/CombatTestSupport.h"
#include "rules/characters/AIStats.h"
#include "rules/characters/Ally.h"
#include "rules/characters/CharBuildStats.h"
#include "support/SourceFolder.h"
#include "vehicles/ai/BaseAIVehicleController.h"
#include "vehicles/ai/Waypoints.h"
#include "vehicles/horses/StdHorseController.h"
#include "vehicles/traffic/TrafficSystemHelper.h"
#include "vehicles/traffic/WaitZone.h"

namespace kvl::testing {
namespace {

// A vehicle the game drives, of no particular kind.
class DrivenCar : public BaseAIVehicleController {
public:
    ZTConsts::VehicleAITypes AIType() const override { return ZTConsts::VehicleAITypes::Traffic; }
};

// Behaviours ticked the way their controllers tick them, over a world of baked meshes.
class BehaviourWorldTest : public ArenaTest {
protected:
    BehaviourWorldTest() {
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
    static float Flat(Vector3 a, Vector3 b) { return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }

    std::shared_ptr<AIStats> stats = std::make_shared<AIStats>();
};

// A floor built in code.
class BehavioursPlayTest : public BehaviourWorldTest {
protected:
    BehavioursPlayTest() {
        GameObject& floor = GameObject::Create("Floor");
        floor.transform().set_position({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().set_size({60, 1, 60});
        floor.set_isStatic(true);
        NavMesh::BuildNavMesh();
    }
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
    auto& car = GameObject::Create("Car").AddComponent<DrivenCar>();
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
    noRide.Init(car.gameObject().AddComponent<StdHorseController>(), {});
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
        ride.Init(horse.AddComponent<StdHorseController>(), route);
        Play(
            scale, 20, [&] { ride.Update(); }, [&] { return ride.HasReachedTarget; });
        EXPECT_TRUE(ride.HasReachedTarget);
        EXPECT_LT(ride.LastDistanceFromTarget, 1);
        horse.SetActive(false);
    }
}

// Guards the vehicle pursuit's throttle: a moving target's position is taken as the goal at most every 0.5 s.
TEST_F(BehavioursPlayTest, AVehiclePursuitRefreshesEveryHalfSecond) {
    auto& car = GameObject::Create("Chaser").AddComponent<DrivenCar>();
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

// Guards the reposition variant: started through its empty start it completes on its first step; stepped
// with times, a ranged attacker's point is taken afresh each frame, straight away from the target.
TEST_F(BehavioursPlayTest, ARepositionCompletesAtOnceOrRecomputesItsPointEachFrame) {
    auto& fighter = Walker("Fighter", {0, 0, 0});
    AIReposition idle;
    idle.Init(fighter, stats, nullptr);
    EXPECT_FALSE(idle.Controller) << "its start keeps nothing";
    idle.Update();
    EXPECT_TRUE(idle.IsCompleted);

    stats->IsAttackRanged = true;
    stats->RangedAttackDistance = 10;
    stats->RangedAttackAngle = 360;
    stats->AttackPivotOffset = {0, 1, 0};
    auto& foe = SpawnEnemy("Foe", {0, 0, 3});
    foe.gameObject().AddComponent<CapsuleCollider>();
    AIReposition reposition;
    reposition.AIBaseMovement::Init(fighter, stats);
    reposition.target = std::make_shared<CharTargetController>(&foe);
    reposition.FallbackMinTime = 1;
    reposition.FallbackMaxTime = 2;
    engine.RunFrame();
    auto straightAway = [&](Vector3 from) {
        Vector3 self = fighter.transform().position();
        return self + (self - from).normalized() * (10 - Vector3::Distance(self, from));
    };
    reposition.Update();
    EXPECT_LT(Vector3::Distance(reposition.targetPosition, straightAway({0, 0, 3})), 1e-3f);
    foe.transform().set_position({3, 0, 0});
    engine.RunFrame();
    reposition.Update();
    EXPECT_LT(Vector3::Distance(reposition.targetPosition, straightAway({3, 0, 0})), 1e-3f);
    EXPECT_FALSE(reposition.IsCompleted);
}

// ---- behaviours in described worlds ----

// A relay of the character's trigger entries to its pedestrian behaviour, as the controller does.
class TriggerRelay : public Behaviour {
public:
    AIPedestrianBehavior* pedestrian = nullptr;
    void OnTriggerEnter(Collider& other) override {
        if (pedestrian) pedestrian->OnTriggerEnter(other);
    }
};

// The small described worlds of this folder's fixtures, each baked for every agent type when it loads.
class DescribedWorldTest : public BehaviourWorldTest {
protected:
    DescribedWorldTest() { Resources::SetAssetsRoot(SourceFolderOf(__FILE__) / "fixtures"); }
    ~DescribedWorldTest() override { Resources::SetAssetsRoot({}); }

    void Load(const std::string& world) {
        ASSERT_TRUE(SceneManager::LoadScene(world, LoadSceneMode::Additive));
        engine.RunFrames(2);
    }
    void Unload(const std::string& world) {
        SceneManager::UnloadSceneAsync(world);
        engine.RunFrames(3);
    }
    // A described character given a rules record and a place among the scene's characters.
    EnemyController& Adopt(const std::string& path) {
        auto* controller = GameObject::Find(path)->GetComponent<EnemyController>();
        controller->Char = std::make_shared<FightChar>();
        scene->AddCharacter(*controller);
        return *controller;
    }
};

// Guards the pursuit at the auto-play speed: a melee pursuer stops within its reach of the target's body and
// ends where it ends at time scale 1, instead of running through the reach in one long frame.
TEST_F(DescribedWorldTest, APursuerEndsWithinReachAtEitherTimeScale) {
    Load("BehaviourRoom");
    Vector3 ends[2];
    for (int run = 0; run < 2; ++run) {
        float scale = run == 0 ? 1.0f : 12.0f;
        SCOPED_TRACE(scale);
        auto& pursuer = Walker("Pursuer", {0, 0, -12});
        auto& prey = SpawnEnemy("Prey", {4, 0, 8});
        prey.ColliderRadius = 0.5f;
        prey.gameObject().AddComponent<SphereCollider>().set_radius(0.5f);
        AIPursue pursue;
        pursue.Init(pursuer, stats, std::make_shared<CharTargetController>(&prey));
        Play(
            scale, 30, [&] { pursue.Update(); }, [&] { return pursue.HasReachedTarget; });
        ASSERT_TRUE(pursue.HasReachedTarget);
        engine.RunFor(1);  // the agent comes to rest
        float gap = Flat(pursuer.transform().position(), prey.transform().position()) - 0.5f;
        EXPECT_GT(gap, 0.3f) << "not into the target's body";
        EXPECT_LT(gap, pursue.CollisionThreshold);
        ends[run] = pursuer.transform().position();
        pursuer.gameObject().SetActive(false);
        prey.gameObject().SetActive(false);
    }
    EXPECT_LT(Flat(ends[0], ends[1]), 0.3f);
}

// Guards the follower at the auto-play speed: it takes its place on the leader's right, resumes once the
// leader has moved on and ends at the same place beside it at time scale 12 as at 1.
TEST_F(DescribedWorldTest, AFollowerEndsBesideTheLeaderAtEitherTimeScale) {
    Load("BehaviourRoom");
    auto& leader = SpawnHero({0, 0, -6});
    Vector3 ends[2];
    for (int run = 0; run < 2; ++run) {
        float scale = run == 0 ? 1.0f : 12.0f;
        SCOPED_TRACE(scale);
        ZTGameContext::Seed(5);
        leader.transform().set_position({0, 0, -6});
        auto& ally = GameObject::Create("Ally").AddComponent<AllyController>();
        ally.transform().set_position({-6, 0, -14});
        ally.Char = std::make_shared<Ally>();
        ally.gameObject().AddComponent<NavMeshAgent>();
        AIFollow follow;
        follow.Init(ally, stats, &leader);
        for (Vector3 stand : {Vector3(0, 0, -6), Vector3(8, 0, -6)}) {
            leader.transform().set_position(stand);
            engine.RunFrame();
            follow.Update();
            Play(
                scale, 10, [&] { follow.Update(); }, [&] { return follow.HasReachedTarget; });
            ASSERT_TRUE(follow.HasReachedTarget);
            engine.RunFor(1);  // the agent comes to rest at the follow point it was sent to
            EXPECT_GT(leader.transform().InverseTransformPoint(ally.transform().position()).x, 0.9f)
                << "the first party slot keeps to the leader's right";
        }
        ends[run] = ally.transform().position();
        ally.gameObject().SetActive(false);
    }
    EXPECT_LT(Flat(ends[0], ends[1]), 0.15f);
}

// Guards the cover choice in the walled room: whatever the draw, the spot is one of the two nearest behind
// the walls (never a farther one), and the runner gets there at either time scale.
TEST_F(DescribedWorldTest, CoverIsOneOfTheTwoNearestSpotsBehindTheWalls) {
    Load("BehaviourRoom");
    auto& attacker = SpawnEnemy("Attacker", {0, 0, 12});
    std::vector<Vector3> spots;
    for (int seed = 1; seed <= 8; ++seed) {
        ZTGameContext::Seed(seed);
        float scale = seed % 2 ? 1.0f : 12.0f;
        auto& shooter = Walker("Shooter", {0, 0, 0});
        AICover cover;
        cover.Init(shooter, stats, std::make_shared<CharTargetController>(&attacker));
        ASSERT_TRUE(cover.FindCover());
        Vector3 spot = cover.coverSpot->Position;
        EXPECT_LT(spot.z, 2.8f) << "on the shooter's side of a wall";
        EXPECT_GT(std::abs(spot.x), 1.8f);
        EXPECT_LT(std::abs(spot.x), 4.2f);
        bool known = false;
        for (Vector3 seen : spots) known = known || Vector3::Distance(seen, spot) < 0.05f;
        if (!known) spots.push_back(spot);
        Play(
            scale, 20, [&] { cover.Update(); }, [&] { return cover.HasArrivedAtCover; });
        EXPECT_TRUE(cover.HasArrivedAtCover) << scale;
        shooter.gameObject().SetActive(false);
    }
    EXPECT_LE(spots.size(), 2u);
}

struct FallbackCase {
    int aggressiveness;
    float shortest, longest;  // metres of the step back
    float minTime, maxTime;   // seconds of the fallback
};

// Guards the melee fallback: the step back lies in the length range of the aggressiveness level, within 60
// degrees of straight away from the target, and the fallback completes at its maximum time.
TEST_F(DescribedWorldTest, FallbackStepsLieInTheRangeOfTheLevel) {
    Load("BehaviourRoom");
    auto& foe = SpawnEnemy("Foe", {0, 0, -9});
    const FallbackCase cases[] = {{0, 0.7f, 2.8f, 2, 3}, {1, 0.5f, 2.2f, 1.5f, 2.5f}, {2, 0.4f, 1.8f, 1, 2}};
    stats->FallbackSpeed = 4;
    for (const auto& c : cases) {
        for (int seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(std::to_string(c.aggressiveness) + "/" + std::to_string(seed));
            ZTGameContext::Seed(seed);
            auto& fighter = Walker("Fighter", {0, 0, -7});
            Fighter(fighter).BuildStats = std::make_shared<CharBuildStats>();
            Fighter(fighter).BuildStats->AiAggressiveLevel = c.aggressiveness;
            AIFallback fallback;
            fallback.Init(fighter, stats, std::make_shared<CharTargetController>(&foe));
            EXPECT_EQ(fallback.FallbackMinTime, c.minTime);
            EXPECT_EQ(fallback.FallbackMaxTime, c.maxTime);
            Vector3 start = fighter.transform().position();
            Vector3 step = fallback.targetPosition - start;
            EXPECT_GE(step.magnitude(), c.shortest - 1e-4f);
            EXPECT_LE(step.magnitude(), c.longest + 1e-4f);
            EXPECT_LE(Vector3::Angle(step, start - foe.transform().position()), 60 + 1e-3f);
            Play(
                seed % 2 ? 1.0f : 12.0f, 5, [&] { fallback.Update(); }, [&] { return fallback.IsCompleted; });
            EXPECT_TRUE(fallback.IsCompleted);
            EXPECT_LT(Flat(fighter.transform().position(), fallback.targetPosition), 0.3f);
            fighter.gameObject().SetActive(false);
        }
    }
}

// Guards the pedestrian's crossing on the described strip, at either time scale: it walks the pedestrian
// mesh (too narrow for the humanoid one), stops at the closed wait zone, crosses at 16 km/h once it opens and
// walks on at 8 km/h past the zone on the other side.
TEST_F(DescribedWorldTest, APedestrianStopsAtAClosedZoneAndCrossesWhenItOpens) {
    Load("BehaviourStreet");
    auto* nearZone = GameObject::Find("Street/NearZone")->GetComponent<WaitZone>();
    auto* farZone = GameObject::Find("Street/FarZone")->GetComponent<WaitZone>();
    ASSERT_EQ(nearZone->opposite.get(), farZone);
    NavMeshHit hit;
    ASSERT_FALSE(NavMesh::SamplePosition({0, 0, -6}, hit, 0.3f, NavMesh::AllAreas)) << "no humanoid mesh there";
    Vector3 ends[2];
    for (int run = 0; run < 2; ++run) {
        float scale = run == 0 ? 1.0f : 12.0f;
        SCOPED_TRACE(scale);
        nearZone->canPass = false;
        auto& walker = Walker("Pedestrian", {0, 0, -7});
        walker.gameObject().AddComponent<CapsuleCollider>().set_radius(0.3f);
        walker.gameObject().AddComponent<Rigidbody>().set_isKinematic(true);
        AIPedestrianBehavior pedestrian;
        walker.gameObject().AddComponent<TriggerRelay>().pedestrian = &pedestrian;
        stats->WanderWaitTime = 100;
        pedestrian.Init(walker, stats);
        ASSERT_TRUE(pedestrian.SetDestination({0, 0, 7}, true)) << "on the pedestrian mesh";
        Play(
            scale, 10, [&] { pedestrian.Update(); }, [&] { return pedestrian.IsWaiting; });
        ASSERT_TRUE(pedestrian.IsWaiting);
        EXPECT_FLOAT_EQ(pedestrian.Agent()->speed, TrafficSystemHelper::GetAgentSpeedFromKPH(16));
        Vector3 held = walker.transform().position();
        Play(
            scale, 3, [&] { pedestrian.Update(); }, [] { return false; });
        EXPECT_LT(Flat(walker.transform().position(), held), 0.05f) << "held at the closed zone";
        EXPECT_LT(held.z, -1.3f);
        nearZone->canPass = true;
        Play(
            scale, 15, [&] { pedestrian.Update(); }, [&] { return pedestrian.HasArrived(); });
        EXPECT_FALSE(pedestrian.currentWaitZone) << "cleared on the far side";
        EXPECT_FLOAT_EQ(pedestrian.Agent()->speed, TrafficSystemHelper::GetAgentSpeedFromKPH(8));
        ends[run] = walker.transform().position();
        EXPECT_GT(ends[run].z, 6);
        walker.gameObject().SetActive(false);
    }
    EXPECT_LT(Flat(ends[0], ends[1]), 0.3f);
}

// Guards the vehicle route of the described street: the car, placed on the vehicle mesh, passes each
// numbered waypoint within 1.5 m in order and ends at the last, at time scale 12 where it ends at 1.
TEST_F(DescribedWorldTest, AVehicleRouteArrivesAtEachWaypointAtEitherTimeScale) {
    Vector3 ends[2];
    for (int run = 0; run < 2; ++run) {
        float scale = run == 0 ? 1.0f : 12.0f;
        SCOPED_TRACE(scale);
        Load("BehaviourStreet");
        GameObject& carObject = *GameObject::Find("Street/Car");
        auto& car = carObject.AddComponent<DrivenCar>();
        ASSERT_TRUE(carObject.GetComponent<NavMeshAgent>()->isOnNavMesh());
        std::vector<Ref<VehicleWaypoint>> route;
        for (GameObject* point :
             SceneObjectExtensions::FindByPrefixInParent(GameObject::Find("Street/Route"), "waypoint"))
            route.emplace_back(point->GetComponent<VehicleWaypoint>());
        ASSERT_EQ(route.size(), 3u);
        auto vehicleStats = std::make_shared<AIVehicleStats>();
        vehicleStats->MovementSpeed = 6;
        VehicleAIMoveToWaypoints drive;
        drive.Init(car, vehicleStats, route);
        std::vector<std::string> passed;
        Play(
            scale, 40,
            [&] {
                Ref<VehicleWaypoint> goal = drive.targetWaypoint;
                drive.Update();
                if (goal && (drive.targetWaypoint.get() != goal.get() || drive.HasReachedTarget)) {
                    EXPECT_LT(drive.LastDistanceFromTarget, 1.5f);
                    passed.push_back(goal->gameObject().name());
                }
            },
            [&] { return drive.HasReachedTarget; });
        EXPECT_TRUE(drive.HasReachedTarget);
        EXPECT_EQ(passed, (std::vector<std::string>{"waypoint1", "waypoint2", "waypoint3"}));
        ends[run] = carObject.transform().position();
        Unload("BehaviourStreet");
    }
    EXPECT_LT(Flat(ends[0], ends[1]), 1.5f);
}

// An ambient worker of the described farm: three waypoints below it, a tool for the right hand, and a work
// animation controller of its own.
class FarmTest : public DescribedWorldTest {
protected:
    FarmTest() {
        work->AddParameter("BehaviorType", AnimatorControllerParameterType::Int);
        work->AddParameter("BehaviorTypeUpdate", AnimatorControllerParameterType::Trigger);
        work->AddParameter("WorkSpeed", AnimatorControllerParameterType::Float);
        work->AddParameter("RandomIndex100", AnimatorControllerParameterType::Int);
        work->AddParameter("RandomSpeed", AnimatorControllerParameterType::Float);
        work->AddParameter("Walking", AnimatorControllerParameterType::Bool);
        AnimatorController::Layer layer;
        layer.name = "Base Layer";
        layer.states.push_back({});
        layer.states.back().name = "Work";
        work->AddLayer(layer);
        own->AddLayer(layer);
        tool.AddComponent<BoxCollider>();
        tool.SetActive(false);
        npcStats->Animator = work;
        npcStats->AnimatorBehaviorType = AIGenericNpcStats::AnimatorBehaviorTypes::VillagerSawing;
        npcStats->MountToolPrefab = &tool;
    }
    EnemyController& Farmer() {
        Load("BehaviourFarm");
        auto& farmer = Adopt("Farm/Farmer");
        farmer.gameObject().AddComponent<Animator>().set_runtimeAnimatorController(own);
        GameObject& model = farmer.gameObject().AddChild("Model");
        hand = &model.AddChild("Hand").transform();
        farmer.Visual = &model;
        auto& points = model.AddComponent<MountPoints>();
        points.points.push_back({});
        points.points.back().name = "RHand";
        points.points.back().anchor = hand;
        farmer.mountPoints = &points;
        return farmer;
    }

    /// The farmer as its spawner starts it: in the generic NPC state with the farm's settings, activated.
    EnemyController& SpawnedFarmer(ZTConsts::CharacterBehaviours behaviour) {
        auto& farmer = Farmer();
        farmer.Stats = stats;
        farmer.agent = farmer.GetComponent<NavMeshAgent>();
        farmer.Enemy()->CharBehaviour = behaviour;
        farmer.Enemy()->OriginalBehaviour = behaviour;
        farmer.SpawnProperties = std::make_shared<CharsSpawnProperties>();
        farmer.SpawnProperties->InitialState = ZTConsts::CharacterStates::GenericNpc;
        farmer.SpawnProperties->GenericNpcStats = npcStats;
        farmer.Activate();
        return farmer;
    }

    std::shared_ptr<AnimatorController> work = std::make_shared<AnimatorController>();
    std::shared_ptr<AnimatorController> own = std::make_shared<AnimatorController>();
    GameObject& tool = GameObject::Create("Saw");
    Transform* hand = nullptr;
    std::shared_ptr<AIGenericNpcStats> npcStats = std::make_shared<AIGenericNpcStats>();
};

// Guards the worker's round: found by name below it, its waypoints are visited in sequence (1, 2, 0, 1),
// it works a whole number of seconds from 5 to 19 at each (the same at every stop), stands there facing the
// waypoint's way, and keeps the same round at time scale 12.
TEST_F(FarmTest, AWorkerVisitsItsWaypointsInSequenceAndWorksAtEach) {
    npcStats->WaypointsSequence = AIGenericNpcStats::WaypointsSequences::Sequence;
    std::vector<int> rounds[2];
    for (int run = 0; run < 2; ++run) {
        float scale = run == 0 ? 1.0f : 12.0f;
        SCOPED_TRACE(scale);
        npcStats->Waypoints.clear();
        auto& farmer = Farmer();
        AIGenericNpc npc;
        npc.Init(farmer, stats, npcStats);
        ASSERT_EQ(npcStats->WaypointsPositions.size(), 3u) << "the scarecrow is no waypoint";
        EXPECT_GE(npc.MainActionTimeMax, 5);
        EXPECT_LE(npc.MainActionTimeMax, 19);
        EXPECT_EQ(npc.MainActionTimeMax, std::floor(npc.MainActionTimeMax));
        float workedSince = Time::time();
        Play(
            scale, 4 * (19 + 10),
            [&] {
                auto before = npc.npcStatus;
                npc.Update();
                if (before == AIGenericNpc::NpcStatuses::MainAction &&
                    npc.npcStatus == AIGenericNpc::NpcStatuses::Walk) {
                    float worked = Time::time() - workedSince;
                    EXPECT_GE(worked, npc.MainActionTimeMax);
                    EXPECT_LE(worked, npc.MainActionTimeMax + Time::deltaTime() + 1e-3f);
                }
                if (before == AIGenericNpc::NpcStatuses::Walk &&
                    npc.npcStatus == AIGenericNpc::NpcStatuses::MainAction) {
                    workedSince = Time::time();
                    rounds[run].push_back(npc.CurrentWaypoint);
                    Vector3 at = npcStats->WaypointsPositions[npc.CurrentWaypoint];
                    EXPECT_LT(Flat(farmer.transform().position(), at), 0.6f);
                    EXPECT_LT(Quaternion::Angle(farmer.transform().rotation(),
                                                npcStats->WaypointsRotations[npc.CurrentWaypoint]),
                              0.5f);
                }
            },
            [&] { return rounds[run].size() >= 4; });
        EXPECT_EQ(rounds[run], (std::vector<int>{1, 2, 0, 1}));
        Unload("BehaviourFarm");
    }
}

// Guards the worker's set-up and its end: the work controller replaces the character's own and receives
// the work animation and its pace at the end of the frame, the tool sits at "RHand" when no point is named,
// and stopping gives the own controller back and removes the tool.
TEST_F(FarmTest, AWorkerTakesItsToolAndAnimationsAndGivesThemBack) {
    auto& farmer = Farmer();
    AIGenericNpc npc;
    npc.Init(farmer, stats, npcStats);
    Animator* animator = farmer.GetMainAnimator();
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->runtimeAnimatorController(), work);
    EXPECT_EQ(npc.OriginalAnimator, own);
    ASSERT_TRUE(npc.ToolVisual);
    EXPECT_EQ(npc.ToolVisual->transform().parent(), hand);
    EXPECT_TRUE(npc.Agent()->isStopped());
    farmer.StartRoutine(npc.InitAnimator());
    engine.RunFrame();
    EXPECT_EQ(animator->GetInteger("BehaviorType"), int(AIGenericNpcStats::AnimatorBehaviorTypes::VillagerSawing));
    EXPECT_GE(animator->GetFloat("WorkSpeed"), 0.8f);
    EXPECT_LE(animator->GetFloat("WorkSpeed"), 1.19f);
    EXPECT_GE(animator->GetInteger("RandomIndex100"), 1);
    EXPECT_LE(animator->GetInteger("RandomIndex100"), 100);
    EXPECT_GE(animator->GetFloat("RandomSpeed"), 0.3f);
    EXPECT_LE(animator->GetFloat("RandomSpeed"), 1.29f);
    Ref<GameObject> mounted = npc.ToolVisual;
    npc.StopNpcBehavior();
    engine.RunFrame();
    EXPECT_EQ(animator->runtimeAnimatorController(), own);
    EXPECT_FALSE(mounted);
}

// Guards the worker's choice of waypoints: with one waypoint it works where it stands for good; with two in
// random order it alternates between them.
TEST_F(FarmTest, OneWaypointMeansNoWalkAndTwoRandomOnesAlternate) {
    auto& farmer = Farmer();
    GameObject* lone = GameObject::Find("Farm/Farmer/Waypoint_Barn");
    npcStats->Waypoints = {&lone->transform()};
    AIGenericNpc still;
    still.Init(farmer, stats, npcStats);
    Play(
        12, 60, [&] { still.Update(); }, [] { return false; });
    EXPECT_EQ(still.npcStatus, AIGenericNpc::NpcStatuses::MainAction);
    EXPECT_LT(Flat(farmer.transform().position(), Vector3::zero), 0.05f);

    npcStats->Waypoints = {&lone->transform(), &GameObject::Find("Farm/Farmer/waypoint_well")->transform()};
    npcStats->WaypointsSequence = AIGenericNpcStats::WaypointsSequences::Random;
    AIGenericNpc pacing;
    pacing.Init(farmer, stats, npcStats);
    std::vector<int> visits;
    for (int stop = 0; stop < 6; ++stop) {
        pacing.GetNextPosition();
        visits.push_back(pacing.CurrentWaypoint);
    }
    EXPECT_EQ(visits, (std::vector<int>{1, 0, 1, 0, 1, 0}));
}

// Guards the generic NPC state of a spawned worker: the controller makes the worker's behaviour and steps it,
// so the worker walks its round and works 5 to 19 s at each waypoint.
TEST_F(FarmTest, ASpawnedWorkerWalksItsRoundAndWorksAtEachWaypoint) {
    npcStats->WaypointsSequence = AIGenericNpcStats::WaypointsSequences::Sequence;
    auto& farmer = SpawnedFarmer(ZTConsts::CharacterBehaviours::Neutral);
    EXPECT_EQ(farmer.aiStatus, EnemyController::AIStatuses::GenericNpc);
    ASSERT_TRUE(farmer.genericNpc);
    const AIGenericNpc& npc = *farmer.genericNpc;
    EXPECT_GE(npc.MainActionTimeMax, 5);
    EXPECT_LE(npc.MainActionTimeMax, 19);
    Animator* animator = farmer.GetMainAnimator();
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->runtimeAnimatorController(), work);
    std::vector<int> stops;
    std::vector<float> worked;
    float workedSince = Time::time();
    auto status = npc.npcStatus;
    Play(
        12, 4 * (19 + 10),
        [&] {
            if (status == AIGenericNpc::NpcStatuses::MainAction && npc.npcStatus == AIGenericNpc::NpcStatuses::Walk)
                worked.push_back(Time::time() - workedSince);
            if (status == AIGenericNpc::NpcStatuses::Walk && npc.npcStatus == AIGenericNpc::NpcStatuses::MainAction) {
                workedSince = Time::time();
                stops.push_back(npc.CurrentWaypoint);
                EXPECT_LT(Flat(farmer.transform().position(), npcStats->WaypointsPositions[npc.CurrentWaypoint]), 0.6f);
            }
            status = npc.npcStatus;
        },
        [&] { return stops.size() >= 3; });
    EXPECT_EQ(stops, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(animator->GetInteger("BehaviorType"), int(AIGenericNpcStats::AnimatorBehaviorTypes::VillagerSawing));
    ASSERT_GE(worked.size(), 3u);
    for (float seconds : worked) {
        EXPECT_GE(seconds, npc.MainActionTimeMax);
        EXPECT_LE(seconds, npc.MainActionTimeMax + 12.0f / 30 + 1e-3f);  // at most one frame of time scale 12
    }
}

// Guards the wake-up of a worker: its behaviour is stopped (own animations back, tool gone) and dropped, and
// the character fights or runs away as its behaviour says.
TEST_F(FarmTest, AnAttackedWorkerDropsItsWorkAndFightsOrRunsAway) {
    auto& attacker = SpawnHero({0, 0, -8});
    struct Case {
        ZTConsts::CharacterBehaviours behaviour;
        EnemyController::AIStatuses woken;
    } cases[] = {{ZTConsts::CharacterBehaviours::Neutral, EnemyController::AIStatuses::Pursue},
                 {ZTConsts::CharacterBehaviours::Passive, EnemyController::AIStatuses::RunAway}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.behaviour));
        auto& farmer = SpawnedFarmer(c.behaviour);
        engine.RunFrames(2);
        ASSERT_TRUE(farmer.genericNpc);
        Ref<GameObject> tool = farmer.genericNpc->ToolVisual;
        ASSERT_TRUE(tool);
        farmer.WakeUp(std::make_shared<CharTargetController>(&attacker), true, false);
        EXPECT_EQ(farmer.aiStatus, c.woken);
        EXPECT_FALSE(farmer.genericNpc);
        EXPECT_EQ(farmer.GetMainAnimator()->runtimeAnimatorController(), own);
        engine.RunFrames(1);
        EXPECT_FALSE(tool);
        Unload("BehaviourFarm");
    }
}

// Guards the worker's animations after a pause of its agent: the resume hands the work animation to the state
// machine again, and a character in another state gets none.
TEST_F(FarmTest, AResumedWorkerStartsItsWorkAnimationAgain) {
    auto& farmer = SpawnedFarmer(ZTConsts::CharacterBehaviours::Neutral);
    engine.RunFrames(2);
    Animator* animator = farmer.GetMainAnimator();
    ASSERT_TRUE(animator);
    const int sawing = int(AIGenericNpcStats::AnimatorBehaviorTypes::VillagerSawing);
    ASSERT_EQ(animator->GetInteger("BehaviorType"), sawing);
    animator->SetInteger("BehaviorType", -1);
    farmer.SetPaused(true);
    engine.RunFrames(3);
    EXPECT_EQ(animator->GetInteger("BehaviorType"), -1) << "no work animation while paused";
    farmer.SetPaused(false);
    engine.RunFrames(4);
    EXPECT_EQ(animator->GetInteger("BehaviorType"), sawing);

    // Out of the generic NPC state the resume leaves the state machine alone.
    animator->SetInteger("BehaviorType", -1);
    farmer.aiStatus = EnemyController::AIStatuses::Idle;
    farmer.ResumeAgent();
    engine.RunFrames(4);
    EXPECT_EQ(animator->GetInteger("BehaviorType"), -1);
}

}  // namespace
}  // namespace kvl::testing
