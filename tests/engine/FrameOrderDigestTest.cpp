#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/object/Ref.h"

namespace kvl::testing {
namespace {

// Every hook call of the scenario, as "<object>:<hook>@<frame>/<fixed step>", in call order.
using HookLog = std::vector<std::string>;

class Logged : public Behaviour {
public:
    explicit Logged(std::shared_ptr<HookLog> log) : log_(std::move(log)) {}
    void Start() override { Note("Start"); }

protected:
    void Note(const std::string& hook) {
        log_->push_back(gameObject().name() + ":" + hook + "@" + std::to_string(Time::frameCount()) + "/" +
                        std::to_string(CurrentFixedStep()));
    }
    std::shared_ptr<HookLog> log_;
};

// Pushes its body sideways every physics step.
class Pusher : public Logged {
public:
    using Logged::Logged;
    void FixedUpdate() override {
        Note("FixedUpdate");
        if (auto* body = GetComponent<Rigidbody>()) body->AddForce({2, 0, 0});
    }
};

class Ticker : public Logged {
public:
    using Logged::Logged;
    void Update() override { Note("Update"); }
};

class Trailer : public Logged {
public:
    using Logged::Logged;
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
};

// Runs after everyone else, as the game camera does.
class LastWord : public Logged {
public:
    using Logged::Logged;
    void LateUpdate() override { Note("LateUpdate"); }
    int ExecutionOrder() const override { return 1000; }
};

// Runs before everyone else in every hook.
class Early : public Logged {
public:
    using Logged::Logged;
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    int ExecutionOrder() const override { return -100; }
};

// Overrides no frame hook at all.
class Idle : public Logged {
public:
    using Logged::Logged;
};

// Hears the physics callbacks, which land between FixedUpdate and the next hooks.
class Sensor : public Logged {
public:
    using Logged::Logged;
    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter:" + other.gameObject().name()); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit:" + other.gameObject().name()); }
    void OnCollisionEnter(const Collision& c) override { Note("CollisionEnter:" + c.collider->gameObject().name()); }
};

// Fails in Update on one frame; the frame goes on for the others.
class Faulty : public Ticker {
public:
    using Ticker::Ticker;
    void Update() override {
        Ticker::Update();
        if (Time::frameCount() == 9) throw std::runtime_error("scripted failure");
    }
};

enum class Phase { Start, Fixed, Update, Late };

// Plays a script of world changes, each at a frame and in a hook, so that every kind of change happens
// from inside every hook.
class Director : public Logged {
public:
    struct Cue {
        std::int64_t frame;
        Phase phase;
        std::function<void()> act;
        bool done = false;
    };
    using Logged::Logged;
    std::vector<Cue> cues;

    void Start() override {
        Logged::Start();
        Play(Phase::Start);
    }
    void FixedUpdate() override {
        Note("FixedUpdate");
        Play(Phase::Fixed);
    }
    void Update() override {
        Note("Update");
        Play(Phase::Update);
    }
    void LateUpdate() override {
        Note("LateUpdate");
        Play(Phase::Late);
    }

private:
    void Play(Phase phase) {
        for (Cue& cue : cues)
            if (!cue.done && cue.phase == phase && cue.frame == Time::frameCount()) {
                cue.done = true;
                cue.act();
            }
    }
};

// Does its work in Start: brings a switched-off object back and makes another behaviour.
class Starter : public Logged {
public:
    using Logged::Logged;
    Ref<GameObject> wake;
    void Start() override {
        Logged::Start();
        if (wake) wake->SetActive(true);
        GameObject::Create("BornInStart").AddComponent<Trailer>(log_);
    }
    void Update() override { Note("Update"); }
};

struct Outcome {
    std::uint64_t hookDigest;
    std::size_t hookCalls;
    std::uint64_t physicsDigest;
};

std::uint64_t Fnv1a(const HookLog& log) {
    std::uint64_t h = 1469598103934665603ull;
    for (const std::string& line : log) {
        for (unsigned char c : line) h = (h ^ c) * 1099511628211ull;
        h = (h ^ '\n') * 1099511628211ull;
    }
    return h;
}

