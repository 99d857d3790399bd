#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/EnemySupport.h"
#include "characters/ai/AICombatMovement.h"
#include "characters/population/CharsRegionSpawner.h"
#include "core/context/ZTGameContext.h"
#include "engine/scene/SceneManager.h"

namespace kvl::testing {
namespace {

class EnemyAITest : public EnemyTest {};

// The camp of the described scene at a time scale: two enemies asleep in a region stand-in, one facing the
// path the hero comes along, one turned away.
class CampPlayTest : public EnemyTest, public ::testing::WithParamInterface<float> {};

// Guards the sleeping camp: nothing moves before the hero comes near; the enemy facing him sees him first,
// shows the wake mark and joins the fight 0.4 s later; the one turned away notices him by distance and wakes
// at once without a mark; both then close in on him and attack and he loses health; one killed dissolves and
// is gone 4.1 s later while the other fights on, at time scale 12 as at 1.
TEST_P(CampPlayTest, ASleepingCampWakesOnTheHeroAndClosesIn) {
    ASSERT_TRUE(SceneManager::LoadScene("EnemyCamp", LoadSceneMode::Additive));
    engine.RunFrame();
    GameObject* camp = GameObject::Find("Camp");
    GameObject* ground = GameObject::Find("Ground");
    ASSERT_NE(camp, nullptr);
    ASSERT_NE(ground, nullptr);
    // The camp joins the game scene, whose mesh is baked and whose fighting enemies the allies ask after.
    camp->transform().SetParent(&scene->transform());
    ground->transform().SetParent(&scene->transform());
    NavMesh::BuildNavMesh();
    std::vector<EnemyController*> enemies = camp->GetComponentsInChildren<EnemyController>(true);
    ASSERT_EQ(enemies.size(), 2u);
    for (EnemyController* enemy : enemies) enemy->SetCharacter(Record(B::Aggressive), Watching());
    EnemyController& facing = *enemies[0];
    EnemyController& turned = *enemies[1];
    EXPECT_EQ(facing.aiStatus, S::None);
    camp->GetComponent<CharsRegionSpawner>()->SpawnEnemies(false);
    for (EnemyController* enemy : enemies) enemy->Activate();
    EXPECT_EQ(facing.aiStatus, S::Idle);

    Time::set_timeScale(GetParam());
    float markTime = -1, facingWoke = -1, turnedWoke = -1;
    bool markShown = false;
    for (int frame = 0; frame < 3000 && (facingWoke < 0 || turnedWoke < 0); ++frame) {
        Vector3 at = hero->transform().position();
        if (at.z < 1) hero->transform().set_position(at + Vector3(0, 0, 1.0f * Time::deltaTime()));
        engine.RunFrame();
        if (markTime < 0 && facing.wakeEffectCreated) {
            markTime = Time::time();
            markShown = facing.transform().Find("EnemyWakeMark(Clone)") != nullptr;
            EXPECT_EQ(facing.aiStatus, S::Idle) << "the mark comes before the wake-up";
        }
        if (facingWoke < 0 && facing.aiStatus == S::Pursue) facingWoke = Time::time();
        if (turnedWoke < 0 && turned.aiStatus == S::Pursue) turnedWoke = Time::time();
    }
    ASSERT_GE(markTime, 0);
    EXPECT_TRUE(markShown);
    ASSERT_GE(facingWoke, 0);
    float frame = 1.0f / 30 * GetParam();
    EXPECT_GE(facingWoke - markTime, 0.4f - 1e-3f);
    EXPECT_LE(facingWoke - markTime, 0.4f + frame + 1e-3f);
    ASSERT_GE(turnedWoke, 0);
    EXPECT_FALSE(turned.wakeEffectCreated);
    EXPECT_TRUE(scene->HasEnemiesActive());

    // Each closes in on him and attacks from its reach. (He stops off the world's origin: a behaviour takes a
    // goal within 0.1 m of an agent's unset destination, which reads as the origin, as already asked.)
    hero->transform().set_position({0, 0, 1});
    bool attacked[2] = {false, false};
    engine.RunUntil(
        [&] {
            for (int i = 0; i < 2; ++i)
                if (enemies[i]->aiStatus == S::Attack && !attacked[i]) {
                    attacked[i] = true;
                    EXPECT_LT(Vector3::Distance(enemies[i]->transform().position(), hero->transform().position()),
                              2.5f);
                }
            return attacked[0] && attacked[1];
        },
        static_cast<int>(600 / GetParam()));
    EXPECT_TRUE(attacked[0]);
    EXPECT_TRUE(attacked[1]);

    // Their swings land: the hero loses health.
    const float healthBefore = hero->Char->GetCurrentHealthPct();
    engine.RunUntil([&] { return hero->Char->GetCurrentHealthPct() < healthBefore; },
                    static_cast<int>(300 / GetParam()));
    EXPECT_LT(hero->Char->GetCurrentHealthPct(), healthBefore);

    // One falls: it stops at once, its body dissolves and is gone 4.1 s after the kill; the other fights on.
    Ref<EnemyController> fallen = enemies[0];
    fallen->Char->Status = ZTConsts::CharStatuses::Dead;
    fallen->Kill(false, false);
    EXPECT_EQ(fallen->aiStatus, S::None);
    const float killedAt = Time::time();
    engine.RunUntil([&] { return !fallen; }, static_cast<int>(300 / GetParam()));
    EXPECT_FALSE(fallen);
    EXPECT_NEAR(Time::time() - killedAt, 3 + 1.1f, 2 * frame + 1e-3f);  // each of the two waits ends on a frame
    EXPECT_TRUE(EnemyController::IsFightingStatus(enemies[1]->aiStatus));
}

INSTANTIATE_TEST_SUITE_P(TimeScales, CampPlayTest, ::testing::Values(1.0f, 12.0f));

// Guards the weighted target choice: weights 50, +20 for the hero, +150 for the current target, +5 per metre
// and +25/+15/+10 for the wounded, r drawn from 0 to the total inclusive with r = total falling to the first;
// one candidate is taken without a draw even when it is not playing; nobody playing draws from [0, 0].
TEST_F(EnemyAITest, TheBestTargetIsAWeightedDrawWithTiesToTheFirst) {
    auto& chooser = MakeEnemy("Chooser", {0, 0, 0}, B::Aggressive, nullptr);
    auto& near = SpawnEnemy("Near", {2, 0, 0});
    auto& far = SpawnEnemy("Far", {10, 0, 0});
    hero->transform().set_position({0, 0, 2});
    Fighter(*hero).HPCurrent = 150;  // 15 %
    CharBaseController& wounded = *hero;
    auto target = [](CharBaseController& c) { return std::make_shared<CharTargetController>(&c); };

    struct Case {
        const char* what;
        std::vector<CharBaseController*> list;
        CharBaseController* current;
        int r;
        CharBaseController* expected;
    };
    const Case cases[] = {
        {"61/161: the nearer below its weight", {&near, &far}, nullptr, 0, &near},
        {"61/161: the last draw of the nearer", {&near, &far}, nullptr, 59, &near},
        {"61/161: the farther from its start", {&near, &far}, nullptr, 60, &far},
        {"61/161: the last draw of the farther", {&near, &far}, nullptr, 159, &far},
        {"61/161: r = total falls to the first", {&near, &far}, nullptr, 160, &near},
        {"current target +150: 60 and 250", {&near, &far}, &far, 60, &far},
        {"current target +150: r = total", {&near, &far}, &far, 310, &near},
        {"hero below 20 %: 50 + 20 + 10 + 25", {&wounded, &far}, nullptr, 104, &wounded},
        {"hero below 20 %: then the other", {&wounded, &far}, nullptr, 105, &far},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::shared_ptr<CharTargetController>> list;
        for (CharBaseController* chr : c.list) list.push_back(target(*chr));
        chooser.attackTarget = c.current ? target(*c.current) : nullptr;
        ZTGameContext::Rnd.Script({static_cast<double>(c.r)});
        auto best = chooser.CalculateBestTarget(list, false);
        EXPECT_EQ(ZTGameContext::Rnd.ScriptedLeft(), 0u);
        ASSERT_NE(best, nullptr);
        EXPECT_EQ(best->Controller->Character.get(), c.expected);
    }

    chooser.attackTarget = nullptr;
    Fighter(far).Status = ZTConsts::CharStatuses::Dead;
    ZTGameContext::Rnd.Script({0});
    auto single = chooser.CalculateBestTarget({target(far)}, false);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->Controller->Character.get(), &far) << "a single candidate, even not playing";
    EXPECT_EQ(ZTGameContext::Rnd.ScriptedLeft(), 1u) << "no draw for a single candidate";

