#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "characters/base/CharTargetController.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"
#include "rules/CombatTestSupport.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/cards/GameCardSpellEffect.h"
#include "rules/characters/AIStats.h"
#include "rules/characters/CharBuildStats.h"

namespace kvl::testing {
namespace {

void ScriptDraws(const std::vector<double>& draws) {
    for (double d : draws) ZTGameContext::Rnd.Script({d});
}

class EnemyPacingTest : public ArenaTest {
protected:
    EnemyPacingTest() {
        GameObject& floor = GameObject::Create("Floor");
        floor.transform().set_position({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().set_size({40, 1, 40});
        floor.set_isStatic(true);
        NavMesh::BuildNavMesh();
    }
    // A seeded enemy in the attack status on the mesh, facing the hero.
    EnemyController& Fighter(int sequenceMin = 1, int sequenceMax = 1) {
        auto& hero = SpawnHero({0, 0, 0});
        auto& enemy = SpawnEnemy("Orc", {0, 0, 2}, 1000);
        auto sword = ArenaTest::Fighter(enemy).Arm(10);
        sword->Effects.SequentialAttacksMin = sequenceMin;
        sword->Effects.SequentialAttacksMax = sequenceMax;
        enemy.agent = &enemy.gameObject().AddComponent<NavMeshAgent>();
        enemy.Stats = std::make_shared<AIStats>();
        enemy.Stats->RunSpeed = 4;
        enemy.attackTarget = std::make_shared<CharTargetController>(&hero);
        enemy.aiStatus = EnemyController::AIStatuses::Attack;
        return enemy;
    }
};

// Guards the sequence length: drawn from the weapon's range, both ends included; a wrong range gives single
// attacks.
TEST_F(EnemyPacingTest, SequenceLengthsFromTheWeapon) {
    struct Case {
        int min, max;
        std::set<int> lengths;
    };
    for (const Case& c : {Case{2, 3, {2, 3}}, Case{0, 1, {1}}, Case{2, 1, {1}}, Case{1, 1, {1}}}) {
        auto& enemy = Fighter(c.min, c.max);
        std::set<int> seen;
        for (int i = 0; i < 20; ++i) seen.insert(enemy.CalculateSequentialAttacks());
        EXPECT_EQ(seen, c.lengths) << c.min << ".." << c.max;
    }
}

// Guards a sequence's steps: the attacks within it leave the character attacking, and the last one runs the
// decision between sequences (a default-level fighter falls back) and restarts the attack options.
TEST_F(EnemyPacingTest, SequenceEndsInTheDecision) {
    auto& enemy = Fighter(2, 2);
    enemy.isUnderAttack = true;
    enemy.Attack();
    EXPECT_EQ(enemy.sequentialAttacksCounter, 1);
    ASSERT_TRUE(engine.RunUntil([&] { return enemy.canAction; }, 100));
    EXPECT_EQ(enemy.aiStatus, EnemyController::AIStatuses::Attack);
    EXPECT_TRUE(enemy.isUnderAttack);
    enemy.Attack();
    EXPECT_EQ(enemy.sequentialAttacksCounter, 0);
    ASSERT_TRUE(engine.RunUntil([&] { return enemy.canAction; }, 100));
    EXPECT_EQ(enemy.aiStatus, EnemyController::AIStatuses::Fallback);
    EXPECT_EQ(enemy.attackOption, 0);
    EXPECT_FALSE(enemy.isUnderAttack);
    EXPECT_FALSE(enemy.IsAttacking());
    enemy.aiStatus = EnemyController::AIStatuses::Attack;
    enemy.Attack();
    EXPECT_EQ(enemy.sequentialAttacksCounter, 1) << "the next attack starts a new sequence";
}

// Guards the cancel lock: a hit that cuts an attack short locks the character for 0.5 s and ends the
// sequence; the cut attack's own lock, still running, releases nothing.
TEST_F(EnemyPacingTest, CancelGivesAHalfSecondLock) {
    auto& enemy = Fighter(3, 3);
    enemy.Attack();
    ASSERT_FALSE(enemy.canAction);
    EXPECT_EQ(enemy.sequentialAttacksCounter, 2);
    const std::string cutId = enemy.attackId;
    enemy.CancelCurrentAttack();
    EXPECT_EQ(enemy.CancelledAttacksCount, 1);
    EXPECT_EQ(enemy.sequentialAttacksCounter, 0);
    EXPECT_NE(enemy.attackId, cutId);
    const float start = Time::time();
    ASSERT_TRUE(engine.RunUntil([&] { return enemy.canAction; }, 100));
    EXPECT_NEAR(Time::time() - start, EnemyController::CancelAttackLockTime, 1.0f / 30 + 1e-3f);
    EXPECT_TRUE(enemy.attackId.empty());
    enemy.CancelCurrentAttack();  // nothing left to cut
    EXPECT_EQ(enemy.CancelledAttacksCount, 1);
}

// Guards the cast chance: a draw strictly below CastPct casts, so 100 casts on 99 and not on 100, and 1 never
// casts; each enemy cast lowers the chance down to its floor.
TEST_F(EnemyPacingTest, CastChanceIsStrictlyBelowCastPct) {
    struct Case {
        int castPct;
        int draw;
        bool casts;
    };
    for (const Case& c : {Case{100, 99, true}, Case{100, 100, false}, Case{1, 1, false}, Case{50, 49, true}}) {
        SCOPED_TRACE(::testing::Message() << c.castPct << " on " << c.draw);
        auto& enemy = Fighter();
        auto spell = std::make_shared<GameCardSpell>();
        spell->EnemySpellStats = std::make_shared<EnemySpellStats>(0, c.castPct, 30, 40);
        spell->AITarget = GameCardSpellTypes::SpellTargets::Self;
        spell->Effects = {std::make_shared<GameCardSpellEffect>()};
        enemy.Char->Spells = {spell};
        enemy.checkSpellTime = enemy.checkSpellInterval;
        ScriptDraws({static_cast<double>(c.draw)});
        EXPECT_EQ(enemy.CheckCastSpell(), c.casts);
        EXPECT_EQ(enemy.aiStatus == EnemyController::AIStatuses::Spell, c.casts);
        EXPECT_EQ(spell->EnemySpellStats->CastPct, c.casts ? std::max(40, c.castPct - 30) : c.castPct);
        EXPECT_EQ(enemy.checkSpellTime, 0) << "the 2 s wait starts again";
    }
}

// Guards the flight chance by health and aggressiveness: none above 60 %, then the base less 30, 15 or 5;
// a draw at the chance flees and one above it does not.
TEST_F(EnemyPacingTest, FleeChanceByHealthAndLevel) {
    struct Case {
        int health;  // percent of 1000
        int level;
        int chance;
    };
    const Case cases[] = {{65, 0, 0},  {50, 0, 20}, {35, 0, 35}, {25, 0, 45}, {10, 0, 50},
                          {35, 1, 10}, {25, 1, 20}, {20, 1, 25}, {45, 1, 0},  {10, 2, 0}};
    for (const Case& c : cases) {
        for (int probe : {c.chance, c.chance + 1}) {
            SCOPED_TRACE(::testing::Message() << c.health << "% level " << c.level << " probe " << probe);
            auto& enemy = Fighter();
            enemy.Char->HPCurrent = c.health * 10;
            auto build = std::make_shared<CharBuildStats>();
            build->AiAggressiveLevel = c.level;
            enemy.Enemy()->BuildStats = build;
            if (c.chance > 0) ScriptDraws({static_cast<double>(probe)});
            enemy.CalculateActionBetweenAttacks();
            const bool fled = c.chance > 0 && probe == c.chance;
            EXPECT_EQ(enemy.aiStatus == EnemyController::AIStatuses::Flee, fled);
            ZTGameContext::Seed(77);
        }
    }
}

// Guards the knock-back on the agent: a push past the floor's edge ends on the nearest mesh point, never
// off the mesh, and never lifts the character.
TEST_F(EnemyPacingTest, KnockBackEndsOnTheMesh) {
    auto& enemy = Fighter();
    enemy.transform().set_position({0, 0, 17});
    enemy.agent->Warp({0, 0, 17});
    engine.RunFrame();
    const float height = enemy.transform().position().y;
    enemy.AddForcePositional(Vector3(3, 2, 4), 0.25f);  // 4 m past the far edge at z 20
    engine.RunFor(0.3f);
    const Vector3 end = enemy.agent->nextPosition();
    EXPECT_NEAR(end.x, 3, 0.3f);
    EXPECT_LE(end.z, 20.01f);
    EXPECT_GT(end.z, 19);
    EXPECT_NEAR(enemy.transform().position().y, height, 0.05f);
    EXPECT_TRUE(enemy.agent->isOnNavMesh());
}

// Guards the agent's stop and resume and the physics hand-over: a stop holds the agent and lets the obstacle
// carve even when the agent is off; a resume waits two frame ends; a vehicle's push hands the body to
// physics and back, and does nothing to a dead character.
TEST_F(EnemyPacingTest, StopResumeAndPhysicsMode) {
    auto& enemy = Fighter();
    enemy.InitRigidBody();
    enemy.InitNavMeshObstacle(0.5f, Vector3(0, 1, 0), 2);
    engine.RunFrame();
    enemy.StopAgent();
    EXPECT_TRUE(enemy.agent->isStopped());
    EXPECT_FALSE(enemy.agent->updatePosition);
    EXPECT_TRUE(enemy.obstacle->enabled());
    enemy.canAction = false;
    enemy.aiStatus = EnemyController::AIStatuses::Pursue;
    enemy.ResumeAgent();
    EXPECT_FALSE(enemy.obstacle->enabled()) << "the carved hole goes first";
    EXPECT_TRUE(enemy.agent->isStopped());
    engine.RunUntil([&] { return !enemy.resumeAgentCoroutine; }, 5);
    EXPECT_FALSE(enemy.agent->isStopped());
    EXPECT_TRUE(enemy.agent->updatePosition);
    EXPECT_TRUE(enemy.canAction);

    enemy.SetPhysicsEnabled(true, 0);
    EXPECT_TRUE(enemy.physicsEnabled);
    EXPECT_FALSE(enemy.agent->enabled());
    EXPECT_FALSE(enemy.rb->isKinematic());
    EXPECT_EQ(enemy.rb->constraints(), RigidbodyConstraints::FreezeRotation);
    enemy.StopAgent();  // the agent is off: left alone, the obstacle still carves
    EXPECT_FALSE(enemy.agent->enabled());
    EXPECT_TRUE(enemy.obstacle->enabled());
    enemy.SetPhysicsEnabled(false, 1);
    EXPECT_TRUE(enemy.agent->enabled());
    EXPECT_TRUE(enemy.rb->isKinematic());
    EXPECT_EQ(enemy.rb->constraints(), RigidbodyConstraints::FreezeAll);

    enemy.Char->HPCurrent = 0;
    enemy.Char->Status = ZTConsts::CharStatuses::Dead;
    enemy.SetPhysicsEnabled(true, 0);
    EXPECT_FALSE(enemy.physicsEnabled) << "a dead body stays with its agent";
}

}  // namespace
}  // namespace kvl::testing
