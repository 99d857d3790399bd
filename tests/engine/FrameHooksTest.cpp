/*
 * Checks how the engine walks behaviours through their frame hooks, by having small behaviours
 * write a line into a shared journal and comparing the whole journal with an expected one. Four
 * groups cover which classes a hook reaches and in what order, what happens when a hook enables,
 * disables, destroys or creates a behaviour, what a throwing hook does to its neighbours, and
 * which fixed step counts as a frame's last. The tests share one pattern: build objects in a
 * deliberate order, since enabling order decides walking order, empty the journal of set-up lines,
 * run frames, then compare.
 */
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/FixedSteps.h"
#include "engine/runtime/Time.h"

namespace kvl::testing {
namespace {

using Journal = std::vector<std::string>;

// One physics step a frame, so a frame reads FixedUpdate, Update, LateUpdate.
class FrameHooksTest : public EngineTest {
protected:
    // Replaces the base fixture's 30 frames a second. A frame then lasts 1/50 = 0.02 s, and the
    // expected journals rely on exactly one fixed step in it.
    FrameHooksTest() { engine.set_frameRate(50); }
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    // Returns the lines so far and leaves the same vector empty, so behaviours that hold the
    // shared pointer keep writing to the one the test reads.
    Journal Take() { return std::exchange(*journal, {}); }
};

// ---- which hooks reach which classes ----

class Noting : public Behaviour {
public:
    // Null until the test sets it after adding the component, so a derived class must not note
    // from Awake or OnEnable, which run while it is being added.
    std::shared_ptr<Journal> journal;

protected:
    void Note(const char* hook) { journal->push_back(gameObject().name() + ":" + hook); }
};

// This class and the ones after it each override a different set of hooks. The flags in
// kOverrideCases must be kept in step with them.
class OnlyFixed : public Noting {
public:
    void FixedUpdate() override { Note("F"); }
};
class OnlyUpdate : public Noting {
public:
    void Update() override { Note("U"); }
};
class OnlyLate : public Noting {
public:
    void LateUpdate() override { Note("L"); }
};
class FixedAndUpdate : public Noting {
public:
    void FixedUpdate() override { Note("F"); }
    void Update() override { Note("U"); }
};
class UpdateAndLate : public Noting {
public:
    void Update() override { Note("U"); }
    void LateUpdate() override { Note("L"); }
};
// Leaves out the middle hook, so a walk that treats the hooks as a continuous range would show up.
class FixedAndLate : public Noting {
public:
    void FixedUpdate() override { Note("F"); }
    void LateUpdate() override { Note("L"); }
};
class AllThree : public Noting {
public:
    void FixedUpdate() override { Note("F"); }
    void Update() override { Note("U"); }
    void LateUpdate() override { Note("L"); }
};
// Must never write a line, though it is enabled like the others.
class NoHook : public Noting {};
// Update comes from its base class, LateUpdate from itself.
class InheritedUpdate : public OnlyUpdate {
public:
    // The expected set holds both hooks, so detection has to count an override inherited from a
    // class between this one and Behaviour.
    void LateUpdate() override { Note("L"); }
};
// Its hook is private: a behaviour may hide its hooks from callers.
class PrivateUpdate : public Noting {
private:
    void Update() override { Note("U"); }
};
// Hears only the application pausing.
class OnlyPause : public Noting {
public:
    void OnApplicationPause(bool paused) override { Note(paused ? "P" : "R"); }
};
// Runs before the others in every hook it has.
class EarlyUpdateAndLate : public UpdateAndLate {
public:
    // Lower runs first. The other classes keep the default order, so this one leads its walks even
    // though it is enabled last.
    int ExecutionOrder() const override { return -5; }
};

// One kind of behaviour: how to put it on an object, and which hooks should reach it. The flags
// are written by hand from the class definitions, so they check the engine's own detection
// independently.
struct OverrideCase {
    const char* name;
    Behaviour& (*add)(GameObject&);
    bool fixed, update, late, pause;
};

// Returns the base type so that every instantiation has the same signature and fits the table's
// function pointer.
template <typename T>
Behaviour& AddNoting(GameObject& o) {
    return o.AddComponent<T>();
}

// Made elsewhere and handed over: its class was never looked at.
template <typename T>
Behaviour& AdoptNoting(GameObject& o) {
    auto made = std::make_unique<T>();
    // Taken before the move, because the unique_ptr is empty afterwards while the component lives
    // on in its object.
    T& result = *made;
    o.AdoptComponent(std::move(made));
    return result;
}

// The adopted row has the flags of OnlyUpdate because only its Update writes a line. The wider
// hook set it reports is handled in the test.
const OverrideCase kOverrideCases[] = {
    {"none", &AddNoting<NoHook>, false, false, false, false},
    {"fixed", &AddNoting<OnlyFixed>, true, false, false, false},
    {"update", &AddNoting<OnlyUpdate>, false, true, false, false},
    {"late", &AddNoting<OnlyLate>, false, false, true, false},
    {"fixed+update", &AddNoting<FixedAndUpdate>, true, true, false, false},
    {"update+late", &AddNoting<UpdateAndLate>, false, true, true, false},
    {"fixed+late", &AddNoting<FixedAndLate>, true, false, true, false},
    {"all", &AddNoting<AllThree>, true, true, true, false},
    {"inherited", &AddNoting<InheritedUpdate>, false, true, true, false},
    {"private", &AddNoting<PrivateUpdate>, false, true, false, false},
    {"pause", &AddNoting<OnlyPause>, false, false, false, true},
    {"adopted", &AdoptNoting<OnlyUpdate>, false, true, false, false},
};

// Guards against a hook reaching a class that does not override it or missing one that does, and against
// the per-hook order (execution order, then enabling order) changing with the kinds mixed in one world.
TEST_F(FrameHooksTest, EachHookReachesTheClassesThatOverrideItInOrder) {
    // Two of each kind, the second in reverse, with a class that runs early enabled last.
    std::vector<const OverrideCase*> order;
    for (const auto& c : kOverrideCases) order.push_back(&c);
    // Twelve kinds forwards and then backwards give 24 objects, from "none#0" to "none#23". The
    // two of a kind are mostly far apart, such as "update#2" and "update#21", so a walk that
    // grouped behaviours by class would give the wrong order.
    for (auto it = std::rbegin(kOverrideCases); it != std::rend(kOverrideCases); ++it) order.push_back(&*it);
    int index = 0;
    for (const OverrideCase* c : order) {
        GameObject& o = GameObject::Create(std::string(c->name) + "#" + std::to_string(index++));
        Behaviour& b = c->add(o);
        // Valid because every class in the table derives from Noting; a new row has to keep to
        // that.
        static_cast<Noting&>(b).journal = journal;
        // What the class is known to override; a class never looked at counts as overriding every hook.
        BehaviourHookSet expected = kEveryBehaviourHook;
        // The function pointer identifies the adopted row. For the others the flags become bits,
        // so "update+late" expects the Update and LateUpdate bits and no more.
        if (c->add != &AdoptNoting<OnlyUpdate>)
            expected = (c->fixed ? HookBit(BehaviourHook::FixedUpdate) : 0) |
                       (c->update ? HookBit(BehaviourHook::Update) : 0) |
                       (c->late ? HookBit(BehaviourHook::LateUpdate) : 0) |
                       (c->pause ? HookBit(BehaviourHook::OnApplicationPause) : 0);
        EXPECT_EQ(b.overriddenHooks(), expected) << c->name;
    }
    // Enabled as the 25th behaviour but expected first, which separates execution order from
    // enabling order.
    GameObject::Create("early").AddComponent<EarlyUpdateAndLate>().journal = journal;

    Journal expected;
    // Builds the expected journal as the engine should walk it: per frame, hook 0 is FixedUpdate,
    // 1 is Update and 2 is LateUpdate, each over all objects in creation order.
    for (int frame = 0; frame < 2; ++frame) {
        for (int hook = 0; hook < 3; ++hook) {
            // Skipped for hook 0, because the early class has no FixedUpdate.
            if (hook > 0) expected.push_back(std::string("early:") + (hook == 1 ? "U" : "L"));
            index = 0;
            for (const OverrideCase* c : order) {
                bool has = hook == 0 ? c->fixed : hook == 1 ? c->update : c->late;
                // The counter restarts for each hook and rises for silent objects too, so the
                // names match those given at creation.
                std::string name = std::string(c->name) + "#" + std::to_string(index++);
                if (has) expected.push_back(name + ":" + (hook == 0 ? "F" : hook == 1 ? "U" : "L"));
            }
        }
    }
    engine.RunFrames(2);
    EXPECT_EQ(Take(), expected);

    expected.clear();
    index = 0;
    for (const OverrideCase* c : order) {
        std::string name = std::string(c->name) + "#" + std::to_string(index++);
        if (c->pause) expected.push_back(name + ":P");
    }
    // Calls the hook directly, with no frame needed. The expected lines are "pause#10:P" and
    // "pause#13:P".
    engine.SetApplicationPaused(true);
    EXPECT_EQ(Take(), expected);
}

// ---- changes made from inside a hook ----

enum class Hook { Start, Fixed, Update, Late };
// Destroy takes effect at the end of the frame, so its target still gets that frame's remaining
// hooks. DestroyNow takes effect inside the hook, before the next behaviour is called.
enum class Change { Enable, Disable, Destroy, DestroyNow, Create };

// Makes one change to the world from inside one of its hooks, once it is armed.
class Actor : public Behaviour {
public:
    std::shared_ptr<Journal> journal;
    // A Ref and not a plain pointer, because two of the changes destroy the target while the actor
    // keeps running.
    Ref<Recorder> target;
    Hook when = Hook::Update;
    Change change = Change::Enable;
    // Set by the test once everything is in place, so hooks that run during set-up change nothing.
    bool armed = false;

