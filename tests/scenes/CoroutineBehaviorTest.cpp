#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "scenes/ScenesTestSupport.h"
#include "scenes/framework/CoroutineBehavior.h"

namespace kvl::testing {
namespace {

// A component whose routines note when each of their steps ran.
class Stepper : public CoroutineBehavior {
public:
    std::vector<float> stepTimes;
    Routine WaitThenStep(float seconds) {
        stepTimes.push_back(Time::time());
        co_await WaitForSeconds{seconds};
        stepTimes.push_back(Time::time());
    }
    Routine Immediate() {
        stepTimes.push_back(Time::time());
        co_return;
    }
};

using CoroutineBehaviorTest = ScreenTest;

// Guards against a disabled routine serving the rest of its wait (or never coming back) after re-enabling.
TEST_F(CoroutineBehaviorTest, DisabledMidWaitResumesAtOnceOnEnable) {
    auto& object = GameObject::Create("Stepper");
    auto& stepper = object.AddComponent<Stepper>();
    stepper.StartPausableCoroutine(stepper.WaitThenStep(5));
    engine.RunFor(2);
    object.SetActive(false);
    engine.RunFor(10);
    ASSERT_EQ(stepper.stepTimes.size(), 1u);  // stopped while disabled
    const float enabledAt = Time::time();
    object.SetActive(true);
    ASSERT_EQ(stepper.stepTimes.size(), 2u);  // the next step runs in the frame of re-enabling
    EXPECT_FLOAT_EQ(stepper.stepTimes[1], enabledAt);
    ASSERT_EQ(stepper.coroutines().size(), 1u);  // pruned at the next start or enable
    EXPECT_FALSE(stepper.coroutines().front().IsAlive());
}

// Guards against finished routines piling up in the tracked list, and Clear still stopping forgotten ones.
TEST_F(CoroutineBehaviorTest, PruningAndClear) {
    auto& object = GameObject::Create("Stepper");
    auto& stepper = object.AddComponent<Stepper>();
    stepper.StartPausableCoroutine(stepper.Immediate());
    EXPECT_TRUE(stepper.coroutines().empty());
    stepper.StartPausableCoroutine(stepper.WaitThenStep(1));
    ASSERT_EQ(stepper.coroutines().size(), 1u);
    EXPECT_EQ(stepper.coroutines().front().Id.size(), 36u);

    stepper.Clear();
    stepper.set_enabled(false);
    engine.RunFor(1.5f);
    EXPECT_EQ(stepper.stepTimes.size(), 3u);  // a forgotten routine is not stopped by disabling the component

    stepper.set_enabled(true);
    stepper.StartPausableCoroutine(stepper.WaitThenStep(1));
    stepper.set_enabled(false);
    engine.RunFor(1.5f);
    EXPECT_EQ(stepper.stepTimes.size(), 4u);  // a tracked one is
    stepper.set_enabled(true);
    EXPECT_EQ(stepper.stepTimes.size(), 5u);
}

}  // namespace
}  // namespace kvl::testing
