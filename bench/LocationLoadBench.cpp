#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "devtools/scenegen/StandInTemplates.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBakeCache.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineStatics.h"
#include "engine/scene/SceneManager.h"
#include "game/scene/GameScene.h"

namespace kvl {

namespace {

using Seconds = std::chrono::duration<double>;

// A folder of the benchmark's own for the data and the navigation cache, removed afterwards.
class LoadFolders {
public:
    LoadFolders() {
        std::random_device unique;
        root_ = std::filesystem::temp_directory_path() /
                ("kvl2-load-bench-" + std::to_string(::getpid()) + "-" + std::to_string(unique()));
        std::filesystem::create_directories(root_ / "data");
        const char* given = std::getenv("KVL2_CACHE_DIR");
        previousCache_ = given ? given : "";
        ::setenv("KVL2_CACHE_DIR", (root_ / "cache").c_str(), 1);
        previousData_ = Application::persistentDataPath();
        Application::SetPersistentDataPath((root_ / "data").string());
    }
    ~LoadFolders() {
        Application::SetPersistentDataPath(previousData_);
        if (previousCache_.empty())
            ::unsetenv("KVL2_CACHE_DIR");
        else
            ::setenv("KVL2_CACHE_DIR", previousCache_.c_str(), 1);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

private:
    std::filesystem::path root_;
    std::string previousCache_;
    std::string previousData_;
};

// Loads the location in a fresh engine and game; the wall time of the load, or a negative time when it failed.
double LoadOnce(std::unique_ptr<Engine>& engine) {
    engine.reset();
    ZTContext::Reset();
    EngineStatics::ResetAll();
    ZTGameContext::Seed(1);
    engine = std::make_unique<Engine>(EngineSettings{30.0f, 1});
    StandInTemplates::InstallFallbacks();
    Clock::SetFixed(DateTime::FromParts(2026, 3, 1, 12, 0, 0));
    ZTContext::Initialize();
    ZTContext::CreateNewGameSlot(ZTContext::CreateNewPlayerHero(false), "Venli", ZTConsts::GameDifficulties::NORMAL);
    const auto start = std::chrono::steady_clock::now();
    if (!SceneManager::LoadScene("02_UnderworldBase")) return -1;
    if (!engine->RunUntil([] { return GameScene::Instance && GameScene::Instance->started(); }, 600)) return -1;
    return Seconds(std::chrono::steady_clock::now() - start).count();
}

// The bytes of the files in the navigation cache folder.
double CacheBytes() {
    double total = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(NavMeshBakeCache::Folder(), error))
        if (entry.is_regular_file(error)) total += static_cast<double>(entry.file_size(error));
    return total;
}

// The location 02_UnderworldBase loaded into a fresh engine, wall time, with its navigation baked afresh (cold)
// or read from the disk cache (warm, the memory cache emptied). The bake's share is the time the same navigation
// build takes again on the loaded scene, cold or warm as the load was, over the load's time; cache_MB is what the
// load leaves in the cache folder.
void LocationLoad(benchmark::State& state, bool warm) {
    LoadFolders folders;
    std::unique_ptr<Engine> engine;
    // The warm-up bakes and writes the entries the timed loads read: a bake an earlier benchmark left in memory
    // would be taken instead, and the first timed load would bake.
    NavMeshData::ClearBuildCache();
    if (warm && LoadOnce(engine) < 0) state.SkipWithError("the location did not load");
    double loads = 0, bakes = 0;
    for (auto _ : state) {
        NavMeshData::ClearBuildCache();
        if (!warm) std::filesystem::remove_all(NavMeshBakeCache::Folder());
        const double load = LoadOnce(engine);
        if (load < 0) {
            state.SkipWithError("the location did not load");
            break;
        }
        NavMeshData::ClearBuildCache();
        if (!warm) std::filesystem::remove_all(NavMeshBakeCache::Folder());
        const auto start = std::chrono::steady_clock::now();
        NavMesh::BuildNavMesh();
        const double bake = Seconds(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(load);
        loads += load;
        bakes += bake;
    }
    state.counters["cache_MB"] = CacheBytes() / 1e6;
    engine.reset();
    ZTContext::Reset();
    EngineStatics::ResetAll();
    state.counters["navmesh_s"] = benchmark::Counter(bakes, benchmark::Counter::kAvgIterations);
    state.counters["navmesh%"] = loads > 0 ? 100 * bakes / loads : 0;
    state.counters["bake_threads"] = NavMeshData::BakeThreads();
}

void BM_LocationLoadColdCache(benchmark::State& state) { LocationLoad(state, false); }
void BM_LocationLoadWarmCache(benchmark::State& state) { LocationLoad(state, true); }
BENCHMARK(BM_LocationLoadColdCache)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LocationLoadWarmCache)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

}  // namespace kvl
