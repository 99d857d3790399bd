#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include "NavigationTestSupport.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshModifierVolume.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/ObjectDescription.h"
#include "support/FreshProcess.h"

#include <nlohmann/json.hpp>

namespace kvl::testing {
namespace {

// A 40 x 40 m ground with edge walls and a 2 m wall along x = 0 from z = -15 to z = 10.
class NavMeshWorldTest : public NavigationTest {
protected:
    NavMeshWorldTest() {
        Ground(40, 40);
        Wall({-20, 0, -20}, {20, 0, -20});
        Wall({-20, 0, 20}, {20, 0, 20});
        Wall({-20, 0, -20}, {-20, 0, 20});
        Wall({20, 0, -20}, {20, 0, 20});
        Wall({0, 0, -15}, {0, 0, 10});
        NavMesh::BuildNavMesh();
    }
};

// Guards the sampling rules: the 3D distance limit, a failed sample at zero, "any distance" bounded by the
// mesh (no hang, no overflow), and nothing found inside a wall.
TEST_F(NavMeshWorldTest, SamplePositionFindsTheNearestPointWithinTheDistance) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        Vector3 from;
        float within;
        bool found;
    };
    for (Case c : {Case{{15, 0.3f, 15}, 1, true}, Case{{15, 5, 15}, 1, false}, Case{{15, 5, 15}, inf, true},
                   Case{{0, 1, 0}, 0.5f, false}, Case{{0, 1, 0}, 3, true}, Case{{500, 0, 500}, inf, true}}) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.from, hit, c.within, NavMesh::AllAreas), c.found) << c.from.ToString();
        if (!c.found) EXPECT_EQ(hit.position, Vector3::zero);
    }
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({15, 0.3f, 15}, hit, 1, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.y, 0, 0.15f);
    EXPECT_NEAR(hit.distance, 0.3f, 0.15f);
    EXPECT_EQ(hit.mask, 1);
    ASSERT_TRUE(NavMesh::SamplePosition({0, 1, 0}, hit, 3, NavMesh::AllAreas));
    EXPECT_GT(std::abs(hit.position.x), 0.2f);  // beside the wall, not on it
    ASSERT_TRUE(NavMesh::SamplePosition({500, 0, 500}, hit, inf, NavMesh::AllAreas));
    EXPECT_LT(hit.position.x, 20.1f);
}

