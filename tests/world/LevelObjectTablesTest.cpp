#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/base/CharAnimatedController.h"
#include "characters/population/RegionTriggerController.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/SphereCollider.h"
#include "engine/render/materials/Light.h"
#include "engine/render/materials/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "support/StateGuard.h"
#include "world/components/AreaAnimatorTrigger.h"
#include "world/components/GameCutSceneTrigger.h"
#include "world/components/GameFocusOnObject.h"
#include "world/level/LevelDressing.h"
#include "world/level/SceneLightSettings.h"
#include "world/objects/BreakableObject.h"
#include "world/objects/BreakableSpawner.h"
#include "world/objects/DestructiblePropController.h"
#include "world/objects/ItemSpawner.h"
#include "world/objects/ObstacleActivator.h"
#include "world/places/GameLocation.h"

namespace kvl::testing {
namespace {

class LevelObjectTablesTest : public StateGuardTest {
protected:
    // A spawner over a box of the footprint, its one template a plain object.
    ItemSpawner& Spawner(Vector3 boxSize) {
        GameObject& object = GameObject::Create("Spawner");
        object.SetActive(false);
        object.AddComponent<BoxCollider>().set_size(boxSize);
        auto& spawner = object.AddComponent<ItemSpawner>();
        object.SetActive(true);
        return spawner;
    }

    GameObject& Solid(const std::string& name, int layer, Vector3 position, Vector3 size) {
        GameObject& object = GameObject::Create(name);
        object.set_layer(layer);
        object.transform().set_position(position);
        object.AddComponent<BoxCollider>().set_size(size);
        return object;
    }

