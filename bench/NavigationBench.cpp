#include <cmath>
#include <limits>

#include <benchmark/benchmark.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

namespace kvl {

namespace {

NavMeshBuildSource Box(Vector3 center, Vector3 size) {
    NavMeshBuildSource s;
    Vector3 e = size * 0.5f;
    for (int i = 0; i < 8; ++i)
        s.vertices.push_back(center + Vector3((i & 1) ? e.x : -e.x, (i & 2) ? e.y : -e.y, (i & 4) ? e.z : -e.z));
    s.indices = {0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2,
                 1, 3, 7, 1, 7, 5, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
    return s;
}

// A 200 x 200 m ground with 100 boxes of 2 m on a grid.
std::vector<NavMeshBuildSource> BigWorld() {
    std::vector<NavMeshBuildSource> sources{Box({0, -0.5f, 0}, {200, 1, 200})};
    for (int i = 0; i < 100; ++i)
        sources.push_back(Box({-90.0f + (i % 10) * 20, 1, -90.0f + (i / 10) * 20}, {2, 2, 2}));
    return sources;
}

// A world the engine's navigation bakes, for the query and agent benchmarks.
struct BakedWorld {
    Engine engine{EngineSettings{30.0f, 1}};
    int collector;
    BakedWorld() {
        auto sources = BigWorld();
        collector = NavMesh::AddSourceCollector([sources](auto& out, auto&) { out = sources; });
        NavMesh::BuildNavMesh();
    }
    ~BakedWorld() { NavMesh::RemoveSourceCollector(collector); }
};

void BM_BakeTwoHundredMetresPerAgentType(benchmark::State& state) {
    auto sources = BigWorld();
    for (auto _ : state) {
        NavMeshData::ClearBuildCache();
        benchmark::DoNotOptimize(NavMeshData::Build(NavMesh::GetSettingsByIndex(0), sources, {}));
    }
}
BENCHMARK(BM_BakeTwoHundredMetresPerAgentType)->Unit(benchmark::kMillisecond);

// A 50 x 50 m test scene with a few walls, baked for all three agent types.
void BM_BakeTestSceneAllAgentTypes(benchmark::State& state) {
    std::vector<NavMeshBuildSource> sources{Box({0, -0.5f, 0}, {50, 1, 50})};
    for (int i = 0; i < 8; ++i) sources.push_back(Box({-20.0f + i * 5, 1, 0}, {0.4f, 2, 12}));
    for (auto _ : state) {
        NavMeshData::ClearBuildCache();
        for (int i = 0; i < NavMesh::GetSettingsCount(); ++i)
            benchmark::DoNotOptimize(NavMeshData::Build(NavMesh::GetSettingsByIndex(i), sources, {}));
    }
}
BENCHMARK(BM_BakeTestSceneAllAgentTypes)->Unit(benchmark::kMillisecond);

// One carving obstacle added, then the mesh brought up to date.
void BM_CarvingChangeUntilUpToDate(benchmark::State& state) {
    BakedWorld world;
    NavMeshData* mesh = NavigationSystem::Current()->MeshFor(0);
    for (auto _ : state) {
        std::uint32_t cut = mesh->AddCylinderObstacle({5, 0, 5}, 1.5f, 2);
        mesh->UpdateObstacles();
        state.PauseTiming();
        mesh->RemoveObstacle(cut);
        mesh->UpdateObstacles();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CarvingChangeUntilUpToDate)->Unit(benchmark::kMicrosecond);

void BM_SampleWithinFiveMetres(benchmark::State& state) {
    BakedWorld world;
    NavMeshHit hit;
    float x = 0;
    for (auto _ : state) {
        x = x > 80 ? -80 : x + 1.7f;
        benchmark::DoNotOptimize(NavMesh::SamplePosition({x, 2, 13}, hit, 5, NavMesh::AllAreas));
    }
}
BENCHMARK(BM_SampleWithinFiveMetres);

// The same query straight on Detour, for the ratio.
void BM_PlainDetourNearestPolyFiveMetres(benchmark::State& state) {
    BakedWorld world;
    dtNavMeshQuery* query = NavigationSystem::Current()->MeshFor(0)->query();
    dtQueryFilter filter;
    float extents[3] = {5, 5, 5}, nearest[3];
    dtPolyRef ref;
    float x = 0;
    for (auto _ : state) {
        x = x > 80 ? -80 : x + 1.7f;
        float center[3] = {x, 2, 13};
        benchmark::DoNotOptimize(query->findNearestPoly(center, extents, &filter, &ref, nearest));
    }
}
BENCHMARK(BM_PlainDetourNearestPolyFiveMetres);

void BM_SampleAtAnyDistance(benchmark::State& state) {
    BakedWorld world;
    NavMeshHit hit;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            NavMesh::SamplePosition({500, 0, 500}, hit, std::numeric_limits<float>::infinity(), NavMesh::AllAreas));
}
BENCHMARK(BM_SampleAtAnyDistance);

void BM_HundredMetrePath(benchmark::State& state) {
    BakedWorld world;
    NavMeshPath path;
    for (auto _ : state) benchmark::DoNotOptimize(NavMesh::CalculatePath({-50, 0, -45}, {50, 0, -45}, -1, path));
}
BENCHMARK(BM_HundredMetrePath);

// The same path straight on Detour: two nearest polygons, the polygon path and the corners.
void BM_PlainDetourHundredMetrePath(benchmark::State& state) {
    BakedWorld world;
    dtNavMeshQuery* query = NavigationSystem::Current()->MeshFor(0)->query();
    dtQueryFilter filter;
    float extents[3] = {1.5f, 2, 1.5f}, a[3] = {-50, 0, -45}, b[3] = {50, 0, -45}, pa[3], pb[3];
    dtPolyRef ra, rb, polys[512];
    float straight[512 * 3];
    int n = 0, ns = 0;
    for (auto _ : state) {
        query->findNearestPoly(a, extents, &filter, &ra, pa);
        query->findNearestPoly(b, extents, &filter, &rb, pb);
        query->findPath(ra, rb, pa, pb, &filter, polys, &n, 512);
        benchmark::DoNotOptimize(query->findStraightPath(pa, pb, polys, n, straight, nullptr, nullptr, &ns, 512));
    }
}
BENCHMARK(BM_PlainDetourHundredMetrePath);

void BM_TwoHundredAgentsFrame(benchmark::State& state) {
    BakedWorld world;
    Time::set_timeScale(static_cast<float>(state.range(0)));
    for (int i = 0; i < 200; ++i) {
        GameObject& o = GameObject::Create("Agent");
        float x = -95.0f + (i % 20) * 10, z = -95.0f + (i / 20) * 20;
        o.transform().set_position({x, 0, z});
        auto& agent = o.AddComponent<NavMeshAgent>();
        agent.SetDestination({-x, 0, -z});
    }
    world.engine.RunFrame();
    for (auto _ : state) world.engine.RunFrame();
    Time::set_timeScale(1);
}
BENCHMARK(BM_TwoHundredAgentsFrame)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace kvl
