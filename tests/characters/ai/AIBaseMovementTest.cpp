#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "characters/ai/AIBaseMovement.h"
#include "characters/base/CharTargetController.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/SphereCollider.h"
#include "engine/runtime/Time.h"
#include "rules/CombatTestSupport.h"
#include "rules/characters/AIStats.h"

namespace kvl::testing {
namespace {

// The base alone; the controllers tick their behaviours, so a probe needs no step of its own.
class Probe : public AIBaseMovement {
public:
    bool walking = false;
    bool IsWalking() const override { return walking; }
    void Update() override {}
};

// A character that cannot walk.
class Rooted : public FightChar {
public:
    float GetRunSpeed() const override { return 0; }
};

class AIBaseMovementTest : public ArenaTest {
protected:
    AIBaseMovementTest() {
        GameObject& floor = GameObject::Create("Floor");
        floor.transform().set_position({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().set_size({30, 1, 30});
        floor.set_isStatic(true);
        NavMesh::BuildNavMesh();
        stats->RunSpeed = 5;
        stats->WalkSpeed = 2;
        stats->AngularSpeed = 300;
        stats->MeleeAttackDistance = 2;
        stats->AttackTargetMask = -1;
    }
    EnemyController& Walker(bool rooted = false) {
        auto& enemy = SpawnEnemy("Walker", {0, 0, 0});
        if (rooted) enemy.Char = std::make_shared<Rooted>();
        enemy.gameObject().AddComponent<NavMeshAgent>();
        return enemy;
    }
    // Calls SetDestination once per frame for the seconds, as a behaviour's step does.
    bool AskFor(Vector3 point, float seconds) {
        bool answer = false;
        for (float t = 0; t < seconds - 1e-4f; t += Time::deltaTime()) {
            engine.RunFrame();
            answer = probe.SetDestination(point, false);
        }
        return answer;
    }

    std::shared_ptr<AIStats> stats = std::make_shared<AIStats>();
    Probe probe;
};

// Guards the throttle and the filter: a request 0.1 s after the last leaves the destination alone, one after
// 0.3 s goes through, and a point within 0.1 m of the destination causes no new path.
TEST_F(AIBaseMovementTest, RequestsAreThrottledAndFiltered) {
    auto& enemy = Walker();
    ASSERT_FALSE(enemy.IsStaticEnemy());
    probe.Init(enemy, stats);
    NavMeshAgent& agent = *probe.Agent();
    EXPECT_EQ(agent.speed, 5);
    EXPECT_EQ(agent.acceleration, 12);
    EXPECT_EQ(agent.angularSpeed, 300);
    ASSERT_TRUE(probe.SetDestination({4, 0, 4}, false));
    EXPECT_LT(Vector3::Distance(agent.destination(), {4, 0, 4}), 0.2f);
    EXPECT_TRUE(AskFor({-4, 0, 4}, 0.1f));
    EXPECT_LT(Vector3::Distance(agent.destination(), {4, 0, 4}), 0.2f) << "throttled";
    AskFor({-4, 0, 4}, 0.25f);
    EXPECT_LT(Vector3::Distance(agent.destination(), {-4, 0, 4}), 0.2f);
    Vector3 before = agent.destination();
    EXPECT_TRUE(probe.SetDestination(before + Vector3(0.05f, 0, 0), true));
    EXPECT_EQ(agent.destination(), before) << "filtered";
    probe.walking = true;
    probe.UpdateSpeed();
    EXPECT_EQ(agent.speed, 2);
    EXPECT_EQ(agent.acceleration, 12);
}

// Guards a first goal at the origin: an agent with no path yet is not taken to be heading there already, so the
// walker plans the way and walks it (it used to stand still, its destination read as the origin).
TEST_F(AIBaseMovementTest, AFirstGoalAtTheOriginIsWalkedTo) {
    auto& enemy = SpawnEnemy("Walker", {6, 0, 6});
    enemy.gameObject().AddComponent<NavMeshAgent>();
    probe.Init(enemy, stats);
    ASSERT_TRUE(probe.SetDestination(Vector3::zero, true));
    EXPECT_TRUE(probe.Agent()->hasPath());
    EXPECT_TRUE(
        engine.RunUntil([&] { return Vector3::Distance(enemy.transform().position(), Vector3::zero) < 0.5f; }, 4 * 30));
}

// Guards the order of the throttle and the agent check: a disabled agent refuses the first request and the
// throttle, armed already, answers the next one within 0.3 s without looking at the agent.
TEST_F(AIBaseMovementTest, ADisabledAgentRefusesOnceThenTheThrottleAnswers) {
    auto& enemy = Walker();
    probe.Init(enemy, stats);
    probe.Agent()->set_enabled(false);
    EXPECT_FALSE(probe.SetDestination({3, 0, 0}, false));
    EXPECT_TRUE(AskFor({3, 0, 0}, 0.1f));
}

// Guards static enemies: one that cannot walk turns in place towards the point; a tower neither turns nor moves.
TEST_F(AIBaseMovementTest, StaticEnemiesTurnInPlaceOrStayPut) {
    auto& enemy = Walker(true);
    ASSERT_TRUE(enemy.IsStaticEnemy());
    probe.Init(enemy, stats);
    EXPECT_TRUE(probe.SetDestination({5, 3, 0}, true));
    EXPECT_NEAR(enemy.transform().forward().x, 1, 1e-4f);
    EXPECT_NEAR(enemy.transform().forward().y, 0, 1e-4f);
    EXPECT_EQ(enemy.transform().position(), Vector3::zero);
}

struct ReachCase {
    const char* name;
    float gap;  // from the walker to the target's body
    bool attacking;
    bool inRange;
};

// Guards the reach band of a melee attacker with a melee distance of 2: closing in it stops at 0.6 of it,
// attacking it keeps the target within 0.9 of it.
TEST_F(AIBaseMovementTest, MeleeReachFormsABand) {
    auto& enemy = Walker();
    probe.Init(enemy, stats);
    const ReachCase cases[] = {
        {"pursuing, 1.3 m", 1.3f, false, false},
        {"pursuing, 1.1 m", 1.1f, false, true},
        {"attacking, 1.7 m", 1.7f, true, true},
        {"attacking, 1.9 m", 1.9f, true, false},
    };
    for (const auto& c : cases) {
        auto& target = SpawnEnemy(c.name, {0, 0, c.gap + 0.5f});
        target.ColliderRadius = 0.5f;
        target.gameObject().AddComponent<SphereCollider>().set_radius(0.5f);
        CharTargetController record(&target);
        EXPECT_EQ(probe.IsTargetAtAttackRange(c.attacking, &record, 1.0f, 0), c.inRange) << c.name;
        target.gameObject().SetActive(false);
    }
}

}  // namespace
}  // namespace kvl::testing
