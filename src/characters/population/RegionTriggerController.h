#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"

namespace kvl {

class Collider;
class GameObject;

// A trigger area that reports the objects of its layers entering and leaving it. A handler answers whether it
// handled the event: an accepted enter ignores further entries until ResetTriggerEntered, an accepted exit
// ignores further exits for good.
class RegionTriggerController : public Behaviour {
public:
    // (the trigger's own object, the entering or leaving collider) → handled.
    using TriggerEntereredDelegate = std::function<bool(GameObject&, Collider&)>;

    // A list of handlers answering handled or not; the last handler's answer counts, as with one delegate.
    class TriggerEvent {
    public:
        /// Adds a handler; the number returned removes it.
        std::uint64_t Subscribe(TriggerEntereredDelegate handler);
        TriggerEvent& operator+=(TriggerEntereredDelegate handler) {
            Subscribe(std::move(handler));
            return *this;
        }
        void Unsubscribe(std::uint64_t id);
        bool empty() const { return handlers_.empty(); }
        /// Calls every handler (those removed meanwhile excepted); the answer of the last one called.
        bool Invoke(GameObject& self, Collider& other);

    private:
        std::vector<std::pair<std::uint64_t, std::shared_ptr<TriggerEntereredDelegate>>> handlers_;
        std::uint64_t lastId_ = 0;
    };

    TriggerEvent TriggerEnterered;
    TriggerEvent TriggerExited;
    int mask = 0;
    bool isTriggeredEnter = false;
    bool isTriggeredExit = false;
    float ColliderRadius = 0;  // measured on creation

    /// Sets the layers that count; returns itself so that creation, mask and handler chain.
    RegionTriggerController& SetMask(int layerMask) {
        mask = layerMask;
        return *this;
    }
    /// Lets the enter event fire again.
    void ResetTriggerEntered() { isTriggeredEnter = false; }

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace kvl
