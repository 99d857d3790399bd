/*
 * Holds callbacks in one process-wide queue until both their time and a later frame have come.
 * Post stamps each with a due time and the current frame, and the engine module calls RunDue
 * before the updates. The module also empties the queue when it is built and destroyed, so no
 * answer passes from one engine to the next.
 */
#include "platform/services/ServiceDispatcher.h"

#include <cstdint>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineModule.h"
#include "engine/runtime/Time.h"

namespace kvl {

namespace {

struct Pending {
    double dueTime;
    std::int64_t postedFrame;
    std::function<void()> answer;
};

std::vector<Pending>& Queue() {
    static std::vector<Pending> queue;
    return queue;
}

// Delivers the services' answers at the start of each frame.
class ServiceDispatcherModule : public EngineModule {
public:
    ServiceDispatcherModule() { ServiceDispatcher::Clear(); }
    ~ServiceDispatcherModule() override { ServiceDispatcher::Clear(); }
    int Priority() const override { return ModulePriority::Default; }
    void BeforeUpdate() override { ServiceDispatcher::RunDue(); }
};

}  // namespace

KVL2_ENGINE_MODULE(ServiceDispatcherModule)

void ServiceDispatcher::Post(std::function<void()> answer, float delaySeconds) {
    // Without a current engine there is no clock to read, so the answer counts as posted at time 0
    // in frame 0.
    double now = Engine::HasCurrent() ? Time::unscaledTimeAsDouble() : 0.0;
    std::int64_t frame = Engine::HasCurrent() ? Time::frameCount() : 0;
    Queue().push_back({now + (delaySeconds > 0 ? delaySeconds : 0), frame, std::move(answer)});
}

void ServiceDispatcher::RunDue() {
    double now = Time::unscaledTimeAsDouble();
    std::int64_t frame = Time::frameCount();
    // Answers posted while delivering wait for a later frame; an answer is never delivered in the frame
    // that posted it.
    std::vector<Pending> due;
    auto& queue = Queue();
    for (auto it = queue.begin(); it != queue.end();) {
        // An answer posted in frame 10 without delay is already due by time, but goes out in frame
        // 11 at the earliest. The tiny tolerance absorbs rounding in the sum of times.
        if (it->dueTime <= now + 1e-9 && it->postedFrame < frame) {
            due.push_back(std::move(*it));
            it = queue.erase(it);
        } else {
            ++it;
        }
    }
    // The due answers have left the queue by now, so one that calls Post or Clear cannot disturb
    // this loop.
    for (auto& entry : due) Engine::Guard(nullptr, entry.answer);
}

void ServiceDispatcher::Clear() { Queue().clear(); }

std::size_t ServiceDispatcher::PendingCount() { return Queue().size(); }

}  // namespace kvl