    Fighter(near).Status = ZTConsts::CharStatuses::Dead;
    auto none = chooser.CalculateBestTarget({target(far), target(near)}, false);  // draws the scripted 0
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->Controller->Character.get(), &far);
    EXPECT_EQ(chooser.CalculateBestTarget({}, false), nullptr);
}

// Guards the wake-up by behaviour: aggressive characters fight whatever woke them, neutral ones only once
// they or an ally were attacked (and then stay aggressive), passive ones run from an attack and never turn
// aggressive, and default ones ignore it; only a fight tells the scene.
TEST_F(EnemyAITest, AWakeUpActsByBehaviour) {
    Floor();
    struct Case {
        B behaviour;
        bool isAttacked, isAllyAttacked;
        S status;
        B after;
    };
    const Case cases[] = {
        {B::Aggressive, false, false, S::Pursue, B::Aggressive}, {B::Neutral, false, false, S::Idle, B::Neutral},
        {B::Neutral, true, false, S::Pursue, B::Aggressive},     {B::Neutral, false, true, S::Pursue, B::Aggressive},
        {B::Passive, true, false, S::RunAway, B::Passive},       {B::Passive, false, false, S::Idle, B::Passive},
        {B::Default, true, false, S::Idle, B::Default},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(i);
        // Each case is judged before the next is made, so an alarm reaches only cases already judged.
        auto& enemy = MakeEnemy("Sleeper" + std::to_string(i), {-25.0f + 8 * i, 0, 20}, c.behaviour, nullptr);
        ++i;
        enemy.WakeUp(HeroTarget(), c.isAttacked, c.isAllyAttacked);
        EXPECT_EQ(enemy.aiStatus, c.status);
        EXPECT_EQ(enemy.Enemy()->CharBehaviour, c.after);
        EXPECT_EQ(enemy.Enemy()->OriginalBehaviour, c.behaviour);
        if (c.status == S::Pursue) {
            ASSERT_NE(enemy.pursue, nullptr);
            EXPECT_EQ(enemy.currentAttackCooldown, 0.5f);
        }
    }
}