// Guards the path statuses: round the wall complete, into a closed box partial (ending outside it), and
// from far above the mesh invalid with no corners.
TEST_F(NavMeshWorldTest, CalculatePathGivesCompletePartialOrInvalid) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-15, 0, 0}, {15, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    EXPECT_GE(path.corners().size(), 3u);
    EXPECT_GE(path.length(), 31.0f);

    EXPECT_FALSE(NavMesh::CalculatePath({-15, 50, 0}, {15, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners().empty());
    EXPECT_EQ(path.length(), 0);
}

class ClosedBoxTest : public NavigationTest {};

TEST_F(ClosedBoxTest, APathIntoAClosedBoxIsPartialAndEndsOutside) {
    Ground(40, 40);
    Wall({8, 0, -4}, {16, 0, -4});
    Wall({8, 0, 4}, {16, 0, 4});
    Wall({8, 0, -4}, {8, 0, 4});
    Wall({16, 0, -4}, {16, 0, 4});
    NavMesh::BuildNavMesh();
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-10, 0, 0}, {12, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    Vector3 end = path.corners().back();
    EXPECT_FALSE(end.x > 8.2f && end.x < 15.8f && std::abs(end.z) < 3.8f) << end.ToString();
}

// A corridor 2 m wide and 30 m long along +z; the agent starts at z = -12 and is sent 20 m.
class CorridorTest : public NavigationTest {
protected:
    CorridorTest() {
        Ground(2, 30);
        Wall({-1.2f, 0, -15}, {-1.2f, 0, 15});
        Wall({1.2f, 0, -15}, {1.2f, 0, 15});
        NavMesh::BuildNavMesh();
    }
    static float Speed(const NavMeshAgent& a) { return a.velocity().magnitude(); }
};

// Guards the agent's motion: the path valid inside the call, arrival in time, a full stop with the path kept.
TEST_F(CorridorTest, AnAgentWalksTwentyMetresAndStops) {
    NavMeshAgent& agent = SpawnAgent({0, 0, -12});
    ASSERT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({0, 0, 8}));
    EXPECT_FALSE(agent.pathPending());
    EXPECT_TRUE(agent.hasPath());
    EXPECT_NEAR(agent.remainingDistance(), 20, 0.3f);
    ASSERT_TRUE(
        engine.RunUntil([&] { return agent.remainingDistance() <= 0.5f; }, static_cast<int>((20 / 3.5f + 1) * 30)));
    engine.RunFor(1);
    EXPECT_LT(Speed(agent), 0.05f);
    EXPECT_TRUE(agent.hasPath());
    EXPECT_NEAR(agent.transform().position().z, 7.5f, 0.3f);
}

// Guards sub-stepping: twelve times the time scale ends where time scale 1 ends.
TEST_F(CorridorTest, TimeScaleTwelveEndsWhereTimeScaleOneEnds) {
    auto endPoint = [&](float scale) {
        NavMeshAgent& agent = SpawnAgent({0, 0, -12});
        Time::set_timeScale(scale);
        agent.SetDestination({0, 0, 8});
        engine.RunFor(20 / scale);
        Vector3 end = agent.transform().position();
        DestroyImmediate(&agent.gameObject());
        Time::set_timeScale(1);
        return end;
    };
    Vector3 one = endPoint(1);
    Vector3 twelve = endPoint(12);
    EXPECT_LT(Vector3::Distance(one, twelve), 0.3f) << one.ToString() << " " << twelve.ToString();
}

// Guards a fast agent setting everyone's sub-step: at time scale 12 a walker ends on the very same spot whether or
// not a car, of another type or of its own, drives elsewhere on the ground, while the car still keeps to its way.
TEST_F(NavigationTest, AWalkerStepsTheSameBesideAFastCar) {
    Ground(40, 40);
    NavMesh::BuildNavMesh();
    Time::set_timeScale(12);
    int vehicle = 0;
    auto walkerEnd = [&](bool withCar) {
        NavMeshAgent& walker = SpawnAgent({-10, 0, -15});
        walker.SetDestination({-10, 0, 15});
        NavMeshAgent* car = nullptr;
        if (withCar) {
            GameObject& o = GameObject::Create("Car");
            o.transform().set_position({10, 0, -15});
            car = &o.AddComponent<NavMeshAgent>();
            car->agentTypeID = vehicle;
            car->speed = 8;
            car->acceleration = 16;
            car->Warp({10, 0, -15});
            EXPECT_TRUE(car->SetDestination({10, 0, 15}));
        }
        engine.RunFrames(8);
        Vector3 end = walker.transform().position();
        if (car) {
            EXPECT_GT(car->transform().position().z, 0.0f);
            EXPECT_NEAR(car->transform().position().x, 10, 0.3f);
            DestroyImmediate(&car->gameObject());
        }
        DestroyImmediate(&walker.gameObject());
        return end;
    };
    const Vector3 alone = walkerEnd(false);
    EXPECT_GT(alone.z, -5.0f);
    // A car of its own kind shares the walker's crowd and still takes its five sub-steps alone.
    for (int type : {NavMesh::GetSettingsByIndex(2).agentTypeID, 0}) {
        SCOPED_TRACE(type);
        vehicle = type;
        const Vector3 beside = walkerEnd(true);
        EXPECT_EQ(alone.x, beside.x);
        EXPECT_EQ(alone.z, beside.z);
    }
    Time::set_timeScale(1);
}

// A ground 100 m long and 10 m wide, along which an agent walks 40 m while a camera may look on.
class ViewedWalkTest : public NavigationTest {
protected:
    ViewedWalkTest() {
        Ground(100, 10);
        NavMesh::BuildNavMesh();
    }
    Camera& View(Vector3 at, float farClip) {
        GameObject& o = GameObject::Create("View");
        o.transform().set_position(at);
        auto& camera = o.AddComponent<Camera>();
        camera.farClipPlane = farClip;
        return camera;
    }
    // The agent's position at every frame of its walk from x = -20 to x = 20, until it is 0.5 m short of the end or
    // the frames of a walk at 3.5 m/s and a second (or spare seconds) more have run; the view, if any, moves to
    // nearBy after a second.
    std::vector<Vector3> Walk(float scale, Camera* view = nullptr, Vector3 nearBy = Vector3::zero, float spare = 1) {
        NavMeshAgent& agent = SpawnAgent({-20, 0, 0});
        Time::set_timeScale(scale);
        EXPECT_TRUE(agent.SetDestination({20, 0, 0}));
        std::vector<Vector3> way;
        const int frames = static_cast<int>((40 / 3.5f + spare) * 30 / scale);
        for (int frame = 0; frame < frames && agent.remainingDistance() > 0.5f; ++frame) {
            if (view && frame == static_cast<int>(30 / scale)) view->transform().set_position(nearBy);
            engine.RunFrame();
            way.push_back(agent.transform().position());
        }
        EXPECT_LE(agent.remainingDistance(), 0.5f);
        Time::set_timeScale(1);
        DestroyImmediate(&agent.gameObject());
        return way;
    }
};

// Guards the crowd's care by distance from the views: an agent near a camera steps exactly as where nothing looks,
// and one farther off (fewer avoidance samples and neighbours), or out of every view (walked along its corridor
// without the crowd), still arrives in the time of a walk, also once the camera comes near it halfway.
TEST_F(ViewedWalkTest, AgentsFarFromTheViewsStillArriveAndNearOnesStepAsBefore) {
    const std::vector<Vector3> unseen = Walk(1);
    ASSERT_FALSE(unseen.empty());
    struct Case {
        const char* name;
        Vector3 view;
        float farClip;
        float scale;
        bool comesNear;  // the view moves beside the walk after a second
        bool asUnseen;   // the walk is the one nothing looks at, frame by frame
    };
    const Case cases[] = {
        {"near", {0, 2, 5}, 100, 1, false, true},         {"farther", {0, 2, 60}, 1000, 1, false, false},
        {"out of view", {0, 2, 60}, 30, 1, false, false}, {"out of view x12", {0, 2, 60}, 30, 12, false, false},
        {"comes near", {0, 2, 60}, 30, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera& view = View(c.view, c.farClip);
        const std::vector<Vector3> way = Walk(c.scale, &view, c.comesNear ? Vector3(0, 2, 5) : c.view);
        ASSERT_FALSE(way.empty());
        EXPECT_NEAR(way.back().x, 19.5f, 0.6f);
        EXPECT_NEAR(way.back().z, 0, 0.3f);
        if (c.asUnseen) EXPECT_EQ(way, unseen);
        DestroyImmediate(&view.gameObject());
    }
}

// Guards an agent out of every view whose corridor the mesh changes under: a crate that cuts the ground across its
// way once it has set off is gone round, not walked into, and the agent still arrives in the time of a walk and
// its detour.
TEST_F(ViewedWalkTest, AnAgentOutOfViewGoesRoundACutMadeAfterItSetOff) {
    Camera& view = View({0, 2, 60}, 30);
    GameObject& crate = GameObject::Create("Crate");
    crate.transform().set_position({5, 0, 0});
    auto& obstacle = crate.AddComponent<NavMeshObstacle>();
    obstacle.shape = NavMeshObstacleShape::Capsule;
    obstacle.radius = 1.5f;
    obstacle.carving = true;
    obstacle.carvingTimeToStationary = 0.3f;
    for (float scale : {1.0f, 12.0f}) {
        SCOPED_TRACE(scale);
        const std::vector<Vector3> way = Walk(scale, &view, view.transform().position(), 2);
        ASSERT_FALSE(way.empty());
        EXPECT_NEAR(way.back().x, 19.5f, 0.6f);
        float closest = std::numeric_limits<float>::infinity();
        for (const Vector3& at : way) closest = std::min(closest, Vector3::Distance({at.x, 0, at.z}, {5, 0, 0}));
        EXPECT_GT(closest, obstacle.radius);
    }
}

// Guards the two ways of holding an agent: isStopped brakes at the acceleration and keeps the remaining
// distance; a velocity of zero written every frame holds it where it is.
TEST_F(CorridorTest, StoppingAndWrittenVelocityHoldTheAgent) {
    NavMeshAgent& agent = SpawnAgent({0, 0, -12});
    agent.SetDestination({0, 0, 8});
    engine.RunFor(1.5f);
    float v = Speed(agent);
    ASSERT_GT(v, 3.0f);
    agent.set_isStopped(true);
    engine.RunFor(v / agent.acceleration + 0.1f);
    EXPECT_LT(Speed(agent), 0.05f);
    float remaining = agent.remainingDistance();
    engine.RunFor(0.5f);
    EXPECT_NEAR(agent.remainingDistance(), remaining, 0.01f);

    agent.set_isStopped(false);
    engine.RunFor(1);
    Vector3 held = agent.transform().position();
    for (int i = 0; i < 30; ++i) {
        agent.set_velocity(Vector3::zero);
        engine.RunFrame();
    }
    EXPECT_LT(Vector3::Distance(agent.transform().position(), held), 0.01f + Speed(agent) / 30);
}

// Guards the arrival tests of agents held by a written velocity (a pedestrian at a closed crossing): on the
// frame the hold ends the remaining distance is still the way left, never 0 as if arrived.
TEST_F(CorridorTest, AReleasedVelocityHoldKeepsTheRemainingDistance) {
    NavMeshAgent& agent = SpawnAgent({0, 0, -12});
    agent.SetDestination({0, 0, 8});
    engine.RunFor(1);
    for (int i = 0; i < 10; ++i) {
        agent.set_velocity(Vector3::zero);
        engine.RunFrame();
    }
    float left = Vector3::Distance(agent.transform().position(), {0, agent.transform().position().y, 8});
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(agent.remainingDistance(), left, 0.3f) << i;
        engine.RunFrame();
        left = Vector3::Distance(agent.transform().position(), {0, agent.transform().position().y, 8});
    }
}

// Guards re-attaching: disabled, moved and enabled, the agent stands on the mesh at the new spot with no path.
TEST_F(CorridorTest, ReEnablingAttachesAtTheNewSpotWithoutAPath) {
    NavMeshAgent& agent = SpawnAgent({0, 0, -12});
    agent.SetDestination({0, 0, 8});
    engine.RunFor(0.5f);
    agent.set_enabled(false);
    agent.transform().set_position({0, 0, 0});
    agent.set_enabled(true);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), 0);
    engine.RunFrame();
    EXPECT_NEAR(agent.transform().position().z, 0, 0.05f);
    EXPECT_FALSE(SpawnAgent({0, 30, 0}).SetDestination({0, 0, 5}));  // off the mesh: refused
}