// Bodies fall through a trigger onto the ground, pushed each physics step, while a director enables,
// disables, creates and destroys behaviours of every hook kind from inside FixedUpdate, Update, LateUpdate
// and Start, and the time scale goes to 12 and back.
Outcome RunScenario() {
    Engine engine(EngineSettings{30.0f, 77});
    auto log = std::make_shared<HookLog>();

    Director& director = GameObject::Create("Director").AddComponent<Director>(log);

    GameObject& ground = GameObject::Create("Ground");
    ground.transform().set_position({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().set_size({20, 1, 20});
    ground.AddComponent<Sensor>(log);

    GameObject& zone = GameObject::Create("Zone");
    zone.transform().set_position({0, 1.5f, 0});
    auto& zoneBox = zone.AddComponent<BoxCollider>();
    zoneBox.set_size({20, 0.5f, 20});
    zoneBox.set_isTrigger(true);
    zone.AddComponent<Sensor>(log);

    auto ball = [&](const std::string& name, float x, float y) -> GameObject& {
        GameObject& o = GameObject::Create(name);
        o.transform().set_position({x, y, 0});
        o.AddComponent<SphereCollider>().set_radius(0.4f);
        o.AddComponent<Rigidbody>();
        o.AddComponent<Pusher>(log);
        return o;
    };
    GameObject& m1 = ball("M1", -2, 3);
    GameObject& m2 = ball("M2", 0, 4);
    ball("M3", 2, 5);

    Ticker& t1 = GameObject::Create("T1").AddComponent<Ticker>(log);
    Trailer& r1 = GameObject::Create("R1").AddComponent<Trailer>(log);
    Trailer& r2 = GameObject::Create("R2").AddComponent<Trailer>(log);
    GameObject::Create("Cam").AddComponent<LastWord>(log);
    Early& e1 = GameObject::Create("E1").AddComponent<Early>(log);
    GameObject::Create("Idle").AddComponent<Idle>(log);
    GameObject::Create("Faulty").AddComponent<Faulty>(log);
    GameObject& sleeper = GameObject::Create("Sleeper");
    sleeper.AddComponent<Trailer>(log);
    sleeper.SetActive(false);

    Ref<Ticker> t1Ref(&t1);
    Ref<Trailer> r1Ref(&r1), r2Ref(&r2);
    Ref<GameObject> m1Ref(&m1), m2Ref(&m2), e1Object(&e1.gameObject()), sleeperRef(&sleeper);
    auto& cues = director.cues;
    // Disabled in Update ahead of its turn, enabled again in the next LateUpdate.
    cues.push_back({3, Phase::Update, [=] { r1Ref->set_enabled(false); }});
    cues.push_back({4, Phase::Late, [=] { r1Ref->set_enabled(true); }});
    // Disabled and enabled again within one Update: it moves to the end of its order.
    cues.push_back({4, Phase::Update, [=] {
                        t1Ref->set_enabled(false);
                        t1Ref->set_enabled(true);
                    }});
    // Made inside a physics step.
    cues.push_back({5, Phase::Fixed, [=] { ball("M4", 1, 6); }});
    // Destroyed at the end of the frame, and at once.
    cues.push_back({6, Phase::Update, [=] { Destroy(m1Ref.get()); }});
    cues.push_back({7, Phase::Late, [=] { DestroyImmediate(r2Ref.get()); }});
    // A behaviour whose Start wakes a sleeping object and makes another behaviour.
    cues.push_back({8, Phase::Update, [=] {
                        auto& s = GameObject::Create("Starter").AddComponent<Starter>(log);
                        s.wake = sleeperRef.get();
                    }});
    // A whole object switched off in Update and on in a physics step.
    cues.push_back({10, Phase::Update, [=] { e1Object->SetActive(false); }});
    cues.push_back({12, Phase::Fixed, [=] { e1Object->SetActive(true); }});
    // A physics step switches a body's pusher off and a later one on again.
    cues.push_back({13, Phase::Fixed, [=] { m2Ref->GetComponent<Pusher>()->set_enabled(false); }});
    cues.push_back({14, Phase::Fixed, [=] { m2Ref->GetComponent<Pusher>()->set_enabled(true); }});
    // Destroyed at once from inside a physics step, with its body.
    cues.push_back({16, Phase::Fixed, [=] { DestroyImmediate(m2Ref.get()); }});
    // Auto-play speed and back.
    cues.push_back({15, Phase::Late, [] { Time::set_timeScale(12); }});
    cues.push_back({18, Phase::Late, [] { Time::set_timeScale(1); }});
    // Made in LateUpdate: it starts in the next frame.
    cues.push_back({20, Phase::Late, [=] { GameObject::Create("LateBorn").AddComponent<Early>(log); }});

    engine.RunFrames(30);
    return {Fnv1a(*log), log->size(), engine.GetModule<PhysicsWorld>()->Digest()};
}

// Guards against a change of the frame loop's listing that drops, repeats or reorders a hook call, or that
// changes what the physics world does as a result: both digests were recorded on the loop before the
// per-hook lists (with triggers that measure the shapes whole) and must not move.
TEST(FrameOrderDigestTest, ScriptedScenarioKeepsItsHookOrderAndPhysics) {
    Outcome outcome = RunScenario();
    EXPECT_EQ(outcome.hookCalls, 889u);
    EXPECT_EQ(outcome.hookDigest, 16129501815356075299ull);
    EXPECT_EQ(outcome.physicsDigest, 4716805550360462012ull);
}

}  // namespace
}  // namespace kvl::testing
