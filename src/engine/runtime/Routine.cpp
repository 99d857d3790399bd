/*
 * Passes control between nested routines and the runner. An awaited routine takes over its
 * caller's state and is pushed on state->frames, whose last entry the runner resumes; when it ends
 * it is popped and destroyed, and the caller goes on. An exception reaches the caller through
 * state->error. The wait objects record their wait through RoutineRunner::SetWait and leave the
 * coroutine suspended.
 */
#include "engine/runtime/Routine.h"

#include "engine/runtime/RoutineRunner.h"

namespace kvl {

Routine Routine::promise_type::get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }

void Routine::promise_type::unhandled_exception() noexcept {
    // If the routine was awaited, await_resume rethrows this in its caller; for an outermost one
    // the runner logs it after the step.
    if (state) state->error = std::current_exception();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> handle) noexcept {
    // The state and parent are copied out first because destroy() below frees the promise that
    // holds them.
    promise_type& promise = handle.promise();
    RoutineState* state = promise.state;
    Handle parent = promise.parent;
    if (state && parent) {
        // A finished inner routine is freed here; its caller goes on at once.
        if (!state->frames.empty() && state->frames.back() == handle) state->frames.pop_back();
        handle.destroy();
        return parent;
    }
    // The outermost frame is not destroyed here: it stays in frames until the destructor of
    // RoutineState frees it.
    if (state) state->finished = true;
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parentHandle) noexcept {
    state = parentHandle.promise().state;
    child.promise().state = state;
    child.promise().parent = parentHandle;
    if (state) state->frames.push_back(child);
    return child;
}

void Routine::Awaiter::await_resume() {
    // Taking the error out of the state lets a caller that catches it go on without meeting it
    // again at its next await.
    if (state && state->error) std::rethrow_exception(std::exchange(state->error, nullptr));
}

void WaitForSeconds::await_suspend(Routine::Handle handle) noexcept {
    RoutineRunner::SetWait(handle, RoutineWait::Seconds, seconds, nullptr);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle handle) noexcept {
    RoutineRunner::SetWait(handle, RoutineWait::SecondsRealtime, seconds, nullptr);
}

void NextFrame::await_suspend(Routine::Handle handle) noexcept {
    RoutineRunner::SetWait(handle, RoutineWait::NextFrame, 0, nullptr);
}

void WaitForFixedUpdate::await_suspend(Routine::Handle handle) noexcept {
    RoutineRunner::SetWait(handle, RoutineWait::FixedUpdate, 0, nullptr);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle handle) noexcept {
    RoutineRunner::SetWait(handle, RoutineWait::EndOfFrame, 0, nullptr);
}

void WaitUntil::await_suspend(Routine::Handle handle) noexcept {
    RoutineRunner::SetWait(handle, RoutineWait::Until, 0, std::move(condition));
}

void WaitWhile::await_suspend(Routine::Handle handle) noexcept {
    RoutineRunner::SetWait(handle, RoutineWait::While, 0, std::move(condition));
}

bool RoutineHandle::finished() const { return state_ && state_->finished; }

// A stopped routine is neither running nor finished, which is the condition Restart asks for.
bool RoutineHandle::running() const { return state_ && state_->scheduled && !state_->finished; }

}  // namespace kvl