// Guards the destination without a path: an agent answers where it stands until it is given a path, and again
// once the path is dropped or cleared by a disable/enable cycle (it used to answer the origin, or the old path's end,
// so that a walker asked for that point again never planned it).
TEST_F(CorridorTest, WithoutAPathTheDestinationIsWhereTheAgentStands) {
    NavMeshAgent& agent = SpawnAgent({0, 0, -12});
    EXPECT_LT(Vector3::Distance(agent.destination(), {0, 0, -12}), 0.2f);
    ASSERT_TRUE(agent.SetDestination({0, 0, 8}));
    EXPECT_LT(Vector3::Distance(agent.destination(), {0, 0, 8}), 0.2f);
    engine.RunFor(0.5f);
    agent.ResetPath();
    engine.RunFor(0.5f);
    EXPECT_LT(Vector3::Distance(agent.destination(), agent.nextPosition()), 1e-4f);
    EXPECT_GT(agent.destination().z, -11.0f);
    ASSERT_TRUE(agent.SetDestination({0, 0, 8}));
    agent.set_enabled(false);
    agent.transform().set_position({0, 0, 3});
    agent.set_enabled(true);
    EXPECT_LT(Vector3::Distance(agent.destination(), {0, 0, 3}), 0.2f);
}

// Guards a failed warp: a warp to a point off the mesh returns false and leaves the agent attached where it
// stood, with its path, so that later destinations are still taken (it used to come off the mesh for good).
TEST_F(CorridorTest, AFailedWarpLeavesTheAgentWhereItStood) {
    NavMeshAgent& agent = SpawnAgent({0, 0, -12});
    ASSERT_TRUE(agent.SetDestination({0, 0, 8}));
    engine.RunFor(0.5f);
    const Vector3 stood = agent.transform().position();
    EXPECT_FALSE(agent.Warp({0, 30, 0}));
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_TRUE(agent.hasPath());
    EXPECT_EQ(agent.transform().position(), stood);
    EXPECT_TRUE(agent.SetDestination({0, 0, 0}));
    EXPECT_TRUE(agent.Warp({0, 0, 5}));
    EXPECT_FALSE(agent.hasPath());
    EXPECT_NEAR(agent.transform().position().z, 5, 0.05f);
}

