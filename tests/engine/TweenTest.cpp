#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace kvl::testing {

// A stand-in for a canvas group: the accessors Fade looks for.
class FadeProbe : public Behaviour {
public:
    float alpha() const { return alpha_; }
    void set_alpha(float value) { alpha_ = value; }

private:
    float alpha_ = 0;
};

KVL2_SCENE("TweenTest.Level", -1, [](Scene&) { GameObject::Create("LevelObject"); });

namespace {

using TweenTest = EngineTest;

// Guards the stepping contract: a tween made before the step advances by that frame's dt, reaches k/9
// after step k, calls OnUpdate in every step and OnComplete once, and lands exactly on its end value.
TEST_F(TweenTest, LinearFadeAdvancesOneNinthPerFrameAndEndsExactly) {
    auto& probe = GameObject::Create("Panel").AddComponent<FadeProbe>();
    int updates = 0, completes = 0, kills = 0;
    std::vector<std::string> order;
    TweenHandle h = Tween::Fade(probe, 1.0f, 0.3f)
                        .SetEase(Ease::Linear)
                        .OnStart([&] { order.push_back("start"); })
                        .OnUpdate([&] {
                            ++updates;
                            if (updates == 9) order.push_back("update");
                        })
                        .OnComplete([&] {
                            ++completes;
                            order.push_back("complete");
                        })
                        .OnKill([&] {
                            ++kills;
                            order.push_back("kill");
                        });
    for (int k = 1; k <= 9; ++k) {
        engine.RunFrame();
        if (k < 9) EXPECT_NEAR(probe.alpha(), k / 9.0f, 1e-5f) << "step " << k;
        EXPECT_EQ(completes, k == 9 ? 1 : 0) << "step " << k;
    }
    EXPECT_EQ(probe.alpha(), 1.0f);
    EXPECT_EQ(updates, 9);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "update", "complete", "kill"}));
    EXPECT_FALSE(h.IsActive());
    engine.RunFrames(3);
    EXPECT_EQ(updates, 9);
    h.Complete();  // a finished handle is inert
    EXPECT_EQ(completes, 1);
}

// Guards the two clocks: at time scale 0 a scaled tween holds still while an unscaled one (a window's
// transition) still completes in its duration.
TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensOnly) {
    auto& a = GameObject::Create("A").transform();
    auto& b = GameObject::Create("B").transform();
    bool unscaledDone = false;
    Tween::Move(a, Vector3(3, 0, 0), 0.3f).SetEase(Ease::Linear);
    Tween::Move(b, Vector3(3, 0, 0), 0.3f).SetEase(Ease::Linear).SetUpdate(true).OnComplete([&] {
        unscaledDone = true;
    });
    Time::set_timeScale(0);
    engine.RunFrames(9);
    EXPECT_EQ(a.position(), Vector3::zero);
    EXPECT_TRUE(unscaledDone);
    EXPECT_EQ(b.position(), Vector3(3, 0, 0));
    Time::set_timeScale(1);
    engine.RunFrames(9);
    EXPECT_EQ(a.position(), Vector3(3, 0, 0));
}

