#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "characters/base/CharAnimations.h"
#include "characters/hero/HeroController.h"
#include "core/context/ZTContext.h"
#include "engine/object/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "game/combat/CombatFeedback.h"
#include "game/combat/HitStop.h"
#include "rules/CombatTestSupport.h"
#include "rules/characters/Hero.h"

namespace kvl::testing {
namespace {

class HeroCombatTest : public ArenaTest {};

TEST_F(HeroCombatTest, SplashDamageRoundsHalvesToEven) {
    // Guards against splash rounded half up (2.5 -> 3) or truncated (1.5 -> 1).
    struct Case {
        float factor;
        int damage;
        int splash;
    };
    for (const Case& c : {Case{0.25f, 10, 2}, Case{0.25f, 6, 2}, Case{0.1f, 4, 0}, Case{0.5f, 7, 4}, Case{0, 50, 0}})
        EXPECT_EQ(CharBaseController::SplashDamage(c.factor, c.damage), c.splash) << c.factor << " x " << c.damage;
}

TEST_F(HeroCombatTest, ShotSpreadFollowsDistanceAndReach) {
    // Guards against the accuracy ramp using a fractional slope, or a spread outside 0.05..0.7.
    struct Case {
        float distance;
        float accuracy;
    };
    for (const Case& c : {Case{2, 100}, Case{3, 100}, Case{11.5f, 57.5f}, Case{20, 0}, Case{35, 0}}) {
        const float a = CharBaseController::ShotAccuracy(c.distance, 20);
        EXPECT_FLOAT_EQ(a, c.accuracy) << c.distance;
    }
    EXPECT_FLOAT_EQ(CharBaseController::ShotSpread(100), 0.05f);
    EXPECT_FLOAT_EQ(CharBaseController::ShotSpread(57.5f), 0.65f * 0.425f + 0.05f);
    EXPECT_FLOAT_EQ(CharBaseController::ShotSpread(0), 0.7f);
    // 100 / (13 - 3) = 10 per metre; 100 / (10 - 3) = 14 per metre, remainder dropped.
    EXPECT_FLOAT_EQ(CharBaseController::ShotAccuracy(5, 13), 80);
    EXPECT_FLOAT_EQ(CharBaseController::ShotAccuracy(5, 10), 72);
}

TEST_F(HeroCombatTest, VolleyFanAndSpellRing) {
    // Guards against a fan that turns one way only, and a ring whose points are not around the target.
    const float fan[] = {0, 10, -10, 20, -20, 30};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(CharBaseController::FanAngle(i), fan[i]) << i;

    const Vector3 centre(1, 0, 2);
    const Vector3 expected[] = {{11, 0, 2}, {1, 0, 12}, {-9, 0, 2}, {1, 0, -8}};
    for (int i = 0; i < 4; ++i) {
        Vector3 p = CharBaseController::RingPoint(centre, i, 4, 0);
        EXPECT_NEAR(p.x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(p.z, expected[i].z, 1e-4f) << i;
    }
    EXPECT_NEAR(CharBaseController::RingPoint(centre, 0, 3, 2.5f).x, 3.5f, 1e-4f);
}

TEST_F(HeroCombatTest, CooldownAndReach) {
    // Guards against reach ignoring the collider or the weapon, and a cooldown that ignores attack speed.
    auto& bare = GameObject::Create("Bare").AddComponent<CharBaseController>();
    EXPECT_FLOAT_EQ(bare.GetMeleeAttackDistance(), 1.7f);  // no weapon: 0.5 + 1.2
    EXPECT_FLOAT_EQ(bare.GetRangedAttackDistance(), 1.7f);
    auto& hero = SpawnHero();
    hero.ColliderRadius = 0.5f;
    auto sword = Fighter(hero).Arm(10);
    sword->MeleeStats.ExtraRange = 0.5f;
    sword->Effects.ZeroAccuracyDistance = 20;
    EXPECT_FLOAT_EQ(hero.GetMeleeAttackDistance(), 3.0f);  // 0.5 + 0.5 + 2
    EXPECT_FLOAT_EQ(hero.GetRangedAttackDistance(), 20.5f);

    // Without animation tables there is no lock time, and so no damage per second.
    EXPECT_FLOAT_EQ(hero.GetAttackCooldown(-1, false), 0);
    EXPECT_FLOAT_EQ(hero.GetDamagePerSecond(false), 0);
}

TEST_F(HeroCombatTest, SequenceResetsOnlyWhenNoNewerAction) {
    // Guards against a stale sequence reset sending a running combo back to its first option.
    auto& hero = SpawnHero();
    hero.attackId = "a";
    hero.attackOption = 2;
    hero.StartRoutine(hero.CheckSequentialAttacks("a"));
    engine.RunFor(1.1f);
    EXPECT_EQ(hero.attackOption, 0);

    hero.attackOption = 2;
    hero.StartRoutine(hero.CheckSequentialAttacks("a"));
    hero.attackId = "b";
    engine.RunFor(1.1f);
    EXPECT_EQ(hero.attackOption, 2);
}

TEST_F(HeroCombatTest, FallIsCappedAtTerminalVelocity) {
    // Guards against a fall that keeps accelerating: a negative speed compared against +53 never stops.
    float v = 0;
    for (int i = 0; i < 400; ++i) v = HeroController::JumpAndGravity(v, false, -15, 53, 0.05f);
    EXPECT_FLOAT_EQ(v, -53);
    EXPECT_FLOAT_EQ(HeroController::JumpAndGravity(-10, true, -15, 53, 0.1f), -3.5f);  // held at -2, then gravity
    EXPECT_FLOAT_EQ(HeroController::JumpAndGravity(4, false, -15, 53, 0.1f), 2.5f);
}

TEST_F(HeroCombatTest, GeneratedHeroStandsOnHeroLayer) {
    // Guards against a generated hero left on the default layer (unseen by every enemy query) with a capsule
    // sunk half into the ground.
    auto& hero = HeroController::Generate(nullptr, std::make_shared<Hero>(), Vector3(0, 0, 0), Quaternion::identity);
    EXPECT_EQ(hero.gameObject().layer(), ZTContext::Layers::Hero);
    EXPECT_EQ(hero.Visual->layer(), ZTContext::Layers::Hero);
    auto* capsule = hero.GetComponent<CharacterController>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_FLOAT_EQ(capsule->center().y, 0.5f * hero.ColliderHeight);
    EXPECT_FLOAT_EQ(capsule->height(), hero.ColliderHeight);
    EXPECT_FLOAT_EQ(capsule->radius(), hero.ColliderRadius);
}

TEST_F(HeroCombatTest, HeroMasks) {
    // Guards against a hero aiming at its own side: its attacks target enemies and breakables only.
    auto& hero = SpawnHero();
    using L = ZTContext::Layers;
    EXPECT_EQ(hero.AttackTargetMask(), L::GetLayerMask({L::Enemy, L::Breakable}));
    EXPECT_EQ(hero.AttackTargetMaskIncludeVehicles(), L::GetLayerMask({L::Enemy, L::Breakable, L::Vehicle}));
    EXPECT_NE(hero.AttackMeleeIgnoreMask() & L::HeroMask, 0);
    EXPECT_EQ(hero.AttackMeleeIgnoreMask() & L::EnemyMask, 0);
    EXPECT_EQ(hero.SpellEnemyTargetMask(), L::GetLayerMask({L::Enemy, L::Breakable}));
    EXPECT_NE(hero.SpellEnemyIgnoreTargetMask() & L::GetLayerMask({L::Vehicle}), 0);
    EXPECT_EQ(hero.SpellAllyTargetMask(), L::AllyMask);
    EXPECT_EQ(hero.SpellAllyAndSelfTargetMask(), L::HeroAllyMask);
    EXPECT_NE(hero.SpellAllyIgnoreTargetMask() & L::EnemyMask, 0);
    EXPECT_NE(hero.AttackHitMask() & L::GetLayerMask({L::Environment}), 0);
}

TEST_F(HeroCombatTest, MeleeSwingHitsPrimaryThenSplash) {
    // Guards against a swing striking what is outside its arc, picking a breakable over a character, or
    // splashing the primary target twice.
    auto& hero = SpawnHero();
    Fighter(hero).Arm(10);
    auto& front = SpawnEnemy("Front", {0, 0, 1.5f});
    auto& side = SpawnEnemy("Side", {1, 0, 1.5f});
    auto& behind = SpawnEnemy("Behind", {0, 0, -1.5f});
    GameObject& crate = GameObject::Create("Crate");

    GameObject* hit = hero.ResolveMeleeHit({&crate, &front.gameObject(), &side.gameObject()}, nullptr, 0.25f);
    EXPECT_EQ(hit, &front.gameObject());
    const int frontLost = 1000 - Fighter(front).HPCurrent;
    const int sideLost = 1000 - Fighter(side).HPCurrent;
    EXPECT_GT(frontLost, 0);
    EXPECT_GT(sideLost, 0);
    EXPECT_LT(sideLost, frontLost);
    EXPECT_EQ(Fighter(behind).HPCurrent, 1000);

    // The auto target, when struck, is the primary hit wherever it is listed.
    EXPECT_EQ(hero.ResolveMeleeHit({&front.gameObject(), &side.gameObject()}, &side, 0), &side.gameObject());
    EXPECT_EQ(hero.ResolveMeleeHit({}, &side, 0), nullptr);
}

TEST_F(HeroCombatTest, ASplashSkipsACharacterNoLongerInTheWorld) {
    // Guards against splashing a struck character that the primary's hit took out of the world: its hit reaction
    // started a routine on an inactive object, an error in the log.
    auto& hero = SpawnHero();
    Fighter(hero).Arm(10);
    auto& front = SpawnEnemy("Front", {0, 0, 1.5f});
    auto& side = SpawnEnemy("Side", {1, 0, 1.5f});
    side.gameObject().SetActive(false);
    EXPECT_EQ(hero.ResolveMeleeHit({&front.gameObject(), &side.gameObject()}, nullptr, 0.25f), &front.gameObject());
    EXPECT_LT(Fighter(front).HPCurrent, 1000);
    EXPECT_EQ(Fighter(side).HPCurrent, 1000);
}

TEST_F(HeroCombatTest, AHitOnACharacterOutOfTheWorldShowsNoReaction) {
    // Guards against a hit landing on a character that left the world while the swing or spell was on its way: its
    // flinch started a routine on the inactive object, an error in the log.
    auto& hero = SpawnHero();
    auto& enemy = SpawnEnemy("Gone", {0, 0, 1.5f});
    enemy.attackId = "swinging";  // its attack under way, which a flinch cancels
    enemy.gameObject().SetActive(false);
    std::vector<std::string> lines;
    auto token = Debug::LogMessageReceived().Subscribe([&](LogType type, const std::string& line) {
        if (type != LogType::Log) lines.push_back(line);
    });
    for (int hit = 0; hit < 50; ++hit)
        CombatFeedback::HitEffect(nullptr, CombatHandlerResult{}, 0, hero.Char.get(), enemy.Char.get(), &hero, &enemy,
                                  false, false, false, false);
    token.Unsubscribe();
    EXPECT_TRUE(lines.empty()) << lines.front();
}

class HitStopTest : public HeroCombatTest {
protected:
    // A hero's killing blow on a fresh one-point enemy in front.
    void CriticalBlow() {
        if (!hero) {
            hero = &SpawnHero();
            Fighter(*hero).Arm(10);
        }
        enemy = &SpawnEnemy("Front", {0, 0, 1.5f}, 1);
        hero->ResolveMeleeHit({&enemy->gameObject()}, enemy, 0);
    }
    HeroController* hero = nullptr;
    EnemyController* enemy = nullptr;
};

TEST_F(HitStopTest, RestoresOnlyWhatItFound) {
    // Guards against the hit stop overwriting a time scale set meanwhile, or leaving 0.1 behind.
    struct Case {
        const char* name;
        float before;
        float setMeanwhile;  // below 0: nothing set
        float after;
    };
    for (const Case& c : {Case{"left alone", 1, -1, 1}, Case{"auto-play speed", 12, -1, 12},
                          Case{"pause opened", 1, 0, 0}, Case{"skip speed", 1, 15, 15}}) {
        Time::set_timeScale(c.before);
        CriticalBlow();
        EXPECT_FLOAT_EQ(Time::timeScale(), HitStop::SlowScale) << c.name;
        engine.RunFor(0.05f);
        if (c.setMeanwhile >= 0) Time::set_timeScale(c.setMeanwhile);
        engine.RunFor(0.3f);
        EXPECT_FLOAT_EQ(Time::timeScale(), c.after) << c.name;
    }
}

TEST_F(HitStopTest, NestedAndInterruptedStops) {
    // Guards against a second blow inside the slow-down restoring 0.1, a paused game sped up by a blow, and
    // a scene disabled inside the slow-down leaving the game slowed.
    Time::set_timeScale(12);
    CriticalBlow();
    engine.RunFor(0.1f);
    CriticalBlow();
    engine.RunFor(0.3f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 12);

    Time::set_timeScale(0);
    CriticalBlow();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);

    Time::set_timeScale(1);
    CriticalBlow();
    scene->GetComponent<HitStop>()->set_enabled(false);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);

    // An enemy's killing blow never touches the time scale.
    auto& other = SpawnHero({0, 0, 3}, 1);
    auto& killer = SpawnEnemy("Killer", {0, 0, 4});
    Fighter(killer).Arm(10);
    killer.ResolveMeleeHit({&other.gameObject()}, &other, 0);
    EXPECT_TRUE(other.IsDead());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace kvl::testing
