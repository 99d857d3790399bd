#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include <benchmark/benchmark.h>
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "PairedTiming.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBakeCache.h"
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
        std::filesystem::remove_all(NavMeshBakeCache::Folder());  // a bake, not a read of the disk cache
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
        std::filesystem::remove_all(NavMeshBakeCache::Folder());  // a bake, not a read of the disk cache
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
        while (!mesh->UpdateObstacles()) {
        }
        state.PauseTiming();
        mesh->RemoveObstacle(cut);
        while (!mesh->UpdateObstacles()) {
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CarvingChangeUntilUpToDate)->Unit(benchmark::kMicrosecond);

// Plain Detour given our sample's query sequence: the nearest polygon in boxes of half size 2, 4, then 5 m
// round the point until one holds a point within its half size, and that polygon's area. A user wanting the
// nearest point within 5 m must grow the box so: one 5 m box gives a point in the box, not the nearest one.
class PlainDetourSample {
public:
    explicit PlainDetourSample(const NavMeshData& mesh) : mesh_(*mesh.navMesh()), query_(*mesh.query()) {}
    bool operator()(const float* center, float maxDistance, float* nearest) const {
        dtPolyRef ref = 0;
        for (float size = std::min(maxDistance, 2.0f);; size = std::min(maxDistance, size * 2)) {
            const float extents[3] = {size, size, size};
            if (dtStatusSucceed(query_.findNearestPoly(center, extents, &filter_, &ref, nearest)) && ref &&
                dtVdist(center, nearest) <= size)
                break;
            ref = 0;
            if (size >= maxDistance) break;
        }
        unsigned char area = 0;
        if (ref) mesh_.getPolyArea(ref, &area);
        return ref != 0 && dtVdist(center, nearest) <= maxDistance;
    }

private:
    const dtNavMesh& mesh_;
    const dtNavMeshQuery& query_;
    dtQueryFilter filter_;
};

// Our sample paired with plain Detour on the same query sequence: "ratio" is ours over plain.
void BM_SampleWithinFiveMetres(benchmark::State& state) {
    BakedWorld world;
    NavMeshHit hit;
    float x = 0;
    for (auto _ : state) {
        x = x > 80 ? -80 : x + 1.7f;
        benchmark::DoNotOptimize(NavMesh::SamplePosition({x, 2, 13}, hit, 5, NavMesh::AllAreas));
    }
    PlainDetourSample plain(*NavigationSystem::Current()->MeshFor(0));
    float ox = 0, px = 0, nearest[3];
    bench::MeasurePair(
        state,
        [&] {
            ox = ox > 80 ? -80 : ox + 1.7f;
            benchmark::DoNotOptimize(NavMesh::SamplePosition({ox, 2, 13}, hit, 5, NavMesh::AllAreas));
        },
        [&] {
            px = px > 80 ? -80 : px + 1.7f;
            const float center[3] = {px, 2, 13};
            benchmark::DoNotOptimize(plain(center, 5, nearest));
        });
}
BENCHMARK(BM_SampleWithinFiveMetres);

// The fair baseline alone.
void BM_PlainDetourGrowingSampleFiveMetres(benchmark::State& state) {
    BakedWorld world;
    PlainDetourSample plain(*NavigationSystem::Current()->MeshFor(0));
    float x = 0, nearest[3];
    for (auto _ : state) {
        x = x > 80 ? -80 : x + 1.7f;
        const float center[3] = {x, 2, 13};
        benchmark::DoNotOptimize(plain(center, 5, nearest));
    }
}
BENCHMARK(BM_PlainDetourGrowingSampleFiveMetres);

// One 5 m box straight on Detour: cheaper than a nearest-within-5-m sample, since it may return a point that
// is not the nearest; kept for comparison with earlier figures, not as the baseline.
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

// Where each of the 200 agents starts and where it walks to: across the world through its centre.
struct Walk {
    Vector3 from, to;
};
std::vector<Walk> TwoHundredWalks() {
    std::vector<Walk> walks;
    for (int i = 0; i < 200; ++i) {
        float x = -95.0f + (i % 20) * 10, z = -95.0f + (i / 20) * 20;
        walks.push_back({{x, 0, z}, {-x, 0, -z}});
    }
    return walks;
}

// Frames are measured in cycles of this many, each restarting every walk, so the work per frame is the same
// however many iterations the benchmark runs (otherwise most agents arrive during a long run).
constexpr int kCycleFrames = 30;

// A plain Detour crowd on our mesh, set up and stepped the way the engine steps its own: the same agent
// parameters, avoidance settings and filter, each agent's whole path planned when it is sent off, and the same
// sub-steps each frame.
class PlainCrowd {
public:
    PlainCrowd(const NavMeshData& mesh, const std::vector<Walk>& walks) : mesh_(mesh), walks_(walks) {
        crowd_ = dtAllocCrowd();
        crowd_->init(512, 2.0f, mesh.navMesh());
        for (int q = 0; q < 4; ++q) crowd_->setObstacleAvoidanceParams(q, mesh.crowd()->getObstacleAvoidanceParams(q));
        *crowd_->getEditableFilter(0) = *mesh.crowd()->getFilter(0);
        positions_.resize(walks.size() * 3);
        Restart();
    }
    ~PlainCrowd() { dtFreeCrowd(crowd_); }