// A serpentine of 35 lanes, 2 m wide and 56 m long, across an 84 x 58 m ground: its one path from the first lane
// to the last, 1.9 km long, crosses more polygons than a crowd agent's corridor holds.
class SerpentineTest : public NavigationTest {
protected:
    SerpentineTest() {
        Ground(84, 58);
        for (int i = 0; i < 34; ++i) {
            const float x = -39.6f + i * 2.4f;
            Wall({x, 0, i % 2 ? -29.0f : -26.0f}, {x, 0, i % 2 ? 26.0f : 29.0f});
        }
        NavMesh::BuildNavMesh();
    }
    const Vector3 start{-41, 0, -27}, end{41, 0, 27};
};

// Guards long paths: a destination whose path has more polygons than the crowd's corridor (256) aborted the
// process on Detour's assertion; the agent now walks the whole way, with the whole length remaining at the
// start, at time scale 1 and 12.
TEST_F(SerpentineTest, AnAgentWalksAPathLongerThanItsCorridor) {
    std::vector<Vector3> corners;
    std::vector<std::uint64_t> polygons;
    NavMeshPathStatus status;
    ASSERT_TRUE(NavigationSystem::Current()->MeshFor(0)->FindPath(start, end, -1, corners, status, &polygons));
    ASSERT_EQ(status, NavMeshPathStatus::PathComplete);
    ASSERT_GT(polygons.size(), 256u);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(start, end, NavMesh::AllAreas, path));
    for (float scale : {1.0f, 12.0f}) {
        Time::set_timeScale(scale);
        NavMeshAgent& agent = SpawnAgent(start);
        agent.speed = 20;
        agent.acceleration = 40;
        ASSERT_TRUE(agent.SetDestination(end));
        EXPECT_NEAR(agent.remainingDistance(), path.length(), 1.0f) << "time scale " << scale;
        const int frames = static_cast<int>((path.length() / agent.speed * 3 + 30) * 30 / scale);
        EXPECT_TRUE(engine.RunUntil([&] { return agent.remainingDistance() <= 0.5f; }, frames))
            << "time scale " << scale << ", stopped at " << agent.transform().position().ToString() << " with "
            << agent.remainingDistance() << " m to go";
        EXPECT_LT(Vector3::Distance(agent.transform().position(), end), 1.0f) << "time scale " << scale;
        DestroyImmediate(&agent.gameObject());
    }
    Time::set_timeScale(1);
}

