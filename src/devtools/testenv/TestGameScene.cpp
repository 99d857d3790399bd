/*
 * Extends the location scene with an optional test cutscene and a truck parked near the hero.
 * Start runs the base scene's start and launches TestStart, which waits briefly before doing
 * either. A failure to park is logged and the scene goes on.
 */
#include "devtools/testenv/TestGameScene.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "core/helpers/LogHelper.h"
#include "data/characters/Vehicle.h"
#include "engine/extras/cutscenes/Cutscene.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/DescribedFields.h"
#include "vehicles/traffic/TrafficVehicleController.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(TestGameScene);

KVL2_DESCRIBED_FIELDS(TestGameScene, fields) {
    // Adds the base scene's own described fields to the three below.
    fields.Inherit<GameScene>()
        .Field("LocationId", &TestGameScene::LocationId)
        .Field("TestCustScene", &TestGameScene::TestCustScene)
        .Field("SpawnVehicle", &TestGameScene::SpawnVehicle);
}

namespace {

constexpr float kTestStartDelay = 0.01f;

}  // namespace

void TestGameScene::Start() {
    GameScene::Start();
    StartRoutine(TestStart());
}

Routine TestGameScene::Test1() { co_await WaitForSeconds{3}; }

Routine TestGameScene::TestStart() {
    // Hands control back to the engine, so the rest runs after Start has returned.
    co_await WaitForSeconds{kTestStartDelay};
    if (TestCustScene) {
        // The cutscene's object may be inactive in the scene, so it is switched on before playing.
        TestCustScene->gameObject().SetActive(true);
        TestCustScene->Play();
    }
    if (SpawnVehicle) ParkTestVehicle();
}

void TestGameScene::ParkTestVehicle() {
    try {
        Transform* hero = HeroTransform();
        if (!hero) throw std::runtime_error("the scene has no hero to park the test vehicle beside");
        TrafficVehicleController* car = TrafficVehicleController::Generate(
            std::make_shared<Vehicle>(ZTConsts::VehicleTypes::ModernTruck02), transform());
        if (!car) throw std::runtime_error("no traffic car could be made for the test vehicle");
        // The offset follows the world axes, not the hero's facing: with an offset of 3, a hero at
        // (10, 0, 5) gets the truck at (13, 0, 8).
        car->transform().SetPositionAndRotation(hero->position() + Vector3(VehicleOffset, 0, VehicleOffset),
                                                hero->rotation());
        car->SetAsStaticVehicle();
        TestVehicle = car;
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

}  // namespace kvl