    void Restart() {
        for (int i = 0; i < crowd_->getAgentCount(); ++i)
            if (crowd_->getAgent(i)->active) crowd_->removeAgent(i);
        const float extents[3] = {1.5f, 2, 1.5f};
        for (const Walk& walk : walks_) {
            dtCrowdAgentParams params{};
            params.radius = 0.5f;
            params.height = 2;
            params.maxAcceleration = 8;
            params.maxSpeed = kAgentSpeed;
            params.collisionQueryRange = 0.5f * 12;
            params.pathOptimizationRange = 0.5f * 30;
            params.separationWeight = 2;
            params.updateFlags = kPlanningFlags;
            params.obstacleAvoidanceType = 3;  // the engine's default, high quality
            float from[3] = {walk.from.x, walk.from.y, walk.from.z}, to[3] = {walk.to.x, walk.to.y, walk.to.z};
            float start[3], end[3];
            dtPolyRef startRef = 0, endRef = 0;
            mesh_.query()->findNearestPoly(from, extents, crowd_->getFilter(0), &startRef, start);
            mesh_.query()->findNearestPoly(to, extents, crowd_->getFilter(0), &endRef, end);
            int index = crowd_->addAgent(start, &params);
            if (index >= 0 && endRef) HandPath(*crowd_->getEditableAgent(index), startRef, start, endRef, end);
        }
    }

    // One frame: the sub-steps, then each agent's position read back, as a game moving its objects would. The
    // sub-steps are as many as the engine takes for this crowd: none longer than 0.2 s nor than its fastest
    // agent takes to walk 0.7 m. As in the engine, the avoidance and the corridor's shortening are planned in the
    // first sub-step of a frame; the others steer along the corridor with separation.
    void Frame(float deltaTime) {
        const float longest = std::min(kEngineLongestSubStep, kEngineLongestSubStepLength / kAgentSpeed);
        int steps = std::max(1, static_cast<int>(std::ceil(deltaTime / longest - 1e-4f)));
        for (int i = 0; i < steps; ++i) {
            const unsigned char flags = i == 0 ? kPlanningFlags : kSteeringFlags;
            for (int k = 0; k < crowd_->getAgentCount(); ++k) crowd_->getEditableAgent(k)->params.updateFlags = flags;
            crowd_->update(deltaTime / static_cast<float>(steps), nullptr);
        }
        for (int i = 0, n = 0; i < crowd_->getAgentCount() && n < static_cast<int>(walks_.size()); ++i)
            if (const dtCrowdAgent* agent = crowd_->getAgent(i); agent->active)
                dtVcopy(&positions_[3 * n++], agent->npos);
    }

private:
    // The whole path planned at once and handed to the agent's corridor, as the engine plans a destination, in
    // place of the crowd's own queue, which plans a hundred search steps a frame for all its agents together
    // and leaves most of them on a short first part of their way for many frames.
    void HandPath(dtCrowdAgent& agent, dtPolyRef startRef, const float* start, dtPolyRef endRef, const float* end) {
        dtPolyRef polys[kCorridorPolygons];
        int count = 0;
        mesh_.query()->findPath(startRef, endRef, start, end, crowd_->getFilter(0), polys, &count, kCorridorPolygons);
        if (count == 0) return;
        agent.corridor.reset(startRef, agent.npos);
        agent.corridor.setCorridor(end, polys, count);
        agent.targetRef = polys[count - 1];
        dtVcopy(agent.targetPos, end);
        agent.targetState = DT_CROWDAGENT_TARGET_VALID;
        agent.targetReplan = false;
        agent.targetReplanTime = 0;
    }

    static constexpr int kCorridorPolygons = 255;
    static constexpr unsigned char kSteeringFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_SEPARATION;
    static constexpr unsigned char kPlanningFlags =
        kSteeringFlags | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE;
    static constexpr float kEngineLongestSubStep = 0.2f;
    static constexpr float kEngineLongestSubStepLength = 0.7f;
    static constexpr float kAgentSpeed = 3.5f;
    const NavMeshData& mesh_;
    const std::vector<Walk>& walks_;
    dtCrowd* crowd_ = nullptr;
    std::vector<float> positions_;
};

// 200 agents walking across the world at time scale range(0), one engine frame per iteration, paired with
// the plain crowd stepped the same way: "ratio" is our frame over the plain crowd's.
void BM_TwoHundredAgentsFrame(benchmark::State& state) {
    BakedWorld world;
    Time::set_timeScale(static_cast<float>(state.range(0)));
    const std::vector<Walk> walks = TwoHundredWalks();
    std::vector<NavMeshAgent*> agents;
    for (const Walk& walk : walks) {
        GameObject& o = GameObject::Create("Agent");
        o.transform().set_position(walk.from);
        agents.push_back(&o.AddComponent<NavMeshAgent>());
    }
    auto restart = [&] {
        for (std::size_t i = 0; i < agents.size(); ++i) {
            agents[i]->Warp(walks[i].from);
            agents[i]->SetDestination(walks[i].to);
        }
    };
    restart();
    world.engine.RunFrame();
    const float deltaTime = Time::deltaTime();
    PlainCrowd plain(*NavigationSystem::Current()->MeshFor(0), walks);
    bench::PairClock ours, plainClock;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kCycleFrames == 0) {
            restart();
            plain.Restart();
        }
        ours.Start();
        world.engine.RunFrame();
        state.SetIterationTime(ours.Stop());
        plainClock.Start();
        plain.Frame(deltaTime);
        plainClock.Stop();
    }
    bench::ReportPair(state, ours.nanoseconds(), plainClock.nanoseconds(), state.iterations());
    Time::set_timeScale(1);
}
BENCHMARK(BM_TwoHundredAgentsFrame)->Arg(1)->Arg(12)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace kvl
