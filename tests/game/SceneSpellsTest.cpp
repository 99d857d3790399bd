#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/EnemySupport.h"
#include "characters/enemy/EnemyController.h"
#include "characters/npc/AllyController.h"
#include "characters/population/GuardsManager.h"
#include "characters/population/GuardsSpawnPosition.h"
#include "core/device/GameSettings.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneManager.h"
#include "game/quests/QuestTaskController.h"
#include "game/scene/GameScene.h"
#include "hud/alerts/AlertCanvas.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/cards/GameCardSpellEffect.h"
#include "world/projectiles/ParticleProjectile.h"
#include "world/projectiles/ProjectilePhysicsController.h"
#include "world/spells/SpellEffectController.h"

namespace kvl::testing {
namespace {

using Areas = GameCardSpellTypes::SpellAreas;
using Targets = GameCardSpellTypes::SpellTargets;
using EffectTypes = GameCardSpellTypes::EffectTypes;
using Lengths = GameCardSpellTypes::SpellLengths;

// The hero at (0, 0, -6) facing +z on a baked floor; enemies with round bodies ahead (A, 3 m), to the right (B)
// and far ahead (C); a hired ally waiting.
class SceneSpellsTest : public EnemyTest {
protected:
    SceneSpellsTest() {
        Floor();
        // Bystanders, so that nobody starts a fight on its own.
        a = &Bodied(MakeEnemy("A", {0, 0, -3}, B::Neutral));
        b = &Bodied(MakeEnemy("B", {3, 0, -6}, B::Neutral));
        c = &Bodied(MakeEnemy("C", {0, 0, 6}, B::Neutral));
        ally = &MakeAlly("Ally", {-2, 0, -7});
        engine.RunFrames(1);
    }

    static EnemyController& Bodied(EnemyController& enemy) {
        Body(enemy.gameObject(), 0.5f);
        return enemy;
    }

    static std::shared_ptr<GameCardSpellEffect> MakeEffect(Areas area, Targets target, float distance,
                                                           EffectTypes type = EffectTypes::DirectDamage) {
        auto effect = std::make_shared<GameCardSpellEffect>();
        effect->Area = area;
        effect->Target = target;
        effect->Distance = distance;
        effect->EffectType = type;
        effect->Value = 50;
        return effect;
    }
    static std::shared_ptr<GameCardSpell> SpellOf(std::shared_ptr<GameCardSpellEffect> effect) {
        auto spell = std::make_shared<GameCardSpell>();
        spell->Effects = {std::move(effect)};
        return spell;
    }

    static std::set<std::string> Names(const std::vector<Ref<CharBaseController>>& targets) {
        std::set<std::string> names;
        for (const auto& target : targets)
            if (target) names.insert(target->gameObject().name());
        return names;
    }

