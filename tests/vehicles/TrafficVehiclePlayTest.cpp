#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/context/ZTContext.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/PhysicMaterial.h"
#include "engine/render/materials/Material.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/ObjectDescription.h"
#include "engine/scene/SceneManager.h"
#include "rules/CombatTestSupport.h"
#include "rules/characters/Hero.h"
#include "rules/combat/CombatHandler.h"
#include "support/SourceFolder.h"
#include "vehicles/ai/BaseAIVehicleController.h"
#include "world/level/LevelDressing.h"

namespace kvl::testing {
namespace {

// A traffic car of no particular kind, as the traffic's own cars are built on the shared template.
class RoadCar : public BaseAIVehicleController {
public:
    ZTConsts::VehicleAITypes AIType() const override { return ZTConsts::VehicleAITypes::Traffic; }
};

// The described road of this folder's fixtures in a headless game scene, its floor baked for the navigation,
// the two cars made from the Modern template as a test-only subclass, and our own hero in the scene.
class TrafficVehiclePlayTest : public ArenaTest {
protected:
    TrafficVehiclePlayTest() {
        engine.RunFrames(2);
        if (HeroController* own = scene->heroController.get()) DestroyImmediate(&own->gameObject());
        auto described = ObjectDescription::ReadFile(SourceFolderOf(__FILE__) /
                                                     "fixtures/Scenes/TrafficRoad.json");
        EXPECT_TRUE(described);
        if (described)
            for (auto& root : ObjectDescription::BuildScene(*described))
                GameObject::AttachToScene(std::move(root), SceneManager::GetActiveScene())
                    .transform()
                    .SetParent(&scene->transform(), true);
        NavMesh::BuildNavMesh();
        engine.RunFrames(1);
    }