// A 30 x 30 m ground with a wall along x = 0 from z = -10 to its end at z = 0: agents on either side that swap
// sides meet head-on where they turn round the wall's end.
class WallEndTest : public NavigationTest {
protected:
    WallEndTest() {
        Ground(30, 30);
        Wall({0, 0, -10}, {0, 0, 0});
        NavMesh::BuildNavMesh();
    }
};

// Guards head-on jams: two agents of equal priority meeting at the end of a wall stood still for good with
// their desired speed above 1.5 m/s (and two that had passed could hold each other short of their ends through
// the wall). A priority now ranks them and a stuck agent breaks the tie, so both arrive, at time scale 1 and 12.
TEST_F(WallEndTest, AgentsMeetingHeadOnAtAWallEndBothArrive) {
    struct Case {
        float depth, offset, lag, speed;
        int secondPriority;
    };
    const Case cases[] = {{-1, 2, 0, 2, 50},    {-4, 4, 1, 2, 50}, {-4, 2, 0, 2, 50}, {-1, 1, 0, 3.5f, 50},
                          {-2, 1, 1, 3.5f, 50}, {-1, 2, 0, 2, 60}, {-4, 4, 1, 2, 40}};
    for (float scale : {1.0f, 12.0f}) {
        for (const Case& c : cases) {
            Time::set_timeScale(scale);
            const Vector3 west(-c.offset, 0, c.depth), east(c.offset, 0, c.depth - c.lag);
            NavMeshAgent& first = SpawnAgent(west, 0.2f);
            NavMeshAgent& second = SpawnAgent(east, 0.2f);
            first.speed = second.speed = c.speed;
            second.avoidancePriority = c.secondPriority;
            ASSERT_TRUE(first.SetDestination(east));
            ASSERT_TRUE(second.SetDestination(west));
            const auto arrived = [&] {
                return first.remainingDistance() <= 0.3f && second.remainingDistance() <= 0.3f;
            };
            EXPECT_TRUE(engine.RunUntil(arrived, static_cast<int>(15 * 30 / scale)))
                << "depth " << c.depth << ", offset " << c.offset << ", lag " << c.lag << ", speed " << c.speed
                << ", priority " << c.secondPriority << ", time scale " << scale << ": "
                << first.transform().position().ToString() << " and " << second.transform().position().ToString();
            DestroyImmediate(&first.gameObject());
            DestroyImmediate(&second.gameObject());
        }
    }
    Time::set_timeScale(1);
}

// A 2 m gap in a wall across the ground at z = 0, from x = -1 to x = 1; the wall stops 5 m short of each
// side, so there is a long way round.
class GapTest : public NavigationTest {
protected:
    GapTest() {
        Ground(40, 30);
        Wall({-15, 0, 0}, {-1, 0, 0});
        Wall({1, 0, 0}, {15, 0, 0});
    }
    bool ThroughGap(int agentType) {
        NavMeshPath path;
        NavMeshQueryFilter filter{agentType, NavMesh::AllAreas};
        if (!NavMesh::CalculatePath({0, 0, -8}, {0, 0, 8}, filter, path)) return false;
        return path.status() == NavMeshPathStatus::PathComplete && path.length() < 17.5f;
    }
};

// Guards one mesh per agent type: the gap lets a Humanoid through, while a Vehicle's wider mesh has none.
TEST_F(GapTest, AgentTypesBakeTheirOwnMeshes) {
    NavMesh::BuildNavMesh();
    int vehicle = NavMesh::GetSettingsByIndex(2).agentTypeID;
    EXPECT_EQ(NavMesh::GetSettingsNameFromID(vehicle), "Vehicle");
    EXPECT_TRUE(ThroughGap(0));
    EXPECT_FALSE(ThroughGap(vehicle));
    NavMeshPath round;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -8}, {0, 0, 8}, NavMeshQueryFilter{vehicle, NavMesh::AllAreas}, round));
    EXPECT_EQ(round.status(), NavMeshPathStatus::PathComplete);
    EXPECT_GT(round.length(), 30.0f);
}

