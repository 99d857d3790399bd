#include <algorithm>
#include <any>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SceneTestSupport.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/Avatar.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/runtime/Time.h"

namespace kvl::testing {

namespace {

// Counts the animation events it receives by function name.
class EventCounter : public Behaviour {
public:
    bool HandleMessage(std::string_view message, const std::any& argument) override {
        received.emplace_back(message);
        if (argument.type() == typeid(int)) lastInt = std::any_cast<int>(argument);
        return true;
    }
    int Count(std::string_view name) const {
        return static_cast<int>(std::count(received.begin(), received.end(), std::string(name)));
    }
    std::vector<std::string> received;
    int lastInt = 0;
};

// Takes root motion over: notes every delta and moves nothing; also notes its IK passes.
class RootMotionTaker : public Behaviour {
public:
    void OnAnimatorMove() override { total += GetComponent<Animator>()->deltaPosition(); }
    void OnAnimatorIK(int layer) override {
        ikLayers.push_back(layer);
        GetComponent<Animator>()->SetIKPosition(AvatarIKGoal::RightHand, Vector3(1, 2, 3));
    }
    Vector3 total;
    std::vector<int> ikLayers;
};

// Sets a trigger from Update on one frame, as game code does.
class TriggerInUpdate : public Behaviour {
public:
    void Update() override {
        if (fire) GetComponent<Animator>()->SetTrigger("Attack");
        fire = false;
    }
    bool fire = false;
};

std::shared_ptr<AnimatorController> Controller(const char* text) {
    return AnimatorController::FromDescription(nlohmann::json::parse(text));
}

// Idle and Attack (1 s, back at exit time 1), Cast (1 s clip "Cast0"), a looping Run with root motion and
// steps, a second layer with the IK pass.
std::shared_ptr<AnimatorController> Machine() {
    return Controller(R"({
        "parameters": [{"name": "Attack", "type": "Trigger"}, {"name": "Cast", "type": "Trigger"},
                       {"name": "Moving", "type": "Bool"}, {"name": "Speed", "type": "Float", "default": 1.5},
                       {"name": "Combo", "type": "Int"}],
        "clips": {"Idle": {"length": 1, "loop": true}, "Attack": {"length": 1, "events": [{"time": 0.5, "function": "Hit"}]},
                  "Cast0": 1, "Run": {"length": 1, "loop": true, "rootMotion": {"velocity": [0, 0, 3]},
                  "events": [{"time": 0.25, "function": "Step"}, {"time": 0.75, "function": "Step"}]}},
        "layers": [{"name": "Base Layer", "defaultState": "Idle",
                    "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Attack", "clip": "Attack", "tag": "Combat"},
                               {"name": "Cast", "clip": "Cast0"}, {"name": "Run", "clip": "Run"}],
                    "transitions": [
                        {"from": "Idle", "to": "Attack", "conditions": [["Attack", "If"]], "duration": 0.1, "fixedDuration": true},
                        {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1},
                        {"from": "Idle", "to": "Cast", "conditions": [["Cast", "If"]]},
                        {"from": "Idle", "to": "Run", "conditions": [["Moving", "If"]]},
                        {"from": "Run", "to": "Idle", "conditions": [["Moving", "IfNot"]]}]},
                   {"name": "Upper", "weight": 1, "ikPass": true, "states": [{"name": "Empty"}]}]
    })");
}

class AnimatorTest : public AssetsTest {
protected:
    AnimatorTest() {
        token_ = Debug::LogMessageReceived().Subscribe([this](LogType type, const std::string&) {
            if (type == LogType::Warning) ++warnings;
        });
    }
    ~AnimatorTest() override { token_.Unsubscribe(); }

    Animator& Make(std::shared_ptr<const RuntimeAnimatorController> controller = Machine()) {
        GameObject& go = GameObject::Create("Hero");
        counter = &go.AddComponent<EventCounter>();
        Animator& a = go.AddComponent<Animator>();
        a.set_runtimeAnimatorController(std::move(controller));
        return a;
    }
    static std::string State(const Animator& a) {
        for (const char* name : {"Idle", "Attack", "Cast", "Run"})
            if (a.GetCurrentAnimatorStateInfo(0).IsName(name)) return name;
        return "?";
    }

