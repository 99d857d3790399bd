#pragma once

#include <memory>

#include "engine/object/Event.h"
#include "engine/runtime/Routine.h"

namespace kvl {

// A scene load or unload that completes over frames. A routine can wait for it with co_await.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    /// 0 to 0.9 while loading, 0.9 while waiting to be allowed to activate, 1 once done.
    float progress() const { return progress_; }
    /// Whether the operation has completed.
    bool isDone() const { return done_; }
    /// Whether a finished load may activate its scene (true by default).
    bool allowSceneActivation() const { return allowSceneActivation_; }
    /// Holds a finished load at 0.9 (false) or lets it activate at the end of the frame (true).
    void set_allowSceneActivation(bool allow) { allowSceneActivation_ = allow; }

    /// Raised once when the operation completes.
    Event<AsyncOperation&> completed;

    // Waits in a routine until the operation has completed.
    struct Awaiter {
        std::shared_ptr<AsyncOperation> operation;
        bool await_ready() const noexcept { return operation->isDone(); }
        void await_suspend(Routine::Handle handle) noexcept;
        void await_resume() const noexcept {}
    };
    /// Lets a routine wait for completion (the operation must be owned by a shared pointer).
    Awaiter operator co_await() { return Awaiter{shared_from_this()}; }

private:
    friend class SceneManager;
    void Complete();

    float progress_ = 0;
    bool done_ = false;
    bool allowSceneActivation_ = true;
};

}  // namespace kvl