    // The described car of that name built for a record of the type carrying `qty` goblins.
    RoadCar& Car(const std::string& name, ZTConsts::VehicleTypes type, int qty, const std::string& paint = {}) {
        GameObject* object = GameObject::Find("Road/" + name);
        EXPECT_TRUE(object) << name;
        auto& car = object->AddComponent<RoadCar>();
        car.ModelContainer = &object->transform().Find("ModelContainer")->gameObject();
        auto record = std::make_shared<Vehicle>(type);
        record->MaxHealthPoints = 100;
        record->CurrentHealthPoints = 100;
        record->CurrentMaterialName = paint;
        record->Driver = std::make_shared<VehicleDriver>(ZTConsts::CharacterTypes::FantasyGoblin, qty);
        car.Initialize(record);
        engine.RunFrames(1);
        return car;
    }
    static std::string PaintShown(RoadCar& car) {
        auto* renderer = car.VehicleBody->gameObject().GetComponent<MeshRenderer>();
        return renderer && renderer->sharedMaterial() ? renderer->sharedMaterial()->name() : std::string();
    }
    static float FlatDistance(Vector3 a, Vector3 b) { return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }
};

// Guards a car of the shared template on a road: the record's type keeps its model at local x 0, a paint
// already chosen is shown and kept through pool reuse while a new car gets one it remembers, the body's
// collider takes the vehicle tag, layer and material, two of three occupants are shown seated on the sixth
// frame and never earlier, all three get out through the scene (the third at the driver's exit), and the
// wheels turn a fixed step only while the agent drives.
TEST_F(TrafficVehiclePlayTest, ACarOfTheTemplateSeatsLetsOutAndDrives) {
    RoadCar& car = Car("Car1", ZTConsts::VehicleTypes::ModernSedan02, 3, "VehiclePaint_Blue");
    RoadCar& other = Car("Car2", ZTConsts::VehicleTypes::ModernSedan01, 1);
    ASSERT_TRUE(car.VehicleBody && other.VehicleBody);
    EXPECT_EQ(car.VehicleBody->gameObject().name(), "ModernSedan02");
    EXPECT_EQ(car.VehicleBody->transform().localPosition().x, 0);
    EXPECT_EQ(car.ModelContainer->GetComponentsInChildren<VehicleBodyParts>(true).size(), 1u);

    EXPECT_EQ(PaintShown(car), "VehiclePaint_Blue");
    EXPECT_FALSE(other.Vehicle->CurrentMaterialName.empty());
    EXPECT_EQ(PaintShown(other), other.Vehicle->CurrentMaterialName);

    auto* shell = car.VehicleBody->gameObject().GetComponent<BoxCollider>();
    ASSERT_TRUE(shell);
    EXPECT_EQ(shell->gameObject().tag(), "Vehicle");
    EXPECT_EQ(shell->gameObject().layer(), ZTContext::Layers::Vehicle);
    ASSERT_TRUE(shell->sharedMaterial());
    EXPECT_EQ(shell->sharedMaterial(), Resources::Load<PhysicMaterial>("Vehicles/VehicleBodyMaterial"));

    // Seated: the first two only, baked on the sixth frame.
    car.GenerateDriver(false);
    ASSERT_EQ(car.DriverCharacters.size(), 3u);
    engine.RunFrames(5);
    EXPECT_TRUE(car.DriverModels.empty());
    engine.RunFrames(1);
    ASSERT_EQ(car.DriverModels.size(), 2u);
    EXPECT_EQ(car.DriverModels[0]->transform().parent(), car.VehicleBody->driverSeat.get());
    EXPECT_EQ(car.DriverModels[1]->transform().parent(), car.VehicleBody->driverSeat2.get());

    // Out through the scene, each near its exit; the template has no third exit.
    ASSERT_FALSE(car.exitPosition3);
    const Vector3 exits[] = {car.exitPosition1->position(), car.exitPosition2->position(),
                             car.exitPosition1->position()};
    std::vector<EnemyController*> out = car.ExitDriversFromVehicle();
    ASSERT_EQ(out.size(), 3u);
    for (std::size_t i = 0; i < out.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(out[i]->gameObject().name(), "Driver" + std::to_string(i));
        EXPECT_EQ(out[i]->transform().parent(), &scene->transform());
        EXPECT_LE(FlatDistance(out[i]->transform().position(), exits[i]), 0.2f + 1e-3f);
    }
    EXPECT_TRUE(car.DriverCharacters.empty());
    EXPECT_TRUE(car.DriverModels.empty());

    // Pool reuse: the paint stays and the new occupants are seated again.
    car.RemoveHealthPoints(50, nullptr, {});
    car.ActivateFromPool();
    EXPECT_EQ(car.Vehicle->CurrentMaterialName, "VehiclePaint_Blue");
    EXPECT_EQ(PaintShown(car), "VehiclePaint_Blue");
    EXPECT_EQ(car.DriverCharacters.size(), 3u);

    // Wheels: 10 degrees a frame while the agent drives, none when stopped or a free body.
    Transform& wheel = *car.VehicleBody->wheelFL;
    auto turnedBy = [&] {
        const Quaternion before = wheel.localRotation();
        car.UpdateWheelsRotation();
        return Quaternion::Angle(before, wheel.localRotation());
    };
    car.SetPhysicsEnabled(false, 0);
    EXPECT_EQ(turnedBy(), 0);
    ASSERT_TRUE(car.agent->isOnNavMesh());
    car.agent->SetDestination(car.transform().position() + Vector3(0, 0, 20));
    engine.RunUntil([&] { return car.agent->velocity().magnitude() > 0.5f; }, 120);
    ASSERT_GT(car.agent->velocity().magnitude(), 0.1f);
    EXPECT_NEAR(turnedBy(), 10, 0.05f);
    EXPECT_NEAR(turnedBy(), 10, 0.05f);
    car.SetPhysicsEnabled(true, 0);
    EXPECT_EQ(turnedBy(), 0);
}

// The road at a time scale, stepped in seconds of game time.
class TrafficVehicleTimedTest : public TrafficVehiclePlayTest, public ::testing::WithParamInterface<float> {
protected:
    void RunGameFor(float seconds) { engine.RunFor(seconds / Time::timeScale()); }
    ~TrafficVehicleTimedTest() override { Time::set_timeScale(1); }
};

// Guards hits through the combat rules on two cars of one template: a melee hit dents at its hit point alone
// and as much for a large damage as for a small one, the other car stays whole, the smoke follows the health
// stage by stage, and the killing hit destroys once (one explosion) and removes the car 4 s of game time later,
// at time scale 12 as at 1.
TEST_P(TrafficVehicleTimedTest, HitsDentOnlyTheHitCarAndTheKillingHitDestroysOnce) {
    Time::set_timeScale(GetParam());
    RoadCar& car = Car("Car1", ZTConsts::VehicleTypes::ModernSedan01, 0);
    RoadCar& other = Car("Car2", ZTConsts::VehicleTypes::ModernSedan01, 0);
    auto& hero = SpawnHero({-1, 0, 2.2f});
    hero.ColliderHeight = 2;  // the blow lands at (-1, 1.4, 3), by the car's rear top-left corner
    auto weapon = Fighter(hero).Arm(10);
    const std::vector<Vector3> undamaged = car.VehicleBody->bodyMesh->mesh()->vertices;
    const std::vector<Vector3> otherShape = other.VehicleBody->bodyMesh->mesh()->vertices;
    other.VehicleDamage->RepairImmediate();
    EXPECT_EQ(other.VehicleBody->bodyMesh->mesh()->vertices, otherShape);  // nothing to mend, nothing changes

    auto dentAfter = [&](int damage) {
        car.VehicleDamage->RepairImmediate();
        car.Vehicle->CurrentHealthPoints = 100;
        weapon->DmgToVehicles = damage;
        Random::InitState(11);
        CombatHandler::VehicleAttacked(scene, &hero, &car, false, nullptr, false, {}, false, 0);
        return car.VehicleBody->bodyMesh->mesh()->vertices;
    };
    const std::vector<Vector3> small = dentAfter(5);
    EXPECT_FLOAT_EQ(car.Vehicle->CurrentHealthPoints, 95);
    const std::vector<Vector3> large = dentAfter(55);
    EXPECT_FLOAT_EQ(car.Vehicle->CurrentHealthPoints, 45);
    EXPECT_EQ(small, large);
    const std::size_t corner = 2;  // (-1, 1.5, -2) in the body
    EXPECT_GT((large[corner] - undamaged[corner]).magnitude(), 0.2f);
    for (std::size_t i = 0; i < undamaged.size(); ++i)
        if (i != corner) EXPECT_EQ(large[i], undamaged[i]) << i;
    EXPECT_EQ(other.VehicleBody->bodyMesh->mesh()->vertices, otherShape);

    // Stage by stage from full health after pool reuse: none, the first smoke, the second, fire.
    car.ActivateFromPool();
    EXPECT_FALSE(car.SmokeEffect);
    EXPECT_EQ(car.VehicleBody->bodyMesh->mesh()->vertices, undamaged);
    weapon->DmgToVehicles = 10;
    CombatHandler::VehicleAttacked(scene, &hero, &car, false, nullptr, false, {}, false, 0);
    ASSERT_TRUE(car.SmokeEffect);
    VehicleSmokeEffect& smoke = *car.SmokeEffect;
    auto shown = [&] {
        return std::string(smoke.Smoke1->gameObject().activeSelf() ? "1" : "") +
               (smoke.Smoke2->gameObject().activeSelf() ? "2" : "") +
               (smoke.Fire->gameObject().activeSelf() ? "F" : "");
    };
    EXPECT_EQ(shown(), "");
    weapon->DmgToVehicles = 30;
    CombatHandler::VehicleAttacked(scene, &hero, &car, false, nullptr, false, {}, false, 0);  // 60 %
    EXPECT_EQ(shown(), "1");
    CombatHandler::VehicleAttacked(scene, &hero, &car, false, nullptr, false, {}, false, 0);  // 30 %
    EXPECT_EQ(shown(), "12");
    RunGameFor(2.5f);
    EXPECT_EQ(shown(), "2");
    CombatHandler::VehicleAttacked(scene, &hero, &car, false, nullptr, false, {}, false, 0);  // 0 %: destroyed
    const float destroyedAt = Time::time();
    EXPECT_TRUE(car.IsDestroyed());
    auto explosions = [&] {
        int n = 0;
        for (int i = 0; i < car.transform().childCount(); ++i)
            n += car.transform().GetChild(i).gameObject().name().find("VehicleExplosion") != std::string::npos;
        return n;
    };
    EXPECT_EQ(explosions(), 1);
    CombatHandler::VehicleAttacked(scene, &hero, &car, false, nullptr, false, {}, false, 0);
    EXPECT_EQ(explosions(), 1);
    engine.RunFrames(1);
    EXPECT_FALSE(car.agent);
    Ref<GameObject> wreck(&car.gameObject());
    ASSERT_TRUE(engine.RunUntil([&] { return !wreck; }, 300));
    // Gone in the frame its 4 s of game time ran out, never earlier.
    EXPECT_GE(Time::time() - destroyedAt, 4.0f - 1e-3f);
    EXPECT_LE(Time::time() - destroyedAt, 4.0f + Time::deltaTime() + 1e-3f);
    EXPECT_EQ(other.VehicleBody->bodyMesh->mesh()->vertices, otherShape);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, TrafficVehicleTimedTest, ::testing::Values(1.0f, 12.0f));

// Guards the hero at the wheel of a vehicle: seated from its own model, baked from a part it wears (never a
// hidden one) into the seat on the sixth frame, with no temporary hero left behind.
TEST_F(TrafficVehiclePlayTest, TheHeroIsSeatedAsADriver) {
    RoadCar& car = Car("Car1", ZTConsts::VehicleTypes::ModernSedan01, 0);
    std::shared_ptr<Hero> hero = ZTContext::CreateNewPlayerHero(false);
    ASSERT_TRUE(hero);
    Transform& seat = *car.VehicleBody->driverSeat;
    car.CreateDriver(hero, 2);  // no third seat
    EXPECT_EQ(seat.childCount() + car.VehicleBody->driverSeat2->childCount(), 0);
    car.CreateDriver(hero, 0);
    ASSERT_EQ(seat.childCount(), 1);
    EXPECT_TRUE(seat.GetChild(0).gameObject().GetComponentInChildren<HeroController>(true));
    // Each part's skin told apart by its mesh, as the hero's parts would bring them; most parts are hidden.
    std::vector<Vector3> worn, first;
    float mark = 0;
    for (auto* skin : seat.GetChild(0).gameObject().GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{mark++, 0, 0}};
        skin->sharedMesh = mesh;
        if (first.empty()) first = mesh->vertices;
        if (worn.empty() && skin->gameObject().activeInHierarchy()) worn = mesh->vertices;
    }
    ASSERT_FALSE(worn.empty());
    ASSERT_NE(first, worn);  // the model's first part is one it does not wear
    engine.RunFrames(5);
    EXPECT_TRUE(car.DriverModels.empty());
    engine.RunFrames(1);
    ASSERT_EQ(car.DriverModels.size(), 1u);
    EXPECT_EQ(car.DriverModels[0]->name(), "DRIVER0");
    engine.RunFrames(1);
    ASSERT_EQ(seat.childCount(), 1);
    EXPECT_FALSE(seat.GetChild(0).gameObject().GetComponentInChildren<HeroController>(true));
    EXPECT_TRUE(seat.GetChild(0).gameObject().GetComponent<MeshRenderer>());
    auto* baked = seat.GetChild(0).gameObject().GetComponent<MeshFilter>();
    ASSERT_TRUE(baked && baked->sharedMesh());
    EXPECT_EQ(baked->sharedMesh()->vertices, worn);
}

}  // namespace
}  // namespace kvl::testing
