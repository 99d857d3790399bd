#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "core/consts/ZTConstsContent.h"
#include "engine/EngineTestSupport.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Mesh.h"
#include "vehicles/ai/BaseAIVehicleController.h"
#include "world/level/LevelPrefabs.h"

namespace kvl::testing {
namespace {

class TestAIVehicle : public BaseAIVehicleController {
public:
    ZTConsts::VehicleAITypes AIType() const override { return ZTConsts::VehicleAITypes::Traffic; }
};

class BaseAIVehicleControllerTest : public EngineTest {
protected:
    // The shared template in small: a body, agent and obstacle-less root whose container holds two models, the
    // kept one with a 2 × 1.5 × 4 body and front wheels.
    TestAIVehicle& MakeVehicle(bool withParts = true) {
        GameObject& root = GameObject::Create("TrafficVehicle");
        root.AddComponent<Rigidbody>();
        root.AddComponent<NavMeshAgent>().set_enabled(false);
        auto& controller = root.AddComponent<TestAIVehicle>();
        GameObject& container = root.AddChild("Models");
        controller.ModelContainer = &container;
        for (const char* name : {"ModernSedan02", "ModernSedan01"}) {
            GameObject& model = container.AddChild(name);
            model.transform().set_localPosition({0.8f, 0, 0.3f});
            if (withParts) model.AddComponent<VehicleBodyParts>();
            auto mesh = std::make_shared<Mesh>();
            for (float x : {-1.0f, 1.0f})
                for (float y : {0.0f, 1.5f})
                    for (float z : {-2.0f, 2.0f}) mesh->vertices.push_back({x, y, z});
            model.AddComponent<MeshFilter>().set_sharedMesh(mesh);
            model.AddChild("wheel_fl");
            model.AddChild("wheel_fr");
        }
        return controller;
    }
};

// Guards the build of one vehicle: the record's type keeps its model (local x 0) and the other goes, exits,
// front and obstacle measured from the body with the exit offset added on the same side for both exits.
TEST_F(BaseAIVehicleControllerTest, InitializeKeepsTheTypesModelAndMeasuresTheBody) {
    struct Case {
        Vector3 exitOffset;
        Vector3 exit1, exit2, ally;
    };
    const Case cases[] = {{{0, 0, 4}, {-1.5f, 0, 4}, {1.5f, 0, 4}, {-1.7f, 0, 2.5f}},
                          {{-0.5f, 0, 0}, {-2, 0, 0}, {1, 0, 0}, {-2.2f, 0, -1.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exitOffset.z);
        TestAIVehicle& v = MakeVehicle();
        auto record = std::make_shared<Vehicle>();
        record->VehicleType = ZTConsts::VehicleTypes::ModernSedan01;
        record->ExitOffset = c.exitOffset;
        v.Initialize(record);
        engine.RunFrames(1);
        Transform& models = v.ModelContainer->transform();
        Transform* kept = models.Find("ModernSedan01");
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->localPosition(), Vector3(0, 0, 0.3f));
        EXPECT_FALSE(models.Find("ModernSedan02"));
        ASSERT_TRUE(v.VehicleBody);
        EXPECT_EQ(&v.VehicleBody->gameObject(), &kept->gameObject());
        auto near = [](Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-4f; };
        // The body's centre sits at (0, 0.75, 0.3) in the container.
        EXPECT_TRUE(near(v.exitPosition1->localPosition(), c.exit1 + Vector3(0, 0, 0.3f)));
        EXPECT_TRUE(near(v.exitPosition2->localPosition(), c.exit2 + Vector3(0, 0, 0.3f)));
        EXPECT_TRUE(near(v.allyExitPosition->localPosition(), c.ally + Vector3(0, 0, 0.3f)));
        EXPECT_TRUE(near(v.front->localPosition(), {0, 0.7f, 2.7f + 0.3f}));
        ASSERT_TRUE(v.obstacle);
        EXPECT_FALSE(v.obstacle->enabled());
        EXPECT_TRUE(near(v.obstacle->size, {2, 1.5f, 4}));
        EXPECT_TRUE(near(v.obstacle->center, {0, 0.75f, 0}));
        EXPECT_FALSE(kept->gameObject().GetComponent<BoxCollider>());  // the measuring box went
        ASSERT_TRUE(v.VehicleDamage);
        EXPECT_EQ(v.VehicleDamage->gameObject().name(), "DAMAGE");
    }
}

// Guards a model without body parts: Initialize reports it to its creator and leaves no measuring box.
TEST_F(BaseAIVehicleControllerTest, AModelWithoutBodyPartsIsReported) {
    TestAIVehicle& v = MakeVehicle(false);
    auto record = std::make_shared<Vehicle>();
    record->VehicleType = ZTConsts::VehicleTypes::ModernSedan01;
    try {
        v.Initialize(record);
        FAIL() << "no report";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "MODEL IS MISSING THE VehicleBodyParts CLASS!");
    }
    EXPECT_FALSE(v.gameObject().GetComponentInChildren<BoxCollider>(true));
}

// Guards the motion modes: a second delayed switch replaces the first, a zero delay cancels a pending one,
// nothing changes after the hero's exit, and a destroyed vehicle cancels its pending switch.
TEST_F(BaseAIVehicleControllerTest, ModeSwitchesReplaceThePendingOneAndStopForGood) {
    TestAIVehicle& v = MakeVehicle();
    auto record = std::make_shared<Vehicle>();
    record->VehicleType = ZTConsts::VehicleTypes::ModernSedan01;
    record->MaxHealthPoints = 100;
    record->CurrentHealthPoints = 100;
    v.Initialize(record);
    v.SetPhysicsEnabled(false, 0);
    EXPECT_TRUE(v.rb->isKinematic());
    EXPECT_TRUE(v.agent->enabled());
    EXPECT_FALSE(v.obstacle->enabled());

    v.SetPhysicsEnabled(true, 0);
    v.SetPhysicsEnabled(false, 1);
    engine.RunFor(0.5f);
    v.SetPhysicsEnabled(false, 1);  // a second contact: the first switch is cancelled
    engine.RunFor(0.7f);
    EXPECT_FALSE(v.rb->isKinematic());
    engine.RunFor(0.5f);
    EXPECT_TRUE(v.rb->isKinematic());

    v.SetPhysicsEnabled(true, 1);
    v.SetPhysicsEnabled(false, 0);  // at once, and the pending switch goes
    engine.RunFor(1.5f);
    EXPECT_TRUE(v.rb->isKinematic());

    v.SetPhysicsEnabled(false, 1);
    v.DisableMovementsOnPlayerExit();
    engine.RunFor(1.5f);
    EXPECT_FALSE(v.rb->isKinematic());
    EXPECT_FALSE(v.agent->enabled());
    v.SetPhysicsEnabled(false);
    EXPECT_FALSE(v.rb->isKinematic());

    TestAIVehicle& other = MakeVehicle();
    other.Initialize(std::make_shared<Vehicle>(*record));
    other.SetPhysicsEnabled(true, 0.5f);
    other.RemoveHealthPoints(1000, nullptr, {});
    engine.RunFor(1);
    EXPECT_FALSE(other.rb);
    EXPECT_FALSE(other.agent);
    EXPECT_FALSE(other.obstacle);
    other.SetPhysicsEnabled(false);
    other.StopAgent();
}

// Guards who may take a vehicle: an empty one and ordinary drivers allow it; a driver of a guard type, or one
// spawned as a guard, anywhere among them forbids it.
TEST_F(BaseAIVehicleControllerTest, CanBeEnteredUnlessAGuardIsInside) {
    enum Driver { Ordinary, GuardType, SpawnedAsGuard };
    struct Case {
        std::vector<Driver> drivers;
        bool enterable;
    };
    const Case cases[] = {
        {{}, true}, {{Ordinary, Ordinary}, true}, {{Ordinary, GuardType}, false}, {{SpawnedAsGuard, Ordinary}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drivers.size());
        TestAIVehicle& v = MakeVehicle();
        for (Driver kind : c.drivers) {
            auto driver = std::make_shared<Enemy>();
            driver->BuildStats = std::make_shared<CharBuildStats>();
            if (kind == GuardType) driver->BuildStats->SpecialType = ZTConsts::CharSpecialTypes::Guard;
            driver->IsSpawnedAsGuard = kind == SpawnedAsGuard;
            v.DriverCharacters.push_back(driver);
        }
        EXPECT_EQ(v.CanBeEntered(), c.enterable);
    }
}

// Guards pool reuse: the record intact at full health again, the dents repaired and the smoke gone.
TEST_F(BaseAIVehicleControllerTest, ActivateFromPoolRestoresTheRecordDentsAndSmoke) {
    TestAIVehicle& v = MakeVehicle();
    auto record = std::make_shared<Vehicle>(ZTConsts::VehicleTypes::ModernSedan01);
    v.Initialize(record);
    const std::vector<Vector3> undamaged = v.VehicleBody->bodyMesh->mesh()->vertices;
    v.VehicleDamage->ProcessWeaponDamage(nullptr, 1, v.VehicleBody->bodyMesh->transform().TransformPoint({1, 1.5f, 2}));
    v.RemoveHealthPoints(static_cast<float>(record->MaxHealthPoints) * 0.5f, nullptr, {});
    ASSERT_TRUE(v.SmokeEffect);
    Ref<VehicleSmokeEffect> smoke = v.SmokeEffect;
    ASSERT_NE(v.VehicleBody->bodyMesh->mesh()->vertices, undamaged);
    v.ActivateFromPool();
    engine.RunFrames(1);
    EXPECT_EQ(record->CurrentHealthPoints, static_cast<float>(record->MaxHealthPoints));
    EXPECT_FALSE(v.IsDestroyed());
    EXPECT_EQ(v.VehicleBody->bodyMesh->mesh()->vertices, undamaged);
    EXPECT_FALSE(smoke);
}

// Guards stop and resume: a stopped agent holds still behind its obstacle and drives on only after two frame
// ends, once the obstacle is gone.
TEST_F(BaseAIVehicleControllerTest, AStoppedAgentResumesAfterTwoFrameEnds) {
    TestAIVehicle& v = MakeVehicle();
    auto record = std::make_shared<Vehicle>();
    record->VehicleType = ZTConsts::VehicleTypes::ModernSedan01;
    v.Initialize(record);
    v.SetPhysicsEnabled(false, 0);
    v.StopAgent();
    EXPECT_TRUE(v.agent->isStopped());
    EXPECT_FALSE(v.agent->updatePosition);
    EXPECT_TRUE(v.obstacle->enabled());
    v.ResumeAgent();
    EXPECT_FALSE(v.obstacle->enabled());
    EXPECT_TRUE(v.agent->isStopped());
    engine.RunFrames(1);
    EXPECT_TRUE(v.agent->isStopped());
    engine.RunFrames(1);
    EXPECT_FALSE(v.agent->isStopped());
    EXPECT_TRUE(v.agent->updatePosition);
    EXPECT_TRUE(v.agent->updateRotation);
}

std::shared_ptr<Vehicle> Carrying(int qty) {
    auto record = std::make_shared<Vehicle>(ZTConsts::VehicleTypes::ModernSedan01);
    record->Driver = std::make_shared<VehicleDriver>(ZTConsts::CharacterTypes::FantasyGoblin, qty);
    return record;
}

int Named(GameObject& root, const std::string& name) {
    int count = 0;
    for (Transform* t : root.GetComponentsInChildren<Transform>(true))
        if (t->gameObject().name() == name) ++count;
    return count;
}

// Guards the seats: index 0 and 1 seat a model each, shown on the sixth frame and never earlier; a missing second
// seat is logged and seats nobody; a third occupant is never seated; the temporary character goes.
TEST_F(BaseAIVehicleControllerTest, DriversAreSeatedAtTheirSeatsAfterSixFrames) {
    std::vector<std::string> lines;
    auto token = Debug::LogMessageReceived().Subscribe([&](LogType, const std::string& l) { lines.push_back(l); });
    struct Case {
        bool secondSeat;
        size_t models;
    };
    for (Case c : {Case{true, 2}, Case{false, 1}}) {
        TestAIVehicle& v = MakeVehicle();
        GameObject& model = v.ModelContainer->transform().GetChild(1).gameObject();
        model.AddChild("DriverSeat");
        if (c.secondSeat) model.AddChild("DriverSeat2");
        lines.clear();
        v.Initialize(Carrying(3));
        v.GenerateDriver(false);
        EXPECT_EQ(v.DriverCharacters.size(), 3u);
        // The seated characters' skin, as their models would bring it.
        auto skin = std::make_shared<Mesh>();
        skin->vertices = {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        for (Transform* seat : {v.VehicleBody->driverSeat.get(), v.VehicleBody->driverSeat2.get()})
            if (seat && seat->childCount() == 1)
                seat->GetChild(0).gameObject().AddChild("Skin").AddComponent<SkinnedMeshRenderer>().sharedMesh = skin;
        engine.RunFrames(5);
        EXPECT_TRUE(v.DriverModels.empty());
        engine.RunFrames(1);
        ASSERT_EQ(v.DriverModels.size(), c.models);
        for (const Ref<GameObject>& driver : v.DriverModels) {
            ASSERT_TRUE(driver && driver->GetComponent<MeshFilter>());
            EXPECT_EQ(driver->GetComponent<MeshFilter>()->sharedMesh()->vertices, skin->vertices);
        }
        EXPECT_EQ(v.DriverModels[0]->transform().parent(), v.VehicleBody->driverSeat.get());
        EXPECT_EQ(v.DriverModels[0]->name(), "DRIVER0");
        engine.RunFrames(1);
        EXPECT_EQ(Named(v.gameObject(), "DRIVER0"), 1);  // the temporary character is gone
        EXPECT_EQ(Named(v.gameObject(), "DRIVER1"), c.secondSeat ? 1 : 0);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "VEHICLE MISSING driverSeat2 Object for second driver!"),
                  c.secondSeat ? 0 : 1);
        v.GenerateDriver(false);  // still occupied: nobody new
        EXPECT_EQ(v.DriverCharacters.size(), 3u);
        v.DestroyDriversModels();
        engine.RunFrames(1);
        EXPECT_TRUE(v.DriverModels.empty());
        EXPECT_EQ(Named(v.gameObject(), "DRIVER0"), 0);
    }
    token.Unsubscribe();
}

