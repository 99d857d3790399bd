#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace kvl {

struct RoutineState;

// A timed routine: a coroutine that does a step, waits for a time, a frame or a condition, and goes on
// in a later frame. A routine is started by Behaviour::StartRoutine, which runs it at once up to its
// first wait. Its arguments must be values: the routine outlives the call that made it.
class Routine {
public:
    struct promise_type {
        Routine get_return_object() noexcept;
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> handle) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        RoutineState* state = nullptr;
        std::coroutine_handle<promise_type> parent;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Whether this object still holds a coroutine that has not been handed to the runner.
    bool valid() const { return static_cast<bool>(handle_); }
    /// Hands the coroutine over (used by the runner).
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it inside the awaiting one: the caller goes on when it has finished.
    struct Awaiter {
        Handle child;
        RoutineState* state = nullptr;
        bool await_ready() noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume();
    };
    Awaiter operator co_await() && noexcept { return Awaiter{Release()}; }

private:
    Handle handle_;
};

/// Waits the given seconds of scaled time (frozen while the time scale is 0).
struct WaitForSeconds {
    float seconds;
    bool await_ready() noexcept { return false; }
    void await_suspend(Routine::Handle handle) noexcept;
    void await_resume() noexcept {}
};

/// Waits the given seconds of unscaled time.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() noexcept { return false; }
    void await_suspend(Routine::Handle handle) noexcept;
    void await_resume() noexcept {}
};

/// Waits until the next frame's routine step, after its per-frame updates.
struct NextFrame {
    bool await_ready() noexcept { return false; }
    void await_suspend(Routine::Handle handle) noexcept;
    void await_resume() noexcept {}
};

/// Waits until after the next fixed-rate step.
struct WaitForFixedUpdate {
    bool await_ready() noexcept { return false; }
    void await_suspend(Routine::Handle handle) noexcept;
    void await_resume() noexcept {}
};

/// Waits until the end of the frame, after every after-update step.
struct WaitForEndOfFrame {
    bool await_ready() noexcept { return false; }
    void await_suspend(Routine::Handle handle) noexcept;
    void await_resume() noexcept {}
};

/// Waits, checking once per frame from the next one on, until the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() noexcept { return false; }
    void await_suspend(Routine::Handle handle) noexcept;
    void await_resume() noexcept {}
};

/// Waits, checking once per frame from the next one on, while the condition holds.
struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() noexcept { return false; }
    void await_suspend(Routine::Handle handle) noexcept;
    void await_resume() noexcept {}
};

class Behaviour;

// A started routine. Stopping keeps the routine where it stood, so the same handle can be started
// again and go on from there; the coroutine is freed once neither the runner nor a handle holds it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

    /// Whether the handle names a routine at all.
    explicit operator bool() const { return static_cast<bool>(state_); }
    /// Whether the routine has run to its end (or failed).
    bool finished() const;
    /// Whether the runner is currently stepping the routine.
    bool running() const;
    /// The runner's state of the routine.
    const std::shared_ptr<RoutineState>& state() const { return state_; }

    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) { return a.state_ == b.state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

}  // namespace kvl