// Guards carving: paths pass until the obstacle has been still long enough, go round once it cuts (its turn comes
// within the carving window), pass again while it moves, and pass at the next step once it is disabled.
TEST_F(GapTest, ACarvingObstacleClosesTheGapOnceStill) {
    NavMesh::BuildNavMesh();
    GameObject& o = GameObject::Create("Crate");
    auto& obstacle = o.AddComponent<NavMeshObstacle>();
    obstacle.shape = NavMeshObstacleShape::Capsule;
    obstacle.radius = 1.5f;
    obstacle.carving = true;
    obstacle.carvingMoveThreshold = 0.05f;
    obstacle.carvingTimeToStationary = 0.3f;
    engine.RunFor(0.2f);
    EXPECT_TRUE(ThroughGap(0));
    engine.RunFor(0.1f);
    engine.RunFrames(NavMeshData::CarvingWindowSteps + 1);
    EXPECT_FALSE(ThroughGap(0));
    o.transform().set_position({0.2f, 0, 0});
    engine.RunFrame();
    EXPECT_TRUE(ThroughGap(0));
    engine.RunFor(0.3f);
    engine.RunFrames(NavMeshData::CarvingWindowSteps + 1);
    EXPECT_FALSE(ThroughGap(0));
    obstacle.set_enabled(false);
    EXPECT_FALSE(ThroughGap(0));  // queued, not applied in the middle of the frame
    engine.RunFrame();
    EXPECT_TRUE(ThroughGap(0));
}

// Guards the carving window: an obstacle switched off before its cut's turn costs no rebuild and never closes the
// gap; one switched off after it costs the rebuilds of its cut alone (its tiles go back as baked) and opens the gap
// at the next step.
TEST_F(GapTest, AnObstacleSwitchedOffWithinTheWindowCostsNoRebuild) {
    NavMesh::BuildNavMesh();
    NavMeshData& mesh = *NavigationSystem::Current()->MeshFor(0);
    struct Case {
        int framesOn;
        bool closes;
    };
    for (const Case& c : {Case{1, false}, Case{NavMeshData::CarvingWindowSteps - 1, false},
                          Case{NavMeshData::CarvingWindowSteps, true}}) {
        SCOPED_TRACE(c.framesOn);
        GameObject& o = GameObject::Create("Crate");
        auto& obstacle = o.AddComponent<NavMeshObstacle>();
        obstacle.shape = NavMeshObstacleShape::Capsule;
        obstacle.radius = 1.5f;
        obstacle.carving = true;
        obstacle.carveOnlyStationary = false;
        const std::uint64_t before = mesh.carvingRebuilds();
        engine.RunFrames(c.framesOn);
        EXPECT_EQ(ThroughGap(0), !c.closes);
        const std::uint64_t cut = mesh.carvingRebuilds() - before;
        EXPECT_EQ(cut > 0, c.closes);
        obstacle.set_enabled(false);
        engine.RunFrame();
        EXPECT_TRUE(ThroughGap(0));
        engine.RunFrames(NavMeshData::CarvingWindowSteps + 1);
        EXPECT_TRUE(ThroughGap(0));
        EXPECT_EQ(mesh.carvingRebuilds() - before, cut) << "the uncut puts the baked tiles back";
        DestroyImmediate(&o);
    }
}

// A wall of many 2 m gaps, 10 m apart, across a long ground at z = 0: enough gaps for a burst of cuts that outlasts
// a step's rebuilds.
class GappedWallTest : public NavigationTest {
protected:
    static constexpr int kGaps = 36;
    static constexpr float kSpacing = 10;
    GappedWallTest() {
        Ground(kGaps * kSpacing + 20, 30);
        for (int i = 0; i <= kGaps; ++i) {
            const float from = left + i * kSpacing - kSpacing + 1, to = left + i * kSpacing - 1;
            Wall({std::max(from, left - 10), 0, 0}, {to, 0, 0});
        }
        NavMesh::BuildNavMesh();
    }
    float GapAt(int i) const { return left + i * kSpacing; }
    bool Through(int i) const {
        NavMeshPath path;
        if (!NavMesh::CalculatePath({GapAt(i), 0, -3}, {GapAt(i), 0, 3}, NavMesh::AllAreas, path)) return false;
        return path.status() == NavMeshPathStatus::PathComplete && path.length() < 7.5f;
    }
    // A crate closing gap i, cut at once.
    NavMeshObstacle& Crate(int i) const {
        GameObject& o = GameObject::Create("Crate");
        o.transform().set_position({GapAt(i), 0, 0});
        auto& obstacle = o.AddComponent<NavMeshObstacle>();
        obstacle.shape = NavMeshObstacleShape::Capsule;
        obstacle.radius = 1.5f;
        obstacle.carving = true;
        obstacle.carveOnlyStationary = false;
        return obstacle;
    }
    const float left = -kGaps * kSpacing * 0.5f;
};