    Engine engine{EngineSettings{30.0f, 1234}};
};

// Guards against a spawner that fills an area with the wrong number of objects, a range that rounds halves
// away from zero, and a manual formula without a maximum that keeps its stale range.
TEST_F(LevelObjectTablesTest, TheItemSpawnerCountFollowsTheAreaTable) {
    struct Row {
        float area;
        int low, high;
    };
    for (const Row& row :
         {Row{2000, 40, 50}, Row{2000.5f, 50, 60}, Row{1500, 35, 45}, Row{1000.5f, 35, 45}, Row{600, 20, 30},
          Row{400, 15, 20}, Row{200.5f, 15, 20}, Row{200, 10, 15}, Row{100, 5, 10}, Row{0, 5, 10}}) {
        SCOPED_TRACE(row.area);
        int low = 0, high = 0;
        ItemSpawner::AreaCountRange(row.area, low, high);
        EXPECT_EQ(low, row.low);
        EXPECT_EQ(high, row.high);
    }

    // Factor 0.5 on 5 – 10 gives 2 – 5 (2.5 rounds to 2), both ends drawn.
    ItemSpawner& spawner = Spawner({10, 1, 10});
    spawner.AutoCountObjects1Factor = 0.5f;
    int least = 100, most = 0;
    for (int draw = 0; draw < 300; ++draw) {
        const int count = spawner.GetCountObjects(false);
        least = std::min(least, count);
        most = std::max(most, count);
    }
    EXPECT_EQ(least, 2);
    EXPECT_EQ(most, 5);

    // Manual without a maximum falls back to the area table and writes the range back.
    spawner.CountObjectsFormula = ItemSpawner::CountObjectsFormulas::Manual;
    spawner.CountObjectsMin = 1;
    spawner.CountObjectsMax = 0;
    spawner.transform().set_localScale({5, 1, 5});  // 50 × 50
    spawner.GetCountObjects(true);
    EXPECT_EQ(spawner.CountObjectsMin, 50);
    EXPECT_EQ(spawner.CountObjectsMax, 60);
}

// Guards against a spot over an obstacle winning over open ground: the obstacle ray marks a blocked spot, so
// it counts as a penalty. With the bonus it was written with, the rock would land on the obstacle.
TEST_F(LevelObjectTablesTest, TheItemSpawnerKeepsClearOfObstacles) {
    Solid("Ground", ZTContext::Layers::Environment, {0, -0.5f, 0}, {40, 1, 40});
    Solid("Crate", ZTContext::Layers::Default, {3, 0.5f, 0}, {1, 1, 1});
    GameObject& rock = GameObject::Create("Rock");
    rock.SetActive(false);
    ItemSpawner& spawner = Spawner({10, 1, 10});
    spawner.ObjectsToSpawn = {&rock};
    spawner.CountObjectsFormula = ItemSpawner::CountObjectsFormulas::Manual;
    spawner.CountObjectsMin = spawner.CountObjectsMax = 2;
    spawner.RaycastLayers = ZTContext::Layers::EnvironmentMask;
    spawner.ObstacleLayers = ZTContext::Layers::GetLayerMask({ZTContext::Layers::Default});
    engine.RunFrames(1);
    // count 2; the first at (-3, 0); the second's candidates: over the crate 6 m away, open 2 m, open 1 m.
    ZTGameContext::Rnd.Script({2, 0, -300, 0, 0, 300, 0, -100, 0, -200, 0});
    spawner.SpawnObjects();
    ASSERT_EQ(spawner.SpawnedObjects.size(), 2u);
    EXPECT_NEAR(spawner.SpawnedObjects[0]->transform().position().x, -3, 1e-4f);
    EXPECT_NEAR(spawner.SpawnedObjects[1]->transform().position().x, -1, 1e-4f);
    EXPECT_EQ(ZTGameContext::Rnd.ScriptedLeft(), 0u);
}

// Guards against a prop knocked loose at another speed than its category's.
TEST_F(LevelObjectTablesTest, APropsSpeedCategoryGivesItsMinimumSpeed) {
    using V = DestructiblePropController::MinVelocities;
    struct Row {
        V category;
        float speed;
    };
    for (const Row& row : {Row{V::Medium, 8}, Row{V::VerySlow, 1.6f}, Row{V::Slow, 4}, Row{V::Fast, 10.4f},
                           Row{V::VeryFast, 14.4f}, Row{static_cast<V>(9), 8}})
        EXPECT_FLOAT_EQ(DestructiblePropController::MinVelocityOf(row.category), row.speed);

    // Without a tag or a body it gets both, frozen until a vehicle knocks it loose.
    GameObject& fence = GameObject::Create("Fence");
    fence.SetActive(false);
    fence.AddComponent<DestructiblePropController>().MinVelocityCategory = V::Fast;
    fence.SetActive(true);
    auto& prop = *fence.GetComponent<DestructiblePropController>();
    EXPECT_TRUE(fence.CompareTag("DestructibleEnvironment"));
    EXPECT_FLOAT_EQ(prop.MinVelocityToDestroy, 10.4f);
    ASSERT_TRUE(prop.rb);
    EXPECT_TRUE(prop.rb->isKinematic());
    EXPECT_FLOAT_EQ(prop.rb->mass(), 800);
    EXPECT_NE(fence.GetComponent<BoxCollider>(), nullptr);
    prop.SetPhysicsEnabled(true);
    prop.MarkForDestroy();
    prop.SetPhysicsEnabled(false);  // a hit prop stays loose
    EXPECT_FALSE(prop.rb->isKinematic());
}

// Guards against a lighting set that blackens or clears the sun with an unset colour.
TEST_F(LevelObjectTablesTest, TheSunTakesTheColourOnlyWhenOneIsSet) {
    struct Row {
        Color sunColor;
        Color expected;
    };
    const Color own(1, 0.9f, 0.8f, 1);
    for (const Row& row : {Row{Color(0, 0, 0, 1), own}, Row{Color(1, 0, 0, 0), own},
                           Row{Color(0.2f, 0.3f, 0.4f, 1), Color(0.2f, 0.3f, 0.4f, 1)},
                           Row{Color(0, 0, 0, 0.5f), Color(0, 0, 0, 0.5f)}}) {
        GameObject& sun = GameObject::Create("Sun");
        auto& light = sun.AddComponent<Light>();
        light.color = own;
        auto& set = GameObject::Create("Quest").AddComponent<SceneLightSettings>();
        set.sunLight = &light;
        set.sunColor = row.sunColor;
        set.sunIntensity = 1.4f;
        set.sunShadowStrength = 0.6f;
        set.ApplySettings();
        EXPECT_EQ(light.color, row.expected);
        EXPECT_FLOAT_EQ(light.intensity, 1.4f);
        EXPECT_FLOAT_EQ(light.shadowStrength, 0.6f);
    }
}

// Guards against a neighbour id carrying the blanks of its object's name.
TEST_F(LevelObjectTablesTest, ALocationIdIsItsObjectsNameTrimmed) {
    for (const auto& [name, id] : std::vector<std::pair<std::string, std::string>>{{"UWORLD_BASE ", "UWORLD_BASE"},
                                                                                   {" \tFAN_CITY01\n", "FAN_CITY01"},
                                                                                   {"ENV_PORTAL", "ENV_PORTAL"},
                                                                                   {"A B", "A B"},
                                                                                   {"   ", ""}})
        EXPECT_EQ(GameObject::Create(name).AddComponent<GameLocation>().LocationId(), id);
}

// Guards against a dungeon marker that decides twice, draws its rolls in another order, stays when it is replaced, or
// is replaced by nothing: the breakable drawn stands where the marker stood, beside it in the room.
TEST_F(LevelObjectTablesTest, ADungeonMarkerBecomesABreakableDisappearsOrStays) {
    GameObject& room = GameObject::Create("Room");
    struct Row {
        std::vector<double> draws;  // roll A, roll B, then the name
        bool removed;
        const char* placed;  // the breakable put in the marker's place
    };
    for (const Row& row : {Row{{50, 100, 2}, true, "BreakableCrate01"}, Row{{1, 1, 1}, true, "BreakableBarrel04"},
                           Row{{51, 75}, true, nullptr}, Row{{51, 76}, false, nullptr}}) {
        SCOPED_TRACE(row.draws[1]);
        ZTGameContext::Rnd.Script({row.draws[0], row.draws[1]});
        if (row.draws.size() > 2) ZTGameContext::Rnd.Script({row.draws[2]});
        GameObject& marker = GameObject::Create("Marker", &room.transform());
        marker.transform().set_position({3, 0, 4});
        const int before = room.transform().childCount();
        auto& dg = marker.AddComponent<DGBreakable>();
        EXPECT_EQ(ZTGameContext::Rnd.ScriptedLeft(), 0u);
        EXPECT_TRUE(dg.IsInitialized);
        dg.InitObject();  // the dungeon's set-up asks again: nothing is drawn
        Ref<GameObject> kept = &marker;
        ASSERT_EQ(room.transform().childCount(), before + (row.placed ? 1 : 0));
        if (row.placed) {
            GameObject& placed = room.transform().GetChild(before).gameObject();
            EXPECT_EQ(placed.name(), std::string(row.placed) + "(Clone)");
            EXPECT_NE(placed.GetComponent<BreakableObject>(), nullptr);
            EXPECT_EQ(placed.transform().position(), Vector3(3, 0, 4));
            Destroy(&placed);
        }
        engine.RunFrames(1);
        EXPECT_EQ(!kept, row.removed);
    }
}

// A hero-layer body walked into and out of trigger areas by hand.
class LevelTriggersTest : public LevelObjectTablesTest {
protected:
    LevelTriggersTest() {
        walker.set_layer(ZTContext::Layers::Hero);
        walker.transform().set_position({50, 1, 0});
        walker.AddComponent<SphereCollider>().set_radius(0.4f);
        walker.AddComponent<Rigidbody>().set_isKinematic(true);
    }
    GameObject& Area(const std::string& name) {
        GameObject& area = GameObject::Create(name);
        area.transform().set_position({0, 1, 0});
        auto& box = area.AddComponent<BoxCollider>();
        box.set_size({2, 2, 2});
        box.set_isTrigger(true);
        return area;
    }
    void Visit() {
        walker.transform().set_position({0, 1, 0});
        engine.RunFrames(3);
        walker.transform().set_position({50, 1, 0});
        engine.RunFrames(3);
    }
    GameObject& walker = GameObject::Create("Walker");
};

// Guards against a scripted character's area that fires again when it should latch, or latches when it may
// fire at every entry.
TEST_F(LevelTriggersTest, AnAnimatorAreaSetsItsParametersOnceOrAtEveryEntry) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Wave", AnimatorControllerParameterType::Trigger);
    controller->AddParameter("Waving", AnimatorControllerParameterType::Bool);
    AnimatorController::Layer layer;
    layer.name = "Base Layer";
    layer.states.push_back({});
    layer.states.back().name = "Idle";
    controller->AddLayer(layer);
    for (bool multiple : {false, true}) {
        GameObject& npcObject = GameObject::Create("Npc");
        auto& animator = npcObject.AddComponent<Animator>();
        animator.set_runtimeAnimatorController(controller);
        auto& npc = npcObject.AddComponent<CharAnimatedController>();
        GameObject& area = Area("Area");
        area.SetActive(false);
        auto& trigger = area.AddComponent<AreaAnimatorTrigger>();
        trigger.TargetNpc = &npc;
        trigger.TriggerName = "Wave";
        trigger.BoolName = "Waving";
        trigger.CanBeTriggeredMultipleTimes = multiple;
        area.SetActive(true);
        int waves = 0;
        for (int visit = 0; visit < 2; ++visit) {
            animator.SetBool("Waving", false);
            Visit();
            if (animator.GetBool("Waving")) ++waves;
        }
        EXPECT_EQ(waves, multiple ? 2 : 1);
        Destroy(&area);
        Destroy(&npcObject);
        engine.RunFrames(1);
    }
}

// Guards against an obstacle that falls before the hero comes, or a focus area that fires twice.
TEST_F(LevelTriggersTest, AnObstacleFallsAndAFocusAreaFiresAtTheFirstEntryOnly) {
    GameObject& obstacle = GameObject::Create("Obstacle");
    obstacle.SetActive(false);
    GameObject& rock = obstacle.AddChild("Rock");
    rock.transform().set_position({0, 5, 20});
    rock.AddComponent<SphereCollider>();
    auto& body = rock.AddComponent<Rigidbody>();
    GameObject& area = Area("ObstacleArea");
    auto& region = area.AddComponent<RegionTriggerController>();
    obstacle.AddComponent<ObstacleActivator>().ActivateTrigger = &region;
    obstacle.SetActive(true);
    EXPECT_EQ(body.constraints(), RigidbodyConstraints::FreezeAll);
    engine.RunFrames(3);
    EXPECT_EQ(body.constraints(), RigidbodyConstraints::FreezeAll);
    Visit();
    EXPECT_EQ(body.constraints(), RigidbodyConstraints::None);

    GameObject& focusArea = Area("FocusArea");
    focusArea.transform().set_position({0, 1, 0});
    focusArea.SetActive(false);
    auto& focus = focusArea.AddComponent<GameFocusOnObject>();
    int fired = 0;
    focus.OnActivated += [&](GameFocusOnObject&) { ++fired; };
    focusArea.SetActive(true);
    Ref<GameObject> kept = &focusArea;
    Visit();
    Visit();
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(kept);
}

// Guards against a watched object reported before it was shown.
TEST_F(LevelTriggersTest, ACutSceneTriggerFiresWhenItsObjectBecomesActive) {
    GameObject& watched = GameObject::Create("Watched");
    watched.SetActive(false);
    auto& trigger = watched.AddComponent<GameCutSceneTrigger>();
    trigger.Id = 7;
    std::vector<int> ids;
    trigger.OnActivated += [&](int id) { ids.push_back(id); };
    engine.RunFrames(3);
    EXPECT_TRUE(ids.empty());
    watched.SetActive(true);
    engine.RunFrames(2);
    EXPECT_EQ(ids, std::vector<int>{7});
}

// Guards against a random pick that keeps several objects, picks inactive children, or forgets a vehicle's
// colour between appearances.
TEST_F(LevelTriggersTest, RandomDressingKeepsOneAndRemembersTheMaterial) {
    GameObject& group = GameObject::Create("Group");
    group.SetActive(false);
    std::vector<Ref<GameObject>> items;
    for (const char* name : {"A", "B", "C"}) items.emplace_back(&group.AddChild(name));
    group.AddChild("Off").SetActive(false);
    group.AddComponent<RandomActivateChild>();
    group.SetActive(true);
    engine.RunFrames(1);
    EXPECT_EQ(std::count_if(items.begin(), items.end(), [](const auto& item) { return bool(item); }), 1);
    EXPECT_NE(group.transform().Find("Off"), nullptr);

    GameObject& car = GameObject::Create("Car");
    auto& renderer = car.AddComponent<MeshRenderer>();
    auto paint = std::make_shared<Material>(nullptr);
    paint->set_name("Paint_Base");
    renderer.set_sharedMaterial(paint);
    auto& random = car.AddComponent<RandomMaterial>();
    for (const char* name : {"Paint_Red", "Paint_Blue", "Paint_Green"}) {
        auto material = std::make_shared<Material>(nullptr);
        material->set_name(name);
        random.materials.push_back(material);
    }
    random.materialNameFilter = "Paint";
    std::string current = "Gold";
    random.ApplyRandomMaterial(current);
    ASSERT_TRUE(current.starts_with("Paint_"));
    EXPECT_EQ(renderer.sharedMaterial()->name(), current);
    const std::string kept = current;
    for (int again = 0; again < 5; ++again) random.ApplyRandomMaterial(current);
    EXPECT_EQ(current, kept);
}

}  // namespace
}  // namespace kvl::testing