    int warnings = 0;
    EventCounter* counter = nullptr;

private:
    EventToken token_;
};

// Guards the trigger path of a machine: a trigger set in Update starts the transition in that frame's
// step and is consumed; the target state is current once the blend ends; exit time 1 brings it back.
TEST_F(AnimatorTest, TriggerStartsTransitionInItsFrameAndExitTimeReturns) {
    Animator& a = Make();
    auto& trigger = a.gameObject().AddComponent<TriggerInUpdate>();
    engine.RunFrame();
    trigger.fire = true;
    engine.RunFrame();
    const float triggeredAt = Time::time();
    EXPECT_TRUE(a.IsInTransition(0));
    EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("Attack"));
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
    engine.RunFrames(3);
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsTag("Combat"));
    ASSERT_TRUE(engine.RunUntil([&] { return State(a) == "Idle"; }, 60));
    EXPECT_NEAR(Time::time() - triggeredAt, 1.0f, 1.0f / 30 + 1e-4f);
    engine.RunFrames(10);  // the trigger was consumed: no second attack
    EXPECT_EQ(State(a), "Idle");
    EXPECT_EQ(counter->Count("Hit"), 1);
}

// Guards trigger latching: a trigger set where no transition uses it waits for a state that does, and
// ResetTrigger before then cancels it.
TEST_F(AnimatorTest, TriggersLatchUntilUsedOrReset) {
    for (bool reset : {false, true}) {
        Animator& a = Make();
        a.Play("Attack");
        engine.RunFrame();
        a.SetTrigger("Cast");
        engine.RunFrames(10);
        EXPECT_EQ(State(a), "Attack");
        if (reset) a.ResetTrigger("Cast");
        engine.RunFrames(40);
        EXPECT_EQ(State(a), reset ? "Idle" : "Cast") << "reset " << reset;
        Destroy(a.gameObject());
        engine.RunFrame();
    }
}

// Guards the event rule prev < t <= now: once per pass whatever the step length, once per loop, never
// while disabled, and an event at 0 on entry.
TEST_F(AnimatorTest, EventsFireOncePerPassAtAnyTimeScale) {
    struct Case {
        const char* name;
        float eventTime;
        bool loop;
        float timeScale;
        float scaledSeconds;
        bool disabled;
        int fires;
    };
    for (Case c :
         {Case{"time scale 1", 0.5f, false, 1, 1.5f, false, 1}, Case{"time scale 12", 0.5f, false, 12, 2.0f, false, 1},
          Case{"3 loops", 0.5f, true, 1, 3.0f, false, 3}, Case{"3 loops at 12", 0.5f, true, 12, 3.0f, false, 3},
          Case{"disabled", 0.5f, false, 1, 1.5f, true, 0}, Case{"at 0", 0.0f, false, 1, 0.05f, false, 1}}) {
        auto clip = std::make_shared<AnimationClip>("Clip", 1.0f, c.loop);
        clip->AddEvent({c.eventTime, "Ping", {}});
        auto controller = std::make_shared<AnimatorController>();
        controller->AddClip(clip);
        AnimatorController::Layer layer;
        layer.name = "Base Layer";
        layer.states.push_back({});
        layer.states[0].name = "Only";
        layer.states[0].clip = 0;
        controller->AddLayer(layer);
        Animator& a = Make(controller);
        if (c.disabled) a.set_enabled(false);
        Time::set_timeScale(c.timeScale);
        int frames = static_cast<int>(std::ceil(c.scaledSeconds / (c.timeScale / 30.0f) - 1e-3));
        engine.RunFrames(frames);
        EXPECT_EQ(counter->Count("Ping"), c.fires) << c.name;
        Time::set_timeScale(1);
        Destroy(a.gameObject());
        engine.RunFrame();
    }
}