// Guards an uncut waiting behind a burst of cuts for ever: with every tile of the wall's gaps waiting to be cut, an
// obstacle switched off in the gap at its end is uncut once the batch under way is done, within the cap's bound.
TEST_F(GappedWallTest, AnUncutWaitsAtMostForTheBatchUnderWay) {
    NavMeshObstacle& last = Crate(kGaps - 1);
    engine.RunFrames(NavMeshData::CarvingWindowSteps + 1);
    ASSERT_FALSE(Through(kGaps - 1));
    for (int i = 0; i < kGaps - 1; ++i) Crate(i);
    engine.RunFrames(NavMeshData::CarvingWindowSteps);
    ASSERT_TRUE(Through(kGaps - 2)) << "the burst is still under way";
    last.set_enabled(false);
    constexpr int kBound = NavMeshData::MaxTilesPerBatch / NavMeshData::MaxTileRebuildsPerStep + 1;
    int frames = 0;
    while (!Through(kGaps - 1) && frames < kBound) engine.RunFrame(), ++frames;
    EXPECT_TRUE(Through(kGaps - 1)) << "after " << frames << " frames";
}

// Guards a burst of carving costing the whole burst in one frame, or starving the first cuts: the wall's gaps, each
// closed by an obstacle at once, have their first gaps closed once the window has passed and their last ones only
// on later frames, and every gap within a bounded number of frames.
TEST_F(GappedWallTest, ABurstOfCutsIsSpreadOverFramesOldestFirst) {
    for (int i = 0; i < kGaps; ++i) ASSERT_TRUE(Through(i)) << i;
    for (int i = 0; i < kGaps; ++i) Crate(i);
    engine.RunFrames(NavMeshData::CarvingWindowSteps + 1);
    EXPECT_FALSE(Through(0));
    EXPECT_TRUE(Through(kGaps - 1));
    int frames = 1;
    auto allClosed = [&] {
        for (int i = 0; i < kGaps; ++i)
            if (Through(i)) return false;
        return true;
    };
    while (!allClosed() && frames < 20 + NavMeshData::CarvingWindowSteps) engine.RunFrame(), ++frames;
    EXPECT_TRUE(allClosed());
    EXPECT_GT(frames, 1);
}

// Guards areas: a strip marked Pedestrian is what Pedestrian-mask samples and paths keep to.
TEST_F(NavigationTest, APedestrianStripHoldsPedestrianQueries) {
    Ground(30, 30);
    int pedestrian = NavMesh::GetAreaFromName("Pedestrian");
    ASSERT_EQ(pedestrian, 3);
    volumes.push_back({{0, 0, 0}, {3, 2, 30}, 0, pedestrian});
    NavMesh::BuildNavMesh();
    int mask = 1 << pedestrian;
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({6, 0, 0}, hit, 10, mask));
    EXPECT_LT(std::abs(hit.position.x), 1.6f);
    EXPECT_EQ(hit.mask, mask);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -12}, {0, 0, 12}, mask, path));
    for (const Vector3& c : path.corners()) EXPECT_LT(std::abs(c.x), 1.6f);
    EXPECT_FALSE(NavMesh::SamplePosition({6, 0, 0}, hit, 1, mask));
}

