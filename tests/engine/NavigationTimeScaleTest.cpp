#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "NavigationTestSupport.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/runtime/Debug.h"

namespace kvl::testing {
namespace {

struct Rect {
    float x0, z0, x1, z1;
};

// One walk of the table: the walls laid out, the agent's start, end and speed.
struct Walk {
    std::string name;
    std::vector<Rect> walls;
    Vector3 start, end;
    float speed = 3.5f, acceleration = 8;
};

// What a walk did: where the agent was each frame, whether it stayed on the mesh and out of the walls, and
// when it arrived (between frames, from the remaining distance).
struct Trace {
    std::vector<Vector3> points;
    float arrival = -1;
    bool offMesh = false;
    std::string inWall;
};

class NavigationTimeScaleTest : public NavigationTest {
protected:
    void Lay(const Walk& walk) {
        Ground(40, 40);
        for (const Rect& r : walk.walls) Wall({r.x0, 0, r.z0}, {r.x1, 0, r.z1}, 2, 0.4f);
        NavMesh::BuildNavMesh();
    }

    Trace Run(const Walk& walk, float scale) {
        Time::set_timeScale(scale);
        NavMeshAgent& agent = SpawnAgent(walk.start, 0.3f);
        agent.speed = walk.speed;
        agent.acceleration = walk.acceleration;
        EXPECT_TRUE(agent.SetDestination(walk.end)) << walk.name;
        Trace trace;
        float clock = 0, lastRemaining = agent.remainingDistance();
        const float threshold = 0.5f;
        for (int frame = 0; frame < static_cast<int>(60 * 30 / scale) && trace.arrival < 0; ++frame) {
            engine.RunFrame();
            float dt = Time::deltaTime();
            Vector3 p = agent.transform().position();
            trace.points.push_back(p);
            NavMeshHit hit;
            if (!agent.isOnNavMesh() || !NavMesh::SamplePosition(p, hit, 0.2f, NavMesh::AllAreas) ||
                Vector3::Distance(hit.position, p) > 0.1f)
                trace.offMesh = true;
            for (const Rect& r : walk.walls) {
                // The wall's own box (0.4 m thick) grown by half the agent's radius: the mesh keeps a whole radius off.
                float pad = 0.2f + 0.25f;
                if (p.x > std::min(r.x0, r.x1) - pad && p.x < std::max(r.x0, r.x1) + pad &&
                    p.z > std::min(r.z0, r.z1) - pad && p.z < std::max(r.z0, r.z1) + pad)
                    trace.inWall = p.ToString();
            }
            float remaining = agent.remainingDistance();
            if (remaining <= threshold) {
                float share = lastRemaining > remaining ? (lastRemaining - threshold) / (lastRemaining - remaining) : 1;
                trace.arrival = clock + dt * std::clamp(share, 0.0f, 1.0f);
            }
            clock += dt;
            lastRemaining = remaining;
        }
        DestroyImmediate(&agent.gameObject());
        Time::set_timeScale(1);
        return trace;
    }

    // How far a point is from the nearest segment of a polyline.
    static float DistanceToPath(Vector3 p, const std::vector<Vector3>& path) {
        float best = 1e9f;
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            Vector3 a = path[i], b = path[i + 1], ab = b - a;
            float t =
                ab.sqrMagnitude() > 1e-9f ? std::clamp(Vector3::Dot(p - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f) : 0;
            best = std::min(best, Vector3::Distance(p, a + ab * t));
        }
        return best;
    }
};

// Guards the sub-step rule at the auto-play speed: at time scale 12 an agent stays on the mesh, never enters a
// wall, keeps to the way it walks at time scale 1 round every corner, and arrives within a few percent of the
// time-scale-1 walk's time.
TEST_F(NavigationTimeScaleTest, WalksAtTimeScaleTwelveMatchTimeScaleOne) {
    const Walk walks[] = {
        {"open ground", {}, {-15, 0, -15}, {15, 0, 12}},
        {"round a wall end", {{0, -20, 0, 4}}, {-6, 0, -4}, {6, 0, -4}},
        {"an L corridor",
         {{-2, -15, -2, 2}, {2, -15, 2, -2}, {2, -2, 15, -2}, {-2, 2, 15, 2}},
         {0, 0, -13},
         {13, 0, 0}},
        {"a zigzag", {{-8, -20, -8, 6}, {0, -6, 0, 20}, {8, -20, 8, 6}}, {-14, 0, 0}, {14, 0, 0}},
        {"a fast runner round a wall end", {{0, -20, 0, 4}}, {-6, 0, -4}, {6, 0, -4}, 8, 20},
    };
    for (const Walk& walk : walks) {
        boxes.clear();
        Lay(walk);
        Trace one = Run(walk, 1);
        Trace twelve = Run(walk, 12);
        ASSERT_GT(one.arrival, 0) << walk.name;
        ASSERT_GT(twelve.arrival, 0) << walk.name;
        EXPECT_FALSE(twelve.offMesh) << walk.name;
        EXPECT_EQ(twelve.inWall, "") << walk.name;
        float farthest = 0;
        for (Vector3 p : twelve.points) farthest = std::max(farthest, DistanceToPath(p, one.points));
        EXPECT_LT(farthest, 0.5f) << walk.name << ": the farthest point from the time-scale-1 way";
        EXPECT_NEAR(twelve.arrival / one.arrival, 1.0f, 0.04f)
            << walk.name << ": " << one.arrival << " s at time scale 1, " << twelve.arrival << " s at 12";
    }
}

// Guards the crowd's capacity: an agent beyond it used to stay off the mesh without a word; it still cannot join,
// but the error says why.
TEST_F(NavigationTimeScaleTest, AnAgentBeyondTheCrowdsCapacityIsReported) {
    Ground(40, 40);
    NavMesh::BuildNavMesh();
    for (int i = 0; i < NavMeshData::crowdCapacity(); ++i)
        ASSERT_TRUE(SpawnAgent({-19.0f + (i % 32) * 1.2f, 0, -19.0f + (i / 32) * 1.2f}).isOnNavMesh()) << i;
    std::string message;
    auto token = Debug::LogMessageReceived().Subscribe([&](LogType, const std::string& text) { message = text; });
    EXPECT_FALSE(SpawnAgent({0, 0, 0}).isOnNavMesh());
    token.Unsubscribe();  // the handler writes into this frame's string
    EXPECT_NE(message.find("crowd is full"), std::string::npos) << message;
}

}  // namespace
}  // namespace kvl::testing