// Guards override controllers: the replaced clip is listed in the base's order, gives the state its
// length and shows in animationClips, from the next update and keeping normalised time.
TEST_F(AnimatorTest, OverrideReplacesClipByName) {
    auto base = Machine();
    auto mage = std::make_shared<AnimatorOverrideController>(base);
    Animator& a = Make(mage);
    a.Play("Cast");
    engine.RunFrames(15);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    auto longCast = std::make_shared<AnimationClip>("Cast0_Long", 2.5f);
    (*mage)["Cast0"] = longCast;
    std::vector<AnimatorOverrideController::ClipPair> pairs;
    mage->GetOverrides(pairs);
    ASSERT_EQ(static_cast<int>(pairs.size()), mage->overridesCount());
    ASSERT_EQ(pairs.size(), base->clips().size());
    const int cast = base->ClipIndex("Cast0");
    ASSERT_GE(cast, 0);
    for (int i = 0; i < static_cast<int>(pairs.size()); ++i) {
        EXPECT_EQ(pairs[i].first, base->clips()[i]);
        EXPECT_EQ(pairs[i].second, i == cast ? longCast : nullptr) << i;
    }
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).length, 2.5f);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(mage->animationClips()[cast]->length, 2.5f);
    engine.RunFrames(15);  // half a second more is a fifth of the long clip
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.7f, 1e-4f);
    mage->ApplyOverrides({{base->clips()[cast], nullptr}});
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).length, 1.0f);
}

// Guards the no-throw rule: unknown parameters, wrong types and unknown states warn once and change
// nothing.
TEST_F(AnimatorTest, UnknownNamesAndTypesWarnAndChangeNothing) {
    Animator& a = Make();
    engine.RunFrame();
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    for (const Case& c :
         {Case{"unknown float", [&] { a.SetFloat("Nope", 1); }},
          Case{"float set as bool", [&] { a.SetBool("Speed", true); }},
          Case{"trigger set as int", [&] { a.SetInteger("Attack", 3); }},
          Case{"unknown trigger", [&] { a.SetTrigger("Nowhere"); }}, Case{"unknown state", [&] { a.Play("Flying"); }},
          Case{"unknown cross-fade", [&] { a.CrossFade("Base Layer.Flying", 0.2f); }}}) {
        warnings = 0;
        EXPECT_NO_THROW(c.call()) << c.what;
        EXPECT_EQ(warnings, 1) << c.what;
        warnings = 0;
        c.call();
        EXPECT_EQ(warnings, 0) << c.what << " warns once";
    }
    engine.RunFrames(3);
    EXPECT_EQ(State(a), "Idle");
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 1.5f);
    EXPECT_EQ(a.GetInteger("Combo"), 0);
}

// Guards pooled characters: disabling or deactivating, then enabling, starts over from the defaults;
// Rebind keeps values but clears triggers; Play acts at the next animation update.
TEST_F(AnimatorTest, ReenablingResetsAndPlayActsAtTheNextUpdate) {
    Animator& a = Make();
    engine.RunFrame();
    a.SetFloat("Speed", 4);
    a.SetInteger("Combo", 2);
    a.Play("Cast");
    EXPECT_EQ(State(a), "Idle");  // queries show the old state until the animation step
    engine.RunFrame();
    EXPECT_EQ(State(a), "Cast");
    for (int way = 0; way < 2; ++way) {
        a.SetFloat("Speed", 4);
        a.Play("Cast");
        engine.RunFrame();
        if (way == 0) {
            a.gameObject().SetActive(false);
            a.gameObject().SetActive(true);
        } else {
            a.set_enabled(false);
            a.set_enabled(true);
        }
        EXPECT_EQ(State(a), "Idle") << way;
        EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 1.5f) << way;
        EXPECT_EQ(a.GetInteger("Combo"), 0) << way;
    }
    a.SetInteger("Combo", 5);
    a.SetTrigger("Cast");
    a.Play("Attack");
    engine.RunFrame();
    a.Rebind();
    EXPECT_EQ(State(a), "Idle");
    EXPECT_EQ(a.GetInteger("Combo"), 5);
    engine.RunFrames(2);
    EXPECT_EQ(State(a), "Idle");  // the trigger was cleared
}

