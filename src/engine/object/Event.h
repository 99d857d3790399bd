#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kvl {

// Returned by Event::Subscribe; Unsubscribe removes exactly the handler it was given for.
class EventToken {
public:
    EventToken() = default;
    /// Removes the handler; does nothing when already removed or the event is gone.
    void Unsubscribe() {
        if (auto remove = remove_.lock()) (*remove)(id_);
        remove_.reset();
    }
    /// Whether the token still names a subscribed handler's event.
    bool valid() const { return !remove_.expired(); }

private:
    template <typename...>
    friend class Event;
    EventToken(std::weak_ptr<std::function<void(std::uint64_t)>> remove, std::uint64_t id)
        : remove_(std::move(remove)), id_(id) {}
    std::weak_ptr<std::function<void(std::uint64_t)>> remove_;
    std::uint64_t id_ = 0;
};

// A list of handlers, named after what happened. Handlers run in subscription order; a handler may
// subscribe or unsubscribe others while the event is being raised (changes apply from the next raise,
// except that a removed handler is never called again). Copying a component does not copy its
// subscribers: a copy starts with an empty list.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : remover_(std::make_shared<std::function<void(std::uint64_t)>>()) {
        *remover_ = [this](std::uint64_t id) { Remove(id); };
    }
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) { return *this; }
    ~Event() = default;

    /// Adds a handler and returns the token that removes it.
    EventToken Subscribe(Handler handler) {
        std::uint64_t id = ++lastId_;
        handlers_.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return EventToken(remover_, id);
    }
    /// Adds a handler (the token is dropped; use Clear or Subscribe to remove it later).
    Event& operator+=(Handler handler) {
        Subscribe(std::move(handler));
        return *this;
    }
    /// Removes every handler.
    void Clear() { handlers_.clear(); }
    /// Number of handlers subscribed.
    std::size_t size() const { return handlers_.size(); }
    /// Whether no handler is subscribed.
    bool empty() const { return handlers_.empty(); }

    /// Calls every handler with the arguments.
    void Invoke(Args... args) {
        auto snapshot = handlers_;
        for (auto& entry : snapshot) {
            if (IsSubscribed(entry.id)) (*entry.handler)(args...);
        }
    }
    void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    bool IsSubscribed(std::uint64_t id) const {
        for (auto& e : handlers_)
            if (e.id == id) return true;
        return false;
    }
    void Remove(std::uint64_t id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }

    std::vector<Entry> handlers_;
    std::uint64_t lastId_ = 0;
    std::shared_ptr<std::function<void(std::uint64_t)>> remover_;
};

}  // namespace kvl
