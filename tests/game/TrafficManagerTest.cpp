#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/controller/KVCameraController.h"
#include "characters/enemy/EnemyController.h"
#include "core/device/GameSettings.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/render/cameras/Camera.h"
#include "engine/runtime/Time.h"
#include "game/LocationSceneFixture.h"
#include "vehicles/traffic/TrafficNetwork.h"
#include "vehicles/traffic/TrafficSystem.h"
#include "vehicles/traffic/TrafficVehicleController.h"

namespace kvl::testing {
namespace {

using Quality = ZTConsts::QualityGeneralSettings;

// A guard vehicle as the guards manager hands it over once its guards are out.
class TestGuardVehicle : public BaseAIVehicleController {
public:
    ZTConsts::VehicleAITypes AIType() const override { return ZTConsts::VehicleAITypes::Guards; }
    bool IsGuardsVehicle() const override { return true; }
};

// A town of the open world with a traffic manager, a flat ground, its navigation mesh and a camera of the test's
// own at the hero's place looking along +z; the hero stands at the origin.
class TrafficManagerTest : public LocationSceneTest {
protected:
    TrafficManagerTest() { ZTContext::Settings->QualityGeneral = Quality::Low; }

    struct Town {
        GameScene* scene = nullptr;
        TrafficSystem* traffic = nullptr;
        Camera* camera = nullptr;
    };

    Town Build(
        const std::function<void(GameObject&)>& roads = [](GameObject&) {}, int despawnRegardless = 90) {
        Town town;
        GameScene& scene = BuildQuestLocation("MOD_OPENWORLD", [&](GameObject& root) {
            GameObject& ground = root.AddChild("GROUND");
            ground.set_isStatic(true);
            ground.transform().set_position({0, -0.5f, 0});
            ground.AddComponent<BoxCollider>().set_size({240, 1, 240});
            GameObject& manager = root.AddChild("TRAFFIC");
            auto& traffic = manager.AddComponent<TrafficSystem>();
            traffic.DeSpawnDistanceRegardless = despawnRegardless;
            traffic.VehiclesContainer = &manager.AddChild("Vehicles");
            traffic.PedestriansContainer = &manager.AddChild("Pedestrians");
            roads(root);
        });
        NavMesh::BuildNavMesh();
        town.scene = &scene;
        town.traffic = scene.Traffic.get();
        GameObject& eye = GameObject::Create("Eye");
        eye.transform().set_position({0, 1.5f, 0});
        town.camera = &eye.AddComponent<Camera>();
        town.camera->set_aspect(16.0f / 9.0f);
        if (scene.gameCamera) scene.gameCamera->RenderCamera = town.camera;
        return town;
    }

    // A lane of its own holding one spawn point at the place, driving to an exit 20 m further along +z.
    static VehicleSpawn& LaneWithSpawn(GameObject& parent, const std::string& name, Vector3 at) {
        GameObject& lane = parent.AddChild(name);
        lane.AddComponent<TrafficLane>();
        GameObject& spawn = lane.AddChild(name + "_Spawn");
        spawn.transform().set_position(at);
        auto& point = spawn.AddComponent<VehicleSpawn>();
        GameObject& exit = lane.AddChild(name + "_Exit");
        exit.transform().set_position(at + Vector3(0, 0, 20));
        auto& connection = exit.AddComponent<NavConnection>();
        connection.isExit = true;
        point.destination = &connection;
        return point;
    }

    // Runs frames until the manager has made its next check.
    void NextCheck(TrafficSystem& traffic) {
        traffic.checkTimer = 0.01f;
        engine.RunFrames(1);
    }

    static int ActiveEntries(const TrafficSystem& traffic) {
        return static_cast<int>(std::count_if(traffic.Vehicles.begin(), traffic.Vehicles.end(),
                                              [](const TrafficManagedVehicle& v) { return v.IsActive; }));
    }
    static int ActivePedestrianEntries(const TrafficSystem& traffic) {
        return static_cast<int>(std::count_if(traffic.Pedestrians.begin(), traffic.Pedestrians.end(),
                                              [](const TrafficManagedCharacter& p) { return p.IsActive; }));
    }

