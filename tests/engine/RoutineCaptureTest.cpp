#include <array>
#include <memory>
#include <string>

#include "EngineTestSupport.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace kvl::testing {
namespace {

// Game code waits on conditions that own what they test ("until this enemy is gone", "until the quest
// record is complete"). These routines build the awaiter as a temporary inside the co_await, the form
// that a miscompiling toolchain frees twice.
class Waiter : public Behaviour {
public:
    int ended = 0;

    Routine UntilShared(std::shared_ptr<bool> flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        ++ended;
    }
    Routine WhileShared(std::shared_ptr<bool> flag) {
        co_await WaitWhile{[flag] { return !*flag; }};
        ++ended;
    }
    Routine UntilNamed(std::shared_ptr<std::string> current, std::string wanted) {
        co_await WaitUntil{[current, wanted] { return *current == wanted; }};
        ++ended;
    }
    Routine UntilGone(Ref<GameObject> target) {
        co_await WaitUntil{[target] { return target == nullptr; }};
        ++ended;
    }
    Routine UntilAll(std::shared_ptr<bool> flag, std::string label, std::array<double, 8> padding) {
        co_await WaitUntil{
            [flag, label, padding, this] { return *flag && label.size() + padding.size() > 0 && ended >= 0; }};
        ++ended;
    }
};

class RoutineCaptureTest : public EngineTest {
protected:
    GameObject& object = GameObject::Create("Waiter");
    Waiter& waiter = object.AddComponent<Waiter>();
    std::shared_ptr<bool> flag = std::make_shared<bool>(false);

    // Every way of starting one of the waits on the shared flag; each must end once the flag is set.
    std::vector<RoutineHandle> StartAllOnFlag() {
        return {waiter.StartRoutine(waiter.UntilShared(flag)), waiter.StartRoutine(waiter.WhileShared(flag)),
                waiter.StartRoutine(waiter.UntilAll(flag, std::string(64, 'x'), {}))};
    }
};

// Guards the captures through a whole wait: they live while waiting, are released exactly once at the end.
TEST_F(RoutineCaptureTest, OwningConditionsWaitAndEnd) {
    auto current = std::make_shared<std::string>("none");
    GameObject& enemy = GameObject::Create("Enemy");
    StartAllOnFlag();
    waiter.StartRoutine(waiter.UntilNamed(current, std::string(40, 'w')));
    waiter.StartRoutine(waiter.UntilGone(enemy));
    engine.RunFrames(3);
    EXPECT_EQ(waiter.ended, 0);
    EXPECT_GT(flag.use_count(), 1);
    *flag = true;
    *current = std::string(40, 'w');
    Destroy(enemy);
    engine.RunFrames(3);
    EXPECT_EQ(waiter.ended, 5);
    EXPECT_EQ(flag.use_count(), 1);
    EXPECT_EQ(current.use_count(), 1);
}

// Guards the other two ends of a wait: a routine stopped mid-wait and one whose object is destroyed
// mid-wait free their captures once and never resume.
TEST_F(RoutineCaptureTest, OwningConditionsStoppedOrDestroyedMidWait) {
    for (RoutineHandle& h : StartAllOnFlag()) waiter.StopRoutine(h);
    engine.RunFrame();
    EXPECT_EQ(flag.use_count(), 1);

    StartAllOnFlag();
    engine.RunFrame();
    Destroy(object);
    engine.RunFrames(2);
    *flag = true;
    engine.RunFrames(2);
    EXPECT_EQ(flag.use_count(), 1);
}

}  // namespace
}  // namespace kvl::testing
