#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/enemy/EnemyController.h"
#include "characters/hero/HeroController.h"
#include "core/context/ZTContext.h"
#include "engine/input/TouchInput.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/runtime/Time.h"
#include "game/LocationSceneFixture.h"
#include "hud/actions/GameActionsPanel.h"
#include "hud/windows/GameOverPanel.h"
#include "vehicles/cars/HeroVehicleController.h"
#include "vehicles/cars/StaticVehicleController.h"
#include "vehicles/physics/VehicleStandardInput.h"
#include "vehicles/traffic/TrafficNetwork.h"
#include "vehicles/traffic/TrafficVehicleController.h"
#include "vehicles/traffic/WaitZone.h"
#include "world/objects/DestructiblePropController.h"

namespace kvl::testing {
namespace {

using Modes = ZTConsts::GameControlModes;

// A small street of the open world on a baked ground: lane A along +z at x = 0, where a car with two goblins
// waits before a closed zone at z = 20; lane B at x = 20, where a second car drives from z = -20 to 80; a parked
// car at x = -15; a prop by lane A at z = 30, a second one aside at x = -30, and a wall across lane A at z = 75.
class HeroVehiclePlayTest : public LocationSceneTest, public ::testing::WithParamInterface<float> {
protected:
    ~HeroVehiclePlayTest() override {
        TouchInput::ResetAll();
        Time::set_timeScale(1);
    }

    static NavConnection& Connection(GameObject& lane, const std::string& name, Vector3 at, bool isExit) {
        GameObject& object = lane.AddChild(name);
        object.set_tag(std::string(ZTConsts::Tags::RoadConnection));
        object.transform().set_position(at);
        auto& trigger = object.AddComponent<BoxCollider>();
        trigger.set_isTrigger(true);
        trigger.set_size({8, 3, 2});
        auto& connection = object.AddComponent<NavConnection>();
        connection.isExit = isExit;
        return connection;
    }

    static VehicleSpawn& Lane(GameObject& road, const std::string& name, Vector3 from, Vector3 to) {
        GameObject& lane = road.AddChild(name);
        lane.AddComponent<TrafficLane>();
        Connection(lane, name + "Entry", from, false);
        NavConnection& exit = Connection(lane, name + "Exit", to, true);
        GameObject& spawn = lane.AddChild(name + "Spawn");
        spawn.transform().set_position(from + Vector3(0, 0, 2));
        auto& point = spawn.AddComponent<VehicleSpawn>();
        point.destination = &exit;
        return point;
    }

    static DestructiblePropController& Prop(GameObject& root, const std::string& name, Vector3 at) {
        GameObject& prop = root.AddChild(name);
        prop.set_tag(std::string(ZTConsts::Tags::DestructibleEnvironment));
        prop.set_layer(ZTContext::Layers::Environment);
        prop.transform().set_position(at);
        prop.AddComponent<BoxCollider>().set_size({0.6f, 1, 0.6f});
        return prop.AddComponent<DestructiblePropController>();
    }

    GameScene& BuildStreet() {
        GameScene& scene = BuildQuestLocation("MOD_OPENWORLD", [&](GameObject& root) {
            GameObject& ground = root.AddChild("GROUND");
            ground.set_isStatic(true);
            ground.set_layer(ZTContext::Layers::EnvGround);
            ground.transform().set_position({0, -0.5f, 20});
            ground.AddComponent<BoxCollider>().set_size({120, 1, 160});
            GameObject& wall = root.AddChild("Wall");
            wall.set_isStatic(true);
            wall.set_layer(ZTContext::Layers::Environment);
            wall.transform().set_position({0, 1.5f, 75});
            wall.AddComponent<BoxCollider>().set_size({10, 3, 1});
            GameObject& road = root.AddChild("Road");
            road.SetActive(false);
            road.AddComponent<Road>().speedLimit = 50;
            laneA = &Lane(road, "LaneA", {0, 0, 0}, {0, 0, 40});
            laneB = &Lane(road, "LaneB", {20, 0, -20}, {20, 0, 80});
            GameObject& stop = road.AddChild("Stop");
            stop.transform().set_position({0, 0.75f, 20});
            auto& box = stop.AddComponent<BoxCollider>();
            box.set_isTrigger(true);
            box.set_size({6, 1.5f, 1});
            stop.AddComponent<WaitZone>().type = ZTConsts::TrafficTypes::Vehicle;
            road.SetActive(true);
            GameObject& parking = root.AddChild("Parking");
            parking.SetActive(false);
            parking.transform().set_position({-15, 0, 0});
            parked = &parking.AddComponent<StaticVehicleController>();
            parked->VehicleType = ZTConsts::VehicleTypes::ModernSedan01;
            parking.SetActive(true);
        });
        NavMesh::BuildNavMesh();
        prop = &Prop(scene.gameObject(), "Barrel", {1.2f, 0.5f, 30});
        sideProp = &Prop(scene.gameObject(), "Crate", {-30, 0.5f, 30});
        prop->MinVelocityToDestroy = sideProp->MinVelocityToDestroy = 0;
        engine.RunFrames(1);
        return scene;
    }

