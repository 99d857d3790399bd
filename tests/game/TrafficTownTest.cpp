#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BusyLocation.h"
#include "characters/enemy/EnemyController.h"
#include "core/context/ZTContext.h"
#include "core/device/GameSettings.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/scene/GameScene.h"
#include "support/StateGuard.h"
#include "vehicles/traffic/TrafficNetwork.h"
#include "vehicles/traffic/TrafficSystem.h"
#include "vehicles/traffic/TrafficVehicleController.h"

namespace kvl::testing {
namespace {

// The described town of the traffic benchmark: a loop of eight lanes round the block on the baked ground, two
// of them through a junction with a crossing, pedestrian spawn points round the hero, a traffic manager; Low
// quality. One lane holds a solid road bed of its own beyond the ground.
class TrafficTownTest : public StateGuardTest {
protected:
    ~TrafficTownTest() override {
        engine_.reset();
        Clock::UseSystem();
        Resources::SetAssetsRoot({});
    }

    TrafficSystem* Open() {
        engine_.reset();
        StateGuard::Fresh();
        engine_ = std::make_unique<Engine>(EngineSettings{30.0f, 1234});
        BusyLocation::PrepareGame();
        ZTContext::Settings->QualityGeneral = ZTConsts::QualityGeneralSettings::Low;
        if (!SceneManager::LoadScene("TrafficTown")) return nullptr;
        engine_->RunUntil([] { return GameScene::Instance && GameScene::Instance->started(); }, 300);
        GameScene* scene = GameScene::Instance.get();
        return scene ? scene->Traffic.get() : nullptr;
    }

    void RunFor(
        float seconds, const std::function<void()>& eachFrame = [] {}) {
        const float until = Time::time() + seconds;
        while (Time::time() < until) {
            engine_->RunFrame();
            eachFrame();
        }
    }

    static std::vector<TrafficVehicleController*> LiveCars(const TrafficSystem& traffic) {
        std::vector<TrafficVehicleController*> cars;
        for (const auto& entry : traffic.Vehicles)
            if (entry.IsActive)
                if (auto* car = dynamic_cast<TrafficVehicleController*>(entry.Controller.get())) cars.push_back(car);
        return cars;
    }

    // Every live car is on exactly its own lane's list and the lanes hold nobody else.
    static void ExpectLanesMatchTheCars(const TrafficSystem& traffic) {
        std::size_t listed = 0;
        for (TrafficLane* lane : GameScene::Instance->gameObject().GetComponentsInChildren<TrafficLane>()) {
            listed += lane->currentVehicles.size();
            for (const auto& car : lane->currentVehicles) {
                ASSERT_TRUE(car);
                EXPECT_EQ(car->currentLane.get(), lane);
                EXPECT_TRUE(car->gameObject().activeInHierarchy());
            }
        }
        EXPECT_EQ(listed, LiveCars(traffic).size());
    }