    // Takes a pooled car out by hand at the place, as a spawn would, with the lifetime given.
    static TrafficVehicleController& Place(TrafficSystem& traffic, std::size_t index, Vector3 at, float lifetime) {
        TrafficManagedVehicle& entry = traffic.Vehicles.at(index);
        auto* car = dynamic_cast<TrafficVehicleController*>(entry.Controller.get());
        car->transform().set_position(at);
        car->gameObject().SetActive(true);
        car->ActivateFromPool();
        entry.IsActive = true;
        entry.Lifetime = lifetime;
        ++traffic.activeVehicles;
        return *car;
    }
};

// Guards the pools and the live maxima by quality: twice the car maximum pooled, the pedestrian maximum made,
// all parked; the range warning with the new component's ranges and none when the despawn range is larger.
TEST_F(TrafficManagerTest, PoolsFollowTheQualityAndTheRangesAreChecked) {
    struct Case {
        int quality;
        int cars, pedestrians;
    };
    const Case cases[] = {{Quality::Low, 14, 12}, {Quality::Medium, 16, 15}, {Quality::High, 18, 18}, {7, 18, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        ZTContext::Settings->QualityGeneral = c.quality;
        TrafficSystem traffic;
        EXPECT_EQ(traffic.MaxSpawnedVehicles(), c.cars);
        EXPECT_EQ(traffic.MaxSpawnedPedestrians(), c.pedestrians);
    }
    ZTContext::Settings->QualityGeneral = Quality::Low;
    Town town = Build([](GameObject&) {}, 80);
    ASSERT_TRUE(town.traffic);
    ASSERT_TRUE(town.traffic->isInitialized);
    EXPECT_EQ(town.traffic->Vehicles.size(), 28u);
    EXPECT_EQ(town.traffic->Pedestrians.size(), 12u);
    EXPECT_EQ(town.traffic->activeVehicles, 0);
    for (const auto& entry : town.traffic->Vehicles) {
        ASSERT_TRUE(entry.Controller);
        EXPECT_FALSE(entry.Controller->gameObject().activeSelf());
        EXPECT_EQ(entry.Controller->transform().parent(), &town.traffic->VehiclesContainer->transform());
    }
    EXPECT_EQ(town.traffic->Vehicles[3].Controller->gameObject().name(), "Vehicle_3");
    for (const auto& entry : town.traffic->Pedestrians) {
        ASSERT_TRUE(entry.Controller);
        EXPECT_TRUE(entry.Controller->IsPooled);
        EXPECT_FALSE(entry.Controller->gameObject().activeSelf());
    }
    EXPECT_EQ(Logged("ATTENTION! Traffic DeSpawnDistanceRegardless must be bigger than SpawnRangeMax"), 1);
    Destroy(&town.scene->gameObject());
    engine.RunFrames(1);
    lines_.clear();
    Build();
    EXPECT_EQ(Logged("ATTENTION! Traffic DeSpawnDistanceRegardless must be bigger than SpawnRangeMax"), 0);
}

// Guards the spawn ring: 8 m is never used, 30 m only out of view, 70 m even in view; a spawn point outside
// any lane is left out and reported once, and the others still get their cars; a free lane's two points both
// take one in the same check.
TEST_F(TrafficManagerTest, CarsAppearOnlyInTheRing) {
    std::vector<VehicleSpawn*> spawns;
    Town town = Build([&](GameObject& root) {
        GameObject& road = root.AddChild("Road");
        road.AddComponent<Road>();
        spawns.push_back(&LaneWithSpawn(road, "Near", {0, 0, 8}));
        spawns.push_back(&LaneWithSpawn(road, "AheadInView", {0, 0, 30}));
        spawns.push_back(&LaneWithSpawn(road, "BehindOutOfView", {0, 0, -30}));
        spawns.push_back(&LaneWithSpawn(road, "FarInView", {0, 0, 70}));
        // Two spawn points of one free lane both take a car in the same check.
        VehicleSpawn& first = LaneWithSpawn(road, "Pair", {-30, 0, -30});
        GameObject& second = first.transform().parent()->gameObject().AddChild("Pair_Spawn2");
        second.transform().set_position({-30, 0, -45});
        second.AddComponent<VehicleSpawn>().destination = first.destination;
        spawns.push_back(&first);
        root.AddChild("Stray").AddComponent<VehicleSpawn>().transform().set_position({-40, 0, -10});
    });
    ASSERT_TRUE(town.traffic);
    engine.RunFrames(4);  // the first check comes 0.1 s after the start
    NextCheck(*town.traffic);
    const std::vector<int> expected = {0, 0, 1, 1, 2};
    for (std::size_t i = 0; i < spawns.size(); ++i)
        EXPECT_EQ(spawns[i]->lane->GetCurrentVehiclesCount(), expected[i]) << spawns[i]->gameObject().name();
    EXPECT_EQ(town.traffic->activeVehicles, 4);
    EXPECT_EQ(ActiveEntries(*town.traffic), 4);
    EXPECT_EQ(Logged("vehicle spawn point outside any lane is skipped: Stray"), 1);
    EXPECT_EQ(Logged("Error in check spawn vehicles"), 0);
    // The placed car stands on its lane's spawn point facing its destination, driving there at the lane's speed.
    TrafficVehicleController* car = spawns[3]->lane->currentVehicles.at(0).get();
    ASSERT_TRUE(car);
    EXPECT_EQ(car->currentDestination.get(), spawns[3]->destination.get());
    EXPECT_NEAR(car->agent->speed, car->LaneSpeed(spawns[3]->lane.get()), 1e-5f);
    EXPECT_FALSE(car->hornPlayed);
    // A lane holding a car offers nothing more; the next checks fill no more and report the stray no more.
    NextCheck(*town.traffic);
    NextCheck(*town.traffic);
    EXPECT_EQ(town.traffic->activeVehicles, 4);
    EXPECT_EQ(Logged("vehicle spawn point outside any lane is skipped"), 1);
}

// Guards the despawn rules: far out of view a car is parked only once it has lived its minimum, at the far range
// it is parked even in view, the hero's car and a near one stay; a far guard vehicle is removed for good.
TEST_F(TrafficManagerTest, CarsAreParkedFarBehindOrLongOutOfView) {
    Town town = Build([](GameObject&) {}, 80);
    ASSERT_TRUE(town.traffic);
    engine.RunFrames(4);
    struct Case {
        const char* name;
        Vector3 at;
        float lifetime;
        bool usedByHero;
        bool parked;
    };
    const Case cases[] = {
        {"50 m behind, 4 s", {0, 0, -50}, 4, false, false},        {"50 m behind, 5 s", {0, 0, -50}, 5, false, true},
        {"50 m ahead in view", {0, 0, 50}, 30, false, false},      {"80 m ahead in view", {0, 0, 80}, 0, false, true},
        {"the hero's car far away", {0, 0, -95}, 30, true, false}, {"30 m behind", {0, 0, -30}, 30, false, false},
    };
    std::vector<TrafficVehicleController*> cars;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        cars.push_back(&Place(*town.traffic, i, cases[i].at, cases[i].lifetime));
        cars.back()->IsUsedByPlayer = cases[i].usedByHero;
    }
    GameObject& guardObject = GameObject::Create("GuardVehicle");
    guardObject.transform().set_position({0, 0, -120});
    auto& guard = guardObject.AddComponent<TestGuardVehicle>();
    Ref<GameObject> guardLeft(&guardObject);
    town.traffic->RegisterGuardVehicle(guard);
    EXPECT_EQ(town.traffic->activeVehicles, static_cast<int>(std::size(cases)) + 1);
    // A guard vehicle is no pool car: the pool is not topped up past it.
    town.traffic->FillPool();
    EXPECT_EQ(town.traffic->Vehicles.size(), 29u);
    NextCheck(*town.traffic);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(cars[i]->gameObject().activeSelf(), !cases[i].parked);
        EXPECT_EQ(town.traffic->Vehicles[i].IsActive, !cases[i].parked);
    }
    EXPECT_EQ(town.traffic->Vehicles.size(), 28u);
    engine.RunFrames(1);
    EXPECT_FALSE(guardLeft);
    EXPECT_EQ(town.traffic->activeVehicles, ActiveEntries(*town.traffic));
    EXPECT_EQ(town.traffic->activeVehicles, 4);
}

// Guards the wreck's entry: a destroyed live car leaves the books and its lane at once, the pool gets a fresh
// car, and the lane's spawn point serves again; an entry whose object went elsewhere is dropped at the next
// check, so the live counts keep matching the active entries.
TEST_F(TrafficManagerTest, ADestroyedCarFreesItsEntryAndItsLane) {
    VehicleSpawn* spawn = nullptr;
    Town town = Build([&](GameObject& root) {
        spawn = &LaneWithSpawn(root, "Only", {0, 0, -30});
        root.AddChild("Walkers").AddComponent<PedestrianSpawn>().transform().set_position({5, 0, -30});
    });
    ASSERT_TRUE(town.traffic && spawn);
    engine.RunFrames(4);
    NextCheck(*town.traffic);
    ASSERT_EQ(spawn->lane->GetCurrentVehiclesCount(), 1);
    TrafficVehicleController* car = spawn->lane->currentVehicles[0].get();
    const std::size_t pooled = town.traffic->Vehicles.size();
    car->RemoveHealthPoints(static_cast<float>(car->Vehicle->MaxHealthPoints) + 1, nullptr,
                            car->transform().position());
    ASSERT_TRUE(car->IsDestroyed());
    EXPECT_EQ(town.traffic->activeVehicles, 0);
    EXPECT_EQ(town.traffic->Vehicles.size(), pooled);
    EXPECT_TRUE(std::none_of(town.traffic->Vehicles.begin(), town.traffic->Vehicles.end(),
                             [&](const TrafficManagedVehicle& v) { return v.Controller.get() == car; }));
    EXPECT_EQ(spawn->lane->GetCurrentVehiclesCount(), 0);
    NextCheck(*town.traffic);
    EXPECT_EQ(spawn->lane->GetCurrentVehiclesCount(), 1);
    EXPECT_NE(spawn->lane->currentVehicles[0].get(), car);

    // The live car and a live pedestrian are removed by something else.
    TrafficVehicleController* other = spawn->lane->currentVehicles[0].get();
    auto pedestrian = std::find_if(town.traffic->Pedestrians.begin(), town.traffic->Pedestrians.end(),
                                   [](const TrafficManagedCharacter& p) { return p.IsActive; });
    ASSERT_NE(pedestrian, town.traffic->Pedestrians.end());
    Destroy(&pedestrian->Controller->gameObject());
    Destroy(&other->gameObject());
    engine.RunFrames(1);
    NextCheck(*town.traffic);
    EXPECT_EQ(town.traffic->activeVehicles, ActiveEntries(*town.traffic));
    EXPECT_EQ(town.traffic->activePedestrians, ActivePedestrianEntries(*town.traffic));
}

// Guards the view test at its strict bounds, and a scene without a camera: nothing is visible, said once.
TEST_F(TrafficManagerTest, VisibleMeansStrictlyInsideTheView) {
    Town town = Build();
    ASSERT_TRUE(town.traffic);
    Camera& camera = *town.camera;
    auto through = [&](float x, float y, float depth) { return camera.ViewportToWorldPoint({x, y, depth}); };
    struct Case {
        const char* name;
        Vector3 at;
        bool visible;
    };
    const Case cases[] = {
        {"centre", through(0.5f, 0.5f, 10), true},
        {"just inside the left", through(0.01f, 0.5f, 10), true},
        {"on the left edge", through(0, 0.5f, 10), false},
        {"on the top edge", through(0.5f, 1, 10), false},
        {"beyond the right", through(1.1f, 0.5f, 10), false},
        {"behind", {0, 1.5f, -10}, false},
        {"at the eye", {0, 1.5f, 0}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(town.traffic->IsVisibleInCamera(c.at), c.visible) << c.name;
    town.scene->gameCamera->RenderCamera = nullptr;
    for (Camera* own : town.scene->gameCamera->gameObject().GetComponentsInChildren<Camera>(true)) Destroy(own);
    engine.RunFrames(1);
    lines_.clear();
    EXPECT_FALSE(town.traffic->IsVisibleInCamera({0, 1.5f, 10}));
    EXPECT_FALSE(town.traffic->IsVisibleInCamera({0, 1.5f, 20}));
    EXPECT_EQ(Logged("no game camera"), 1);
}

}  // namespace
}  // namespace kvl::testing