    TrafficVehicleController& Car(VehicleSpawn& at, int occupants, GameScene& scene) {
        auto record = std::make_shared<Vehicle>(ZTConsts::VehicleTypes::ModernSedan01);
        record->MaxHealthPoints = 400;
        record->CurrentHealthPoints = 400;
        record->Driver = std::make_shared<VehicleDriver>(ZTConsts::CharacterTypes::FantasyGoblin, occupants);
        TrafficVehicleController* car = TrafficVehicleController::Generate(record, at, scene.transform());
        EXPECT_TRUE(car);
        if (occupants > 0) car->GenerateDriver(false);
        return *car;
    }

    // Game seconds at any time scale; frames bounded by game time too.
    void RunGameFor(float seconds) { engine.RunFor(seconds / Time::timeScale()); }
    bool RunGameUntil(const std::function<bool()>& done, float seconds) {
        return engine.RunUntil(done, static_cast<int>(std::ceil(seconds * 30 / Time::timeScale())) + 2);
    }
    void PressEnterExit() {
        TouchInput::Press(Torvan::VehicleButtons::EnterExit);
        engine.RunFrames(1);
        TouchInput::Release(Torvan::VehicleButtons::EnterExit);
    }
    bool ReachMode(GameScene& scene, Modes mode) {
        return engine.RunUntil([&] { return scene.ControlsMode == mode && scene.IsInputEnabled; }, 60);
    }
    // The drivable put down by hand, still, at the place facing +z.
    static void PutDown(HeroVehicleController& vehicle, Vector3 at) {
        vehicle.rb->set_velocity(Vector3::zero);
        vehicle.rb->set_angularVelocity(Vector3::zero);
        vehicle.transform().SetPositionAndRotation(at, Quaternion::identity);
    }
    static float Flat(Vector3 a, Vector3 b) { return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }
    static bool OnAgent(const TrafficVehicleController& car) { return car.rb->isKinematic() && car.agent->enabled(); }