    EnemyController *a = nullptr, *b = nullptr, *c = nullptr;
    AllyController* ally = nullptr;
};

// Guards against a spell reaching the wrong characters: the wrong cone per area, the struck character hit twice
// by its own on-hit area, an ally-kind area without its caster, or a single target without a primary.
TEST_F(SceneSpellsTest, SpellTargetsByAreaTargetAndFlags) {
    struct Case {
        const char* name;
        Areas area;
        Targets target;
        float distance;
        bool primaryA, onHitAtA, ranger, dontSkip;
        std::set<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"single enemy", Areas::Single, Targets::Enemy, 0, true, false, false, false, {"A"}},
        {"single enemy, none struck", Areas::Single, Targets::Enemy, 0, false, false, false, false, {}},
        {"single ally only", Areas::Single, Targets::AllyOnly, 0, false, false, false, false, {"Ally"}},
        {"single self", Areas::Single, Targets::Self, 0, false, false, false, false, {"Hero"}},
        {"area around the caster", Areas::AoE, Targets::Enemy, 4, false, false, false, false, {"A", "B"}},
        {"line ahead", Areas::Line, Targets::Enemy, 20, false, false, false, false, {"A", "C"}},
        {"on-hit area skips the struck", Areas::AoE, Targets::Enemy, 5, true, true, false, false, {"B"}},
        {"on-hit area, not skipping", Areas::AoE, Targets::Enemy, 5, true, true, false, true, {"A", "B"}},
        {"ranger on-hit area", Areas::AoE, Targets::Enemy, 5, true, true, true, false, {"A", "B"}},
        {"ally area adds the caster", Areas::AoE, Targets::Ally, 4, false, false, false, false, {"Hero"}},
        {"unknown area", static_cast<Areas>(9), Targets::Enemy, 4, true, false, false, false, {}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        auto effect = MakeEffect(t.area, t.target, t.distance);
        effect->DontSkipTarget = t.dontSkip;
        std::optional<Vector3> at;
        if (t.onHitAtA) at = a->transform().position();
        EXPECT_EQ(Names(scene->GetSpellTargets(hero, *effect, t.primaryA ? a : nullptr, at, t.onHitAtA, t.ranger)),
                  t.expected);
    }
}

// Guards against an effect landing at the wrong moment of the cast: the landing time less the cast delay, at
// once when the cast delay is longer, and the full share of the animation for on-hit effects.
TEST_F(SceneSpellsTest, EffectsLandAtTheirMomentOfTheCast) {
    struct Case {
        const char* name;
        bool onHit;
        float castDelay, expected;
    };
    for (const Case& t : {Case{"cast", false, 0.4f, 0.6f}, Case{"cast delay past landing", false, 1.5f, 0.0f},
                          Case{"on hit", true, 0.0f, 1.0f}}) {
        SCOPED_TRACE(t.name);
        auto effect = MakeEffect(Areas::Single, Targets::Enemy, 0, EffectTypes::None);
        effect->TargetEffectsDelayFactor = 0.5f;
        auto spell = SpellOf(effect);
        const float start = Time::time();
        scene->ApplySpellEffects(hero, &a->gameObject(), spell, spell->Effects, 2.0f, a->transform().position(),
                                 t.onHit, false, false, false, t.castDelay);
        ASSERT_TRUE(engine.RunUntil([&] { return effect->HitTargetsCount() == 1; }, 90));
        EXPECT_NEAR(Time::time() - start, t.expected, 0.05f);
    }
}

// Guards against a bounce that strikes a character twice, reaches past its range, or runs without a range.
TEST_F(SceneSpellsTest, ABounceFindsTheNearestCharacterNotYetStruck) {
    struct Case {
        const char* name;
        float reach;
        std::vector<EnemyController*> struck;
        EnemyController* expected;
    };
    for (const Case& t :
         {Case{"nearest", 5, {}, b}, Case{"default reach", 0, {}, b}, Case{"struck skipped", 5, {b}, nullptr},
          Case{"out of reach", 3, {}, nullptr}, Case{"far one", 10, {b}, c}}) {
        SCOPED_TRACE(t.name);
        auto effect = MakeEffect(Areas::Single, Targets::Enemy, 0);
        effect->SpecialEffectValue = t.reach;
        effect->AddHitTarget(a->Char->CharId);
        for (EnemyController* struck : t.struck) effect->AddHitTarget(struck->Char->CharId);
        EXPECT_EQ(scene->GetBounceTarget(hero, *a, *effect), t.expected);
    }
}

// Guards against a bounce chain that strikes more characters than its count, strikes one twice, or stops after
// the first: each strike sends a bolt on to the nearest character not yet struck.
TEST_F(SceneSpellsTest, ABounceChainOfThreeStrikesThreeOnce) {
    pool->InitalizePool(false);
    std::vector<EnemyController*> row;
    for (int i = 0; i < 4; ++i)
        row.push_back(&Bodied(MakeEnemy("Row" + std::to_string(i), {20, 0, 3.0f * i}, B::Neutral)));
    engine.RunFrames(1);
    auto effect = MakeEffect(Areas::Single, Targets::Enemy, 0, EffectTypes::None);
    effect->EffectTrigger = GameCardSpellTypes::EffectTriggers::OnHitTarget;
    effect->SpecialEffect = ZTConsts::SpellSpecialEffects::Bounce;
    effect->SpecialEffectValue = 3.5f;
    effect->TargetsCount = 3;
    auto spell = SpellOf(effect);
    spell->ProjectileStats.ProjectileType = "TestSpellBolt";
    spell->ProjectileStats.ProjectileSpeed = 10;
    spell->ProjectileStats.ProjectileLifetime = 3;

    scene->ApplyHitSpellEffects(hero, &row[0]->gameObject(), spell, row[0]->transform().position(), nullptr, nullptr,
                                0);
    ASSERT_TRUE(engine.RunUntil([&] { return effect->HitTargetsCount() == 3; }, 300));
    engine.RunFor(3);
    EXPECT_EQ(effect->HitTargetsCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(effect->ContainsHitTargetId(row[i]->Char->CharId)) << i;
    EXPECT_FALSE(effect->ContainsHitTargetId(row[3]->Char->CharId));
}

// Guards against a caster's summons piling up: a second summoning kills the first creatures before new ones
// appear, each knows its evoker, and a forced removal destroys them all.
TEST_F(SceneSpellsTest, ASecondSummonReplacesTheFirst) {
    auto effect = MakeEffect(Areas::Single, Targets::Self, 0, EffectTypes::Summon);
    effect->SummonCreaturesCount = 2;
    effect->LengthTime = 20;
    auto spell = SpellOf(effect);
    const std::string evoker = c->Char->CharId;
    auto summons = [&] {
        std::vector<EnemyController*> list;
        for (EnemyController* enemy : scene->gameObject().GetComponentsInChildren<EnemyController>(false))
            if (enemy->Char && enemy->Char->EvokerCharId == evoker) list.push_back(enemy);
        return list;
    };

    scene->SummonCreatures(c, *c, spell, effect);
    auto first = summons();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->transform().parent()->gameObject().name(), "SUMMONS");
    EXPECT_FLOAT_EQ(first[0]->durationTime, 20);
    engine.RunFor(1);
    EXPECT_TRUE(scene->HasSummons(evoker));
    std::vector<Ref<EnemyController>> firstRefs(first.begin(), first.end());

    scene->SummonCreatures(c, *c, spell, effect);
    for (const auto& old : firstRefs) EXPECT_TRUE(!old || old->IsDead());
    engine.RunFor(3);
    int playing = 0;
    for (EnemyController* summon : summons()) playing += summon->IsPlaying() ? 1 : 0;
    EXPECT_EQ(playing, 2);

    scene->RemoveSummons(evoker, true);
    engine.RunFrames(1);
    EXPECT_TRUE(summons().empty());
    EXPECT_FALSE(scene->HasSummons(evoker));
}

// Guards against a timed ally that is not an evoked ally of its caster, or that never leaves.
TEST_F(SceneSpellsTest, ATimedAllyAppearsNearTheTargetForItsTime) {
    auto effect = MakeEffect(Areas::Single, Targets::Self, 0, EffectTypes::SummonAllyTimed);
    effect->LengthTime = 15;
    auto spell = SpellOf(effect);
    scene->SummonCreatures(hero, *hero, spell, effect);
    AllyController* evoked = nullptr;
    for (AllyController* candidate : scene->gameObject().GetComponentsInChildren<AllyController>(true))
        if (candidate->IsAllyEvoked()) evoked = candidate;
    ASSERT_NE(evoked, nullptr);
    EXPECT_EQ(evoked->transform().parent()->gameObject().name(), "EVOKED_ALLIES");
    EXPECT_EQ(evoked->Char->EvokerCharId, hero->Char->CharId);
    EXPECT_FLOAT_EQ(evoked->durationTime, 15);
    EXPECT_LT(Vector3::Distance(evoked->transform().position(), hero->transform().position()), 4.0f);
    engine.RunFor(1);
    EXPECT_TRUE(evoked->gameObject().activeSelf());
}

// Guards against a teleport that lands anywhere but two units beyond the target, or moves a caster that is not
// an enemy.
TEST_F(SceneSpellsTest, AnEnemyTeleportsBehindItsTarget) {
    scene->TeleportBehindTarget(c, *hero);
    const Vector3 landed = c->transform().position();
    EXPECT_LT(Vector3::Distance(Vector3(landed.x, 0, landed.z), Vector3(0, 0, -8)), 0.1f);

    const Vector3 before = hero->transform().position();
    scene->TeleportBehindTarget(hero, *a);
    EXPECT_EQ(hero->transform().position(), before);
}

// Guards against a resurrection that leaves a dead hired ally lying, or revives it without bringing it back
// into a running fight.
TEST_F(SceneSpellsTest, AResurrectedAllyStandsUpAndJoinsTheFight) {
    auto record = ally->Ally();
    record->Status = ZTConsts::CharStatuses::Dead;
    record->HPCurrent = 0;
    a->SetAIStatus(EnemyController::AIStatuses::Pursue);
    auto effect = MakeEffect(Areas::Single, Targets::AllyOnly, 0, EffectTypes::ResurrectAlliesHPFactor);
    effect->Value = 0.5f;
    scene->ResurrectAlliesWithHPFactor(hero, *effect);
    EXPECT_TRUE(record->IsPlaying());
    EXPECT_EQ(record->HPCurrent, 500);
    EXPECT_TRUE(record->IsActiveInGame);
    EXPECT_TRUE(ally->gameObject().activeSelf());
}

// Guards against a stun that never shows or times out, or a second stun stacking a second effect.
TEST_F(SceneSpellsTest, AStunCreatesItsEffectOnce) {
    scene->StunTarget(hero, a, 2);
    scene->StunTarget(hero, a, 2);
    EXPECT_TRUE(a->Char->IsStunned());
    EXPECT_EQ(a->gameObject().GetComponentsInChildren<SpellEffectController>(true).size(), 1u);
}

// Guards against a struck character that does not fight back, and against the guards hearing of attacks on
// allies or while the active task keeps them out of it.
TEST_F(SceneSpellsTest, AStruckCharacterWakesAndTheGuardsHearOfBystanders) {
    auto& guards = GameObject::Create("GUARDS", &scene->transform()).AddComponent<GuardsManager>();
    scene->GuardsManager = &guards;
    // A guard post near the hero and a guard group, so that the guards count what they hear.
    GameObject::Create("GuardPost", &scene->transform()).AddComponent<GuardsSpawnPosition>();
    auto population = std::make_shared<LocationCharsInfo>();
    population->GuardsChars.push_back(std::make_shared<LocationGuardsCharInfo>());
    guards.Initialize(population);
    auto& task = GameObject::Create("Task").AddComponent<QuestTaskController>();
    struct Case {
        const char* name;
        CharBaseController* target;
        bool guardsOff;
        bool told;
    };
    for (const Case& t : {Case{"bystander", a, false, true}, Case{"ally", ally, false, false},
                          Case{"alert disabled", b, true, false}}) {
        SCOPED_TRACE(t.name);
        guards.CurrentPoints = 0;
        task.DisableGuardsAlert = t.guardsOff;
        scene->activeTaskController = &task;
        scene->WakeUpAndAlert(*t.target, hero);
        EXPECT_EQ(guards.CurrentPoints > 0, t.told);
    }
    ASSERT_FALSE(EnemyController::IsFightingStatus(c->aiStatus));
    scene->HandleMeleeAttack(hero, c, 0);
    engine.RunFor(1);
    EXPECT_TRUE(EnemyController::IsFightingStatus(c->aiStatus));
}

// Guards against hits landing while the game is not being played: attacks, traps and spells all do nothing.
TEST_F(SceneSpellsTest, NothingStrikesOutsideNormalPlay) {
    scene->GameStatus = GameScene::GameStatuses::GameOver;
    const int health = a->Char->HPCurrent;
    EXPECT_FALSE(scene->HandleMeleeAttack(hero, a, 0).has_value());
    scene->HandleTrapDamage(nullptr, a);
    auto effect = MakeEffect(Areas::Single, Targets::Enemy, 0);
    auto spell = SpellOf(effect);
    scene->ApplySpellEffects(hero, &a->gameObject(), spell, spell->Effects, 1, std::nullopt, false, false, false, false,
                             0);
    engine.RunFor(1);
    EXPECT_EQ(a->Char->HPCurrent, health);
    EXPECT_EQ(effect->HitTargetsCount(), 0);
}

// Guards against an explosion measured over x and y: in this y-up world a character far along z is far from
// the blast and takes a smaller share than one beside it.
TEST_F(SceneSpellsTest, AnExplosionFallsOffOverTheGroundPlane) {
    Fighter(*hero).Arm(100);
    GameObject& blast = GameObject::Create("Blast");
    blast.transform().set_position({0, 0, 10});
    auto& projectile = blast.AddComponent<ProjectilePhysicsController>();
    EnemyController& beside = Bodied(MakeEnemy("Beside", {0.5f, 0, 10}, B::Neutral));
    EnemyController& along = Bodied(MakeEnemy("Along", {0, 0, 15}, B::Neutral));
    engine.RunFrames(1);
    const int full = beside.Char->HPCurrent;
    scene->HandleRangedAttackAoE(hero, nullptr, projectile, true, 10);
    const int nearLoss = full - beside.Char->HPCurrent;
    const int farLoss = full - along.Char->HPCurrent;
    EXPECT_GT(nearLoss, 0);
    EXPECT_GT(farLoss, 0);
    EXPECT_LT(farLoss, nearLoss);
}

// A blast with a crackle of its own, which a muted particle keeps quiet.
KVL2_TEMPLATE("Particles/Explosions/TestFireBlast", [](GameObject& root) {
    auto& source = root.AddComponent<AudioSource>();
    source.playOnAwake = false;  // started by the effect's preparation, if at all
    source.set_clip(AudioClip::Create("FireCrackle", 1));
});

// Guards against a hit that shows the particle's own (unnamed) template in place of the projectile's blast or
// leaves the blast's sound off, a splash that plays that sound again on every character it reaches, and a cast
// that writes the blast into the hero's own card (so that the next cast's blast would grow again).
TEST_F(SceneSpellsTest, AHitShowsTheProjectilesBlastAndSoundOnlyOnTheCastsCopy) {
    using Type = ZTConsts::SpellCardTypes;
    ZTContext::Settings = std::make_shared<GameSettings>();  // sound on
    pool->InitalizePool(false);
    // The fire bolt's look as a level's would carry it: a blast of its own with its sound, shown twice as large.
    GameObject* look = Resources::Load("Particles/Projectiles/ProjectileSpellFireball");
    ASSERT_TRUE(look && look->GetComponent<ParticleProjectile>());
    auto& bolt = *look->GetComponent<ParticleProjectile>();
    bolt.ExplosionPrefab = Resources::Load("Particles/Explosions/TestFireBlast");
    const auto sound = AudioClip::Create("FireBlast", 1);
    bolt.ExplosionAudio = sound;
    bolt.ExplosionScaleFactor = 2;
    EnemyController& beside = Bodied(MakeEnemy("Beside", {1.2f, 0, -3}, B::Neutral));  // within the splash around A
    engine.RunFrames(1);
    // Struck bystanders would turn on the hero; standing still, each cast meets the same two.
    for (EnemyController* enemy : {a, b, c, &beside}) enemy->set_enabled(false);
    auto card = std::make_shared<GameCardSpell>(Type::HeroElementalFireball, 1);
    const GameCardSpell catalogue(Type::HeroElementalFireball, 1);

    auto blasts = [] {
        std::vector<GameObject*> found;
        for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects())
            root->VisitHierarchy([&](GameObject& o) {
                if (o.name() == "TestFireBlast(Clone)") found.push_back(&o);
            });
        return found;
    };
    for (int cast = 0; cast < 2; ++cast) {
        SCOPED_TRACE(cast);
        ASSERT_TRUE(blasts().empty());
        hero->CastSpell(card, 1);
        ASSERT_TRUE(engine.RunUntil([&] { return !blasts().empty(); }, 90));
        ASSERT_EQ(blasts().size(), 2u);  // the direct hit's and the splash's, landing together
        int sounding = 0;
        for (GameObject* blast : blasts()) {
            const auto* source = blast->GetComponent<AudioSource>();
            const bool loud = source && source->isPlaying();
            if (loud) EXPECT_EQ(source->clip(), sound);
            sounding += loud ? 1 : 0;
            // The direct hit's blast takes the bolt's scale once; the splash's (half size) comes out at one.
            EXPECT_EQ(blast->transform().localScale(), loud ? Vector3(2, 2, 2) : Vector3(1, 1, 1));
            EXPECT_LT(Vector3::Distance(blast->transform().position(), a->transform().position()), 2.5f);
        }
        EXPECT_EQ(sounding, 1);
        engine.RunFor(3.5f);  // the blasts end on their own timers
    }
    ASSERT_EQ(card->Effects.size(), catalogue.Effects.size());
    for (std::size_t i = 0; i < card->Effects.size(); ++i) {
        const auto& particles = card->Effects[i]->TargetEffects;
        ASSERT_EQ(particles.size(), catalogue.Effects[i]->TargetEffects.size());
        for (std::size_t j = 0; j < particles.size(); ++j) {
            EXPECT_EQ(particles[j].EffectPrefab, nullptr);
            EXPECT_EQ(particles[j].EffectAudio, nullptr);
            EXPECT_FLOAT_EQ(particles[j].EffectScaleFactor, catalogue.Effects[i]->TargetEffects[j].EffectScaleFactor);
        }
    }
}

}  // namespace
}  // namespace kvl::testing