// Guards root motion: 3 m/s for 1 s moves the object 3 m at time scale 1 and 12, the steps crossed fire,
// an OnAnimatorMove handler takes the motion over, and the physics seam receives it when set.
TEST_F(AnimatorTest, RootMotionMovesThroughTransformHandlerOrSink) {
    for (float timeScale : {1.0f, 12.0f}) {
        Animator& a = Make();
        a.set_applyRootMotion(true);
        a.SetBool("Moving", true);
        a.Play("Run");
        Time::set_timeScale(timeScale);
        const int frames = static_cast<int>(std::lround(30 / timeScale));
        engine.RunFrames(frames);
        const float seconds = frames * timeScale / 30;
        EXPECT_NEAR(a.transform().position().z, 3.0f * seconds, 0.1f) << timeScale;
        EXPECT_EQ(counter->Count("Step"), static_cast<int>(std::floor(seconds * 2 + 0.5f))) << timeScale;
        Time::set_timeScale(1);
        Destroy(a.gameObject());
        engine.RunFrame();
    }

    Animator& handled = Make();
    auto& taker = handled.gameObject().AddComponent<RootMotionTaker>();
    handled.set_applyRootMotion(true);
    handled.SetBool("Moving", true);
    handled.Play("Run");
    engine.RunFrames(30);
    EXPECT_EQ(handled.transform().position(), Vector3::zero);
    EXPECT_NEAR(taker.total.z, 3.0f, 0.1f);
    ASSERT_FALSE(taker.ikLayers.empty());
    EXPECT_EQ(taker.ikLayers.back(), 1);  // only the layer with the IK pass
    EXPECT_EQ(handled.GetIKPosition(AvatarIKGoal::RightHand), Vector3(1, 2, 3));

    Vector3 sunk;
    Animator::SetRootMotionSink([&](GameObject&, const Vector3& delta, float) {
        sunk += delta;
        return true;
    });
    Animator& physical = Make();
    physical.set_applyRootMotion(true);
    physical.SetBool("Moving", true);
    physical.Play("Run");
    engine.RunFrames(30);
    Animator::SetRootMotionSink(nullptr);
    EXPECT_EQ(physical.transform().position(), Vector3::zero);
    EXPECT_NEAR(sunk.z, 3.0f, 0.1f);

    // Through the character motor: the roll stops at a wall instead of passing through it.
    GameObject& wall = GameObject::Create("Wall");
    wall.transform().set_position(Vector3(0, 1, 2.5f));
    wall.AddComponent<BoxCollider>().set_size(Vector3(4, 2, 0.2f));
    Animator& motor = Make();
    motor.transform().set_position(Vector3(0, 0.01f, 0));
    motor.gameObject().AddComponent<CharacterController>();
    motor.set_applyRootMotion(true);
    motor.SetBool("Moving", true);
    motor.Play("Run");
    engine.RunFrames(30);
    EXPECT_GT(motor.transform().position().z, 1.5f);
    EXPECT_LT(motor.transform().position().z, 2.4f);
}