    VehicleSpawn* laneA = nullptr;
    VehicleSpawn* laneB = nullptr;
    StaticVehicleController* parked = nullptr;
    DestructiblePropController* prop = nullptr;
    DestructiblePropController* sideProp = nullptr;
};

// Guards the hero's vehicle on a street, at time scale 1 and 12: the waiting car is taken through the control
// change (hidden, marked used, its record and body the drivable's, its occupants out and after the hero); the
// driving car brushed becomes a free body until 1 s after the contact ends, a second contact keeping it so, and
// rejoins its lane; the axes drive it, the prop in the way is knocked over, the crash into the wall dents the
// front, costs five times the dent and throws sparks; leaving hands pose, dents and health back to the car,
// which stays there, with the hero at its driver's exit; destroyed, the drivable hides and stays until the
// revive restores it whole; paused, it meets nothing.
TEST_P(HeroVehiclePlayTest, TheHeroTakesDrivesCrashesLeavesAndRevivesACar) {
    GameScene& scene = BuildStreet();
    Time::set_timeScale(GetParam());
    TrafficVehicleController& waiting = Car(*laneA, 2, scene);
    TrafficVehicleController& driving = Car(*laneB, 0, scene);
    ASSERT_TRUE(RunGameUntil([&] { return waiting.isBlocked; }, 12));
    RunGameFor(2);
    ASSERT_EQ(waiting.DriverCharacters.size(), 2u);
    ASSERT_TRUE(parked->Controller);
    EXPECT_TRUE(parked->Controller->CanBeEntered());

    // Entering: beside the waiting car the search offers it only while no guard sits in it, and the press
    // takes it.
    HeroController& hero = *scene.heroController;
    hero.transform().set_position(waiting.transform().position() + waiting.transform().right() * -2.0f);
    waiting.DriverCharacters[1]->IsSpawnedAsGuard = true;
    engine.RunFrames(10);
    EXPECT_FALSE(scene.currentTargetVehicle);
    EXPECT_FALSE(scene.actionsPanel->charBtnEnterVehicle->gameObject().activeSelf());
    waiting.DriverCharacters[1]->IsSpawnedAsGuard = false;
    ASSERT_TRUE(engine.RunUntil([&] { return scene.currentTargetVehicle.get() == &waiting; }, 30));
    EXPECT_TRUE(scene.actionsPanel->charBtnEnterVehicle->gameObject().activeSelf());
    PressEnterExit();
    ASSERT_TRUE(ReachMode(scene, Modes::Vehicle));
    HeroVehicleController& vehicle = *scene.heroVehicle;
    EXPECT_FALSE(waiting.gameObject().activeSelf());
    EXPECT_TRUE(waiting.IsUsedByPlayer);
    EXPECT_EQ(vehicle.Vehicle, waiting.Vehicle);
    VehicleBodyParts& parts = *waiting.VehicleBody;
    EXPECT_EQ(parts.transform().parent(), &vehicle.ModelContainer->transform());
    EXPECT_EQ(parts.gameObject().layer(), ZTContext::Layers::Hero);
    EXPECT_EQ(parts.gameObject().tag(), "HeroVehicle");
    EXPECT_TRUE(waiting.DriverCharacters.empty());
    std::vector<EnemyController*> occupants;
    for (EnemyController* enemy : scene.gameObject().GetComponentsInChildren<EnemyController>(false))
        if (enemy->gameObject().name().rfind("Driver", 0) == 0) occupants.push_back(enemy);
    ASSERT_EQ(occupants.size(), 2u);
    RunGameFor(1);
    for (EnemyController* occupant : occupants)
        EXPECT_EQ(occupant->Enemy()->CharBehaviour, ZTConsts::CharacterBehaviours::Aggressive);
    ASSERT_TRUE(vehicle.bodyTriggerCollider);

    // Brushing the driving car beside its lane, ahead of it: a free body at the contact.
    const Vector3 start = vehicle.transform().position();
    PutDown(vehicle, {20 - 2.15f, start.y, driving.transform().position().z + 12});
    ASSERT_TRUE(RunGameUntil([&] { return !OnAgent(driving); }, 10));
    RunGameFor(1);
    PutDown(vehicle, {-20, start.y, 0});  // contact over ...
    RunGameFor(0.5f);
    EXPECT_FALSE(OnAgent(driving));
    PutDown(vehicle, driving.transform().position() + Vector3(-2.15f, start.y, 0));  // ... and again
    RunGameFor(1.5f);
    EXPECT_FALSE(OnAgent(driving));
    PutDown(vehicle, {-20, start.y, 0});
    const float released = Time::time();
    ASSERT_TRUE(RunGameUntil([&] { return OnAgent(driving); }, 3));
    EXPECT_GE(Time::time() - released, 1.0f - 1e-3f);
    const float onLane = driving.transform().position().z;
    RunGameFor(2);
    EXPECT_GT(driving.transform().position().z, onLane + 1);

    // Driving up lane A on the gas: it accelerates, knocks the prop over and crashes into the wall.
    PutDown(vehicle, start);
    RunGameFor(1);
    const std::vector<Vector3> whole = parts.bodyMesh->mesh()->vertices;
    const float health = vehicle.Vehicle->CurrentHealthPoints;
    TouchInput::Press(Torvan::VehicleButtons::Gas);
    RunGameFor(2);
    EXPECT_GT(vehicle.QelController()->speed(), 2);
    EXPECT_GT(vehicle.transform().position().z, start.z + 1);
    ASSERT_TRUE(RunGameUntil([&] { return vehicle.Vehicle->CurrentHealthPoints < health; }, 20));
    TouchInput::Release(Torvan::VehicleButtons::Gas);
    EXPECT_TRUE(prop->markedForDestroy);
    ASSERT_TRUE(vehicle.VehicleDamage);
    EXPECT_NEAR(health - vehicle.Vehicle->CurrentHealthPoints, 5 * vehicle.VehicleDamage->meshDamage(), 1e-3f);
    const std::vector<Vector3> dented = parts.bodyMesh->mesh()->vertices;
    bool frontDented = false, rearDented = false;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (whole[i] == dented[i]) continue;
        (whole[i].z > 0 ? frontDented : rearDented) = true;
    }
    EXPECT_TRUE(frontDented);
    EXPECT_FALSE(rearDented);
    bool sparks = false;
    for (const Ref<ParticleSystem>& spark : vehicle.VehicleDamage->contactSparkles())
        sparks = sparks || (spark && spark->isPlaying());
    EXPECT_TRUE(sparks);
    RunGameUntil([&] { return vehicle.VehicleVelocity() < 0.1f; }, 10);

