#include "devtools/testenv/TestGameScene.h"

#include "core/LogHelper.h"
#include "data/characters/Vehicle.h"
#include "engine/extras/Cutscene.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(TestGameScene);

KVL2_DESCRIBED_FIELDS(TestGameScene, fields) {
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
    co_await WaitForSeconds{kTestStartDelay};
    if (TestCustScene) {
        TestCustScene->gameObject().SetActive(true);
        TestCustScene->Play();
    }
    if (SpawnVehicle) ParkTestVehicle();
}

void TestGameScene::ParkTestVehicle() {
    Transform* hero = HeroTransform();
    if (!hero) {
        LogHelper::LogDebugError("Test vehicle not parked: the scene has no hero.");
        return;
    }
    testVehicle_ = std::make_shared<Vehicle>(ZTConsts::VehicleTypes::ModernTruck02);
    testVehiclePosition_ = hero->position() + Vector3(VehicleOffset, 0, VehicleOffset);
    testVehicleRotation_ = hero->rotation();
    // Traffic cars are not made yet: the truck's record and place are kept, and the missing car is logged.
    LogHelper::LogDebug("Test vehicle " + testVehicle_->VehicleId +
                        " not parked: no traffic car can be made in this scene yet.");
}

}  // namespace kvl
