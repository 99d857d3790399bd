#include <stdexcept>

#include "EngineTestSupport.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Time.h"

namespace kvl::testing {
namespace {

// A behaviour whose routines note their progress in a list of steps.
class Runner : public Behaviour {
public:
    std::vector<std::string> steps;

    Routine Counting(int count) {
        for (int i = 0; i < count; ++i) {
            steps.push_back("tick" + std::to_string(i));
            co_await NextFrame{};
        }
        steps.push_back("done");
    }
    Routine WaitSeconds(float seconds) {
        co_await WaitForSeconds{seconds};
        steps.push_back("waited@" + std::to_string(Time::frameCount()));
    }
    Routine WaitRealtime(float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        steps.push_back("real@" + std::to_string(Time::frameCount()));
    }
    Routine Inner() {
        steps.push_back("inner-start");
        co_await NextFrame{};
        steps.push_back("inner-end");
    }
    Routine Outer() {
        steps.push_back("outer-start");
        co_await Inner();
        steps.push_back("outer-end");
    }
    Routine Failing() {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
    Routine CatchesInnerFailure() {
        try {
            co_await Failing();
        } catch (const std::runtime_error&) {
            steps.push_back("caught");
        }
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame{};
        steps.push_back("end-of-frame");
    }
    Routine FixedStep() {
        co_await WaitForFixedUpdate{};
        steps.push_back("fixed");
    }
    Routine Until(bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        steps.push_back("until");
    }
    void LateUpdate() override { steps.push_back("late"); }
};

class RoutineTest : public EngineTest {
protected:
    Runner& runner = GameObject::Create("Runner").AddComponent<Runner>();
    std::vector<std::string>& steps = runner.steps;
    void ClearLate() { std::erase(steps, "late"); }
};

// Guards the start rule: the first step runs inside StartRoutine, the next after the next frame's update.
TEST_F(RoutineTest, FirstStepRunsAtOnceAndThenOncePerFrame) {
    RoutineHandle h = runner.StartRoutine(runner.Counting(2));
    EXPECT_EQ(steps, (std::vector<std::string>{"tick0"}));
    engine.RunFrames(2);
    ClearLate();
    EXPECT_EQ(steps, (std::vector<std::string>{"tick0", "tick1", "done"}));
    EXPECT_TRUE(h.finished());
}

// Guards scaled waits: frozen at time scale 0, twelve times faster at 12; realtime waits ignore the scale.
TEST_F(RoutineTest, WaitForSecondsFollowsTheTimeScale) {
    struct Case {
        float timeScale;
        std::int64_t framesForOneSecond;  // at 30 frames a second
    };
    for (Case c : {Case{1, 30}, Case{12, 3}}) {
        steps.clear();
        Time::set_timeScale(c.timeScale);
        std::int64_t start = Time::frameCount();
        runner.StartRoutine(runner.WaitSeconds(1.0f));
        engine.RunFrames(40);
        ClearLate();
        ASSERT_EQ(steps.size(), 1u) << "time scale " << c.timeScale;
        EXPECT_EQ(steps[0], "waited@" + std::to_string(start + c.framesForOneSecond)) << c.timeScale;
    }
    steps.clear();
    Time::set_timeScale(0);
    runner.StartRoutine(runner.WaitSeconds(0.5f));
    std::int64_t start = Time::frameCount();
    runner.StartRoutine(runner.WaitRealtime(0.5f));
    engine.RunFrames(100);
    ClearLate();
    EXPECT_EQ(steps, (std::vector<std::string>{"real@" + std::to_string(start + 15)}));
}

// Guards deactivation: routines stop with their object and a plain routine does not come back on reactivation,
// while merely disabling the component leaves them running.
TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
    runner.StartRoutine(runner.Counting(10));
    runner.set_enabled(false);
    engine.RunFrame();
    EXPECT_EQ(steps, (std::vector<std::string>{"tick0", "tick1"}));
    runner.set_enabled(true);
    runner.gameObject().SetActive(false);
    engine.RunFrames(3);
    runner.gameObject().SetActive(true);
    engine.RunFrames(3);
    ClearLate();
    EXPECT_EQ(steps, (std::vector<std::string>{"tick0", "tick1"}));
    EXPECT_EQ(engine.routines().scheduledCount(), 0u);
}

// Guards the pausable pattern: a stopped routine's handle restarts it where it stood.
TEST_F(RoutineTest, AStoppedRoutineRestartsFromWhereItStood) {
    RoutineHandle h = runner.StartRoutine(runner.Counting(3));
    engine.RunFrame();
    runner.StopRoutine(h);
    engine.RunFrames(3);
    ClearLate();
    EXPECT_EQ(steps, (std::vector<std::string>{"tick0", "tick1"}));
    runner.StartRoutine(h);
    EXPECT_EQ(steps.back(), "tick2");
    engine.RunFrame();
    ClearLate();
    EXPECT_EQ(steps.back(), "done");
    EXPECT_TRUE(h.finished());
}

// Guards nesting: the caller resumes only after the awaited routine has finished.
TEST_F(RoutineTest, AwaitingANestedRoutine) {
    runner.StartRoutine(runner.Outer());
    EXPECT_EQ(steps, (std::vector<std::string>{"outer-start", "inner-start"}));
    engine.RunFrame();
    ClearLate();
    EXPECT_EQ(steps, (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end"}));
}

// Guards failures: an inner routine's exception reaches its caller; an uncaught one is logged and ends the routine.
TEST_F(RoutineTest, ExceptionsPropagateToTheCallerOrAreLogged) {
    int logged = 0;
    auto token = Debug::LogMessageReceived().Subscribe([&](LogType type, const std::string& line) {
        if (type == LogType::Exception && line.find("routine failed") != std::string::npos) ++logged;
    });
    runner.StartRoutine(runner.CatchesInnerFailure());
    RoutineHandle plain = runner.StartRoutine(runner.Failing());
    engine.RunFrames(2);
    token.Unsubscribe();
    ClearLate();
    EXPECT_EQ(steps, (std::vector<std::string>{"caught"}));
    EXPECT_EQ(logged, 1);
    EXPECT_TRUE(plain.finished());
}

// Guards the frame points of the special waits: end of frame after every after-update, fixed after a fixed step,
// and conditions checked once per frame.
TEST_F(RoutineTest, EndOfFrameFixedStepAndConditionWaits) {
    runner.StartRoutine(runner.EndOfFrame());
    engine.RunFrame();
    EXPECT_EQ(steps, (std::vector<std::string>{"late", "end-of-frame"}));
    steps.clear();
    runner.StartRoutine(runner.FixedStep());
    engine.RunFrame();
    EXPECT_EQ(steps, (std::vector<std::string>{"fixed", "late"}));
    steps.clear();
    bool flag = false;
    runner.StartRoutine(runner.Until(&flag));
    engine.RunFrames(3);
    ClearLate();
    EXPECT_TRUE(steps.empty());
    flag = true;
    engine.RunFrame();
    ClearLate();
    EXPECT_EQ(steps, (std::vector<std::string>{"until"}));
}

// Guards destruction: a destroyed owner's routines are dropped and never resumed.
TEST_F(RoutineTest, DestroyingTheOwnerDropsItsRoutines) {
    GameObject& other = GameObject::Create("Other");
    Runner& second = other.AddComponent<Runner>();
    second.StartRoutine(second.Counting(10));
    Destroy(other);
    engine.RunFrames(3);
    EXPECT_EQ(engine.routines().scheduledCount(), 0u);
}

// Guards starting on an inactive object: refused with a logged error, as the reference behaviour has it.
TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    runner.gameObject().SetActive(false);
    RoutineHandle h = runner.StartRoutine(runner.Counting(1));
    EXPECT_FALSE(h);
    EXPECT_TRUE(steps.empty());
}

}  // namespace
}  // namespace kvl::testing
