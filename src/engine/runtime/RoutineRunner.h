#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/Object.h"
#include "engine/runtime/Routine.h"

namespace kvl {

class Behaviour;

/// What a suspended routine waits for.
enum class RoutineWait { None, Seconds, SecondsRealtime, NextFrame, FixedUpdate, EndOfFrame, Until, While };

// The runner's bookkeeping of one started routine and the routines it awaits.
struct RoutineState {
    ~RoutineState();

    std::vector<Routine::Handle> frames;  // outermost first; the last one is the one suspended
    RoutineWait wait = RoutineWait::None;
    double resumeAt = 0;
    std::int64_t issuedFrame = 0;
    std::int64_t issuedFixedStep = 0;
    std::function<bool()> condition;
    Behaviour* owner = nullptr;
    std::shared_ptr<ObjectLiveness> ownerLiveness;
    bool scheduled = false;
    bool finished = false;
    std::exception_ptr error;  // raised by an awaited routine, rethrown in the one awaiting it
};

/// The points of a frame at which waiting routines are resumed.
enum class RoutinePhase { FixedUpdate, Update, EndOfFrame };

// Steps every started routine at the point of the frame its wait names, in the order they were started.
class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    /// Starts a new routine on behalf of owner and runs it at once up to its first wait.
    RoutineHandle Start(Behaviour& owner, Routine routine);
    /// Starts a stopped routine again on behalf of owner: it goes on at once from where it stood.
    void Restart(Behaviour& owner, const RoutineHandle& handle);
    /// Stops a routine; it keeps its position.
    void Stop(const RoutineHandle& handle);
    /// Stops every routine run on behalf of owner.
    void StopAll(const Behaviour& owner);
    /// Resumes the routines whose wait ends at this point of the frame.
    void Resume(RoutinePhase phase);
    /// Number of routines currently scheduled.
    std::size_t scheduledCount() const;
    /// Drops every routine (engine shutdown).
    void Clear();

    /// Records a wait on the routine that is suspending (called by the wait objects).
    static void SetWait(Routine::Handle handle, RoutineWait wait, float seconds, std::function<bool()> condition);

private:
    void Step(const std::shared_ptr<RoutineState>& state);
    bool Due(RoutineState& state, RoutinePhase phase);
    void Compact();

    std::vector<std::shared_ptr<RoutineState>> scheduled_;
};

}  // namespace kvl
