/*
 * Resumes waiting routines by polling the operation's done flag.
 */
#include "engine/scene/AsyncOperation.h"

#include "engine/runtime/RoutineRunner.h"

namespace kvl {

void AsyncOperation::Awaiter::await_suspend(Routine::Handle handle) noexcept {
    // The captured shared pointer keeps the operation alive during the wait.
    RoutineRunner::SetWait(handle, RoutineWait::Until, 0, [op = operation] { return op->isDone(); });
}

void AsyncOperation::Complete() {
    progress_ = 1;
    done_ = true;
    // Invoked last, so handlers already see the operation as done.
    completed.Invoke(*this);
}

}  // namespace kvl