// Guards against ghost drivers: seating ended early (models removed, vehicle destroyed or deactivated) leaves no
// temporary character in a seat and bakes nothing afterwards.
TEST_F(BaseAIVehicleControllerTest, SeatingEndedEarlyLeavesNoGhostDriver) {
    for (int ending = 0; ending < 3; ++ending) {
        TestAIVehicle& v = MakeVehicle();
        GameObject& model = v.ModelContainer->transform().GetChild(1).gameObject();
        Transform& seat = model.AddChild("DriverSeat").transform();
        v.Initialize(Carrying(1));
        v.GenerateDriver(false);
        engine.RunFrames(2);
        ASSERT_EQ(seat.childCount(), 1);
        if (ending == 0) v.DestroyDriversModels();
        if (ending == 1) v.RemoveHealthPoints(1e9f, nullptr, {});
        if (ending == 2) v.gameObject().SetActive(false);
        engine.RunFrames(8);
        EXPECT_TRUE(v.DriverModels.empty()) << ending;
        if (ending != 1) EXPECT_EQ(seat.childCount(), 0) << ending;
    }
}

// Guards the exits without a scene to spawn in: the occupants leave the vehicle and their seated models go.
TEST_F(BaseAIVehicleControllerTest, ExitingEmptiesTheVehicle) {
    TestAIVehicle& v = MakeVehicle();
    v.ModelContainer->transform().GetChild(1).gameObject().AddChild("DriverSeat");
    v.Initialize(Carrying(2));
    v.GenerateDriver(false);
    engine.RunFrames(7);
    ASSERT_EQ(v.DriverModels.size(), 1u);
    v.ExitDriversFromVehicle();
    EXPECT_TRUE(v.DriverCharacters.empty());
    EXPECT_TRUE(v.DriverModels.empty());
    EXPECT_TRUE(v.ExitDriversFromVehicle().empty());

    // Without an exit point the occupants are reported, never a crash.
    std::vector<std::string> lines;
    auto token = Debug::LogMessageReceived().Subscribe([&](LogType, const std::string& l) { lines.push_back(l); });
    v.GenerateDriver(false);
    v.exitPosition1 = Ref<Transform>();
    EXPECT_TRUE(v.ExitDriversFromVehicle().empty());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ATTENTION! NO exitPosition on vehicle!"), 1);
    token.Unsubscribe();
}

