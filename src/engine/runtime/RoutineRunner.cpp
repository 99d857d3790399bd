#include "engine/runtime/RoutineRunner.h"

#include <algorithm>

#include "engine/object/Behaviour.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

namespace kvl {

namespace {
// Frame times are sums of float-sized steps; a wait that ends within this margin ends on that frame.
constexpr double kWaitTolerance = 1e-5;
}  // namespace

RoutineState::~RoutineState() {
    // Inner frames first: each is owned by the state, not by the frame awaiting it.
    while (!frames.empty()) {
        frames.back().destroy();
        frames.pop_back();
    }
}

RoutineRunner::~RoutineRunner() { Clear(); }

void RoutineRunner::Clear() {
    auto states = std::move(scheduled_);
    scheduled_.clear();
    for (auto& s : states) s->scheduled = false;
}

void RoutineRunner::SetWait(Routine::Handle handle, RoutineWait wait, float seconds, std::function<bool()> condition) {
    RoutineState* state = handle.promise().state;
    if (!state) return;
    state->wait = wait;
    state->issuedFrame = Time::frameCount();
    state->issuedFixedStep = CurrentFixedStep();
    state->condition = std::move(condition);
    if (wait == RoutineWait::Seconds)
        state->resumeAt = Time::timeAsDouble() + seconds;
    else if (wait == RoutineWait::SecondsRealtime)
        state->resumeAt = Time::unscaledTimeAsDouble() + seconds;
}

RoutineHandle RoutineRunner::Start(Behaviour& owner, Routine routine) {
    if (!routine.valid()) return {};
    auto state = std::make_shared<RoutineState>();
    Routine::Handle root = routine.Release();
    root.promise().state = state.get();
    state->frames.push_back(root);
    state->owner = &owner;
    state->ownerLiveness = owner.liveness();
    state->scheduled = true;
    scheduled_.push_back(state);
    Step(state);
    return RoutineHandle(state);
}

void RoutineRunner::Restart(Behaviour& owner, const RoutineHandle& handle) {
    const auto& state = handle.state();
    if (!state || state->finished || state->scheduled) return;
    state->owner = &owner;
    state->ownerLiveness = owner.liveness();
    state->scheduled = true;
    // A routine stopped this frame may still be listed until the next compaction.
    if (std::find(scheduled_.begin(), scheduled_.end(), state) == scheduled_.end()) scheduled_.push_back(state);
    // As when the routine first started, it runs at once: the wait it stood in is over.
    Step(state);
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    if (handle.state()) handle.state()->scheduled = false;
}

void RoutineRunner::StopAll(const Behaviour& owner) {
    for (auto& s : scheduled_)
        if (s->owner == &owner) s->scheduled = false;
}

std::size_t RoutineRunner::scheduledCount() const {
    return std::count_if(scheduled_.begin(), scheduled_.end(), [](auto& s) { return s->scheduled; });
}

void RoutineRunner::Step(const std::shared_ptr<RoutineState>& stateRef) {
    // Hold the state while it runs: the step may stop it or destroy every other holder.
    std::shared_ptr<RoutineState> state = stateRef;
    if (state->frames.empty()) return;
    state->wait = RoutineWait::None;
    state->condition = nullptr;
    state->frames.back().resume();
    if (state->finished) {
        state->scheduled = false;
        if (state->error) {
            try {
                std::rethrow_exception(std::exchange(state->error, nullptr));
            } catch (const std::exception& e) {
                Debug::LogException(e, state->ownerLiveness && state->ownerLiveness->alive ? state->owner : nullptr);
            } catch (...) {
                Debug::LogExceptionText("unknown exception in a routine");
            }
        }
    }
}

bool RoutineRunner::Due(RoutineState& state, RoutinePhase phase) {
    bool laterFrame = Time::frameCount() > state.issuedFrame;
    switch (state.wait) {
        case RoutineWait::None:
            return phase == RoutinePhase::Update && laterFrame;
        case RoutineWait::NextFrame:
            return phase == RoutinePhase::Update && laterFrame;
        case RoutineWait::Seconds:
            return phase == RoutinePhase::Update && laterFrame &&
                   Time::timeAsDouble() + kWaitTolerance >= state.resumeAt;
        case RoutineWait::SecondsRealtime:
            return phase == RoutinePhase::Update && laterFrame &&
                   Time::unscaledTimeAsDouble() + kWaitTolerance >= state.resumeAt;
        case RoutineWait::FixedUpdate:
            return phase == RoutinePhase::FixedUpdate && CurrentFixedStep() > state.issuedFixedStep;
        case RoutineWait::EndOfFrame:
            return phase == RoutinePhase::EndOfFrame;
        case RoutineWait::Until:
        case RoutineWait::While: {
            if (phase != RoutinePhase::Update || !laterFrame) return false;
            bool holds = false;
            try {
                holds = state.condition && state.condition();
            } catch (const std::exception& e) {
                Debug::LogException(e);
                state.scheduled = false;
                state.finished = true;
                return false;
            }
            return state.wait == RoutineWait::Until ? holds : !holds;
        }
    }
    return false;
}

void RoutineRunner::Resume(RoutinePhase phase) {
    // Routines started during this pass wait for their own next point; they are not stepped again now. Most
    // routines are not due at a given point (twenty fixed steps a frame at a high time scale): they are looked at
    // in place, and only one that runs, or whose condition may run code, is held for it.
    std::size_t count = scheduled_.size();
    for (std::size_t i = 0; i < count && i < scheduled_.size(); ++i) {
        RoutineState& state = *scheduled_[i];
        if (!state.scheduled || state.finished) continue;
        if (!state.ownerLiveness || !state.ownerLiveness->alive) {
            state.scheduled = false;
            continue;
        }
        if (state.wait == RoutineWait::Until || state.wait == RoutineWait::While) {
            std::shared_ptr<RoutineState> held = scheduled_[i];
            if (Due(*held, phase)) Step(held);
        } else if (Due(state, phase)) {
            Step(scheduled_[i]);
        }
    }
    Compact();
}

void RoutineRunner::Compact() {
    std::erase_if(scheduled_, [](const std::shared_ptr<RoutineState>& s) { return !s->scheduled || s->finished; });
}

}  // namespace kvl
