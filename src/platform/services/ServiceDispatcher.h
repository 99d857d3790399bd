#pragma once

#include <cstddef>
#include <functional>

namespace kvl {

// Where the local stand-ins of the online services queue their answers. A real service answers a call
// some time later on the main thread; the stand-ins post their answer here and the frame loop delivers
// it at the start of a later frame (before the per-frame updates), after the given unscaled seconds.
class ServiceDispatcher {
public:
    /// Queues an answer for a later frame, at least delaySeconds of unscaled time from now.
    static void Post(std::function<void()> answer, float delaySeconds = 0);
    /// Delivers every queued answer that is due (the frame loop calls it once per frame).
    static void RunDue();
    /// Drops every queued answer (a new engine starts with none).
    static void Clear();
    /// Number of answers waiting.
    static std::size_t PendingCount();
};

}  // namespace kvl