    void Start() override { Act(Hook::Start, "A:Start"); }
    void FixedUpdate() override { Act(Hook::Fixed, "A:FixedUpdate"); }
    void Update() override { Act(Hook::Update, "A:Update"); }
    void LateUpdate() override { Act(Hook::Late, "A:LateUpdate"); }

private:
    void Act(Hook hook, const char* line) {
        // Noted before the change, so lines the change causes, such as "T:OnEnable", always follow
        // the actor's own line.
        journal->push_back(line);
        if (!armed || hook != when) return;
        // Cleared first so the change happens once, although the same hook runs again in the
        // second frame.
        armed = false;
        switch (change) {
            case Change::Enable:
                target->set_enabled(true);
                break;
            case Change::Disable:
                target->set_enabled(false);
                break;
            case Change::Destroy:
                Destroy(target.get());
                break;
            case Change::DestroyNow:
                DestroyImmediate(target.get());
                break;
            case Change::Create:
                // Awake and OnEnable have already written their lines when AddComponent returns;
                // recordFixed is set in time for the first FixedUpdate.
                GameObject::Create("N").AddComponent<Recorder>(journal).recordFixed = true;
                break;
        }
    }
};

// One change made in one hook, with the exact journal it should give. A is the actor, T its target
// and N the behaviour created by the change.
struct ChangeCase {
    const char* name;
    Hook when;
    Change change;
    Journal frames;  // the journal of the frame of the change and of the one after it
};

// The bare comment marks inside the lists separate the two frames. An enabled target misses the
// walk in progress and joins the next: enabled in Update, it gets no Update in that frame but does
// get LateUpdate. A disabled one is dropped from the walk in progress. A created one wakes at once
// but must start before it joins: made in FixedUpdate it starts before Update of the same frame,
// made in Update or LateUpdate it starts at the head of the next frame.
const ChangeCase kChangeCases[] = {
    {"enable in FixedUpdate",
     Hook::Fixed,
     Change::Enable,
     {"A:FixedUpdate", "T:OnEnable", "A:Update", "T:Update", "A:LateUpdate", "T:LateUpdate",  //
      "A:FixedUpdate", "T:FixedUpdate", "A:Update", "T:Update", "A:LateUpdate", "T:LateUpdate"}},
    {"enable in Update",
     Hook::Update,
     Change::Enable,
     {"A:FixedUpdate", "A:Update", "T:OnEnable", "A:LateUpdate", "T:LateUpdate",  //
      "A:FixedUpdate", "T:FixedUpdate", "A:Update", "T:Update", "A:LateUpdate", "T:LateUpdate"}},
    {"enable in LateUpdate",
     Hook::Late,
     Change::Enable,
     {"A:FixedUpdate", "A:Update", "A:LateUpdate", "T:OnEnable",  //
      "A:FixedUpdate", "T:FixedUpdate", "A:Update", "T:Update", "A:LateUpdate", "T:LateUpdate"}},
    {"enable in Start",
     Hook::Start,
     Change::Enable,
     {"A:Start", "T:OnEnable", "A:FixedUpdate", "T:FixedUpdate", "A:Update", "T:Update", "A:LateUpdate",
      "T:LateUpdate",  //
      "A:FixedUpdate", "T:FixedUpdate", "A:Update", "T:Update", "A:LateUpdate", "T:LateUpdate"}},
    {"disable in FixedUpdate",
     Hook::Fixed,
     Change::Disable,
     {"A:FixedUpdate", "T:OnDisable", "A:Update", "A:LateUpdate",  //
      "A:FixedUpdate", "A:Update", "A:LateUpdate"}},
    {"disable in Update",
     Hook::Update,
     Change::Disable,
     {"A:FixedUpdate", "T:FixedUpdate", "A:Update", "T:OnDisable", "A:LateUpdate",  //
      "A:FixedUpdate", "A:Update", "A:LateUpdate"}},
    {"disable in LateUpdate",
     Hook::Late,
     Change::Disable,
     {"A:FixedUpdate", "T:FixedUpdate", "A:Update", "T:Update", "A:LateUpdate", "T:OnDisable",  //
      "A:FixedUpdate", "A:Update", "A:LateUpdate"}},
    {"disable in Start",
     Hook::Start,
     Change::Disable,
     {"A:Start", "T:OnDisable", "A:FixedUpdate", "A:Update", "A:LateUpdate",  //
      "A:FixedUpdate", "A:Update", "A:LateUpdate"}},
    {"destroy in FixedUpdate",
     Hook::Fixed,
     Change::Destroy,
     {"A:FixedUpdate", "T:FixedUpdate", "A:Update", "T:Update", "A:LateUpdate", "T:LateUpdate", "T:OnDisable",
      "T:OnDestroy",  //
      "A:FixedUpdate", "A:Update", "A:LateUpdate"}},
    {"destroy in Update",
     Hook::Update,
     Change::Destroy,
     {"A:FixedUpdate", "T:FixedUpdate", "A:Update", "T:Update", "A:LateUpdate", "T:LateUpdate", "T:OnDisable",
      "T:OnDestroy",  //
      "A:FixedUpdate", "A:Update", "A:LateUpdate"}},
    {"destroy in LateUpdate",
     Hook::Late,
     Change::Destroy,
     {"A:FixedUpdate", "T:FixedUpdate", "A:Update", "T:Update", "A:LateUpdate", "T:LateUpdate", "T:OnDisable",
      "T:OnDestroy",  //
      "A:FixedUpdate", "A:Update", "A:LateUpdate"}},
    {"destroy in Start",
     Hook::Start,
     Change::Destroy,
     {"A:Start", "T:FixedUpdate", "A:FixedUpdate", "T:Update", "A:Update", "T:LateUpdate", "A:LateUpdate",
      "T:OnDisable", "T:OnDestroy",  //
      "A:FixedUpdate", "A:Update", "A:LateUpdate"}},
    {"destroy at once in FixedUpdate",
     Hook::Fixed,
     Change::DestroyNow,
     {"A:FixedUpdate", "T:OnDisable", "T:OnDestroy", "A:Update", "A:LateUpdate",  //
      "A:FixedUpdate", "A:Update", "A:LateUpdate"}},
    {"destroy at once in Update",
     Hook::Update,
     Change::DestroyNow,
     {"A:FixedUpdate", "T:FixedUpdate", "A:Update", "T:OnDisable", "T:OnDestroy", "A:LateUpdate",  //
      "A:FixedUpdate", "A:Update", "A:LateUpdate"}},
    {"destroy at once in LateUpdate",
     Hook::Late,
     Change::DestroyNow,
     {"A:FixedUpdate", "T:FixedUpdate", "A:Update", "T:Update", "A:LateUpdate", "T:OnDisable", "T:OnDestroy",  //
      "A:FixedUpdate", "A:Update", "A:LateUpdate"}},
    {"destroy at once in Start",
     Hook::Start,
     Change::DestroyNow,
     {"A:Start", "T:OnDisable", "T:OnDestroy", "A:FixedUpdate", "A:Update", "A:LateUpdate",  //
      "A:FixedUpdate", "A:Update", "A:LateUpdate"}},
    {"create in FixedUpdate",
     Hook::Fixed,
     Change::Create,
     {"A:FixedUpdate", "N:Awake",       "N:OnEnable",    "T:FixedUpdate", "N:Start",      "A:Update",
      "T:Update",      "N:Update",      "A:LateUpdate",  "T:LateUpdate",  "N:LateUpdate",  //
      "A:FixedUpdate", "T:FixedUpdate", "N:FixedUpdate", "A:Update",      "T:Update",     "N:Update",
      "A:LateUpdate",  "T:LateUpdate",  "N:LateUpdate"}},
    {"create in Update",
     Hook::Update,
     Change::Create,
     {"A:FixedUpdate", "T:FixedUpdate", "A:Update", "N:Awake", "N:OnEnable", "T:Update", "A:LateUpdate",
      "T:LateUpdate",  //
      "N:Start", "A:FixedUpdate", "T:FixedUpdate", "N:FixedUpdate", "A:Update", "T:Update", "N:Update", "A:LateUpdate",
      "T:LateUpdate", "N:LateUpdate"}},
    {"create in LateUpdate",
     Hook::Late,
     Change::Create,
     {"A:FixedUpdate", "T:FixedUpdate", "A:Update", "T:Update", "A:LateUpdate", "N:Awake", "N:OnEnable",
      "T:LateUpdate",  //
      "N:Start", "A:FixedUpdate", "T:FixedUpdate", "N:FixedUpdate", "A:Update", "T:Update", "N:Update", "A:LateUpdate",
      "T:LateUpdate", "N:LateUpdate"}},
    {"create in Start", Hook::Start, Change::Create, {"A:Start",       "N:Awake",       "N:OnEnable",    "N:Start",
                                                      "T:FixedUpdate", "A:FixedUpdate", "N:FixedUpdate", "T:Update",
                                                      "A:Update",      "N:Update",      "T:LateUpdate",  "A:LateUpdate",
                                                      "N:LateUpdate",  //
                                                      "T:FixedUpdate", "A:FixedUpdate", "N:FixedUpdate", "T:Update",
                                                      "A:Update",      "N:Update",      "T:LateUpdate",  "A:LateUpdate",
                                                      "N:LateUpdate"}},
};

// Guards against a behaviour enabled, disabled, destroyed or made from inside a hook taking effect in
// another phase than it did: each joins or leaves the walks at the same point of the same frame.
TEST(FrameHookChangesTest, ChangesMadeInsideAHookTakeEffectAtTheirPhase) {
    for (const ChangeCase& c : kChangeCases) {
        SCOPED_TRACE(c.name);
        // A new engine for each row, so objects left by one case cannot write into the next. That
        // is why this test uses no fixture.
        Engine engine(EngineSettings{50.0f, 1});
        auto journal = std::make_shared<Journal>();
        auto makeActor = [&]() -> Actor& {
            Actor& a = GameObject::Create("A").AddComponent<Actor>();
            a.journal = journal;
            return a;
        };
        // The actor runs first in every walk, except when it acts in its Start: it is made after the target.
        Actor* actor = c.when == Hook::Start ? nullptr : &makeActor();
        Recorder& target = GameObject::Create("T").AddComponent<Recorder>(journal);
        target.recordFixed = true;
        // Lets the target start before recording, so no row lists "T:Start". An actor already made
        // starts here too, still unarmed.
        engine.RunFrame();
        // Done after the settling frame, so enabling it again gives OnEnable without another
        // Start.
        if (c.change == Change::Enable) target.set_enabled(false);
        // For the Start cases the actor is made only now, so that its Start falls in the recorded
        // frames. The target was enabled earlier and walks first, as in "destroy in Start"; in
        // "enable in Start" it is enabled again after the actor and so walks second.
        if (!actor) actor = &makeActor();
        actor->target = &target;
        actor->when = c.when;
        actor->change = c.change;
        actor->armed = true;
        // Drops the lines of set-up, including the OnDisable from preparing an enable case.
        journal->clear();
        engine.RunFrames(2);
        EXPECT_EQ(*journal, c.frames);
    }
}

// ---- a hook that throws ----

// Throws from one of its hooks every time it runs.
class ThrowsIn : public Behaviour {
public:
    // Picks the one hook that fails; the other three return normally.
    Hook when = Hook::Update;
    void Start() override { Fail(Hook::Start); }
    void FixedUpdate() override { Fail(Hook::Fixed); }
    void Update() override { Fail(Hook::Update); }
    void LateUpdate() override { Fail(Hook::Late); }

private:
    void Fail(Hook hook) const {
        // The listener in the test looks for this text in the log, so the two must stay the same.
        if (hook == when) throw std::runtime_error("hook failed");
    }
};

// Guards against an exception from one behaviour's hook escaping the frame or skipping the behaviours after
// it in the same walk, in every hook, frame after frame.
TEST_F(FrameHooksTest, AThrowingHookIsLoggedAndTheNextBehaviourStillRuns) {
    // All four journals are the same on purpose: whichever hook fails next to it, B starts once
    // and then gets every hook in both frames.
    const struct {
        Hook when;
        Journal frames;
    } cases[] = {
        {Hook::Start,
         {"B:Start", "B:FixedUpdate", "B:Update", "B:LateUpdate", "B:FixedUpdate", "B:Update", "B:LateUpdate"}},
        {Hook::Fixed,
         {"B:Start", "B:FixedUpdate", "B:Update", "B:LateUpdate", "B:FixedUpdate", "B:Update", "B:LateUpdate"}},
        {Hook::Update,
         {"B:Start", "B:FixedUpdate", "B:Update", "B:LateUpdate", "B:FixedUpdate", "B:Update", "B:LateUpdate"}},
        {Hook::Late,
         {"B:Start", "B:FixedUpdate", "B:Update", "B:LateUpdate", "B:FixedUpdate", "B:Update", "B:LateUpdate"}},
    };
    // In the order of the cases. Start is not tried again after it throws, so it fails once; the
    // other hooks fail once in each of the two frames.
    const std::size_t failuresOverTwoFrames[] = {1, 2, 2, 2};
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(index);
        // Made before B so that it comes first in every walk; the other way round, B would have
        // run before the exception.
        GameObject& bad = GameObject::Create("Bad");
        bad.AddComponent<ThrowsIn>().when = c.when;
        Recorder& next = GameObject::Create("B").AddComponent<Recorder>(journal);
        next.recordFixed = true;
        // Removes B's Awake and OnEnable, which were written as it was added.
        Take();
        std::size_t failures = 0;
        // Counts only exceptions carrying this test's text. The handler holds a reference to a
        // local of this pass, so it is unsubscribed before the pass ends.
        auto token = Debug::LogMessageReceived().Subscribe([&](LogType type, const std::string& line) {
            if (type == LogType::Exception && line.find("hook failed") != std::string::npos) ++failures;
        });
        engine.RunFrames(2);
        token.Unsubscribe();
        EXPECT_EQ(Take(), c.frames);
        EXPECT_EQ(failures, failuresOverTwoFrames[index++]);
        // Both objects go before the next case, or the old thrower would add failures and the old
        // B would add lines. The Take after it drops the lines B writes while being destroyed.
        DestroyImmediate(&bad);
        DestroyImmediate(&next.gameObject());
        Take();
    }
}

// Notes, for each fixed step, whether it was called the frame's last.
class LastStepNoter : public Behaviour {
public:
    // One entry for each fixed step since the test last cleared it, in the order the steps ran.
    std::vector<bool> steps;
    void FixedUpdate() override { steps.push_back(FixedSteps::InLastOfFrame()); }
};

// Guards the frame's last fixed step, which work read only after the steps is left to: every frame with steps
// names exactly one of them its last, the final one, whatever the time scale; outside a step none is named.
TEST_F(FrameHooksTest, EachFrameNamesOnlyItsFinalFixedStepTheLast) {
    auto& noter = GameObject::Create("Steps").AddComponent<LastStepNoter>();
    // A frame covers 0.02 s of scaled time at scale 1, 0.24 s at 12, which holds several steps,
    // and 0.006 s at 0.3, where some frames have no step. At 0 time stands still.
    for (float scale : {1.0f, 12.0f, 0.3f, 0.0f}) {
        SCOPED_TRACE(scale);
        Time::set_timeScale(scale);
        for (int frame = 0; frame < 7; ++frame) {
            // Cleared before each frame, so the entries belong to that frame alone.
            noter.steps.clear();
            engine.RunFrame();
            EXPECT_FALSE(FixedSteps::InLastOfFrame());
            // A frame without steps has no last one to name, and calling back() on the empty
            // vector below would be undefined.
            if (noter.steps.empty()) continue;
            std::vector<bool> expected(noter.steps.size(), false);
            // Three steps, for example, must read false, false, true.
            expected.back() = true;
            EXPECT_EQ(noter.steps, expected);
        }
    }
    Time::set_timeScale(1);
}

}  // namespace
}  // namespace kvl::testing