// Guards unscaled animators: at time scale 0 a scaled animator holds still while one in unscaled mode
// plays on.
TEST_F(AnimatorTest, UnscaledModeRunsAtTimeScaleZero) {
    Animator& scaled = Make();
    Animator& unscaled = Make();
    unscaled.set_updateMode(AnimatorUpdateMode::UnscaledTime);
    scaled.Play("Cast");
    unscaled.Play("Cast");
    Time::set_timeScale(0);
    engine.RunFrames(15);
    EXPECT_NEAR(scaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-6f);
    EXPECT_NEAR(unscaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
}

// Guards the described forms: every kind loads from its description (clips from a catalogue), an
// animator takes them from an object description, and humanoid bones are found through the avatar.
TEST_F(AnimatorTest, DescribedAssetsLoadAndBonesResolve) {
    auto hero = Resources::Load<AnimatorController>("Animation/Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero, Resources::Load<AnimatorController>("Animation/Hero"));
    auto swing = Resources::Load<AnimationClip>("Animation/Clips/Swing");
    ASSERT_NE(swing, nullptr);
    EXPECT_FLOAT_EQ(swing->length, 0.8f);
    ASSERT_EQ(swing->events.size(), 1u);
    EXPECT_FLOAT_EQ(Resources::Load<AnimationClip>("Animation/Clips/CastLong")->length, 2.5f);
    EXPECT_FLOAT_EQ(Resources::Load<AnimationClip>("Animation/Clips/Roll")->rootMotion.velocity.z, 3.0f);
    auto mage = Resources::Load<AnimatorOverrideController>("Animation/HeroMage");
    ASSERT_NE(mage, nullptr);
    std::vector<float> lengths;
    for (const auto& clip : mage->animationClips()) lengths.push_back(clip->length);
    EXPECT_EQ(lengths, (std::vector<float>{0.8f, 2.5f, 1, 1}));  // described clips in name order
    EXPECT_EQ(errors, 0);

    GameObject& go = GameObject::Create("Mage");
    auto& events = go.AddComponent<EventCounter>();
    go.AddChild("Hips").AddChild("Spine").AddChild("RightArm").AddChild("RightHand");
    auto* a = static_cast<Animator*>(go.AddComponent("Animator"));
    ASSERT_NE(a, nullptr);
    a->ApplyDescription(nlohmann::json::parse(
        R"({"controller": "Animation/HeroMage", "avatar": "Animation/HeroAvatar", "applyRootMotion": true})"));
    EXPECT_TRUE(a->isHuman());
    ASSERT_NE(a->GetBoneTransform(HumanBodyBones::RightHand), nullptr);
    EXPECT_EQ(a->GetBoneTransform(HumanBodyBones::RightHand)->name(), "RightHand");
    EXPECT_EQ(a->GetBoneTransform(HumanBodyBones::Head), nullptr);  // mapped, but no such child
    EXPECT_EQ(a->GetBoneTransform(HumanBodyBones::LeftFoot), nullptr);
    a->Play("Attack");
    engine.RunFrames(20);
    EXPECT_EQ(events.Count("Hit"), 1);
    EXPECT_EQ(events.lastInt, 2);
    a->Play("Roll");
    engine.RunFrames(30);
    EXPECT_NEAR(go.transform().position().z, 3.0f, 0.1f);
    EXPECT_EQ(errors, 0);
}

// Guards the order and timing rules of the machine: any-state transitions come first (and not back into
// the same state when told so), a looping state's exit time below 1 comes round in every loop, and a
// cross-fade blends both states over its share of the current state's length.
TEST_F(AnimatorTest, AnyStateExitTimeLoopsAndCrossFade) {
    Animator& a = Make(Controller(R"({
        "parameters": [{"name": "Die", "type": "Trigger"}, {"name": "Go", "type": "Bool"}],
        "clips": {"Walk": {"length": 1, "loop": true}, "Dead": 2, "Wave": 0.5},
        "layers": [{"name": "Base Layer", "defaultState": "Walk",
                    "states": [{"name": "Walk", "clip": "Walk"}, {"name": "Dead", "clip": "Dead"}, {"name": "Wave", "clip": "Wave"}],
                    "anyState": [{"to": "Dead", "conditions": [["Die", "If"]], "canTransitionToSelf": false}],
                    "transitions": [{"from": "Walk", "to": "Wave", "conditions": [["Go", "If"]], "hasExitTime": true, "exitTime": 0.5},
                                    {"from": "Wave", "to": "Walk", "hasExitTime": true, "exitTime": 1}]}]
    })"));
    engine.RunFrames(18);  // 0.6 s: past the exit time of this loop
    a.SetBool("Go", true);
    engine.RunFrames(12);  // 1.0 s: the next crossing is still ahead
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).IsName("Walk"), true);
    engine.RunFrames(4);  // 1.13 s
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    engine.RunFrames(12);  // 1.53 s: crossed 1.5
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Wave"));

    a.SetBool("Go", false);
    a.CrossFade("Walk", 0.5f);  // half of Wave's 0.5 s
    engine.RunFrame();
    EXPECT_TRUE(a.IsInTransition(0));
    EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("Walk"));
    ASSERT_EQ(a.GetNextAnimatorClipInfo(0).size(), 1u);
    EXPECT_NEAR(a.GetNextAnimatorClipInfo(0)[0].weight, (1 / 30.0f) / 0.25f, 1e-4f);
    engine.RunFrames(7);
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Walk"));

    a.SetTrigger("Die");
    engine.RunFrame();
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Dead"));
    a.SetTrigger("Die");
    engine.RunFrames(3);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Dead"));
    EXPECT_GT(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.05f);  // not restarted
}

