// Awaits a temporary awaiter built by a closure that owns a shared pointer. A compiler that destroys the
// closure's captures twice frees the shared state twice; under AddressSanitizer this program then dies.
#include <coroutine>
#include <functional>
#include <memory>

struct Wait {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const {}
};

struct Task {
    struct promise_type {
        Task get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
};

Task Waiter(std::shared_ptr<bool> flag) { co_await Wait{[flag] { return *flag; }}; }

int main() {
    auto flag = std::make_shared<bool>(true);
    Task task = Waiter(flag);
    task.handle.destroy();
    return flag.use_count() == 1 ? 0 : 1;
}