    // Leaving: the car takes the drivable's pose, dents and health as a free body, and the hero stands at its
    // driver's exit facing its heading.
    const Vector3 stoppedAt = vehicle.transform().position();
    const Vector3 heading = vehicle.transform().forward();
    const float healthLeft = vehicle.Vehicle->CurrentHealthPoints;
    PressEnterExit();
    ASSERT_TRUE(ReachMode(scene, Modes::Character));
    EXPECT_TRUE(waiting.gameObject().activeSelf());
    EXPECT_FALSE(waiting.IsUsedByPlayer);
    EXPECT_LT(Flat(waiting.transform().position(), stoppedAt), 0.05f);
    EXPECT_EQ(parts.bodyMesh->mesh()->vertices, dented);
    EXPECT_FLOAT_EQ(waiting.Vehicle->CurrentHealthPoints, healthLeft);
    EXPECT_TRUE(waiting.VehicleDamage);
    EXPECT_FALSE(waiting.rb->isKinematic());
    EXPECT_EQ(parts.gameObject().tag(), "Vehicle");
    EXPECT_LE(Flat(hero.transform().position(), waiting.exitPosition1->position()), 0.3f + 1e-3f);
    EXPECT_GT(Vector3::Dot(hero.transform().forward(), Vector3(heading.x, 0, heading.z).normalized()), 0.99f);
    RunGameFor(1);  // settled on its wheels
    const Vector3 left = waiting.transform().position();
    RunGameFor(3);
    EXPECT_LT(Flat(waiting.transform().position(), left), 0.1f);  // it never drives off

    // Again at the wheel, then destroyed: hidden, stopped and kept, the game over; the revive makes it whole.
    hero.transform().set_position(waiting.transform().position() + waiting.transform().right() * -2.0f);
    ASSERT_TRUE(engine.RunUntil([&] { return scene.currentTargetVehicle.get() == &waiting; }, 30));
    PressEnterExit();
    ASSERT_TRUE(ReachMode(scene, Modes::Vehicle));
    HeroVehicleController& again = *scene.heroVehicle;
    again.RemoveHealthPoints(10000, nullptr, again.transform().position());
    EXPECT_TRUE(again.IsDestroyed());
    EXPECT_FALSE(again.ModelContainer->activeSelf());
    EXPECT_FALSE(again.QelController()->enabled());
    EXPECT_TRUE(again.rb->isKinematic());
    EXPECT_FALSE(again.SmokeEffect);
    EXPECT_EQ(scene.GameStatus, GameScene::GameStatuses::GameOver);
    const Vector3 wreck = again.transform().position();
    RunGameFor(5);
    ASSERT_TRUE(scene.heroVehicle);
    EXPECT_LT(Flat(again.transform().position(), wreck), 1e-3f);
    ZTContext::AddPlayerGems(ZTContext::GetReviveGemsCost(), true);
    scene.GameOverPanel_ReviveHeroClicked();
    EXPECT_EQ(scene.GameStatus, GameScene::GameStatuses::Normal);
    EXPECT_EQ(scene.ControlsMode, Modes::Vehicle);
    EXPECT_FALSE(again.IsDestroyed());
    EXPECT_FLOAT_EQ(again.Vehicle->CurrentHealthPoints, static_cast<float>(again.Vehicle->MaxHealthPoints));
    EXPECT_TRUE(again.ModelContainer->activeSelf());
    EXPECT_TRUE(again.QelController()->enabled());
    EXPECT_FALSE(again.rb->isKinematic());
    EXPECT_EQ(parts.bodyMesh->mesh()->vertices, whole);

    // Paused with the game's interaction: it meets the side prop without touching it, and again once resumed.
    scene.EnableUserIteraction(false);
    EXPECT_TRUE(again.IsPaused());
    EXPECT_FALSE(again.audioControl && again.audioControl->enabled() && ZTHelper::IsSoundOn());
    PutDown(again, sideProp->transform().position() + Vector3(-1.4f, -0.5f, 0));
    RunGameFor(1);
    EXPECT_FALSE(sideProp->IsPhysicsEnabled);
    scene.EnableUserIteraction(true);
    EXPECT_FALSE(again.IsPaused());
    PutDown(again, {-40, start.y, 0});
    RunGameFor(0.5f);
    PutDown(again, sideProp->transform().position() + Vector3(-1.4f, -0.5f, 0));
    EXPECT_TRUE(RunGameUntil([&] { return sideProp->IsPhysicsEnabled; }, 1));
}

INSTANTIATE_TEST_SUITE_P(TimeScales, HeroVehiclePlayTest, ::testing::Values(1.0f, 12.0f));

}  // namespace
}  // namespace kvl::testing
