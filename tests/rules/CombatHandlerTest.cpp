#include <cmath>
#include <vector>

#include "CombatTestSupport.h"
#include "core/saves/RecentRecords.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Resources.h"
#include "rules/combat/CombatHandler.h"
#include "scenes/audio/CharSounds.h"
#include "vehicles/body/VehicleDamage.h"
#include "vehicles/cars/HeroVehicleController.h"
#include "world/effects/BloodEffectBase.h"
#include "world/projectiles/ProjectilePhysicsController.h"

namespace kvl::testing {
namespace {

using Texts = GameUIHelper::HudEffectTextTypes;
using Effects = GameCardSpellTypes::EffectTypes;
using Affixes = ZTConsts::EquipmentAffixesTypes;

void ScriptDraws(const std::vector<double>& draws) {
    for (double d : draws) ZTGameContext::Rnd.Script({d});
}

class CombatHandlerTest : public ArenaTest {
protected:
    // A walkable floor round the origin, so that pushed characters walk the mesh on their agents.
    void BakeFloor() {
        GameObject& floor = GameObject::Create("Floor");
        floor.transform().set_position({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().set_size({30, 1, 30});
        floor.set_isStatic(true);
        NavMesh::BuildNavMesh();
    }
    static NavMeshAgent& OnAgent(EnemyController& enemy) {
        auto& agent = enemy.gameObject().AddComponent<NavMeshAgent>();
        enemy.agent = &agent;
        return agent;
    }
    // Where the agent stands after the seconds, less where it stood.
    Vector3 MovedAfter(const NavMeshAgent& agent, Vector3 from, float seconds) {
        engine.RunFor(seconds);
        return agent.nextPosition() - from;
    }
};

// Guards the order and arithmetic of the weapon pipeline: dodge, critical (halves to even), block (single
// precision), shields, armour with its cap, and the damage-taken bonus, each on a scripted draw.
TEST_F(CombatHandlerTest, ScriptedFightsFollowThePipeline) {
    struct Case {
        const char* name;
        int damage;
        float critPct, dodgePct;
        int blockPct, armour;
        float shieldHP, takenIncrease;
        std::vector<double> draws;  // miss, dodge, critical, block
        int expectedLoss;
        bool crit, blocked, dodged, absorbed;
        int damageForSplash;
    };
    const Case cases[] = {
        {"armour 500 takes 47 of 100",
         100,
         0,
         0,
         0,
         500,
         0,
         0,
         {100, 100, 100, 100},
         53,
         false,
         false,
         false,
         false,
         100},
        {"dodge on a draw at the chance", 100, 0, 30, 0, 0, 0, 0, {100, 30}, 0, false, false, true, false, 0},
        {"no dodge one above the chance",
         100,
         0,
         30,
         0,
         0,
         0,
         0,
         {100, 31, 100, 100},
         100,
         false,
         false,
         false,
         false,
         100},
        {"critical 101 gives 152", 101, 50, 0, 0, 0, 0, 0, {100, 100, 50, 100}, 152, true, false, false, false, 152},
        {"critical 99 gives 148", 99, 50, 0, 0, 0, 0, 0, {100, 100, 1, 100}, 148, true, false, false, false, 148},
        {"no critical above the chance",
         99,
         50,
         0,
         0,
         0,
         0,
         0,
         {100, 100, 51, 100},
         99,
         false,
         false,
         false,
         false,
         99},
        {"block of 25 removes 8", 25, 0, 0, 40, 0, 0, 0, {100, 100, 100, 40}, 17, false, true, false, false, 25},
        {"armour capped at 0.9", 100, 0, 0, 0, 100000, 0, 0, {100, 100, 100, 100}, 10, false, false, false, false, 100},
        {"damage taken raised by half",
         100,
         0,
         0,
         0,
         0,
         0,
         0.5f,
         {100, 100, 100, 100},
         150,
         false,
         false,
         false,
         false,
         100},
        {"shield absorbs part", 100, 0, 0, 0, 0, 30, 0, {100, 100, 100, 100}, 70, false, false, false, false, 100},
        {"shield absorbs all", 100, 0, 0, 0, 0, 200, 0, {100, 100, 100, 100}, 0, false, false, false, true, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameUIHelper::ShownTexts.clear();
        auto& attacker = SpawnEnemy("Attacker", {0, 0, 0});
        auto& target = SpawnHero({0, 0, 2});
        Fighter(attacker).Arm(c.damage);
        Fighter(attacker).critPct = c.critPct;
        Fighter(target).dodgePct = c.dodgePct;
        Fighter(target).BaseArmor = c.armour;
        if (c.blockPct) Fighter(target).Shield(c.blockPct);
        if (c.shieldHP > 0) Fighter(target).AddEffect(Effects::AbsorbDamage, 0)->AbsorbDamageHP = c.shieldHP;
        if (c.takenIncrease != 0) Fighter(target).AddEffect(Effects::IncreaseDamageTakenFactor, c.takenIncrease);
        ScriptDraws(c.draws);

        auto result = CombatHandler::CharacterAttacked(scene, &attacker, &target, false, nullptr, false, 0, 0);

        EXPECT_EQ(ZTGameContext::Rnd.ScriptedLeft(), 0u);
        EXPECT_EQ(1000 - target.Char->HPCurrent, c.expectedLoss);
        EXPECT_EQ(result.IsDamaged, c.expectedLoss > 0);
        EXPECT_EQ(result.IsCrit, c.crit);
        EXPECT_EQ(result.IsBlocked, c.blocked);
        EXPECT_EQ(result.IsDodged, c.dodged);
        EXPECT_EQ(result.IsAbsorbed, c.absorbed);
        EXPECT_EQ(result.DamageForSplash, c.damageForSplash);
        EXPECT_EQ(TextsOver(target, Texts::Dodge), c.dodged ? 1 : 0);
        EXPECT_EQ(TextsOver(target, Texts::Absorbed), c.absorbed ? 1 : 0);
        EXPECT_EQ(TextsOver(target, c.crit ? Texts::HeroCriticalDamage : Texts::HeroDamage),
                  c.expectedLoss > 0 ? 1 : 0);
        ZTGameContext::Seed(77);
    }
}

// Guards the kill: the death routed once to the enemy's handling with its attacker, the enemy-dead shake, the death
// knock-back away from the hero, the death impact sound and no hurt cry.
TEST_F(CombatHandlerTest, KillingBlowOnAnEnemy) {
    BakeFloor();
    auto& hero = SpawnHero();
    auto& enemy = SpawnEnemy("Orc", {0, 0, 2}, 50);
    OnAgent(enemy);
    engine.RunFrame();
    Fighter(hero).Arm(100);
    ScriptDraws({100, 100, 100, 100});

    auto result = CombatHandler::CharacterAttacked(scene, &hero, &enemy, false, nullptr, false, 0, 0);

    EXPECT_TRUE(result.IsTargetDead);
    ASSERT_EQ(arena->kills.size(), 1u);
    EXPECT_EQ(arena->kills[0].enemy, &enemy);
    EXPECT_EQ(arena->kills[0].attacker, &hero);
    ASSERT_EQ(Shakes().size(), 1u);
    EXPECT_TRUE(Shakes()[0].bouncing);
    EXPECT_FLOAT_EQ(Shakes()[0].strength, 1.2f);  // the sword's W2, stronger for the kill
    EXPECT_EQ(enemy.sounds->Played(), std::vector<std::string>{"impact melee death"});
    // The push eases out over 0.75 s: well short of its end at 0.3 s, there at 0.75 s.
    // The dead body's agent is off: the push moves the body itself.
    const Vector3 body = enemy.transform().position();
    engine.RunFor(0.3f);
    const Vector3 early = enemy.transform().position() - body;
    engine.RunFor(0.45f + 0.04f);
    const Vector3 push = enemy.transform().position() - body;
    EXPECT_LT(early.z, push.z - 0.05f);
    EXPECT_GT(push.z, 0);
    EXPECT_NEAR(push.x, 0, 0.02f);
    EXPECT_NEAR(push.y, 0, 0.02f) << "the push never lifts the body";
    EXPECT_GE(push.z, 2.5f - 0.02f);
    EXPECT_LE(push.z, 3.4f + 0.02f);
}

// Guards the death report's wiring: a character reports to the scene it joined, once however often it
// joined, and to no one once that scene is gone; the routed kills and a blood effect's target read as null
// once the character is destroyed, never as a dangling pointer.
TEST_F(CombatHandlerTest, DeathsReachTheJoinedSceneOnly) {
    auto& hero = SpawnHero();
    auto& enemy = SpawnEnemy("Orc", {0, 0, 2}, 10);
    scene->AddCharacter(enemy);
    EXPECT_EQ(enemy.Scene(), scene);
    EXPECT_TRUE(enemy.RemoveHealthPoints(10, &hero, false, false));
    ASSERT_EQ(arena->kills.size(), 1u);

    auto& blood = GameObject::Create("Blood").AddComponent<BloodEffectBase>();
    blood.Initialize(enemy);
    EXPECT_EQ(blood.Target(), &enemy);
    DestroyImmediate(&enemy.gameObject());
    EXPECT_EQ(blood.Target(), nullptr);
    EXPECT_EQ(arena->kills[0].enemy, nullptr);
    EXPECT_EQ(arena->kills[0].attacker, &hero);

    auto& stray = SpawnEnemy("Stray", {0, 0, 3}, 10);
    DestroyImmediate(&scene->gameObject());
    scene = nullptr;
    arena = nullptr;
    EXPECT_EQ(stray.Scene(), nullptr);
    EXPECT_TRUE(stray.RemoveHealthPoints(10, &hero, false, false));
}

// Guards the shake rules: a living target shakes with the critical flag, a killed hero gives none, and the
// hero's hit raises the damage event.
TEST_F(CombatHandlerTest, ShakesAndTheHerosDamageEvent) {
    auto& enemy = SpawnEnemy("Orc", {0, 0, 2});
    auto& hero = SpawnHero({0, 0, 0}, 1000);
    Fighter(enemy).Arm(100);
    Fighter(enemy).critPct = 50;
    ScriptDraws({100, 100, 1, 100});
    CombatHandler::CharacterAttacked(scene, &enemy, &hero, false, nullptr, false, 0, 0);
    ASSERT_EQ(Shakes().size(), 1u);
    EXPECT_TRUE(Shakes()[0].bouncing);
    EXPECT_FLOAT_EQ(Shakes()[0].strength, 1.1f);  // the sword's W2, stronger for the critical hit
    ASSERT_TRUE(hud && hud->damageOverlay);
    EXPECT_FLOAT_EQ(hud->damageOverlay->color().a, DamageHudCanvas::FlashAlpha);  // the hit flashes

    hero.Char->HPCurrent = 10;
    ScriptDraws({100, 100, 100, 100});
    auto result = CombatHandler::CharacterAttacked(scene, &enemy, &hero, false, nullptr, false, 0, 0);
    EXPECT_TRUE(result.IsTargetDead);
    EXPECT_EQ(Shakes().size(), 1u);
}

// Guards the multi-shot mark: a second arrow of one volley does nothing and draws nothing; an area hit with the
// same projectile is neither stopped by the mark nor sets it.
TEST_F(CombatHandlerTest, RepeatedProjectileIsIgnored) {
    auto& hero = SpawnHero();
    auto& enemy = SpawnEnemy("Orc");
    Fighter(hero).Arm(10);
    auto& arrow = GameObject::Create("Arrow").AddComponent<ProjectilePhysicsController>();
    arrow.ProjectileAttackId = "volley-1";

    ScriptDraws({100, 100, 100, 100, 100});
    auto first = CombatHandler::CharacterAttacked(scene, &hero, &enemy, true, &arrow, false, 0, 0);
    EXPECT_TRUE(first.IsDamaged);
    EXPECT_EQ(enemy.AttackedByProjectileAttackId, "volley-1");
    int health = enemy.Char->HPCurrent;

    ScriptDraws({100});
    auto second = CombatHandler::CharacterAttacked(scene, &hero, &enemy, true, &arrow, false, 0, 0);
    EXPECT_TRUE(second.IsMultiArrowIgnored);
    EXPECT_FALSE(second.IsDamaged || second.IsMissed || second.IsDodged || second.IsCrit);
    EXPECT_EQ(enemy.Char->HPCurrent, health);
    EXPECT_EQ(ZTGameContext::Rnd.ScriptedLeft(), 1u);

    ZTGameContext::Seed(77);
    auto& bomb = GameObject::Create("Bomb").AddComponent<ProjectilePhysicsController>();
    bomb.ProjectileAttackId = "volley-1";
    enemy.AttackedByProjectileAttackId = "other";
    ScriptDraws({100});  // the flinch roll; an area hit makes no other draw
    auto area = CombatHandler::CharacterAttacked(scene, &hero, &enemy, true, &bomb, true, 0, 0.5f);
    EXPECT_TRUE(area.IsDamaged);
    EXPECT_EQ(enemy.Char->HPCurrent, health - 5);
    EXPECT_EQ(enemy.AttackedByProjectileAttackId, "other");
}

// Guards the projectile factor: a weak projectile still deals at least 1 before the critical.
TEST_F(CombatHandlerTest, ProjectileFactorKeepsAtLeastOne) {
    auto& enemy = SpawnEnemy("Archer", {0, 0, 0});
    auto& hero = SpawnHero({0, 0, 2});
    Fighter(enemy).Arm(5);
    Fighter(enemy).critPct = 50;
    auto& arrow = GameObject::Create("Arrow").AddComponent<ProjectilePhysicsController>();
    arrow.DamageFactor = 0.1f;
    ScriptDraws({100, 100, 1, 100});
    auto result = CombatHandler::CharacterAttacked(scene, &enemy, &hero, true, &arrow, false, 0, 0);
    EXPECT_EQ(result.DamageForSplash, 2);  // 1, then 1.5 rounded half to even
    EXPECT_EQ(hero.Char->HPCurrent, 998);
}

// Guards leech and stun: the attacker heals its share of the damage dealt (capped at its maximum), and the
// stun lands on a draw below its chance only.
TEST_F(CombatHandlerTest, LeechAndStun) {
    auto& attacker = SpawnEnemy("Vampire", {0, 0, 0});
    auto& hero = SpawnHero({0, 0, 2});
    Fighter(attacker).Arm(100);
    Fighter(attacker).AddWeaponAffix(Affixes::lifeleech, 10);
    Fighter(attacker).AddWeaponAffix(Affixes::stun_pct, 30, 2.0f);
    attacker.Char->HPCurrent = 500;

    ScriptDraws({100, 100, 100, 100, 30});
    CombatHandler::CharacterAttacked(scene, &attacker, &hero, false, nullptr, false, 0, 0);
    EXPECT_EQ(attacker.Char->HPCurrent, 510);
    EXPECT_FALSE(hero.Char->IsStunned());
    EXPECT_EQ(hero.sounds->Played().front(), "hurt");

    attacker.Char->HPCurrent = 995;
    ScriptDraws({100, 100, 100, 100, 29});
    CombatHandler::CharacterAttacked(scene, &attacker, &hero, false, nullptr, false, 0, 0);
    EXPECT_EQ(attacker.Char->HPCurrent, 1000);
    ASSERT_TRUE(hero.Char->IsStunned());
    EXPECT_FLOAT_EQ(hero.Char->SpellEffects.back()->LengthTime, 2.0f);
    EXPECT_EQ(ZTGameContext::Rnd.ScriptedLeft(), 0u);
}

// Guards returned melee damage: half of the final 40 goes back to a melee attacker; a ranged attacker gets
// nothing back.
TEST_F(CombatHandlerTest, ReturnedMeleeDamage) {
    auto& attacker = SpawnEnemy("Orc", {0, 0, 0});
    auto& hero = SpawnHero({0, 0, 2});
    Fighter(attacker).Arm(40);
    Fighter(hero).AddEffect(Effects::ReturnMeleeDamage, 0.5f);

    ScriptDraws({100, 100, 100, 100});
    CombatHandler::CharacterAttacked(scene, &attacker, &hero, false, nullptr, false, 0, 0);
    EXPECT_EQ(attacker.Char->HPCurrent, 980);
    EXPECT_EQ(hero.Char->HPCurrent, 960);

    ScriptDraws({100, 100, 100, 100});
    CombatHandler::CharacterAttacked(scene, &attacker, &hero, true, nullptr, false, 0, 0);
    EXPECT_EQ(attacker.Char->HPCurrent, 980);
    EXPECT_EQ(hero.Char->HPCurrent, 920);
}

// Guards the spell path: magic armour whatever the caster holds, no critical or block rolls, the kill flag
// kept out of the result, and a damaging effect without a caster dealing nothing.
TEST_F(CombatHandlerTest, SpellHits) {
    auto& hero = SpawnHero();
    auto& enemy = SpawnEnemy("Orc", {0, 0, 2}, 60);
    Fighter(hero).Arm(100);
    Fighter(enemy).BaseArmor = 500;  // the same figure for every damage type, magic included
    GameCardSpellEffect fireball;
    fireball.EffectType = Effects::DirectDamage;
    fireball.Value = 1.0f;

    auto result = CombatHandler::CharacterAttackedBySpell(&hero, &enemy, fireball);
    EXPECT_TRUE(result.IsDamaged);
    EXPECT_FALSE(result.IsTargetDead);
    EXPECT_EQ(enemy.Char->HPCurrent, 7);  // 60 - 53: magic armour, and no critical or block roll

    // Every draw would pass a flinch roll; the kill's loot takes the first ones.
    ScriptDraws({1, 1, 1, 1, 1, 1, 1, 1});
    enemy.attackId = "swing";
    result = CombatHandler::CharacterAttackedBySpell(&hero, &enemy, fireball);
    EXPECT_FALSE(result.IsTargetDead);
    EXPECT_FALSE(enemy.Char->IsPlaying());
    EXPECT_EQ(enemy.CancelledAttacksCount, 0);  // a killed enemy does not flinch
    ZTGameContext::Seed(77);

    auto& other = SpawnEnemy("Goblin");
    result = CombatHandler::CharacterAttackedBySpell(nullptr, &other, fireball);
    EXPECT_FALSE(result.IsDamaged);
    EXPECT_EQ(other.Char->HPCurrent, 1000);
}

// Guards the flinch chance: by cancelled attacks, less for ranged hits, and the boss rule that forbids a
// flinch below 21 before taking 20 more; a chance is probed at its value (flinch) and one above (none).
TEST_F(CombatHandlerTest, FlinchChanceByCancelledAttacksAndGrade) {
    struct Case {
        int cancelled;
        bool ranged;
        ZTConsts::CharacterGrades grade;
        int expectedPct;
    };
    using G = ZTConsts::CharacterGrades;
    const Case cases[] = {
        {0, false, G::normal, 100}, {1, false, G::normal, 85}, {2, false, G::normal, 70}, {3, false, G::normal, 50},
        {4, false, G::normal, 30},  {7, false, G::normal, 30}, {0, true, G::normal, 80},  {4, true, G::normal, 10},
        {0, true, G::boss, 60},     {3, true, G::boss, 10},    {4, true, G::boss, 0},     {4, false, G::miniboss, 10},
        {3, false, G::leader, 50},
    };
    auto& hero = SpawnHero();
    Fighter(hero).Arm(1);
    for (const Case& c : cases) {
        for (int probe : {c.expectedPct, c.expectedPct + 1}) {
            if (probe < 1 || probe > 100) continue;
            SCOPED_TRACE(::testing::Message() << c.cancelled << (c.ranged ? " ranged " : " melee ") << EnumName(c.grade)
                                              << " probe " << probe);
            auto& enemy = SpawnEnemy("Enemy");
            auto& animator = enemy.gameObject().AddComponent<Animator>();
            animator.set_runtimeAnimatorController(
                Resources::Load<AnimatorController>("Characters/Generic/GenericAnimator"));
            enemy.CancelledAttacksCount = c.cancelled;
            enemy.Enemy()->CharGrade = c.grade;
            enemy.BeginAttack();
            if (c.expectedPct > 0) ScriptDraws({static_cast<double>(probe)});
            CombatHandler::CharacterAttacked(scene, &hero, &enemy, c.ranged, nullptr, false, 1, 0);
            bool flinched = probe == c.expectedPct && c.expectedPct > 0;
            EXPECT_EQ(ZTGameContext::Rnd.ScriptedLeft(), 0u);
            EXPECT_EQ(enemy.CancelledAttacksCount, c.cancelled + (flinched ? 1 : 0));
            animator.Update(0.02f);
            EXPECT_EQ(animator.GetNextAnimatorStateInfo(0).IsName("Hit"), flinched);
        }
        if (c.expectedPct == 0) {
            auto& enemy = SpawnEnemy("Enemy");
            enemy.CancelledAttacksCount = c.cancelled;
            enemy.Enemy()->CharGrade = c.grade;
            ScriptDraws({1});
            CombatHandler::CharacterAttacked(scene, &hero, &enemy, c.ranged, nullptr, false, 1, 0);
            EXPECT_EQ(ZTGameContext::Rnd.ScriptedLeft(), 1u);  // no roll at all
            ZTGameContext::Seed(77);
        }
    }
}

// Guards the knock-back lengths of the hero's hits: 0.6 after a flinch and 0.3 without, less 0.4 for ranged
// and 0.2 for spells; none when nothing is left, for other attackers, or for a casting enemy.
TEST_F(CombatHandlerTest, KnockBackLengths) {
    struct Case {
        const char* name;
        bool ranged, spell, flinch, byHero;
        float expected;  // 0: no push
    };
    const Case cases[] = {
        {"melee flinch", false, false, true, true, 0.6f}, {"melee no flinch", false, false, false, true, 0.3f},
        {"ranged flinch", true, false, true, true, 0.2f}, {"ranged no flinch", true, false, false, true, 0},
        {"spell flinch", false, true, true, true, 0.4f},  {"spell no flinch", false, true, false, true, 0.1f},
        {"not the hero", false, false, true, false, 0},
    };
    BakeFloor();
    auto& hero = SpawnHero();
    auto& other = SpawnEnemy("Other", {0, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& enemy = SpawnEnemy("Enemy", {3, 0, 4});
        auto& agent = OnAgent(enemy);
        engine.RunFrame();
        const Vector3 start = agent.nextPosition();
        CharBaseController& attacker = c.byHero ? static_cast<CharBaseController&>(hero) : other;
        // A fresh enemy flinches with 100 from melee and 80 from ranged or spell hits; one cancelled attack
        // brings melee down to 85, so that a draw above the chance can miss it.
        bool needsMiss = !c.flinch && !(c.ranged || c.spell);
        enemy.CancelledAttacksCount = needsMiss ? 1 : 0;
        int pct = needsMiss ? 85 : (c.ranged || c.spell) ? 80 : 100;
        ScriptDraws({static_cast<double>(c.flinch ? pct : pct + 1)});
        CombatHandler::CreateHitEffect(scene, {}, 0, attacker.Char.get(), enemy.Char.get(), &attacker, &enemy, false,
                                       c.ranged, c.spell, false);
        // The push lasts 0.25 s: short of its length at 0.1 s, there at 0.25 s.
        const Vector3 early = MovedAfter(agent, start, 0.1f);
        const Vector3 push = MovedAfter(agent, start, 0.15f + 0.04f);
        Destroy(enemy.gameObject());  // out of the next case's way
        if (c.expected == 0) {
            EXPECT_NEAR(push.magnitude(), 0, 1e-4f);
            continue;
        }
        EXPECT_LT(early.magnitude(), push.magnitude() - 0.005f);
        EXPECT_NEAR(push.magnitude(), c.expected, 0.01f);
        EXPECT_NEAR(push.x / push.z, 0.75f, 0.02f);  // away from the hero at the origin
    }
    auto& caster = SpawnEnemy("Caster");
    caster.set_enabled(false);  // its own AI would leave a cast it never started; the test holds the status
    caster.aiStatus = EnemyController::AIStatuses::Spell;
    ScriptDraws({1});
    auto& casterAgent = OnAgent(caster);
    engine.RunFrame();
    const Vector3 casterStart = casterAgent.nextPosition();
    CombatHandler::CreateHitEffect(scene, {}, 0, hero.Char.get(), caster.Char.get(), &hero, &caster, false, false,
                                   false, false);
    EXPECT_NEAR(MovedAfter(casterAgent, casterStart, 0.3f).magnitude(), 0, 1e-4f);
    EXPECT_EQ(ZTGameContext::Rnd.ScriptedLeft(), 1u);
}

// Guards the trap: 12 % of the maximum health by real division, no armour, shields first.
TEST_F(CombatHandlerTest, TrapTakesTwelvePercent) {
    struct Case {
        int maxHealth, armour;
        float shieldHP;
        int expectedLoss;
        bool absorbed;
    };
    const Case cases[] = {{100, 0, 0, 12, false},   {100, 100000, 0, 12, false}, {150, 0, 0, 18, false},
                          {1000, 0, 50, 70, false}, {1000, 0, 500, 0, true},     {5, 0, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxHealth);
        GameUIHelper::ShownTexts.clear();
        auto& hero = SpawnHero({0, 0, 0}, c.maxHealth);
        Fighter(hero).BaseArmor = c.armour;
        if (c.shieldHP > 0) Fighter(hero).AddEffect(Effects::AbsorbDamage, 0)->AbsorbDamageHP = c.shieldHP;
        CombatHandler::CharacterAttackedByTrap(&hero, nullptr);
        EXPECT_EQ(c.maxHealth - hero.Char->HPCurrent, c.expectedLoss);
        EXPECT_EQ(TextsOver(hero, Texts::Absorbed), c.absorbed ? 1 : 0);
        EXPECT_EQ(TextsOver(hero, Texts::HeroDamage), c.expectedLoss > 0 ? 1 : 0);
    }
}

// Guards vehicle hits: the weapon's vehicle damage dented at the melee hit point, the repeated-projectile
// mark, the fixed spell damage, a ranged hit without projectile dealing nothing, the hit sound, and the
// destroyed-vehicle shake that the hero's own vehicle does not give.
TEST_F(CombatHandlerTest, VehicleHits) {
    auto& hero = SpawnHero();
    Fighter(hero).Arm(10)->DmgToVehicles = 40;
    hero.ColliderHeight = 2;
    auto makeCar = [&](bool heroCar) -> BaseVehicleController& {
        auto& car = heroCar ? GameObject::Create("Car").AddComponent<HeroVehicleController>()
                            : GameObject::Create("Car").AddComponent<BaseVehicleController>();
        car.Vehicle = std::make_shared<Vehicle>();
        car.Vehicle->MaxHealthPoints = 100;
        car.Vehicle->CurrentHealthPoints = 100;
        return car;
    };
    // A body with one vertex at each hit point below and one far from all of them, 3 m in front of the hero.
    const std::vector<Vector3> points{{0, 1.4f, 0.8f}, {0, 1, 4}, {1, 2, 3}, {10, 10, 10}};
    auto& car = makeCar(false);
    car.transform().set_position({0, 0, 3});
    auto body = std::make_shared<Mesh>();
    for (Vector3 p : points) body->vertices.push_back(p - Vector3(0, 0, 3));
    auto& filter = car.gameObject().AddChild("Body").AddComponent<MeshFilter>();
    filter.set_sharedMesh(body);
    auto& damage = car.gameObject().AddChild("DAMAGE").AddComponent<Torvan::VehicleDamage>();
    damage.Initialize({&filter});
    car.VehicleDamage = &damage;
    auto moved = [&](std::size_t i) { return (filter.mesh()->vertices[i] - body->vertices[i]).magnitude(); };

    CombatHandler::VehicleAttacked(scene, &hero, &car, false, nullptr, false, {}, false, 0);
    EXPECT_FLOAT_EQ(car.Vehicle->CurrentHealthPoints, 60);
    EXPECT_GT(moved(0), 0.2f);  // dented at the melee hit point
    EXPECT_EQ(moved(1) + moved(2) + moved(3), 0);
    ASSERT_TRUE(car.audioHit);
    EXPECT_TRUE(car.audioHit->isPlaying());

    CombatHandler::VehicleAttacked(scene, &hero, &car, true, nullptr, false, {}, false, 0);
    EXPECT_FLOAT_EQ(car.Vehicle->CurrentHealthPoints, 60);

    auto& bullet = GameObject::Create("Bullet").AddComponent<ProjectilePhysicsController>();
    bullet.ProjectileAttackId = "burst";
    bullet.transform().set_position({0, 1, 5});
    CombatHandler::VehicleAttacked(scene, &hero, &car, true, &bullet, false, {}, false, 0);
    CombatHandler::VehicleAttacked(scene, &hero, &car, true, &bullet, false, {}, false, 0);
    EXPECT_FLOAT_EQ(car.Vehicle->CurrentHealthPoints, 20);
    EXPECT_GT(moved(1), 0.2f);
    EXPECT_EQ(moved(2) + moved(3), 0);

    std::size_t shakesBefore = Shakes().size();
    car.audioHit->Stop();
    CombatHandler::VehicleAttacked(scene, &hero, &car, false, nullptr, true, {1, 2, 3}, false, 0.5f);
    EXPECT_FLOAT_EQ(car.Vehicle->CurrentHealthPoints, 12.5f);
    EXPECT_GT(moved(2), 0.2f);
    EXPECT_EQ(moved(3), 0);
    EXPECT_EQ(Shakes().size(), shakesBefore);  // an area hit does not shake
    EXPECT_TRUE(car.audioHit->isPlaying());
    EXPECT_EQ(car.gameObject().GetComponents<AudioSource>().size(), 1u);

    std::size_t shakes = Shakes().size();
    auto& other = makeCar(false);
    other.Vehicle->CurrentHealthPoints = 10;
    CombatHandler::VehicleAttacked(scene, &hero, &other, false, nullptr, false, {}, false, 0);
    ASSERT_EQ(Shakes().size(), shakes + 1);
    EXPECT_TRUE(Shakes().back().bouncing);
    EXPECT_FLOAT_EQ(Shakes().back().strength, 1.5f);  // the sword's W2, strongest for a destroyed vehicle
    auto& own = makeCar(true);
    own.Vehicle->CurrentHealthPoints = 10;
    CombatHandler::VehicleAttacked(scene, &hero, &own, false, nullptr, false, {}, false, 0);
    EXPECT_EQ(Shakes().size(), shakes + 1);
}

// Guards the hit effects: the particle named by the attacker's element, the blood scaled down by strong armour,
// and the off-screen indicator for a ranged attacker behind the camera.
TEST_F(CombatHandlerTest, HitEffectsAndIndicator) {
    auto& archer = SpawnEnemy("Archer", {0, 0, -10});
    auto& hero = SpawnHero({0, 0, 0});
    Fighter(archer).Arm(100);
    Fighter(archer).AddWeaponAffix(Affixes::firedmgV_pct, 5);
    Fighter(hero).BaseArmor = 500;
    camera->transform().set_position({0, 2, -2});
    ScriptDraws({100, 100, 100, 100});
    CombatHandler::CharacterAttacked(scene, &archer, &hero, true, nullptr, false, 0, 0);

    // The copies in use are the active ones of each effect's list.
    auto pooled = [](PoolManager::CopyLists& map, const std::string& name) -> GameObject* {
        for (const auto& copy : map[name])
            if (copy && copy->activeSelf()) return copy.get();
        return nullptr;
    };
    GameObject* particle = pooled(pool->hitEffects, "hit_effect_fire");
    GameObject* blood = pooled(pool->bloodEffects, "BloodEffect1");
    ASSERT_NE(particle, nullptr);
    ASSERT_NE(blood, nullptr);
    EXPECT_NEAR(particle->transform().localScale().x, 0.6f, 1e-6f);  // ranged 1.0, times 0.6 on the hero
    EXPECT_NEAR(blood->transform().localScale().x, 0.9f, 1e-6f);
    ASSERT_TRUE(hud && hud->damageOverlay && hud->IndicatorManager);
    EXPECT_FLOAT_EQ(hud->damageOverlay->color().a, DamageHudCanvas::FlashAlpha);
    const auto& marks = hud->IndicatorManager->entries();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].attackerPoint, Vector3(0, 0, -10));
    EXPECT_NEAR(std::abs(marks[0].angle), 180.0f, 1.0f);  // from behind

    // A ranged hit from the right, out of the camera's view, points right.
    auto& flanker = SpawnEnemy("Flanker", {10, 0, 0});
    Fighter(flanker).Arm(100);
    ScriptDraws({100, 100, 100, 100});
    CombatHandler::CharacterAttacked(scene, &flanker, &hero, true, nullptr, false, 0, 0);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_NEAR(marks[1].angle, 90.0f, 1.0f);
}

// Guards the feedback against piling up over a long game: the texts shown stay bounded, and the pooled
// effect copies, released after their effect has played, are reused instead of growing with every hit.
TEST_F(CombatHandlerTest, FeedbackRecordsStayBounded) {
    auto& hero = SpawnHero({0, 0, 0}, 1000000);
    const int health = hero.Char->HPCurrent;
    for (int i = 0; i < 300; ++i) {
        // The hero is healed between hits: a death would end the game, and its pause would hold every effect.
        hero.Char->HPCurrent = health;
        CombatHandler::CharacterAttackedByTrap(&hero, nullptr);
        engine.RunFrames(6);  // a trap hit every 0.2 s for a minute
    }
    EXPECT_LE(GameUIHelper::ShownTexts.size(), RecentRecordsKept);
    EXPECT_LE(hero.sounds->Played().size(), RecentRecordsKept);
    std::size_t copies = 0;
    for (auto* map : {&pool->hitEffects, &pool->bloodEffects, &pool->bloodSplats})
        for (const auto& [name, list] : *map) {
            EXPECT_LE(list.size(), 12u) << name;  // the copies in flight at once, not one per hit
            copies += list.size();
        }
    EXPECT_GT(copies, 0u);
    EXPECT_LE(copies, 100u);  // three effects a hit would make 900
}

}  // namespace
}  // namespace kvl::testing
