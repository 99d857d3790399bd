#include <stdexcept>

#include "EngineTestSupport.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"

namespace kvl::testing {
namespace {

using Journal = std::vector<std::string>;

class LifecycleTest : public EngineTest {
protected:
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    Recorder& Make(const std::string& name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent).AddComponent<Recorder>(journal);
    }
    Journal Take() { return std::exchange(*journal, {}); }
};

// Guards the order of hooks a component sees over its first frame and its destruction.
TEST_F(LifecycleTest, HooksRunInTheEngineOrderOverAComponentsLife) {
    Recorder& r = Make("A");
    EXPECT_EQ(Take(), (Journal{"A:Awake", "A:OnEnable"}));
    engine.RunFrame();
    EXPECT_EQ(Take(), (Journal{"A:Start", "A:Update", "A:LateUpdate"}));
    Destroy(r.gameObject());
    EXPECT_TRUE(Take().empty());
    engine.RunFrame();
    EXPECT_EQ(Take(), (Journal{"A:Update", "A:LateUpdate", "A:OnDisable", "A:OnDestroy"}));
}

// Guards against Awake running for an inactive object, or Start for a component disabled before its frame.
TEST_F(LifecycleTest, InactiveObjectsWaitForActivationAndDisabledOnesForEnabling) {
    GameObject& parent = GameObject::Create("P");
    parent.SetActive(false);
    Make("C", &parent.transform());
    GameObject& other = GameObject::Create("D");
    other.SetActive(false);
    Recorder& d = other.AddComponent<Recorder>(journal);
    d.set_enabled(false);
    engine.RunFrame();
    EXPECT_TRUE(Take().empty());

    parent.SetActive(true);
    other.SetActive(true);
    EXPECT_EQ(Take(), (Journal{"C:Awake", "C:OnEnable", "D:Awake"}));
    engine.RunFrame();
    EXPECT_EQ(Take(), (Journal{"C:Start", "C:Update", "C:LateUpdate"}));
    d.set_enabled(true);
    engine.RunFrame();
    EXPECT_EQ(Take(), (Journal{"D:OnEnable", "D:Start", "C:Update", "D:Update", "C:LateUpdate", "D:LateUpdate"}));
}

// A behaviour that switches other objects on and off from inside its own Update.
class Toggler : public Behaviour {
public:
    Ref<GameObject> off, on;
    void Update() override {
        if (off) off->SetActive(false);
        if (on) on->SetActive(true);
    }
};

// Guards the mid-frame case: an object switched off in Update gets no LateUpdate; one switched on starts next frame.
TEST_F(LifecycleTest, ObjectsSwitchedMidFrameJoinAndLeaveAtTheRightPhase) {
    Toggler& t = GameObject::Create("T").AddComponent<Toggler>();
    Recorder& a = Make("A");
    GameObject& bObject = GameObject::Create("B");
    bObject.SetActive(false);
    bObject.AddComponent<Recorder>(journal);
    engine.RunFrame();
    Take();
    t.off = &a.gameObject();
    t.on = &bObject;
    engine.RunFrame();
    EXPECT_EQ(Take(), (Journal{"A:OnDisable", "B:Awake", "B:OnEnable"}));
    engine.RunFrame();
    EXPECT_EQ(Take(), (Journal{"B:Start", "B:Update", "B:LateUpdate"}));
}

// A class that asks to run after the others, as the game camera does.
class LateRecorder : public Recorder {
public:
    using Recorder::Recorder;
    int ExecutionOrder() const override { return 1000; }
};

// Guards the execution order: a late class's after-update runs after every other one, whatever the creation order.
TEST_F(LifecycleTest, ExecutionOrderPutsLaterClassesLast) {
    GameObject::Create("Camera").AddComponent<LateRecorder>(journal);
    Make("Hero");
    engine.RunFrame();
    Journal j = Take();
    ASSERT_GE(j.size(), 2u);
    EXPECT_EQ(j.back(), "Camera:LateUpdate");
    EXPECT_EQ(j[j.size() - 2], "Hero:LateUpdate");
}

// Guards deferred destruction: the object is usable until the frame ends, then every reference reads null.
TEST_F(LifecycleTest, DestroyIsDeferredAndReferencesReadNullAfterwards) {
    Recorder& r = Make("A");
    GameObject& child = GameObject::Create("Child", &r.transform());
    Ref<GameObject> object(&r.gameObject());
    Ref<GameObject> childRef(&child);
    Ref<Recorder> component(&r);
    Destroy(r.gameObject());
    EXPECT_TRUE(object && childRef && component);
    engine.RunFrame();
    EXPECT_FALSE(object);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(component);
    EXPECT_EQ(component.get(), nullptr);
}

// Guards immediate destruction of a single component: the object keeps living without it.
TEST_F(LifecycleTest, DestroyImmediateOfAComponentLeavesTheObject) {
    Recorder& r = Make("A");
    Ref<Recorder> ref(&r);
    GameObject& go = r.gameObject();
    DestroyImmediate(&r);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(Take(), (Journal{"A:Awake", "A:OnEnable", "A:OnDisable", "A:OnDestroy"}));
}

class Thrower : public Behaviour {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

// Guards against one failing component stopping the frame for everyone else.
TEST_F(LifecycleTest, AnExceptionInOneHookIsLoggedAndTheFrameGoesOn) {
    GameObject::Create("Bad").AddComponent<Thrower>();
    Make("Good");
    std::vector<std::string> errors;
    auto token = Debug::LogMessageReceived().Subscribe([&](LogType type, const std::string& line) {
        if (type == LogType::Exception) errors.push_back(line);
    });
    engine.RunFrame();
    token.Unsubscribe();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    Journal j = Take();
    EXPECT_NE(std::find(j.begin(), j.end(), "Good:LateUpdate"), j.end());
}

// Guards the fixed step: 0.02 s of scaled time per step, none while the time scale is 0.
TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    Recorder& r = Make("A");
    r.recordFixed = true;
    auto fixedCount = [&] {
        Journal j = Take();
        return std::count(j.begin(), j.end(), "A:FixedUpdate");
    };
    engine.RunFor(1.0f);
    EXPECT_EQ(fixedCount(), 50);
    Time::set_timeScale(0);
    float scaled = Time::time();
    float unscaled = Time::unscaledTime();
    engine.RunFor(1.0f);
    EXPECT_EQ(fixedCount(), 0);
    EXPECT_EQ(Time::time(), scaled);
    EXPECT_NEAR(Time::unscaledTime(), unscaled + 1.0f, 1e-4f);
    Time::set_timeScale(2);
    engine.RunFor(1.0f);
    EXPECT_EQ(fixedCount(), 100);
}

// Guards pause forwarding to active behaviours only.
TEST_F(LifecycleTest, ApplicationPauseReachesActiveBehaviours) {
    Make("A");
    Recorder& b = Make("B");
    b.gameObject().SetActive(false);
    engine.RunFrame();
    Take();
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    EXPECT_EQ(Take(), (Journal{"A:Pause", "A:Resume"}));
}

class Listener : public Behaviour {
public:
    std::vector<std::string> heard;
    bool HandleMessage(std::string_view message, const std::any& argument) override {
        if (message != "HeroInventoryUpdated") return false;
        heard.push_back(gameObject().name() + (argument.has_value() ? "+" : ""));
        return true;
    }
};

// Guards broadcast messages: every active descendant hears them, inactive branches do not, no receiver needed.
TEST_F(LifecycleTest, BroadcastReachesActiveDescendantsOnly) {
    GameObject& root = GameObject::Create("Root");
    Listener& top = root.AddComponent<Listener>();
    Listener& a = root.AddChild("A").AddComponent<Listener>();
    GameObject& off = root.AddChild("Off");
    Listener& hidden = off.AddChild("Hidden").AddComponent<Listener>();
    off.SetActive(false);
    a.set_enabled(false);  // disabled behaviours still receive messages
    root.BroadcastMessage("HeroInventoryUpdated", std::any(1));
    root.BroadcastMessage("NobodyListens");
    EXPECT_EQ(top.heard, (std::vector<std::string>{"Root+"}));
    EXPECT_EQ(a.heard, (std::vector<std::string>{"A+"}));
    EXPECT_TRUE(hidden.heard.empty());
}

class Named : public Behaviour {};
KVL2_REGISTER_COMPONENT(Named);

// Guards adding components by class name, as scene descriptions do.
TEST_F(LifecycleTest, AddComponentByRegisteredName) {
    GameObject& go = GameObject::Create("X");
    Component* c = go.AddComponent("Named");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(go.GetComponent<Named>(), c);
    EXPECT_EQ(c->className(), "Named");
    EXPECT_EQ(go.AddComponent("NoSuchClass"), nullptr);
}

}  // namespace
}  // namespace kvl::testing