// Guards the delays and the mark: a hit wakes after 0.4 s, a killing hit raises the alarm after 0.01 s and
// never changes the dead one's status; a neutral character seen by a trigger without an attack gets no mark
// and stays neutral, with an ally attacked it gets the mark and its wake-ups wait 0.4 s from then on.
TEST_F(EnemyAITest, WakeDelaysAndTheWakeMark) {
    Floor();
    auto& hit = MakeEnemy("Hit", {0, 0, 20}, B::Aggressive, nullptr);
    hit.WakeUpFromAttack(HeroTarget());
    engine.RunFor(0.35f);
    EXPECT_EQ(hit.aiStatus, S::Idle);
    engine.RunFor(0.08f);
    EXPECT_EQ(hit.aiStatus, S::Pursue);

    auto& killed = MakeEnemy("Killed", {20, 0, 20}, B::Aggressive, nullptr);
    auto& neighbour = MakeEnemy("Neighbour", {24, 0, 20}, B::Aggressive, nullptr);
    Fighter(killed).Status = ZTConsts::CharStatuses::Dead;
    killed.WakeUpFromAttack(HeroTarget());
    engine.RunFrames(1);
    EXPECT_TRUE(neighbour.wakeEffectCreated) << "alarmed after 0.01 s";
    EXPECT_EQ(killed.aiStatus, S::Idle);
    EXPECT_EQ(neighbour.aiStatus, S::Idle);
    engine.RunFor(0.45f);
    EXPECT_EQ(neighbour.aiStatus, S::Pursue) << "the alarm's own wake-up waits for the mark";
    EXPECT_EQ(killed.aiStatus, S::Idle);

    auto& neutral = MakeEnemy("Neutral", {-20, 0, -20}, B::Neutral, nullptr);
    neutral.WakeUpFromTrigger(HeroTarget(), true, false, false);
    engine.RunFor(0.1f);
    EXPECT_FALSE(neutral.wakeEffectCreated);
    EXPECT_EQ(neutral.Enemy()->CharBehaviour, B::Neutral);
    EXPECT_EQ(neutral.aiStatus, S::Idle);
    neutral.WakeUpFromTrigger(HeroTarget(), true, false, true);
    EXPECT_TRUE(neutral.wakeEffectCreated);
    EXPECT_NE(neutral.transform().Find("EnemyWakeMark(Clone)"), nullptr);
    EXPECT_EQ(neutral.Enemy()->CharBehaviour, B::Aggressive);
    engine.RunFor(0.3f);
    EXPECT_EQ(neutral.aiStatus, S::Idle);
    engine.RunFor(0.15f);
    EXPECT_EQ(neutral.aiStatus, S::Pursue);
}

