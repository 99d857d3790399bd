#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/object/Behaviour.h"

namespace kvl {

class Collider;
class GameObject;

// A trigger area that reports the objects of its mask entering and leaving it. A handler answering true
// latches the event: entries are ignored until ResetTriggerEntered, exits for good.
class RegionTriggerController : public Behaviour {
public:
    /// Takes the trigger's own object and the entering (or leaving) collider; true latches the event.
    using TriggerEntereredDelegate = std::function<bool(GameObject& trigger, Collider& other)>;

    /// A set of handlers of one trigger event, called in the order added.
    class TriggerEvent {
    public:
        /// Adds a handler; the returned id removes it.
        std::uint64_t Add(TriggerEntereredDelegate handler);
        /// Removes the handler added under the id.
        void Remove(std::uint64_t id);
        /// Whether no handler is registered.
        bool empty() const { return handlers_.empty(); }
        /// Calls every handler; whether any answered true.
        bool Raise(GameObject& trigger, Collider& other);

    private:
        std::vector<std::pair<std::uint64_t, TriggerEntereredDelegate>> handlers_;
        std::uint64_t nextId_ = 1;
    };

    TriggerEvent TriggerEnterered;
    TriggerEvent TriggerExited;
    int mask = 0;                   // layers that count
    bool isTriggeredEnter = false;  // an entry was accepted; no more until reset
    bool isTriggeredExit = false;   // an exit was accepted; never reset
    float ColliderRadius = 0;       // size of the area in world units, measured on creation

    /// Sets the layers that count; the trigger itself, for chaining.
    RegionTriggerController& SetMask(int layerMask);
    /// Lets the enter event fire again.
    void ResetTriggerEntered() { isTriggeredEnter = false; }

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool Counts(const Collider& other) const;
};

}  // namespace kvl
