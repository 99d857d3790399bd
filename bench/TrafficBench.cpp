#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BusyLocation.h"
#include "PairedTiming.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/device/GameSettings.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineStatics.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/scene/GameScene.h"
#include "vehicles/traffic/TrafficNetwork.h"
#include "vehicles/traffic/TrafficSystem.h"
#include "vehicles/traffic/TrafficVehicleController.h"

namespace kvl {

namespace {

constexpr double kFrameBudgetNs = 1e9 / 30.0;

// A game over a data folder of its own with the benchmark's fixtures, put back as a fresh process has it.
class TrafficGame {
public:
    TrafficGame()
        : folder_(std::filesystem::temp_directory_path() / ("kvl2-traffic-" + std::to_string(::getpid()))),
          previous_(Application::persistentDataPath()) {
        std::filesystem::create_directories(folder_);
        Application::SetPersistentDataPath(folder_.string());
        Fresh();
        engine_ = std::make_unique<Engine>(EngineSettings{30.0f, 1234});
        BusyLocation::PrepareGame();
    }
    ~TrafficGame() {
        engine_.reset();
        Fresh();
        Clock::UseSystem();
        Resources::SetAssetsRoot({});
        Application::SetPersistentDataPath(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TrafficGame(const TrafficGame&) = delete;
    TrafficGame& operator=(const TrafficGame&) = delete;

    Engine& engine() { return *engine_; }

private:
    static void Fresh() {
        ZTContext::Reset();
        EngineStatics::ResetAll();
        ZTGameContext::Seed(20260301);
    }
    std::filesystem::path folder_;
    std::string previous_;
    std::unique_ptr<Engine> engine_;
};

// The town's road network (a loop of eight lanes, two of them through a junction with a crossing), opened
// with its traffic manager at High quality; null, and the benchmark skipped, when it did not start.
TrafficSystem* OpenTown(benchmark::State& state, Engine& engine) {
    ZTContext::Settings->QualityGeneral = ZTConsts::QualityGeneralSettings::High;
    if (SceneManager::LoadScene("TrafficTown"))
        engine.RunUntil(
            [] {
                return GameScene::Instance && GameScene::Instance->Traffic &&
                       GameScene::Instance->Traffic->isInitialized;
            },
            300);
    GameScene* scene = GameScene::Instance.get();
    TrafficSystem* traffic = scene && scene->Traffic ? scene->Traffic.get() : nullptr;
    if (!traffic) state.SkipWithError("the town did not open");
    return traffic;
}

// Twenty cars driving the town's lanes, placed at its spawn points as the busy location places them. Per
// frame the cars' own steps (the blocked check every 0.15 s, 0.3 s while blocked) are timed apart from the
// agents, which move them in untimed frames; the plain figure is the same twenty sphere overlaps alone.
// "own_share%" is the cars' steps as a share of the 33 ms frame budget; "switch_share%" the lane switches
// at the rate the run had them.
void BM_TrafficCarsSteadyFrame(benchmark::State& state) {
    TrafficGame game;
    Engine& engine = game.engine();
    TrafficSystem* traffic = OpenTown(state, engine);
    if (!traffic) return;
    // The manager's own cars step aside: this figure is of twenty cars placed by hand.
    for (auto& entry : traffic->Vehicles)
        if (entry.Controller) entry.Controller->gameObject().SetActive(false);
    traffic->isInitialized = false;
    GameScene& scene = *GameScene::Instance;
    std::vector<TrafficVehicleController*> cars;
    const ZTConsts::VehicleTypes types[] = {ZTConsts::VehicleTypes::ModernSedan01, ZTConsts::VehicleTypes::ModernVan01,
                                            ZTConsts::VehicleTypes::ModernMuscle01};
    for (VehicleSpawn* spawn : scene.gameObject().GetComponentsInChildren<VehicleSpawn>()) {
        auto record = std::make_shared<Vehicle>(types[cars.size() % std::size(types)]);
        cars.push_back(TrafficVehicleController::Generate(record, *spawn, scene.transform()));
    }
    engine.RunFrames(60);
    for (TrafficVehicleController* car : cars) car->set_enabled(false);
    std::vector<TrafficLane*> lanes;
    for (TrafficVehicleController* car : cars) lanes.push_back(car->currentLane.get());

    using Clock = std::chrono::steady_clock;
    double ownNs = 0;
    long switches = 0;
    for (auto _ : state) {
        engine.RunFrame();
        const auto start = Clock::now();
        for (TrafficVehicleController* car : cars) car->Update();
        ownNs += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        for (std::size_t i = 0; i < cars.size(); ++i)
            if (cars[i]->currentLane.get() != lanes[i]) {
                lanes[i] = cars[i]->currentLane.get();
                ++switches;
            }
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["cars"] = static_cast<double>(cars.size());
    state.counters["own_share%"] = ownNs / frames / kFrameBudgetNs * 100;
    state.counters["switches_per_frame"] = static_cast<double>(switches) / frames;

    // One lane switch: a car enters the next lane's entry, leaves its lane and sets out for the exit.
    TrafficVehicleController& car = *cars.front();
    car.set_enabled(true);
    NavConnection* entries[2] = {nullptr, nullptr};
    for (NavConnection* connection : scene.gameObject().GetComponentsInChildren<NavConnection>())
        if (!connection->isExit && connection->lane != car.currentLane && !entries[0]) entries[0] = connection;
    for (NavConnection* connection : scene.gameObject().GetComponentsInChildren<NavConnection>())
        if (!connection->isExit && connection->lane != entries[0]->lane && !entries[1]) entries[1] = connection;
    Collider* triggers[2] = {entries[0]->GetComponent<Collider>(), entries[1]->GetComponent<Collider>()};
    double switchNs = 0;
    constexpr int kSwitches = 400;
    for (int i = 0; i < kSwitches; ++i) {
        const auto start = Clock::now();
        car.OnTriggerEnter(*triggers[i % 2]);
        switchNs += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    }
    state.counters["switch_ns"] = switchNs / kSwitches;
    state.counters["switch_share%"] =
        switchNs / kSwitches * static_cast<double>(switches) / frames / kFrameBudgetNs * 100;

    // The check against its plain query: twenty car checks, and twenty overlaps at the same points.
    std::array<Collider*, 16> found{};
    bench::MeasurePair(
        state,
        [&] {
            for (TrafficVehicleController* c : cars) benchmark::DoNotOptimize(c->CheckBlocked());
        },
        [&] {
            for (TrafficVehicleController* c : cars)
                benchmark::DoNotOptimize(Physics::OverlapSphereNonAlloc(c->front->position(), 0.5f, found,
                                                                        ZTContext::Layers::VehicleBlockedMask,
                                                                        QueryTriggerInteraction::Collide));
        },
        20, 50);
}
BENCHMARK(BM_TrafficCarsSteadyFrame)->Unit(benchmark::kMicrosecond);

// The manager's once-a-second check at High quality (36 pooled cars, 18 pedestrians) in the town: the frame
// of a check against the frame before it, alternating. "check_extra%" is the check frame's extra time as a
// share of the 33 ms budget.
void BM_TrafficManagerCheckFrame(benchmark::State& state) {
    TrafficGame game;
    Engine& engine = game.engine();
    TrafficSystem* traffic = OpenTown(state, engine);
    if (!traffic) return;
    engine.RunFrames(150);
    using Clock = std::chrono::steady_clock;
    double checkNs = 0, plainNs = 0;
    for (auto _ : state) {
        traffic->checkTimer = 10;
        auto start = Clock::now();
        engine.RunFrame();
        const double plain = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        traffic->checkTimer = 0;
        start = Clock::now();
        engine.RunFrame();
        const double check = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        plainNs += plain;
        checkNs += check;
        state.SetIterationTime(check * 1e-9);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["pooled_cars"] = static_cast<double>(traffic->Vehicles.size());
    state.counters["live_cars"] = traffic->activeVehicles;
    state.counters["live_pedestrians"] = traffic->activePedestrians;
    state.counters["frame_share%"] = plainNs / frames / kFrameBudgetNs * 100;
    state.counters["check_frame_share%"] = checkNs / frames / kFrameBudgetNs * 100;
    state.counters["check_extra%"] = (checkNs - plainNs) / frames / kFrameBudgetNs * 100;
}
BENCHMARK(BM_TrafficManagerCheckFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace kvl