// Guards re-entrant handlers: an event handler may swap the clip that fires it, set another controller or
// destroy the animated object at once, and the step stops cleanly.
TEST_F(AnimatorTest, EventHandlersMayReplaceClipsControllersOrTheObject) {
    struct Case {
        const char* what;
        int action;
    };
    for (Case c : {Case{"swap the clip", 0}, Case{"set a controller", 1}, Case{"destroy the object", 2}}) {
        auto base = Machine();
        auto mage = std::make_shared<AnimatorOverrideController>(base);
        auto own = std::make_shared<AnimationClip>("Attack_Own", 1.0f);
        own->AddEvent({0.5f, "Hit", {}});
        (*mage)["Attack"] = own;
        own.reset();  // the override holds the only reference
        GameObject& go = GameObject::Create("Hero");
        struct Handler : Behaviour {
            std::function<void()> act;
            bool HandleMessage(std::string_view message, const std::any&) override {
                if (message == "Hit" && act) act();
                return true;
            }
        };
        auto& handler = go.AddComponent<Handler>();
        Animator& a = go.AddComponent<Animator>();
        a.set_runtimeAnimatorController(mage);
        handler.act = [&, action = c.action] {
            if (action == 0) (*mage)["Attack"] = nullptr;
            if (action == 1) a.set_runtimeAnimatorController(Machine());
            if (action == 2) DestroyImmediate(&go);
        };
        a.Play("Attack");
        EXPECT_NO_THROW(engine.RunFrames(40)) << c.what;
        if (c.action != 2) Destroy(go);
        engine.RunFrame();
    }
}

// Guards the legacy clip player: it plays a named clip for its length, then stops.
TEST_F(AnimatorTest, LegacyAnimationPlaysForClipLength) {
    auto& anim = GameObject::Create("Lever").AddComponent<Animation>();
    anim.AddClip(std::make_shared<AnimationClip>("Pull", 0.5f));
    EXPECT_FALSE(anim.Play("Push"));
    EXPECT_TRUE(anim.Play("Pull"));
    EXPECT_TRUE(anim.IsPlaying("Pull"));
    engine.RunFrames(14);
    EXPECT_TRUE(anim.isPlaying());
    engine.RunFrames(2);
    EXPECT_FALSE(anim.isPlaying());
}

// Guards the log against a warning per animator per event: a crowd sharing clips whose events nobody
// receives warns once for each clip and event name, and a new engine warns again.
TEST(AnimatorWarningsTest, AnEventWithoutReceiverWarnsOncePerClipAndEventName) {
    std::vector<std::string> lines;
    EventToken token = Debug::LogMessageReceived().Subscribe([&](LogType type, const std::string& line) {
        if (type == LogType::Warning && line.find("has no receiver") != std::string::npos) lines.push_back(line);
    });
    auto controller = std::make_shared<AnimatorController>();
    for (const char* name : {"Walk", "Wave"}) {
        auto clip = std::make_shared<AnimationClip>(name, 0.5f, true);
        clip->AddEvent({0.1f, "Footstep", {}});
        clip->AddEvent({0.3f, "Footstep", {}});
        clip->AddEvent({0.2f, "Sway", {}});
        controller->AddClip(clip);
    }
    AnimatorController::Layer layer;
    layer.name = "Base Layer";
    for (int i = 0; i < 2; ++i) {
        layer.states.push_back({});
        layer.states.back().name = i == 0 ? "Walking" : "Waving";
        layer.states.back().clip = i;
    }
    controller->AddLayer(layer);
    for (int walkers : {20, 2}) {
        Engine engine(EngineSettings{30.0f, 1});
        for (int i = 0; i < walkers; ++i) {
            Animator& a = GameObject::Create("Walker").AddComponent<Animator>();
            a.set_runtimeAnimatorController(controller);
            if (i % 2) a.Play("Waving");
        }
        engine.RunFrames(60);
        ASSERT_EQ(lines.size(), 4u) << walkers << " walkers";
        for (const char* pair : {"'Footstep' of clip 'Walk'", "'Footstep' of clip 'Wave'", "'Sway' of clip 'Walk'",
                                 "'Sway' of clip 'Wave'"})
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                    [&](const std::string& l) { return l.find(pair) != std::string::npos; }),
                      1)
                << pair;
        lines.clear();
    }
    token.Unsubscribe();
}

}  // namespace
}  // namespace kvl::testing