// Guards the shared templates: each group holds a model per type of its group only, and a vehicle made from
// one gets the record's model with all its parts, its wheel capsules and a remembered paint.
TEST_F(BaseAIVehicleControllerTest, TheSharedTemplatesBuildEveryTypeOfTheirGroup) {
    using Env = ZTConsts::VehicleEnvironments;
    GameObject* modern = LevelPrefabs::GetTrafficVehiclePrefab(Env::Modern);
    GameObject* farm = LevelPrefabs::GetTrafficVehiclePrefab(Env::Farm);
    ASSERT_TRUE(modern && farm && LevelPrefabs::GetTrafficVehiclePrefab(Env::None));
    EXPECT_TRUE(modern->transform().Find("ModelContainer/ModernSedan01"));
    EXPECT_FALSE(modern->transform().Find("ModelContainer/FarmPickup"));
    EXPECT_TRUE(farm->transform().Find("ModelContainer/FarmPickup"));
    EXPECT_FALSE(farm->transform().Find("ModelContainer/ModernSedan01"));

    GameObject& car = Instantiate(*modern);
    auto& v = car.AddComponent<TestAIVehicle>();
    v.ModelContainer = &car.transform().Find("ModelContainer")->gameObject();
    auto record = std::make_shared<Vehicle>(ZTConsts::VehicleTypes::ModernSedan02);
    v.Initialize(record);
    engine.RunFrames(1);
    ASSERT_EQ(v.ModelContainer->GetComponentsInChildren<VehicleBodyParts>(true).size(), 1u);
    ASSERT_TRUE(v.VehicleBody);
    EXPECT_EQ(v.VehicleBody->gameObject().name(), "ModernSedan02");
    EXPECT_TRUE(v.VehicleBody->HasWheels());
    EXPECT_TRUE(v.VehicleBody->driverSeat && v.VehicleBody->driverSeat2 && v.VehicleBody->smokePosition);
    EXPECT_TRUE(v.VehicleBody->bodyMesh);
    EXPECT_EQ(v.wheelsPhysicsColliders.size(), 4u);
    EXPECT_FALSE(record->CurrentMaterialName.empty());
    EXPECT_TRUE(v.agent && v.rb && v.obstacle);
}

}  // namespace
}  // namespace kvl::testing
