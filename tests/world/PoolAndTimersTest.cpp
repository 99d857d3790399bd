#include <memory>

#include "WorldSceneFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Resources.h"
#include "rules/cards/GameCardSpellEffect.h"
#include "world/components/DestroyFromPoolTimed.h"
#include "world/components/DestroyTimed.h"
#include "world/components/EnableObjectDelayed.h"
#include "world/components/PlaySoundDelayed.h"
#include "world/components/ZTMoveToPositon.h"
#include "world/effects/BloodSplatEffect.h"
#include "world/level/PoolManagerExtensions.h"
#include "world/level/PrefabInAreaGenerator.h"
#include "world/spells/SpellEffectController.h"
#include "world/spells/SpellParticlesController.h"
#include "world/spells/SpellRandomMovement.h"
#include "world/weapons/WeaponTrail.h"

namespace kvl::testing {
namespace {

class PoolTest : public WorldSceneTest {
protected:
    std::size_t Names(const PoolManager::CopyLists& map) const { return map.size(); }
};

// Guards the prewarm under the settings: blood off leaves soul drops and the ally effects only, a SciFi era
// adds the mechanical bursts, and a take without a list creates it with one copy.
TEST_F(PoolTest, PrewarmFollowsBloodSettingAndEra) {
    EXPECT_EQ(Names(pool->bloodEffects), 2u);
    EXPECT_EQ(pool->bloodSplats.size(), 6u);
    EXPECT_EQ(pool->hitEffects["hit_effect_fire"].size(), 4u);
    EXPECT_EQ(pool->soulDrops["SoulDrop"].size(), 5u);
    EXPECT_EQ(pool->generalEffects.size(), 4u);

    ZTContext::CurrentEnvironment = ZTConsts::Environments::SciFi;
    pool->InitalizePool(false);
    EXPECT_EQ(Names(pool->bloodEffects), 4u);
    EXPECT_EQ(pool->bloodEffects["MechBloodExplosion1"].size(), 5u);

    ZTContext::Settings->IsBloodDisabled = true;
    pool->InitalizePool(false);
    EXPECT_TRUE(pool->bloodEffects.empty());
    EXPECT_TRUE(pool->hitEffects.empty());
    EXPECT_EQ(pool->soulDrops["SoulDrop"].size(), 5u);
    EXPECT_EQ(pool->generalEffects.size(), 4u);
    GameObject* blood = pool->GetBloodEffect("Particles/Hit/", "BloodEffect1");
    ASSERT_NE(blood, nullptr);
    EXPECT_TRUE(blood->activeSelf());
    EXPECT_EQ(pool->bloodEffects["BloodEffect1"].size(), 1u);
}

// Guards the take: the first free copy in creation order, growth by one when all are busy, force-new
// creating beside free copies, and one restarted copy per general-effect key.
TEST_F(PoolTest, TakeReusesGrowsAndForcesNew) {
    auto& list = pool->hitEffects["hit_effect_ice"];
    bool isNew = true;
    GameObject* a = pool->GetPooledItem(pool->hitEffects, "Particles/Hit/", "hit_effect_ice", isNew);
    EXPECT_FALSE(isNew);
    EXPECT_EQ(a, list[0].get());
    for (int i = 0; i < 3; ++i) pool->GetHitEffect("Particles/Hit/", "hit_effect_ice");
    GameObject* grown = pool->GetPooledItem(pool->hitEffects, "Particles/Hit/", "hit_effect_ice", isNew);
    EXPECT_TRUE(isNew);
    EXPECT_EQ(list.size(), 5u);
    EXPECT_EQ(grown, list[4].get());

    auto& splats = pool->bloodSplats["BloodSplat1"];
    for (int i = 0; i < 3; ++i) splats[static_cast<std::size_t>(i)]->SetActive(true);
    GameObject* forced =
        pool->GetPooledItem(pool->bloodSplats, "Particles/Hit/Splat/", "BloodSplat1", isNew, nullptr, 7);
    EXPECT_TRUE(isNew);
    EXPECT_EQ(splats.size(), 6u);
    EXPECT_EQ(forced, splats[5].get());
    EXPECT_FALSE(splats[3]->activeSelf());
    EXPECT_FALSE(splats[4]->activeSelf());

    GameObject* appear = pool->GetGeneralEffect("Particles/Hero/AllyAppear", 1);
    EXPECT_EQ(pool->GetGeneralEffect("Particles/Hero/AllyAppear", 1), appear);
    EXPECT_TRUE(appear->activeSelf());
    EXPECT_NE(pool->GetGeneralEffect("Particles/Hero/AllyAppear", 0), appear);
}

// Guards a stale timer: a copy released early and taken again is not switched off by the first timer, and
// a delayed release of a destroyed copy does nothing.
TEST_F(PoolTest, TakingACopyCancelsItsPendingRelease) {
    GameObject* copy = pool->GetSoulDrop("Pickable/", "SoulDrop");
    ASSERT_NE(copy, nullptr);
    DestroyImmediate(copy->GetComponent<DestroyFromPoolTimed>());
    PoolManagerExtensions::DestroyFromPool(*copy, 1.0f);
    engine.RunFor(0.5f);
    copy->SetActive(false);
    ASSERT_EQ(pool->GetSoulDrop("Pickable/", "SoulDrop"), copy);
    engine.RunFor(0.8f);
    EXPECT_TRUE(copy->activeSelf());

    GameObject& doomed = GameObject::Create("Doomed");
    PoolManagerExtensions::DestroyFromPool(doomed, 0.2f);
    DestroyImmediate(&doomed);
    engine.RunFor(0.5f);  // nothing to deactivate, nothing fails
}

// Guards the timed return of a pooled effect: released DestroyTime after each activation, not only the first.
TEST_F(PoolTest, TimedReleaseRestartsWithEachActivation) {
    GameObject* effect = pool->GetHitEffect("Particles/Hit/", "hit_effect_poison");
    engine.RunFor(1.2f);
    ASSERT_FALSE(effect->activeSelf());
    engine.RunFor(0.5f);
    ASSERT_EQ(pool->GetHitEffect("Particles/Hit/", "hit_effect_poison"), effect);
    engine.RunFor(0.7f);
    EXPECT_TRUE(effect->activeSelf());
    engine.RunFor(0.5f);
    EXPECT_FALSE(effect->activeSelf());
}

// Guards the rules where a time of 0 never fires: no destruction, no activation, no sound; and a delayed
// activation without a target never completes.
TEST_F(PoolTest, ZeroTimesNeverFire) {
    GameObject& kept = GameObject::Create("Kept");
    kept.AddComponent<DestroyTimed>().DestroyTime = 0;
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.SetActive(false);
    auto& never = GameObject::Create("Never").AddComponent<EnableObjectDelayed>();
    never.DelayTime = 0;
    never.Target = hidden;
    auto& aimless = GameObject::Create("Aimless").AddComponent<EnableObjectDelayed>();
    GameObject& speaker = GameObject::Create("Speaker");
    auto& source = speaker.AddComponent<AudioSource>();
    source.set_clip(AudioClip::Create("beep", 1));
    auto& silent = speaker.AddComponent<PlaySoundDelayed>();
    silent.DelayTime = 0;
    Ref<GameObject> keptRef = kept;
    engine.RunFor(2);
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(hidden.activeSelf());
    EXPECT_FALSE(never.completed());
    EXPECT_FALSE(aimless.completed());
    EXPECT_FALSE(silent.played());
    EXPECT_FALSE(source.isPlaying());
}

// Guards the splat's timeline: fully shown from 0.2 to 5 s, faded out by 5.5 s and back in the pool at 5.6 s.
TEST_F(PoolTest, SplatTimeline) {
    GameObject* splat = pool->GetBloodSplat("Particles/Hit/Splat/", "BloodSplat2");
    auto* effect = splat->GetComponent<BloodSplatEffect>();
    float start = Time::time();
    effect->Initialize(Color(1, 0, 0, 1));
    auto at = [&](float t) { engine.RunUntil([&] { return Time::time() - start >= t; }, 400); };
    at(0.25f);
    EXPECT_FLOAT_EQ(effect->Alpha(), 0.4f);
    at(4.9f);
    EXPECT_FLOAT_EQ(effect->Alpha(), 0.4f);
    at(5.55f);
    EXPECT_FLOAT_EQ(effect->Alpha(), 0.0f);
    EXPECT_TRUE(splat->activeSelf());
    at(5.7f);
    EXPECT_FALSE(splat->activeSelf());
}

// Guards the damage-over-time clock: with 0.6 s frames the ticks fall at 1.2 and 2.4 s, the remainder dropped.
TEST_F(PoolTest, DamageOverTimeTicksDropTheRemainder) {
    Time::set_timeScale(18);  // 30 frames a second: 0.6 s of game time a frame
    auto effect = std::make_shared<GameCardSpellEffect>();
    effect->EffectType = GameCardSpellTypes::EffectTypes::DamagePerSecond;
    effect->Value = 10;
    SpellEffectController& dot = SpellEffectController::Generate(first->gameObject());
    dot.Initialize(caster, first, effect);
    std::vector<float> ticks;
    float previous = 0;
    for (int frame = 0; frame < 5; ++frame) {
        engine.RunFrames(1);
        if (dot.DamagePerSecondTime() < previous) ticks.push_back(Time::time());
        previous = dot.DamagePerSecondTime();
    }
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_NEAR(ticks[0], 1.2f, 1e-3f);
    EXPECT_NEAR(ticks[1], 2.4f, 1e-3f);

    effect->IsRemoved = true;
    engine.RunFrames(2);
    EXPECT_EQ(first->gameObject().transform().Find("effect_controller"), nullptr);
}

// A fighter that counts how often it recomputes its speed and its record its regeneration.
class RefreshCounting : public TestFighter {
public:
    class Record : public FightChar {
    public:
        mutable int regenReads = 0;
        float GetRegenHpPerSecond() const override {
            ++regenReads;
            return FightChar::GetRegenHpPerSecond();
        }
    };
    int speedUpdates = 0;
    void UpdateSpeedFactor() override { ++speedUpdates; }
};

// Guards the target refresh of a lasting effect: a stun or freeze shows on the target as it starts and is gone
// once its record drops it; speed and regeneration are recomputed as it starts and again as it ends; any other
// effect leaves the target's state alone.
TEST_F(PoolTest, LastingEffectsRefreshTheirTargetAtBothEnds) {
    using Types = GameCardSpellTypes::EffectTypes;
    GameObject& object = GameObject::Create("Affected");
    auto& target = object.AddComponent<RefreshCounting>();
    auto record = std::make_shared<RefreshCounting::Record>();
    target.Char = record;
    struct Case {
        Types type;
        bool stuns;
        int speedUpdates;
        int regenReads;
    };
    const Case cases[] = {{Types::Stun, true, 0, 0},
                          {Types::Freeze, true, 0, 0},
                          {Types::SpeedFactor, false, 2, 0},
                          {Types::IncreaseLifeRegenFactor, false, 0, 2},
                          {Types::IncreaseManaRegenFactor, false, 0, 2},
                          {Types::DamagePerSecond, false, 0, 0}};
    for (const Case& c : cases) {
        target.speedUpdates = record->regenReads = 0;
        auto effect = std::make_shared<GameCardSpellEffect>();
        effect->EffectType = c.type;
        record->SpellEffects.push_back(effect);
        SpellEffectController::Generate(object).Initialize(caster, &target, effect);
        EXPECT_EQ(target.IsStunned(), c.stuns) << static_cast<int>(c.type);
        EXPECT_EQ(target.speedUpdates, c.speedUpdates / 2) << static_cast<int>(c.type);
        EXPECT_EQ(record->regenReads, c.regenReads / 2) << static_cast<int>(c.type);

        record->SpellEffects.clear();  // the record's own removal, as its duration ends
        effect->IsRemoved = true;
        engine.RunFrames(2);
        EXPECT_FALSE(target.IsStunned()) << static_cast<int>(c.type);
        EXPECT_EQ(target.speedUpdates, c.speedUpdates) << static_cast<int>(c.type);
        EXPECT_EQ(record->regenReads, c.regenReads) << static_cast<int>(c.type);
        EXPECT_EQ(object.transform().Find("effect_controller"), nullptr) << static_cast<int>(c.type);
    }
}

// Guards the sequence of sub-effects: one shown at a time, the whole hidden DestroyTime after the last.
TEST_F(PoolTest, SpellSequenceShowsOneAtATime) {
    GameObject& visual = GameObject::Create("Sequence");
    GameObject& a = visual.AddChild("A");
    GameObject& b = visual.AddChild("B");
    auto& sequence = visual.AddComponent<SpellParticlesController>();
    sequence.Effects = {Ref<GameObject>(a), Ref<GameObject>(b)};
    sequence.ActivationTimes = {0.2f, 0.5f};
    sequence.DestroyTime = 0.5f;
    sequence.Initialize();
    engine.RunFor(0.3f);
    EXPECT_TRUE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
    engine.RunFor(0.3f);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
    engine.RunFor(0.6f);
    EXPECT_FALSE(visual.activeSelf());
}

// Guards the generator's count: with 3 over 1 s it makes four objects, the last at about 1.33 s.
TEST_F(PoolTest, GeneratorMakesOneMoreThanAsked) {
    KVL2_TEMPLATE("Tests/Spark", [](GameObject&) {});
    GameObject& area = GameObject::Create("Area");
    auto& generator = area.AddComponent<PrefabInAreaGenerator>();
    generator.createThis = {Ref<GameObject>(Resources::Load("Tests/Spark"))};
    generator.detachToWorld = false;
    engine.RunFor(1.2f);
    EXPECT_EQ(generator.effectCounter(), 3);
    engine.RunFor(0.5f);
    EXPECT_EQ(generator.effectCounter(), 4);
    engine.RunFor(1);
    EXPECT_EQ(generator.effectCounter(), 4);
    generator.ResetEffect();
    EXPECT_EQ(generator.effectCounter(), 0);
}

// Guards the move helper's options: a clear use flag keeps that coordinate, and the inverted option removes
// the component on arrival only when set.
TEST_F(PoolTest, MoveToPositionKeepsUnusedAxes) {
    GameObject& mover = GameObject::Create("Mover");
    mover.transform().set_localPosition({0, 3, 0});
    auto& move = mover.AddComponent<ZTMoveToPositon>();
    move.positionTo = {2, 0, 2};
    move.useY = false;
    move.speed = 10;
    move.dontDestroyOnArrival = true;
    engine.RunFor(1);
    EXPECT_EQ(mover.transform().localPosition(), Vector3(2, 3, 2));
    EXPECT_EQ(mover.GetComponent<ZTMoveToPositon>(), nullptr);
}

// Guards the wandering effect after a failed search: without a mesh point to go to it stays put instead of
// drifting on.
TEST_F(PoolTest, WanderingEffectStopsWithoutDestination) {
    GameObject& effect = GameObject::Create("Effect");
    effect.transform().set_position({3, 0, 3});
    auto& wander = effect.AddChild("Wander").AddComponent<SpellRandomMovement>();
    engine.RunFor(1);
    EXPECT_FALSE(wander.hasDestination());
    EXPECT_EQ(effect.transform().position(), Vector3(3, 0, 3));
}

// Guards the direction codes of the swing trail, the fallback for unknown codes included.
TEST(WeaponTrailTest, DirectionCodes) {
    struct Case {
        const char* code;
        Vector3 angles;
    };
    const Case cases[] = {{"LR_UD", {216, 60, 0}}, {"LR_DU2", {170, 60, -10}}, {"UD_R2", {-10, 180, -75}},
                          {"DU", {49, 40, 295}},   {"RL_UD2", {-20, 100, 0}},  {"XX", {0, 135, 0}},
                          {"", {0, 135, 0}}};
    for (const Case& c : cases) EXPECT_EQ(WeaponTrail::DirectionAngles(c.code), c.angles) << c.code;
}

}  // namespace
}  // namespace kvl::testing
