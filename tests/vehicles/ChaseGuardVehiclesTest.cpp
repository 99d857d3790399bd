#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "characters/base/CharTargetController.h"
#include "core/context/ZTContext.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/SphereCollider.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/scene/ObjectDescription.h"
#include "engine/scene/SceneManager.h"
#include "rules/CombatTestSupport.h"
#include "support/SourceFolder.h"
#include "vehicles/ai/ChaseVehicleController.h"
#include "vehicles/ai/GuardsVehicleController.h"
#include "vehicles/ai/VehicleCheckpoint.h"
#include "vehicles/ai/Waypoints.h"
#include "vehicles/cars/HeroVehicleController.h"
#include "vehicles/traffic/TrafficSystem.h"
#include "vehicles/traffic/TrafficVehicleController.h"

namespace kvl::testing {
namespace {

using Types = ZTConsts::VehicleTypes;
using Modes = ZTConsts::GameControlModes;

// The described chase street of this folder's fixtures in a headless game scene: an 80 m square of ground baked
// for the navigation, the enemy-vehicle placeholder at (0, 0, -25), a guard spawn at (-25, 0, -30), a route of
// three waypoints, a waypoint 25 m beyond the ground's edge and a checkpoint at (25, 0, 25). Our own hero stands
// in the scene; the lines logged are kept.
class ChaseGuardVehiclesTest : public ArenaTest {
protected:
    ChaseGuardVehiclesTest() {
        token_ =
            Debug::LogMessageReceived().Subscribe([this](LogType, const std::string& line) { lines_.push_back(line); });
        // The scene's first frame brings in a hero of its own; ours takes its place.
        engine.RunFrames(2);
        if (HeroController* own = scene->heroController.get()) DestroyImmediate(&own->gameObject());
        hero = &SpawnHero({-25, 0, 10});
        // A body on the hero's layer, which the guards' sight looks for.
        auto& body = hero->gameObject().AddComponent<SphereCollider>();
        body.set_radius(0.5f);
        body.set_center({0, 0.5f, 0});
        SceneObjectExtensions::SetLayerRecursively(&hero->gameObject(), ZTContext::Layers::Hero);
        scene->heroController = hero;
        auto described = ObjectDescription::ReadFile(SourceFolderOf(__FILE__) / "fixtures/Scenes/ChaseStreet.json");
        EXPECT_TRUE(described);
        if (described)
            for (auto& root : ObjectDescription::BuildScene(*described))
                GameObject::AttachToScene(std::move(root), SceneManager::GetActiveScene())
                    .transform()
                    .SetParent(&scene->transform(), true);
        NavMesh::BuildNavMesh();
        container = &GameObject::Create("Vehicles", &scene->transform()).transform();
        engine.RunFrames(1);
    }
    ~ChaseGuardVehiclesTest() override {
        token_.Unsubscribe();
        Time::set_timeScale(1);
    }

    static Transform& Marker(const std::string& path) { return GameObject::Find("ChaseStreet/" + path)->transform(); }

    ChaseVehicleController& Chase(Types type = Types::ModernSedan01) {
        ChaseVehicleController* car = ChaseVehicleController::Generate(
            std::make_shared<Vehicle>(type), Marker("EnemyVehiclePlaceholder"), Marker("EnemyVehiclePlaceholder"));
        EXPECT_TRUE(car);
        return *car;
    }
    GuardsVehicleController& Guards(Types type = Types::ModernPoliceNormal01) {
        GuardsVehicleController* car =
            GuardsVehicleController::Generate(std::make_shared<Vehicle>(type), Marker("GuardSpawn"), *container);
        EXPECT_TRUE(car);
        return *car;
    }
    // The route's waypoints numbered in order, as the task engines do.
    static std::vector<Ref<VehicleWaypoint>> Route() {
        std::vector<Ref<VehicleWaypoint>> route;
        for (int i = 1; i <= 3; ++i) {
            auto* waypoint = Marker("Route/waypoint" + std::to_string(i)).GetComponent<VehicleWaypoint>();
            waypoint->Init(i);
            route.emplace_back(waypoint);
        }
        return route;
    }

