#include "EngineTestSupport.h"
#include "engine/object/Ref.h"
#include "engine/render/particles/ParticleColorChanger.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/trails/SmoothTrail.h"
#include "engine/render/trails/TrailRenderer.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Instantiate.h"

namespace kvl::testing {
namespace {

class EffectsTest : public EngineTest {
protected:
    ParticleSystem& MakeSystem(bool loop, float duration = 1.0f, float lifetime = 0.5f) {
        GameObject& object = GameObject::Create("Effect");
        object.SetActive(false);
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        system.main.loop = loop;
        system.main.duration = duration;
        system.main.startLifetime = lifetime;
        object.SetActive(true);  // plays on awake
        return system;
    }
};

// Guards the end of a one-shot effect: it emits for its duration, plays while its last particles live, and a
// Destroy stop action removes its object then.
TEST_F(EffectsTest, ANonLoopingSystemEmitsThenPlaysOutItsLifetimeThenActs) {
    ParticleSystem& system = MakeSystem(false);
    system.main.stopAction = ParticleSystemStopAction::Destroy;
    Ref<GameObject> object = &system.gameObject();
    EXPECT_TRUE(system.isEmitting());
    struct Step {
        float until;
        bool emitting, playing, exists;
    };
    for (Step s : {Step{0.95f, true, true, true}, Step{1.05f, false, true, true}, Step{1.45f, false, true, true},
                   Step{1.55f, false, false, false}}) {
        engine.RunUntil([&] { return Time::time() >= s.until; }, 100);
        EXPECT_EQ(static_cast<bool>(object), s.exists) << "at " << s.until;
        if (!object) break;
        EXPECT_EQ(system.isEmitting(), s.emitting) << "at " << s.until;
        EXPECT_EQ(system.isPlaying(), s.playing) << "at " << s.until;
    }
    EXPECT_FALSE(object);
}

// Guards the two ways of stopping a loop: emission stops and the living particles play out their lifetime,
// or everything stops at once.
TEST_F(EffectsTest, ALoopPlaysOnAndStopsEitherGentlyOrAtOnce) {
    ParticleSystem& gentle = MakeSystem(true);
    ParticleSystem& hard = MakeSystem(true);
    engine.RunFor(10.0f);
    EXPECT_TRUE(gentle.isPlaying());
    EXPECT_TRUE(gentle.isEmitting());
    EXPECT_GT(gentle.particleCount(), 0);
    gentle.Stop(true, ParticleSystemStopBehavior::StopEmitting);
    hard.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(gentle.isEmitting());
    EXPECT_TRUE(gentle.isPlaying());
    EXPECT_FALSE(hard.isPlaying());
    EXPECT_EQ(hard.particleCount(), 0);
    engine.RunFor(0.45f);
    EXPECT_TRUE(gentle.isPlaying());
    engine.RunFor(0.1f);
    EXPECT_FALSE(gentle.isPlaying());
}

// Guards the effect clocks: time scale 0 freezes a system, one on unscaled time runs on, and Pause holds one.
TEST_F(EffectsTest, TimeScaleZeroFreezesWhileUnscaledSystemsRunOn) {
    ParticleSystem& scaled = MakeSystem(false);
    ParticleSystem& unscaled = MakeSystem(false);
    unscaled.main.useUnscaledTime = true;
    Time::set_timeScale(0);
    engine.RunFor(2.0f);
    EXPECT_TRUE(scaled.isEmitting());
    EXPECT_FLOAT_EQ(scaled.time(), 0.0f);
    EXPECT_FALSE(unscaled.isPlaying());
    Time::set_timeScale(1);
    scaled.Pause();
    EXPECT_FALSE(scaled.isPlaying());
    engine.RunFor(2.0f);
    EXPECT_TRUE(scaled.isPaused());
    scaled.Play();
    engine.RunFor(0.5f);
    EXPECT_TRUE(scaled.isEmitting());
}

// Guards Play and Stop with children: the child systems start and stop with their parent.
TEST_F(EffectsTest, PlayAndStopReachChildSystems) {
    ParticleSystem& parent = MakeSystem(true);
    parent.main.playOnAwake = false;
    GameObject& child = parent.gameObject().AddChild("Sparks");
    child.SetActive(false);
    ParticleSystem& sparks = child.AddComponent<ParticleSystem>();
    sparks.main.playOnAwake = false;
    child.SetActive(true);
    parent.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(sparks.isPlaying());
    parent.Play(true);
    EXPECT_TRUE(sparks.isEmitting());
    parent.Stop(true);
    EXPECT_FALSE(sparks.isEmitting());
}

// Guards bursts and Emit: a system without continuous emission lives only while its burst particles do.
TEST_F(EffectsTest, BurstsKeepASystemAliveForTheirLifetime) {
    GameObject& object = GameObject::Create("Burst");
    object.SetActive(false);
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    system.main.loop = false;
    system.main.duration = 0.1f;
    system.main.startLifetime = 1.0f;
    system.emission.rateOverTime = 0.0f;
    system.emission.bursts = {ParticleSystemBurst{0, 25, 1, 0.01f}};
    object.SetActive(true);
    EXPECT_EQ(system.particleCount(), 25);
    engine.RunFor(0.9f);
    EXPECT_TRUE(system.isPlaying());
    engine.RunFor(0.2f);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_EQ(system.particleCount(), 0);
}

// Guards trails: a moving trail gains points, a still one does not, points age out and Clear empties it.
TEST_F(EffectsTest, AMovingTrailGainsPointsThatAgeOutAndClearEmptiesIt) {
    GameObject& blade = GameObject::Create("Blade");
    TrailRenderer& trail = blade.AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    SmoothTrail& smooth = blade.AddComponent<SmoothTrail>();
    for (int i = 0; i < 10; ++i) {
        blade.transform().set_position({0.2f * static_cast<float>(i), 0, 0});
        engine.RunFrames(1);
    }
    EXPECT_EQ(trail.positionCount(), 10);
    EXPECT_GT(smooth.positionCount(), 5);
    EXPECT_NEAR(trail.GetPosition(9).x, 1.8f, 1e-4f);
    engine.RunFrames(5);  // standing still adds nothing
    EXPECT_LE(trail.positionCount(), 10);
    trail.Clear();
    smooth.Clear();
    EXPECT_EQ(trail.positionCount(), 0);
    EXPECT_EQ(smooth.positionCount(), 0);
    trail.emitting = false;
    blade.transform().set_position({5, 0, 0});
    engine.RunFrames(1);
    EXPECT_EQ(trail.positionCount(), 0);
}

// Guards run-time recolouring: a copy's changer recolours the copy's own systems (not the template's), only
// once its switch is set, takes its alpha from the alpha keys, and a change without a system is harmless.
TEST_F(EffectsTest, AColorChangerRecoloursItsCopysSystemsWhenSwitched) {
    GameObject& original = GameObject::Create("Burst");
    original.SetActive(false);
    ParticleSystem& own = original.AddComponent<ParticleSystem>();
    auto& changer = original.AddComponent<ParticleColorChanger>();
    changer.colorChanges.push_back({&own, Gradient{}});
    changer.colorChanges.push_back({nullptr, Gradient{}});

    GameObject& copy = Instantiate(original);
    copy.SetActive(true);
    auto* copied = copy.GetComponent<ParticleColorChanger>();
    ASSERT_EQ(copied->colorChanges[0].target.get(), copy.GetComponent<ParticleSystem>());
    copied->colorChanges[0].customGradient.SetKeys({{Color(0, 1, 0, 1), 0}}, {{0.5f, 0}});
    engine.RunFrames(1);
    EXPECT_EQ(copy.GetComponent<ParticleSystem>()->main.startColor, Color(1, 1, 1, 1));

    copied->apply = true;
    engine.RunFrames(1);
    EXPECT_FALSE(copied->apply);
    EXPECT_EQ(copy.GetComponent<ParticleSystem>()->main.startColor, Color(0, 1, 0, 0.5f));
    EXPECT_EQ(own.main.startColor, Color(1, 1, 1, 1));
}

}  // namespace
}  // namespace kvl::testing
