/*
 * Runs the developer test scenes and their helper scripts and checks what they leave behind:
 * fields, transforms, components and log lines. The constants test questions bare objects, while
 * the others build game objects and step the engine by set frames or seconds. Their expectations
 * therefore depend on how far the engine has run, and adding or dropping a frame can change a
 * result. One fixture helper prepares a location before it wakes, the other lays the ground for a
 * navigation mesh.
 */
#include <gtest/gtest.h>

#include <string>

#include "characters/enemy/EnemyController.h"
#include "data/characters/Vehicle.h"
#include "devtools/testenv/FPSDisplay.h"
#include "devtools/testenv/TestGameScene.h"
#include "devtools/testenv/TestNavMeshSample.h"
#include "devtools/testenv/ZTest1.h"
#include "devtools/testenv/ZTestEnemiesGameScene.h"
#include "devtools/testenv/ZTestPerformances.h"
#include "engine/extras/cutscenes/Cutscene.h"
#include "engine/extras/highlight/OutlineHighlight.h"
#include "engine/navigation/NavMesh.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "game/LocationSceneFixture.h"
#include "vehicles/traffic/TrafficVehicleController.h"

namespace kvl {
namespace {

class TestScenesTest : public testing::LocationSceneTest {
protected:
    // A test location built in place, its fields set before it wakes, run to its first frame.
    TestGameScene& BuildTestScene(const std::function<void(TestGameScene&, GameObject&)>& set) {
        GameObject& root = GameObject::Create("Location");
        // Keeping the root inactive delays the component's waking until SetActive(true) below.
        // With an active root it would wake inside AddComponent, before set had filled in any
        // field.
        root.SetActive(false);
        // The name matters, as a test finds this child by "Hero". Standing away from the origin,
        // it puts the expected truck position at (6, 0, -1), which a truck left at the origin
        // cannot match.
        root.AddChild("Hero").transform().set_position({4, 0, -3});
        auto& scene = root.AddComponent<TestGameScene>();
        set(scene, root);
        root.SetActive(true);
        engine.RunFrames(1);
        return scene;
    }
    // The box is 1 thick and centred at y = -0.5, so its top lies at y = 0. It spans -20 to 20 in
    // x and z. Call this before baking the mesh.
    static void Floor(GameObject& root) {
        GameObject& floor = root.AddChild("Floor");
        floor.set_layer(ZTContext::Layers::Environment);
        floor.transform().set_position({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().set_size({40, 1, 40});
        floor.set_isStatic(true);
    }
};

// Guards the test location's constants, its empty location id reading as the underworld base.
TEST_F(TestScenesTest, TheTestLocationsConstants) {
    TestGameScene plain;
    EXPECT_EQ(plain.SceneLocationId(), "UWORLD_BASE");
    plain.LocationId = "SCI_BASE";
    EXPECT_EQ(plain.SceneLocationId(), "SCI_BASE");
    EXPECT_EQ(plain.SceneEnvironment(), ZTConsts::Environments::SciFi);
    EXPECT_TRUE(plain.SceneHasVehicles());
    EXPECT_EQ(plain.AdditionalMaxCameraFarClipDistance(), 30);
    EXPECT_EQ(plain.VehicleAdditionalMaxCameraFarClipDistance(), 50);
    EXPECT_EQ(plain.GetHeroAgentStepOffset(), 0.45f);
    EXPECT_EQ(plain.GetHeroAgentSlopeLimit(), 51);

    ZTestPerformances performances;
    ZTestEnemiesGameScene enemies;
    // Both casts are needed: a braced list must have a single element type. They also send the
    // calls through the base class, as a caller holding a GameScene pointer would make them.
    for (GameScene* scene : {static_cast<GameScene*>(&performances), static_cast<GameScene*>(&enemies)}) {
        EXPECT_EQ(scene->SceneLocationId(), "XXX");
        EXPECT_EQ(scene->SceneEnvironment(), ZTConsts::Environments::Modern);
    }
    for (const char* name : {"TestGameScene", "TestEnvController", "FPSDisplay", "TestNavMeshSample", "ZTest1",
                             "ZTestEnemiesGameScene", "ZTestEnemies", "ZTestPerformances", "GraphicsPerformanceLogger"})
        EXPECT_TRUE(ComponentRegistry::Contains(name)) << name;
}

// Guards the test location's start routine: just after the start its cutscene plays and a new ModernTruck02
// is parked 2 m along x and z from the hero, turned as the hero is.
TEST_F(TestScenesTest, TheStartPlaysTheCutsceneAndPlacesTheTruckBesideTheHero) {
    Ref<Cutscene> cutscene;
    TestGameScene& scene = BuildTestScene([&](TestGameScene& s, GameObject& root) {
        // The quarter turn tells two rules apart: the 2 m offset runs along world axes, and one
        // turned with the hero would end 4 m away. It also keeps an unrotated truck from passing
        // the angle check.
        root.transform().Find("Hero")->set_rotation(Quaternion::Euler(0, 90, 0));
        GameObject& object = root.AddChild("TestCutscene");
        cutscene = &object.AddComponent<Cutscene>();
        cutscene->set_duration(5);
        // The test never activates this object itself, so a playing cutscene later is the scene's
        // doing.
        object.SetActive(false);
        s.TestCustScene = cutscene;
        s.SpawnVehicle = true;
    });
    ASSERT_TRUE(scene.heroController);
    EXPECT_FALSE(scene.TestVehicle) << "not before the start's wait";
    engine.RunFrames(2);
    EXPECT_TRUE(cutscene->isPlaying());
    // An ASSERT, not an EXPECT, because the next line dereferences the vehicle.
    ASSERT_TRUE(scene.TestVehicle);
    const TrafficVehicleController& car = *scene.TestVehicle;
    ASSERT_TRUE(car.Vehicle);
    EXPECT_EQ(car.Vehicle->VehicleType, ZTConsts::VehicleTypes::ModernTruck02);
    EXPECT_EQ(car.transform().parent(), &scene.transform());
    const Transform& hero = scene.heroController->transform();
    EXPECT_LT(Vector3::Distance(car.transform().position(), hero.position() + Vector3(2, 0, 2)), 0.05f);
    EXPECT_LT(Quaternion::Angle(car.transform().rotation(), hero.rotation()), 0.5f);
    EXPECT_TRUE(car.IsMovementDisabled) << "parked, not driving";
    EXPECT_TRUE(car.CanBeEntered());

    // The counterpart: the same build and frame count with no field set must give no truck.
    TestGameScene& quiet = BuildTestScene([](TestGameScene&, GameObject&) {});
    engine.RunFrames(2);
    EXPECT_FALSE(quiet.TestVehicle);
}

// Guards the small test scripts: the sample snaps onto the mesh and logs the move (and stays put without a mesh),
// the frame-rate display removes itself but not its object, and ZTest1 restarts every second.
TEST_F(TestScenesTest, TheSmallScriptsDoWhatTheySay) {
    GameObject& ground = GameObject::Create("Ground");
    Floor(ground);
    NavMesh::BuildNavMesh();
    GameObject& marker = GameObject::Create("Sample");
    marker.transform().set_position({3, 6, 2});
    // The sample acts while it is being added, with no frame run before the checks. The mesh must
    // be baked and the position set by then.
    marker.AddComponent<TestNavMeshSample>();
    EXPECT_LT(std::abs(marker.transform().position().y), 0.3f);
    EXPECT_LT(Vector3::Distance(marker.transform().position(), {3, 0, 2}), 0.3f);
    EXPECT_EQ(Logged("Sample / 1 - Original position: "), 1);
    EXPECT_EQ(Logged("Sample result: True"), 1);

    // The ground object stays, so only the mesh is gone. The position is then compared exactly,
    // since a failed sample must not move the object at all.
    NavMesh::RemoveAllNavMeshData();
    GameObject& lost = GameObject::Create("Lost");
    lost.transform().set_position({3, 6, 2});
    lost.AddComponent<TestNavMeshSample>();
    EXPECT_EQ(lost.transform().position(), Vector3(3, 6, 2));
    EXPECT_EQ(Logged("Distance:0 Sample result: False"), 1);

    GameObject& display = GameObject::Create("FPS");
    display.AddComponent<FPSDisplay>();
    auto& repeating = GameObject::Create("Repeat").AddComponent<ZTest1>();
    engine.RunFrames(1);
    EXPECT_FALSE(display.GetComponent<FPSDisplay>());
    EXPECT_TRUE(display.activeSelf());
    // One first start plus restarts at about 1, 2 and 3 s make 4. The extra 0.1 s lets the third
    // restart fall inside the run, well short of a fourth.
    engine.RunFor(3.1f);
    EXPECT_EQ(repeating.Starts(), 4);
}

// Guards the enemies test scene, which only answers as the scene, and the glow helpers: one glow at 0.4 and 0.5,
// found, switched off and removed; a missing model is logged, never thrown.
TEST_F(TestScenesTest, TheEnemiesSceneOnlyAnswersAndGlowsComeAndGo) {
    auto& enemies = GameObject::Create("Enemies").AddComponent<ZTestEnemiesGameScene>();
    engine.RunFrames(2);
    EXPECT_EQ(GameScene::Instance.get(), &enemies);
    EXPECT_FALSE(enemies.heroController);
    EXPECT_FALSE(enemies.CharsManager);

    GameObject& model = GameObject::Create("Model");
    EXPECT_FALSE(ZTestPerformances::HasGlow(&model));
    ZTestPerformances::ApplyGlow(&model);
    // The second call must reuse the existing glow, hence one component below.
    ZTestPerformances::ApplyGlow(&model);
    ASSERT_EQ(model.GetComponents<OutlineHighlight>().size(), 1u);
    const auto* glow = model.GetComponent<OutlineHighlight>();
    EXPECT_FLOAT_EQ(glow->glowIntensity, 0.4f);
    EXPECT_FLOAT_EQ(glow->glowOpacity, 0.5f);
    EXPECT_TRUE(glow->enabled());
    EXPECT_TRUE(ZTestPerformances::HasGlow(&model));

    auto& enemy = GameObject::Create("Enemy").AddComponent<EnemyController>();
    // Visual is assigned before the call because an enemy's glow is expected on that child.
    enemy.Visual = &enemy.gameObject().AddChild("Visual");
    ZTestPerformances::ApplyGlow(&enemy);
    EXPECT_TRUE(ZTestPerformances::HasGlow(enemy.Visual.get()));

    ZTestPerformances::RemoveGlow(&model);
    // Removal disables the glow at once, but the component can still be fetched until a frame has
    // run.
    EXPECT_FALSE(model.GetComponent<OutlineHighlight>()->enabled());
    engine.RunFrames(1);
    EXPECT_FALSE(ZTestPerformances::HasGlow(&model));

    // Drops earlier lines so the counts below cover just the two null calls.
    lines_.clear();
    // The cast selects the GameObject overload, as a bare nullptr would fit the enemy one equally
    // well.
    ZTestPerformances::ApplyGlow(static_cast<GameObject*>(nullptr));
    ZTestPerformances::RemoveGlow(nullptr);
    EXPECT_EQ(Logged("Error applying glow: "), 1);
    EXPECT_EQ(Logged("Error destroying glow: "), 1);
}

}  // namespace
}  // namespace kvl