    // The hero takes a parked car of the traffic template at the point through the scene's control change.
    HeroVehicleController& TakeCar(Vector3 at) {
        TrafficVehicleController* parked =
            TrafficVehicleController::Generate(std::make_shared<Vehicle>(Types::ModernSedan02), *container);
        EXPECT_TRUE(parked);
        parked->SetAsStaticVehicle();
        parked->transform().set_position(at);
        scene->ControlsMode = Modes::Character;
        scene->UpdateCurrentTargetVehicle(parked);
        scene->controlsChangeFader_FadeInCompleted();
        EXPECT_EQ(scene->ControlsMode, Modes::Vehicle);
        HeroVehicleController* car = scene->heroVehicle.get();
        EXPECT_TRUE(car);
        // A vehicle without a body of its own gets one, so that triggers meet it.
        if (car && !car->GetComponentInChildren<Collider>()) {
            car->gameObject().AddComponent<Rigidbody>().set_isKinematic(true);
            auto& box = car->gameObject().AddComponent<BoxCollider>();
            box.set_size({2, 1.5f, 4});
            box.set_center({0, 0.75f, 0});
        }
        return *car;
    }
    void LeaveCar() {
        scene->UpdateCurrentTargetVehicle(nullptr);
        scene->controlsChangeFader_FadeInCompleted();
        EXPECT_EQ(scene->ControlsMode, Modes::Character);
    }

    void RunGameFor(float seconds) { engine.RunFor(seconds / Time::timeScale()); }
    bool RunGameUntil(const std::function<bool()>& done, float seconds) {
        return engine.RunUntil(done, static_cast<int>(seconds / Time::timeScale() * 30) + 1);
    }
    int Logged(const std::string& text) const {
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }
    static float Flat(Vector3 a, Vector3 b) { return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }
    static Quaternion Wheel(const BaseAIVehicleController& car) { return car.VehicleBody->wheelFL->localRotation(); }
    // The occupants let out so far, found by the names they get out under.
    std::vector<EnemyController*> LetOut() const {
        std::vector<EnemyController*> out;
        for (EnemyController* character : scene->gameObject().GetComponentsInChildren<EnemyController>(true))
            if (character->gameObject().name().rfind("Driver", 0) == 0 &&
                character->transform().parent() == &scene->transform())
                out.push_back(character);
        return out;
    }