// Guards the neighbour alarm: an attack on an aggressive character leaves neutral neighbours alone but wakes
// the aggressive ones within 15 m of the victim or of the attacker; a neutral victim alarms everyone near,
// and alarmed neutral neighbours turn aggressive; those beyond 15 m of both and those already fighting are
// not touched.
TEST_F(EnemyAITest, TheNeighbourAlarmReachesTheCalmWithinFifteenMetres) {
    Floor();
    hero->transform().set_position({0, 0, -20});
    auto& victim = MakeEnemy("Victim", {0, 0, 0}, B::Aggressive, nullptr);
    auto& neutral = MakeEnemy("NeutralNear", {5, 0, 0}, B::Neutral, nullptr);
    auto& nearAttacker = MakeEnemy("NearAttacker", {0, 0, -26}, B::Aggressive, nullptr);  // 6 m from the hero
    auto& beyond = MakeEnemy("Beyond", {16, 0, -10}, B::Aggressive, nullptr);
    auto& fighting = MakeEnemy("Fighting", {-5, 0, 0}, B::Aggressive, nullptr);
    fighting.WakeUpGuard(HeroTarget());
    ASSERT_EQ(fighting.aiStatus, S::Pursue);
    fighting.SetPaused(true);  // keeps it from acting on its own

    victim.WakeUp(HeroTarget(), true, false);
    EXPECT_EQ(victim.aiStatus, S::Pursue);
    EXPECT_FALSE(neutral.wakeEffectCreated);
    EXPECT_TRUE(nearAttacker.wakeEffectCreated);
    EXPECT_FALSE(beyond.wakeEffectCreated);
    EXPECT_FALSE(fighting.wakeEffectCreated);

    auto& neutralVictim = MakeEnemy("NeutralVictim", {20, 0, 20}, B::Neutral, nullptr);
    auto& neutralNeighbour = MakeEnemy("NeutralNeighbour", {24, 0, 20}, B::Neutral, nullptr);
    neutralVictim.WakeUp(HeroTarget(), true, false);
    EXPECT_TRUE(neutralNeighbour.wakeEffectCreated);
    EXPECT_EQ(neutralNeighbour.Enemy()->CharBehaviour, B::Aggressive);
    engine.RunFor(0.45f);
    EXPECT_EQ(neutralNeighbour.aiStatus, S::Pursue);
}