// Guards the bake trigger: a woken scene rebuilds only when its sources changed.
TEST_F(NavigationTest, ASceneRebuildsOnlyWhenItsSourcesChange) {
    Ground(10, 10);
    auto& system = *NavigationSystem::Current();
    system.SceneWoken(engine.activeScene());
    NavMeshData* first = system.MeshFor(0);
    ASSERT_NE(first, nullptr);
    system.SceneWoken(engine.activeScene());
    EXPECT_EQ(system.MeshFor(0), first);
    Ground(10, 10, {20, 0, 0});
    system.SceneWoken(engine.activeScene());
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({20, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
}

// Fifty agents crossing a 30 x 30 m room from both ends at once, so that they steer round each other.
class CrossingRoomTest : public NavigationTest {
protected:
    CrossingRoomTest() {
        Ground(30, 30);
        NavMesh::BuildNavMesh();
    }
    // The agents' poses after six seconds of the crossing.
    std::vector<float> Cross() {
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < 50; ++i) {
            float x = -12 + (i % 10) * 2.5f, z = i < 25 ? -12.0f : 12.0f;
            agents.push_back(&SpawnAgent({x, 0, z + (i / 10) * 0.5f}, 0));
            agents.back()->SetDestination({-x, 0, -z});
        }
        engine.RunFor(6);
        std::vector<float> digest;
        for (auto* a : agents) {
            Vector3 p = a->transform().position();
            digest.insert(digest.end(), {p.x, p.y, p.z});
            DestroyImmediate(&a->gameObject());
        }
        return digest;
    }
};

// Guards determinism: fifty agents crossing a room give the same poses on a second run.
TEST_F(CrossingRoomTest, FiftyAgentsCrossingARoomReplayExactly) {
    auto first = Cross();
    auto second = Cross();
    EXPECT_EQ(first, second);
}

// Guards the avoidance planned every other frame once frames are long: two rows of ten agents crossing the room
// through one another, each to the spot across from its start, all arrive at time scale 12 as at 1, in the time of
// the walk and a few seconds more.
TEST_F(CrossingRoomTest, TwoRowsCrossingThroughEachOtherAllArriveAtAFastTimeScale) {
    for (float scale : {1.0f, 12.0f}) {
        SCOPED_TRACE(scale);
        std::vector<NavMeshAgent*> agents;
        std::vector<Vector3> ends;
        for (int i = 0; i < 20; ++i) {
            const Vector3 from(-11.25f + (i % 10) * 2.5f, 0, i < 10 ? -12.0f : 12.0f);
            agents.push_back(&SpawnAgent(from, 0.2f));
            ends.push_back({-from.x, 0, -from.z});
            ASSERT_TRUE(agents.back()->SetDestination(ends.back()));
        }
        Time::set_timeScale(scale);
        const auto arrived = [&] {
            return std::all_of(agents.begin(), agents.end(),
                               [](const NavMeshAgent* a) { return a->remainingDistance() <= 0.3f; });
        };
        EXPECT_TRUE(engine.RunUntil(arrived, static_cast<int>(15 * 30 / scale)));
        for (std::size_t i = 0; i < agents.size(); ++i) {
            EXPECT_LT(Vector3::Distance(agents[i]->transform().position(), ends[i]), 0.5f) << "agent " << i;
            DestroyImmediate(&agents[i]->gameObject());
        }
        Time::set_timeScale(1);
    }
}

// Guards determinism across processes: the crossing replays bit for bit in fresh copies of the test, each with
// its own memory layout. Steering that leaned on memory nobody wrote (the avoidance sampling once read one
// unwritten sample per ring) agreed within a process and differed in about one process in twelve, so the
// copies are many enough to show it in nearly every run.
TEST_F(CrossingRoomTest, FiftyAgentsReplayBitForBitInFreshProcesses) {
    constexpr const char* kDigestFile = "KVL2_CROSSING_DIGEST_FILE";
    constexpr int kCopies = 30;
    if (const char* file = std::getenv(kDigestFile)) {  // a copy: hand the digest to the parent
        std::vector<float> digest = Cross();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(digest.data()), static_cast<std::streamsize>(digest.size() * 4));
        return;
    }
    const std::vector<float> here = Cross();
    for (int copy = 0; copy < kCopies; ++copy) {
        const std::string file =
            ::testing::TempDir() + "crossing-" + std::to_string(::getpid()) + "-" + std::to_string(copy);
        ASSERT_EQ(RerunCurrentTestInFreshProcess(kDigestFile, file), 0) << "copy " << copy;
        std::ifstream in(file, std::ios::binary);
        std::vector<float> theirs(here.size());
        in.read(reinterpret_cast<char*>(theirs.data()), static_cast<std::streamsize>(theirs.size() * 4));
        std::remove(file.c_str());
        EXPECT_EQ(theirs, here) << "copy " << copy;
    }
}

// Guards scene descriptions: the static flag and the navigation components read their fields by name.
TEST_F(NavigationTest, DescriptionsDeclareStaticObjectsAgentsAndObstacles) {
    auto object = ObjectDescription::Build(nlohmann::json::parse(R"({
        "name": "Guard", "static": true,
        "components": [{"type": "NavMeshAgent", "fields": {"speed": 5, "stoppingDistance": 1.5, "areaMask": 9}},
                       {"type": "NavMeshObstacle", "fields": {"shape": "Capsule", "radius": 0.7, "carving": true}},
                       {"type": "NavMeshModifier", "fields": {"overrideArea": true, "area": 3}},
                       {"type": "NavMeshModifierVolume", "fields": {"size": [2, 3, 4], "area": 2}}]})"),
                                           "Fallback");
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->isStatic());
    auto* agent = object->GetComponent<NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->speed, 5);
    EXPECT_EQ(agent->stoppingDistance, 1.5f);
    EXPECT_EQ(agent->areaMask, 9);
    auto* obstacle = object->GetComponent<NavMeshObstacle>();
    ASSERT_NE(obstacle, nullptr);
    EXPECT_EQ(obstacle->shape, NavMeshObstacleShape::Capsule);
    EXPECT_TRUE(obstacle->carving);
    EXPECT_EQ(object->GetComponent<NavMeshModifier>()->area, 3);
    EXPECT_EQ(object->GetComponent<NavMeshModifierVolume>()->size, Vector3(2, 3, 4));
}

}  // namespace
}  // namespace kvl::testing