// Guards the kills: by target without completing, by target with completing (end value and OnComplete),
// an object covering its components, and a destroyed target dropped silently at its next step.
TEST_F(TweenTest, KillsByTargetAndDestroyedTargets) {
    auto& go = GameObject::Create("Hero");
    Transform& t = go.transform();
    int completes = 0, kills = 0;
    Tween::Scale(t, 2.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    engine.RunFrames(3);
    EXPECT_EQ(Tween::Kill(go), 1);  // the object covers its transform
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    Vector3 held = t.localScale();
    engine.RunFrames(3);
    EXPECT_EQ(t.localScale(), held);

    Tween::Scale(t, 3.0f, 1.0f).OnComplete([&] { ++completes; });
    engine.RunFrame();
    EXPECT_EQ(Tween::Kill(t, true), 1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(t.localScale(), Vector3(3, 3, 3));

    auto& doomed = GameObject::Create("Doomed");
    int calls = 0;
    TweenHandle h = Tween::Move(doomed.transform(), Vector3(5, 0, 0), 1.0f)
                        .OnUpdate([&] { ++calls; })
                        .OnComplete([&] { ++calls; })
                        .OnKill([&] { ++calls; });
    engine.RunFrame();
    calls = 0;
    DestroyImmediate(&doomed);
    engine.RunFrames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(h.IsActive());
    h.Kill(true);
    EXPECT_EQ(calls, 0);
}

// Guards per-scene kills: unloading a scene kills the tweens of its objects and the untargeted ones made
// while it was active, while a tween on an object kept across loads runs on.
TEST_F(TweenTest, UnloadingASceneKillsItsTweensOnly) {
    auto& kept = GameObject::Create("Kept");
    DontDestroyOnLoad(kept);
    auto& lost = GameObject::Create("Lost");
    int keptCompletes = 0, lostCalls = 0, floatKills = 0;
    float value = 0;
    Tween::Move(kept.transform(), Vector3(1, 0, 0), 0.5f).OnComplete([&] { ++keptCompletes; });
    Tween::Move(lost.transform(), Vector3(1, 0, 0), 0.5f).OnUpdate([&] { ++lostCalls; });
    Tween::Float(0, 1, 0.5f, [&](float v) { value = v; }).OnKill([&] { ++floatKills; });
    engine.RunFrame();
    lostCalls = 0;
    SceneManager::LoadScene("TweenTest.Level");
    engine.RunFrame();  // the load happens at the end of this frame
    float valueAtUnload = value;
    engine.RunFrames(20);
    EXPECT_EQ(keptCompletes, 1);
    EXPECT_EQ(kept.transform().position(), Vector3(1, 0, 0));
    EXPECT_LE(lostCalls, 1);
    EXPECT_EQ(floatKills, 1);
    EXPECT_EQ(value, valueAtUnload);
    EXPECT_EQ(TweenManager::Instance()->ActiveCount(), 0);

    Scene& level = SceneManager::GetActiveScene();
    Tween::Float(0, 1, 1, [](float) {});
    Tween::Move(GameObject::Find("LevelObject")->transform(), Vector3(1, 1, 1), 1);
    EXPECT_EQ(Tween::KillScene(level), 2);
}

// Guards the exact ease formulas at their midpoints and their pinned ends.
TEST_F(TweenTest, EasesMatchTheirFormulas) {
    struct Case {
        Ease ease;
        float t, value;
    };
    for (Case c :
         {Case{Ease::InQuad, 0.5f, 0.25f}, Case{Ease::OutQuad, 0.5f, 0.75f}, Case{Ease::OutQuint, 0.5f, 0.96875f},
          Case{Ease::InExpo, 0.5f, 0.03125f}, Case{Ease::OutExpo, 0.5f, 0.96875f},
          Case{Ease::OutBack, 0.5f, 1.0876975f}, Case{Ease::OutElastic, 0.5f, 1.015625f},
          Case{Ease::OutBounce, 0.5f, 0.765625f}, Case{Ease::InOutQuad, 0.25f, 0.125f}}) {
        EXPECT_NEAR(EaseFunction::Evaluate(c.ease, c.t), c.value, 1e-6) << EaseFunction::Name(c.ease);
    }
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        auto ease = static_cast<Ease>(e);
        EXPECT_EQ(EaseFunction::Evaluate(ease, 0), 0.0f) << EaseFunction::Name(ease);
        EXPECT_EQ(EaseFunction::Evaluate(ease, 1), 1.0f) << EaseFunction::Name(ease);
        EXPECT_EQ(EaseFunction::Parse(EaseFunction::Name(ease)), ease);
        // Each curve is continuous near its ends (no formula typed with a wrong sign).
        EXPECT_NEAR(EaseFunction::Evaluate(ease, 0.001f), 0.0f, 0.05f) << EaseFunction::Name(ease);
        EXPECT_NEAR(EaseFunction::Evaluate(ease, 0.999f), 1.0f, 0.05f) << EaseFunction::Name(ease);
    }
    EXPECT_EQ(Tween::defaultEase, Ease::OutQuad);
}

// Guards sequences: a scale up for 0.1 s and back for 0.1 s ends on the start scale, with the callback
// between the halves and OnComplete at 0.2 s.
TEST_F(TweenTest, SequenceUpAndBackEndsAtStartScale) {
    Transform& t = GameObject::Create("Icon").transform();
    float completedAt = -1, callbackAt = -1;
    Tween::Sequence()
        .Append(Tween::Scale(t, 1.5f, 0.1f))
        .AppendCallback([&] { callbackAt = Time::time(); })
        .Append(Tween::Scale(t, 1.0f, 0.1f))
        .OnComplete([&] { completedAt = Time::time(); });
    engine.RunFrames(3);
    EXPECT_NEAR(t.localScale().x, 1.5f, 1e-4f);
    engine.RunFrames(3);
    EXPECT_EQ(t.localScale(), Vector3::one);
    EXPECT_NEAR(callbackAt, 0.1f, 1e-4f);
    EXPECT_NEAR(completedAt, 0.2f, 1e-4f);
}

// Guards re-entrant callbacks: a tween made inside OnComplete runs, and a tween killed by another's
// callback does not run later in the same step.
TEST_F(TweenTest, CallbacksMayMakeAndKillTweens) {
    Transform& t = GameObject::Create("Box").transform();
    TweenHandle victim;
    bool victimUpdated = false;
    Tween::Float(0, 1, 0.1f, [](float) {}).OnComplete([&] {
        Tween::Move(t, Vector3(0, 2, 0), 0.1f).SetEase(Ease::Linear);
        victim.Kill();
    });
    victim = Tween::Float(0, 1, 1, [](float) {}).OnUpdate([&] { victimUpdated = true; });
    engine.RunFrames(3);
    EXPECT_FALSE(victimUpdated && victim.IsActive());
    EXPECT_FALSE(victim.IsActive());
    victimUpdated = false;
    engine.RunFrames(4);
    EXPECT_FALSE(victimUpdated);
    EXPECT_EQ(t.position(), Vector3(0, 2, 0));
}

// Guards loops, delays and relative ends: yoyo loops end on the start value, incremental loops go on,
// and the start value is read after the delay.
TEST_F(TweenTest, LoopsDelaysAndRelativeEnds) {
    Transform& yoyo = GameObject::Create("Yoyo").transform();
    Transform& step = GameObject::Create("Step").transform();
    Transform& late = GameObject::Create("Late").transform();
    Tween::MoveX(yoyo, 1, 0.2f).SetLoops(2, LoopType::Yoyo);
    Tween::MoveBy(step, Vector3(1, 0, 0), 0.2f).SetLoops(3, LoopType::Incremental);
    Tween::MoveX(late, 1, 0.2f).SetDelay(0.5f).SetEase(Ease::Linear);
    engine.RunFrames(6);
    EXPECT_NEAR(yoyo.position().x, 1.0f, 1e-4f);
    late.set_position(Vector3(-1, 0, 0));  // moved before the delay ends: the tween starts from here
    engine.RunFrames(12);
    EXPECT_EQ(yoyo.position().x, 0.0f);
    EXPECT_NEAR(step.position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(late.position().x, 0.0f, 0.05f);  // halfway from -1 to 1
    engine.RunFrames(6);
    EXPECT_EQ(late.position().x, 1.0f);
}

}  // namespace
}  // namespace kvl::testing