// Guards the status machine between the wake-ups: a lost target sends a fighter back to standing (or
// wandering), a re-check finding nobody does the same, a paused character advances no timer, a timed summon
// dies by itself, a hit shows a disabled character again and wakes it unless the scene had paused it first, and
// a guard joins the fight from any status.
TEST_F(EnemyAITest, StatusTransitionsOfTheStep) {
    Floor();
    struct Case {
        const char* what;
        std::function<void(EnemyController&)> act;
        S status;
    };
    const Case cases[] = {
        {"target gone: Idle",
         [&](EnemyController& e) {
             auto& prey = SpawnEnemy("Prey", e.transform().position() + Vector3(0, 0, 3));
             e.WakeUpGuard(std::make_shared<CharTargetController>(&prey));
             engine.RunFrames(2);
             Fighter(prey).Status = ZTConsts::CharStatuses::Dead;
             engine.RunFrames(2);
             EXPECT_EQ(e.attackTarget, nullptr);
             EXPECT_EQ(e.pursue, nullptr);
         },
         S::Idle},
        {"re-check finds nobody within 25 m: Idle",
         [&](EnemyController& e) {
             auto& prey = SpawnEnemy("FarPrey", e.transform().position() + Vector3(0, 0, 30));
             e.WakeUpGuard(std::make_shared<CharTargetController>(&prey));
             engine.RunFor(2.2f);
         },
         S::Idle},
        {"paused: no timer runs",
         [&](EnemyController& e) {
             e.WakeUpGuard(HeroTarget());
             engine.RunFrames(3);
             e.SetPaused(true);
             float spell = e.checkSpellTime, recalculate = e.recalculateTargetTime;
             ASSERT_GT(spell, 0);
             engine.RunFor(1);
             EXPECT_EQ(e.checkSpellTime, spell);
             EXPECT_EQ(e.recalculateTargetTime, recalculate);
         },
         S::Pursue},
        {"timed summon dies after its time",
         [&](EnemyController& e) {
             e.SetMaxDuration(5);
             engine.RunFor(4.9f);
             EXPECT_EQ(e.aiStatus, S::Idle);
             engine.RunFor(0.2f);
             EXPECT_TRUE(e.IsDead());
             EXPECT_EQ(e.durationTime, 0);
         },
         S::None},
        {"disabled (and so paused) and hit: shown again and woken",
         [&](EnemyController& e) {
             e.SetCharacterDisabled(true);
             EXPECT_FALSE(e.gameObject().activeSelf());
             EXPECT_TRUE(e.IsPaused);
             e.WakeUpFromAttack(HeroTarget());
             EXPECT_TRUE(e.gameObject().activeSelf());
             EXPECT_FALSE(e.IsPaused);
             engine.RunFor(0.45f);
         },
         S::Pursue},
        {"paused by the scene, then disabled, and hit: stays hidden until shown again",
         [&](EnemyController& e) {
             e.SetPaused(true);
             e.SetCharacterDisabled(true);
             e.WakeUpFromAttack(HeroTarget());
             engine.RunFor(0.45f);
             EXPECT_FALSE(e.gameObject().activeSelf());
             e.SetCharacterDisabled(false);
             EXPECT_TRUE(e.gameObject().activeSelf());
             EXPECT_FALSE(e.IsPaused);
         },
         S::Idle},
        {"guard from a fight: a new pursuit",
         [&](EnemyController& e) {
             e.WakeUp(HeroTarget(), false, false);
             auto first = e.pursue;
             e.WakeUpGuard(HeroTarget());
             EXPECT_NE(e.pursue, first);
         },
         S::Pursue},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& enemy = MakeEnemy("Enemy" + std::to_string(i), {-24.0f + 9 * i, 0, 20}, B::Aggressive, nullptr);
        ++i;
        c.act(enemy);
        EXPECT_EQ(enemy.aiStatus, c.status);
        enemy.gameObject().SetActive(false);
    }
}

// Guards the spawn settings of the wander: the wait is drawn in hundredths from [min, max + 1), and a
// minimum set above the maximum takes the minimum instead of drawing from an empty range.
TEST_F(EnemyAITest, WanderWaitFromTheSpawnSettings) {
    Floor();
    struct Case {
        float min, max;
        std::vector<double> draws;  // after the stats' own draw
        float expected;
    };
    const Case cases[] = {{1, 2, {299}, 2.99f}, {1.5f, 1.5f, {150}, 1.5f}, {4, 2, {}, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.min);
        auto props = Watching();
        props->InitialState = ZTConsts::CharacterStates::Wander;
        props->WanderWaitTimeMin = c.min;
        props->WanderWaitTimeMax = c.max;
        props->WanderMaxDistance = 6;
        ZTGameContext::Rnd.Script({100});
        for (double draw : c.draws) ZTGameContext::Rnd.Script({draw});
        auto& enemy = MakeEnemy("Wanderer", {0, 0, 0}, B::Aggressive, props);
        EXPECT_FLOAT_EQ(enemy.Stats->WanderWaitTime, c.expected);
        EXPECT_EQ(enemy.Stats->WanderMaxDistance, 6);
        EXPECT_EQ(enemy.aiStatus, S::Wander);
        EXPECT_NE(enemy.wander, nullptr);
        ZTGameContext::Seed(77);
        enemy.gameObject().SetActive(false);
    }
}

}  // namespace
}  // namespace kvl::testing
