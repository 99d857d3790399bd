#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/ObjectReference.h"

namespace kvl {

class Component;

// A listener written in a description: {"target": "@path#Type", "method": "M"}. It runs as
// HandleMessage(M, argument) on the component of class Type on the object at path. The target is read as
// descriptions read references (ObjectReference) and looked up at each call, since the listener's tree
// may be a template that is copied anywhere: first from the roots of the loaded scenes, then from the
// root of the listener's own tree (as a root, then below it).
struct PersistentCall {
    ObjectReference target;
    std::string method;

    /// Reads a list of calls; throws std::invalid_argument on a malformed entry.
    static std::vector<PersistentCall> ReadList(const nlohmann::json& node);
    /// Runs the calls in order; a missing target logs one warning and is skipped.
    static void InvokeAll(const std::vector<PersistentCall>& calls, const Component* owner, const std::any& argument);
};

// The listener list of a widget's event (a button's onClick, a toggle's onValueChanged). Listeners from
// descriptions run first. During a call, listeners added wait for the next call and listeners removed
// that have not run yet are skipped.
template <typename... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent& other) : persistent_(other.persistent_) {}
    UIEvent& operator=(const UIEvent& other) {
        persistent_ = other.persistent_;
        listeners_.clear();
        return *this;
    }

    /// Adds a listener; returns the number that removes it.
    std::uint64_t AddListener(Listener listener) {
        std::uint64_t id = ++lastId_;
        listeners_.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }
    /// Removes the listener added under the number.
    void RemoveListener(std::uint64_t id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    /// Removes every listener added in code (description listeners stay).
    void RemoveAllListeners() { listeners_.clear(); }
    /// Number of listeners added in code.
    std::size_t listenerCount() const { return listeners_.size(); }
    /// Adds a listener from a description.
    void AddPersistentCall(PersistentCall call) { persistent_.push_back(std::move(call)); }
    /// Number of listeners from descriptions.
    int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
    /// Sets the component whose object anchors the description listeners' relative paths.
    void set_owner(const Component* owner) { owner_ = owner; }

    /// Calls every listener, description listeners first.
    void Invoke(Args... args) {
        if (!persistent_.empty()) PersistentCall::InvokeAll(persistent_, owner_, ArgumentOf(args...));
        if (listeners_.empty()) return;
        auto snapshot = listeners_;
        for (auto& entry : snapshot)
            if (IsListed(entry.id)) (*entry.listener)(args...);
    }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Listener> listener;
    };
    static std::any ArgumentOf() { return {}; }
    template <typename A>
    static std::any ArgumentOf(const A& value) {
        return std::any(value);
    }
    bool IsListed(std::uint64_t id) const {
        for (auto& e : listeners_)
            if (e.id == id) return true;
        return false;
    }
    std::vector<Entry> listeners_;
    std::vector<PersistentCall> persistent_;
    const Component* owner_ = nullptr;
    std::uint64_t lastId_ = 0;
};

}  // namespace kvl