    HeroController* hero = nullptr;
    Transform* container = nullptr;
    std::vector<std::string> lines_;
    EventToken token_;
};

// The street at a time scale.
class ChaseGuardTimedTest : public ChaseGuardVehiclesTest, public ::testing::WithParamInterface<float> {};

// Guards the shared creation: both kinds come from the traffic template at the given pose and parent with the
// traffic controller gone (so no traffic step ever drives them), the kept model and its record's occupants
// spawned as guards, on the humanoid mesh with low-quality avoidance at the record's speed; the chase car takes
// no damage and is never destroyed, the guard vehicle is damaged like any AI car; neither may be entered yet.
TEST_F(ChaseGuardVehiclesTest, BothKindsAreMadeFromTheTrafficTemplate) {
    for (const char* name :
         {"ChaseVehicleController", "GuardsVehicleController", "VehicleCheckpoint", "VehicleWaypoint"})
        EXPECT_TRUE(ComponentRegistry::Contains(name)) << name;
    ChaseVehicleController& chase = Chase();
    GuardsVehicleController& guards = Guards();
    engine.RunFrames(1);  // the template's other models go at the frame's end
    struct Case {
        BaseAIVehicleController* car;
        Transform* at;
        Transform* parent;
        ZTConsts::VehicleAITypes type;
        const char* model;
    };
    for (const Case& c :
         {Case{&chase, &Marker("EnemyVehiclePlaceholder"), &Marker("EnemyVehiclePlaceholder"),
               ZTConsts::VehicleAITypes::Chase, "ModernSedan01"},
          Case{&guards, &Marker("GuardSpawn"), container, ZTConsts::VehicleAITypes::Guards, "ModernPoliceNormal01"}}) {
        SCOPED_TRACE(c.model);
        BaseAIVehicleController& car = *c.car;
        EXPECT_FALSE(car.GetComponent<TrafficVehicleController>());
        EXPECT_EQ(car.transform().parent(), c.parent);
        EXPECT_LT(Flat(car.transform().position(), c.at->position()), 1e-3f);
        EXPECT_GT(Vector3::Dot(car.transform().forward(), c.at->forward()), 0.999f);
        EXPECT_EQ(car.AIType(), c.type);
        EXPECT_EQ(car.IsChaseVehicle(), c.type == ZTConsts::VehicleAITypes::Chase);
        EXPECT_EQ(car.IsGuardsVehicle(), c.type == ZTConsts::VehicleAITypes::Guards);
        ASSERT_TRUE(car.ModelContainer && car.VehicleBody);
        EXPECT_EQ(car.VehicleBody->gameObject().name(), c.model);
        EXPECT_EQ(car.ModelContainer->GetComponentsInChildren<VehicleBodyParts>(true).size(), 1u);
        ASSERT_TRUE(car.agent);
        EXPECT_EQ(car.agent->agentTypeID, ZTContext::NavMeshInfo::AgentHumanoidId);
        EXPECT_EQ(car.agent->obstacleAvoidanceType, ObstacleAvoidanceType::LowQualityObstacleAvoidance);
        ASSERT_EQ(car.DriverCharacters.size(), static_cast<std::size_t>(car.Vehicle->Driver->Qty));
        for (const auto& driver : car.DriverCharacters) EXPECT_TRUE(driver->IsSpawnedAsGuard);
        EXPECT_FALSE(car.CanBeEntered());
    }
    EXPECT_FLOAT_EQ(chase.Stats->MovementSpeed, chase.Vehicle->TrafficMaxSpeed * 0.12f);
    EXPECT_FLOAT_EQ(guards.Stats->MovementSpeed, guards.Vehicle->TrafficMaxSpeed * 0.12f);

    const float health = chase.Vehicle->CurrentHealthPoints;
    chase.RemoveHealthPoints(1e6f, hero, chase.transform().position());
    chase.DestroyVehicle();
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(chase.Vehicle->CurrentHealthPoints, health);
    EXPECT_FALSE(chase.IsDestroyed());
    EXPECT_TRUE(chase.agent && chase.ModelContainer);
    guards.RemoveHealthPoints(1e6f, hero, guards.transform().position());
    EXPECT_TRUE(guards.IsDestroyed());

    EXPECT_EQ(ChaseVehicleController::Generate(nullptr, Marker("EnemyVehiclePlaceholder"), *container), nullptr);
    EXPECT_EQ(Logged("No vehicle record for the AI vehicle"), 1);
}

// Guards the route: the chase car passes the three waypoints in order, each within 1.5 m, holds still while
// paused and goes on when resumed, and from the last one on stands there with its wheels still, at time scale 12
// as at 1.
TEST_P(ChaseGuardTimedTest, AChaseCarDrivesItsRouteAndStandsAtTheLast) {
    ChaseVehicleController& car = Chase();
    std::vector<Ref<VehicleWaypoint>> route = Route();
    Time::set_timeScale(GetParam());
    car.Activate(route);
    EXPECT_EQ(car.aiStatus, ChaseVehicleController::AIStatuses::Moving);
    ASSERT_TRUE(car.moveToWaypoints);
    EXPECT_FALSE(car.pursue);
    EXPECT_TRUE(car.agent->enabled());
    EXPECT_FLOAT_EQ(car.agent->speed, car.Stats->MovementSpeed);
    std::vector<std::string> passed;
    float nearest[3] = {1e9f, 1e9f, 1e9f};
    auto observe = [&] {
        for (std::size_t i = 0; i < 3; ++i)
            nearest[i] =
                std::min(nearest[i], Vector3::Distance(car.transform().position(), route[i]->transform().position()));
        const VehicleWaypoint* goal = car.moveToWaypoints->targetWaypoint.get();
        if (goal && (passed.empty() || passed.back() != goal->gameObject().name()))
            passed.push_back(goal->gameObject().name());
    };
    // Paused on the way to the second waypoint it holds still, wheels and all, and goes on once resumed.
    ASSERT_TRUE(RunGameUntil(
        [&] {
            observe();
            return car.moveToWaypoints->targetWaypoint.get() == route[1].get();
        },
        15));
    car.SetPaused(true);
    EXPECT_TRUE(car.agent->isStopped());
    RunGameFor(0.5f);
    const Vector3 held = car.transform().position();
    const Quaternion heldWheel = Wheel(car);
    RunGameFor(1);
    EXPECT_LT(Flat(car.transform().position(), held), 0.05f);
    EXPECT_EQ(Quaternion::Angle(heldWheel, Wheel(car)), 0);
    car.SetPaused(false);
    bool done = RunGameUntil(
        [&] {
            observe();
            return car.moveToWaypoints->HasReachedTarget;
        },
        30);
    ASSERT_TRUE(done);
    EXPECT_EQ(passed, (std::vector<std::string>{"waypoint1", "waypoint2", "waypoint3"}));
    for (float d : nearest) EXPECT_LT(d, 1.5f);

    const Quaternion wheel = Wheel(car);
    RunGameFor(3);  // the agent finishes the last drive it was given
    const Vector3 stood = car.transform().position();
    EXPECT_LT(Flat(stood, route[2]->transform().position()), 1.5f);
    RunGameFor(2);
    EXPECT_LT(Flat(car.transform().position(), stood), 0.05f) << "it stands at the last waypoint";
    EXPECT_EQ(Quaternion::Angle(wheel, Wheel(car)), 0) << "its wheels are still from the last waypoint on";
    EXPECT_EQ(car.aiStatus, ChaseVehicleController::AIStatuses::Moving);
}

// Guards the route-less activation: it logs the error, reads nothing and leaves the car standing as it was made.
TEST_F(ChaseGuardVehiclesTest, AChaseCarWithoutWaypointsLogsAndStands) {
    ChaseVehicleController& car = Chase();
    const Vector3 made = car.transform().position();
    const Quaternion wheel = Wheel(car);
    car.Activate(std::vector<Ref<VehicleWaypoint>>{});
    EXPECT_EQ(Logged("Error activating enemy: "), 1);
    EXPECT_FALSE(car.moveToWaypoints);
    EXPECT_FALSE(car.pursue);
    EXPECT_EQ(car.aiStatus, ChaseVehicleController::AIStatuses::None);
    RunGameFor(2);
    EXPECT_LT(Flat(car.transform().position(), made), 1e-3f);
    EXPECT_EQ(Quaternion::Angle(wheel, Wheel(car)), 0);

    car.Activate(nullptr, 1);
    EXPECT_EQ(Logged("Error activating enemy: "), 2);
    EXPECT_FALSE(car.pursue);
}

// Guards the delayed pursuit: for its 3.5 s of game time the chase car neither moves nor turns its wheels; it
// then closes in on the hero's car and, once within 5 m, never aims again though the car drives away; at time
// scale 12 as at 1.
TEST_P(ChaseGuardTimedTest, APursuitWaitsOutItsDelayAndStopsAimingWithinReach) {
    HeroVehicleController& heroCar = TakeCar({0, 0, 20});
    ChaseVehicleController& car = Chase();
    Time::set_timeScale(GetParam());
    car.Activate(&heroCar, 3.5f);
    ASSERT_TRUE(car.pursue);
    EXPECT_EQ(car.pursue->target.get(), &heroCar.gameObject());
    EXPECT_FALSE(car.moveToWaypoints);
    const Vector3 made = car.transform().position();
    const Quaternion wheel = Wheel(car);
    const float start = Time::time();
    float moved = -1, turned = -1;
    ASSERT_TRUE(RunGameUntil(
        [&] {
            if (moved < 0 && Flat(car.transform().position(), made) > 1e-3f) moved = Time::time() - start;
            if (turned < 0 && Quaternion::Angle(wheel, Wheel(car)) > 0) turned = Time::time() - start;
            return moved >= 0 && turned >= 0;
        },
        8));
    EXPECT_GE(moved, 3.5f - 1e-3f);
    EXPECT_GE(turned, 3.5f - 1e-3f);
    EXPECT_LE(turned, 3.5f + std::max(0.5f, 3 * Time::deltaTime()));

    ASSERT_TRUE(RunGameUntil([&] { return car.pursue->HasReachedTarget; }, 20));
    EXPECT_LT(Flat(car.transform().position(), heroCar.transform().position()), 5.0f + 1e-3f);
    const Vector3 lastGoal = car.agent->destination();
    heroCar.transform().set_position({-20, 0, 30});
    RunGameFor(3);
    EXPECT_TRUE(car.pursue->HasReachedTarget);
    EXPECT_EQ(car.agent->destination(), lastGoal) << "no new aim after the arrival";
    EXPECT_GT(Flat(car.transform().position(), heroCar.transform().position()), 15);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, ChaseGuardTimedTest, ::testing::Values(1.0f, 12.0f));

// Guards the guard vehicle, with and without a traffic manager in the scene: it pursues at 1.25 times its
// record's speed (which the pursuit's start resets), holds still while paused and goes on when resumed, stays
// closed to the hero meanwhile, stops within 5 m,
// lets each occupant out once as a guard awake against the hero, and is handed to the traffic manager once;
// without one it logs that once and stays. Afterwards it can be entered and does nothing more.
TEST_P(ChaseGuardTimedTest, AGuardVehiclePursuesStopsAndLetsItsGuardsOut) {
    for (bool withTraffic : {true, false}) {
        SCOPED_TRACE(withTraffic ? "with a traffic manager" : "without a traffic manager");
        Time::set_timeScale(1);
        lines_.clear();
        hero->transform().set_position({-25, 0, 10});
        TrafficSystem* traffic = nullptr;
        if (withTraffic) {
            GameObject& manager = GameObject::Create("TRAFFIC", &scene->transform());
            traffic = &manager.AddComponent<TrafficSystem>();
            scene->Traffic = traffic;
        }
        GuardsVehicleController& car = Guards();
        Time::set_timeScale(GetParam());
        car.Activate(std::make_shared<CharTargetController>(hero));
        EXPECT_EQ(car.aiStatus, GuardsVehicleController::AIStatuses::Pursue);
        ASSERT_TRUE(car.pursue);
        const float pursuit = car.Stats->MovementSpeed * 1.25f;
        EXPECT_FLOAT_EQ(car.agent->speed, pursuit);
        // Paused under way it holds still, and goes on once resumed though its prey has not moved.
        RunGameFor(0.4f);
        car.SetPaused(true);
        RunGameFor(0.5f);
        const Vector3 held = car.transform().position();
        RunGameFor(1);
        EXPECT_LT(Flat(car.transform().position(), held), 0.05f);
        EXPECT_EQ(car.aiStatus, GuardsVehicleController::AIStatuses::Pursue);
        car.SetPaused(false);
        float fastest = 0;
        bool enterable = false;
        ASSERT_TRUE(RunGameUntil(
            [&] {
                fastest = std::max(fastest, car.agent->velocity().magnitude());
                if (car.aiStatus == GuardsVehicleController::AIStatuses::Pursue) enterable |= car.CanBeEntered();
                return car.aiStatus == GuardsVehicleController::AIStatuses::Attack;
            },
            15));
        EXPECT_FALSE(enterable) << "never offered during the pursuit";
        EXPECT_GT(fastest, car.Stats->MovementSpeed * 1.1f);
        EXPECT_LE(fastest, pursuit + 1e-3f);
        EXPECT_LT(Flat(car.transform().position(), hero->transform().position()), 5.0f + 1e-3f);
        EXPECT_TRUE(car.agent->isStopped());
        EXPECT_TRUE(car.CanBeEntered());

        auto registered = [&] {
            return traffic ? std::count_if(traffic->Vehicles.begin(), traffic->Vehicles.end(),
                                           [&](const auto& entry) { return entry.Controller.get() == &car; })
                           : 0;
        };
        auto check = [&] {
            std::vector<EnemyController*> out = LetOut();
            EXPECT_EQ(out.size(), 2u);
            for (EnemyController* guard : out) {
                EXPECT_TRUE(guard->Enemy()->IsSpawnedAsGuard);
                EXPECT_TRUE(guard->IsInActiveStatus());
                ASSERT_TRUE(guard->attackTarget);
                EXPECT_EQ(guard->attackTarget->Character.get(), hero);
            }
            EXPECT_TRUE(car.DriverCharacters.empty());
            EXPECT_EQ(registered(), withTraffic ? 1 : 0);
            EXPECT_EQ(Logged("Guard vehicle not registered"), withTraffic ? 0 : 1);
        };
        check();
        const Vector3 stopped = car.transform().position();
        RunGameFor(2);
        check();
        EXPECT_LT(Flat(car.transform().position(), stopped), 0.05f);
        EXPECT_EQ(car.aiStatus, GuardsVehicleController::AIStatuses::Attack);

        Time::set_timeScale(1);
        for (EnemyController* guard : LetOut()) DestroyImmediate(&guard->gameObject());
        if (traffic) {
            scene->Traffic = nullptr;
            DestroyImmediate(&traffic->gameObject());
        }
        DestroyImmediate(&car.gameObject());
    }
}

// Guards the pursuit of a car the hero leaves: its object is destroyed, and both kinds of pursuer go on after
// the hero himself, never after the destroyed object, and reach him.
TEST_F(ChaseGuardVehiclesTest, APursuitFollowsTheHeroOutOfHisCar) {
    for (bool guard : {false, true}) {
        SCOPED_TRACE(guard ? "guard vehicle" : "chase car");
        HeroVehicleController& heroCar = TakeCar({20, 0, 20});
        Ref<GameObject> taken(&heroCar.gameObject());
        BaseAIVehicleController* pursuer = nullptr;
        std::function<VehicleAIPursue*()> pursuit;
        std::function<bool()> arrived;
        if (guard) {
            GuardsVehicleController& car = Guards();
            car.Activate(std::make_shared<CharTargetController>());  // the hero as the manager wraps him
            pursuer = &car;
            pursuit = [&car] { return car.pursue.get(); };
            arrived = [&car] { return car.aiStatus == GuardsVehicleController::AIStatuses::Attack; };
        } else {
            ChaseVehicleController& car = Chase();
            car.Activate(&heroCar, 0);
            pursuer = &car;
            pursuit = [&car] { return car.pursue.get(); };
            arrived = [&car] { return car.pursue->HasReachedTarget; };
        }
        ASSERT_TRUE(pursuit());
        EXPECT_EQ(pursuit()->target.get(), taken.get());
        const Vector3 from = pursuer->transform().position();
        RunGameFor(0.5f);
        EXPECT_GT(Flat(pursuer->transform().position(), from), 0.5f) << "under way";
        EXPECT_FALSE(arrived());

        LeaveCar();
        engine.RunFrames(1);
        ASSERT_FALSE(taken) << "the car the hero left is gone";
        hero->transform().set_position({-25, 0, 25});
        ASSERT_TRUE(RunGameUntil(arrived, 20));
        EXPECT_EQ(pursuit()->target.get(), &hero->gameObject());
        EXPECT_LT(Flat(pursuer->transform().position(), hero->transform().position()), 5.0f + 1e-3f);

        for (EnemyController* out : LetOut()) DestroyImmediate(&out->gameObject());
        for (auto* parked : container->gameObject().GetComponentsInChildren<TrafficVehicleController>(true))
            DestroyImmediate(&parked->gameObject());
        DestroyImmediate(&pursuer->gameObject());
        engine.RunFrames(1);
    }
}

// Guards the checkpoint: its placeholder is gone at creation; Init numbers it, makes it untriggered and hides
// the effect; without a handler nothing triggers it; with one, the hero on foot and an AI car raise nothing,
// the hero's car raises it once however often it enters, and once more only after Init again.
TEST_F(ChaseGuardVehiclesTest, ACheckpointReportsTheHerosCarOncePerInit) {
    VehicleCheckpoint& checkpoint = *Marker("Checkpoint").GetComponent<VehicleCheckpoint>();
    EXPECT_FALSE(checkpoint.Placeholder);
    EXPECT_FALSE(GameObject::Find("ChaseStreet/Checkpoint/Placeholder"));
    ASSERT_TRUE(checkpoint.Effect);
    checkpoint.Init(4);
    EXPECT_EQ(checkpoint.CheckpointNum, 4);
    EXPECT_FALSE(checkpoint.isTriggered);
    EXPECT_FALSE(checkpoint.Effect->activeSelf());
    checkpoint.SetEffectActive(true);
    EXPECT_TRUE(checkpoint.Effect->activeSelf());

    const Vector3 inside = checkpoint.transform().position(), outside = inside + Vector3(0, 0, -15);
    auto passThrough = [&](Transform& body) {
        body.set_position(inside);
        engine.RunFrames(3);
        body.set_position(outside);
        engine.RunFrames(3);
    };
    struct Raised {
        VehicleCheckpoint* checkpoint;
        HeroVehicleController* vehicle;
    };
    std::vector<Raised> raised;
    auto record = [&](VehicleCheckpoint& which, HeroVehicleController& vehicle) {
        raised.push_back({&which, &vehicle});
    };

    EventToken handler = checkpoint.TriggerEntered.Subscribe(record);
    hero->gameObject().AddComponent<Rigidbody>().set_isKinematic(true);
    passThrough(hero->transform());
    ChaseVehicleController& aiCar = Chase();
    aiCar.agent->set_enabled(false);
    passThrough(aiCar.transform());
    EXPECT_TRUE(raised.empty()) << "neither on foot nor in an AI car";
    EXPECT_FALSE(checkpoint.isTriggered);

    handler.Unsubscribe();
    HeroVehicleController& heroCar = TakeCar(outside);
    passThrough(heroCar.transform());
    EXPECT_FALSE(checkpoint.isTriggered) << "nobody listens";

    handler = checkpoint.TriggerEntered.Subscribe(record);
    passThrough(heroCar.transform());
    passThrough(heroCar.transform());
    ASSERT_EQ(raised.size(), 1u) << "once, however often the car enters";
    EXPECT_EQ(raised[0].checkpoint, &checkpoint);
    EXPECT_EQ(raised[0].vehicle, &heroCar);
    EXPECT_TRUE(checkpoint.isTriggered);

    checkpoint.Init(5);
    EXPECT_FALSE(checkpoint.isTriggered);
    EXPECT_FALSE(checkpoint.Effect->activeSelf());
    passThrough(heroCar.transform());
    EXPECT_EQ(raised.size(), 2u);
    handler.Unsubscribe();
}

// Guards the waypoints' placing on the mesh: one within 20 m moves onto it, one 25 m beyond the ground's edge
// keeps its authored place with its log line; each keeps its number.
TEST_F(ChaseGuardVehiclesTest, AWaypointOffTheMeshKeepsItsPlace) {
    auto& near = *Marker("Route/waypoint1").GetComponent<VehicleWaypoint>();
    near.Init(1);
    EXPECT_EQ(near.WaypointNum, 1);
    EXPECT_LT(std::abs(near.transform().position().y), 0.3f) << "put onto the mesh";
    EXPECT_EQ(Logged("Cannot find waypoint position on navmesh"), 0);

    auto& far = *Marker("FarWaypoint").GetComponent<VehicleWaypoint>();
    far.Init(9);
    EXPECT_EQ(far.WaypointNum, 9);
    EXPECT_EQ(far.transform().position(), Vector3(0, 0, 65));
    EXPECT_EQ(Logged("Cannot find waypoint position on navmesh"), 1);
}

}  // namespace
}  // namespace kvl::testing