    std::unique_ptr<Engine> engine_;
};

// Guards the town's traffic in play, at time scale 1 and 12 alike: a lane's solid colliders are gone once the
// scene has woken and never shaped its navigation mesh; cars appear only in the ring and within the
// Low maximum, drive from lane to lane with the lanes' lists kept, the junction cycles; a released pedestrian
// is reused; when the hero leaves, every car and pedestrian is parked and the lanes empty.
TEST_F(TrafficTownTest, TheTownFillsItsRingDrivesAndEmptiesWhenTheHeroLeaves) {
    std::vector<std::size_t> liveAtScale;
    for (float scale : {1.0f, 12.0f}) {
        SCOPED_TRACE(scale);
        TrafficSystem* traffic = Open();
        ASSERT_TRUE(traffic);
        ASSERT_TRUE(traffic->isInitialized);
        EXPECT_EQ(traffic->Vehicles.size(), 28u);
        EXPECT_EQ(traffic->Pedestrians.size(), 12u);
        GameScene& scene = *GameScene::Instance;
        const Vector3 hero = scene.HeroTransform()->position();
        // A lane's solid road bed went before the loaded scene's navigation mesh was built: no mesh lies there.
        Transform* bed = scene.transform().Find("ROAD/Lane_1/RoadBed");
        ASSERT_TRUE(bed);
        EXPECT_FALSE(bed->gameObject().GetComponent<Collider>());
        NavMeshHit onBed;
        EXPECT_FALSE(NavMesh::SamplePosition({0, 0, -150}, onBed, 0.5f, NavMesh::AllAreas));
        EXPECT_TRUE(NavMesh::SamplePosition({0, 0, -30}, onBed, 0.5f, NavMesh::AllAreas));
        Time::set_timeScale(scale);
        RunFor(1.5f);
        const std::vector<TrafficVehicleController*> placed = LiveCars(*traffic);
        ASSERT_FALSE(placed.empty());
        EXPECT_LE(traffic->activeVehicles, traffic->MaxSpawnedVehicles());
        EXPECT_LE(traffic->activePedestrians, traffic->MaxSpawnedPedestrians());
        EXPECT_GT(traffic->activePedestrians, 0);
        for (TrafficVehicleController* car : placed) {
            const float d = Vector3::Distance(car->transform().position(), hero);
            EXPECT_GT(d, traffic->SpawnRangeMin) << car->gameObject().name();
            EXPECT_LE(d, traffic->SpawnRangeMax + 1.0f) << car->gameObject().name();
        }
        ExpectLanesMatchTheCars(*traffic);
        liveAtScale.push_back(placed.size());

        // Driving: cars pass from lane to lane, and the junction's phases move on.
        Junction* junction = scene.gameObject().GetComponentInChildren<Junction>();
        ASSERT_TRUE(junction);
        ASSERT_EQ(junction->phases.size(), 3u);  // two lanes and the crossing
        const int phase = junction->currentPhaseIndex;
        std::set<TrafficVehicleController*> switched;
        std::vector<TrafficLane*> lanes;
        for (TrafficVehicleController* car : placed) lanes.push_back(car->currentLane.get());
        RunFor(16, [&] {
            for (std::size_t i = 0; i < placed.size(); ++i)
                if (placed[i]->currentLane.get() != lanes[i]) switched.insert(placed[i]);
        });
        EXPECT_GE(switched.size(), placed.size() / 2);
        EXPECT_NE(junction->currentPhaseIndex, phase);
        ExpectLanesMatchTheCars(*traffic);
        EXPECT_EQ(traffic->activeVehicles, static_cast<int>(LiveCars(*traffic).size()));

        // A pedestrian that died (no status, gone from the scene) is released and placed again later.
        auto walker = std::find_if(traffic->Pedestrians.begin(), traffic->Pedestrians.end(),
                                   [](const TrafficManagedCharacter& p) { return p.IsActive; });
        ASSERT_NE(walker, traffic->Pedestrians.end());
        EnemyController* dead = walker->Controller.get();
        dead->SetCharacterDisabled(true);
        dead->aiStatus = EnemyController::AIStatuses::None;
        const int walking = traffic->activePedestrians;
        traffic->checkTimer = 0.01f;
        engine_->RunFrames(1);
        EXPECT_EQ(traffic->activePedestrians, walking);  // released and the slot filled again at once
        EXPECT_TRUE(std::any_of(traffic->Pedestrians.begin(), traffic->Pedestrians.end(),
                                [](const TrafficManagedCharacter& p) { return p.IsActive; }));

        // Leaving: the hero goes far off; within two checks everything is parked.
        scene.HeroTransform()->set_position(hero + Vector3(0, 0, 400));
        RunFor(2.5f);
        EXPECT_EQ(traffic->activeVehicles, 0);
        EXPECT_EQ(traffic->activePedestrians, 0);
        for (const auto& entry : traffic->Vehicles) {
            ASSERT_TRUE(entry.Controller);
            EXPECT_FALSE(entry.Controller->gameObject().activeSelf());
        }
        for (const auto& entry : traffic->Pedestrians) EXPECT_FALSE(entry.Controller->gameObject().activeSelf());
        ExpectLanesMatchTheCars(*traffic);
        Time::set_timeScale(1);
    }
    EXPECT_EQ(liveAtScale[0], liveAtScale[1]);
}

}  // namespace
}  // namespace kvl::testing
