/*
 * Tells subscribed handlers when a collider on a masked layer enters or leaves the region.
 * Handlers are added to the enter or exit event, and each event goes quiet once a handler has
 * returned true for it. Awake derives the region's radius from its collider.
 */
#include "characters/RegionTriggerController.h"

#include <algorithm>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(RegionTriggerController);

std::uint64_t RegionTriggerController::TriggerEvent::Add(TriggerEntereredDelegate handler) {
    // Ids count upwards and are not reused after a removal, so an old id cannot remove a newer
    // handler.
    const std::uint64_t id = nextId_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
}

void RegionTriggerController::TriggerEvent::Remove(std::uint64_t id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

bool RegionTriggerController::TriggerEvent::Raise(GameObject& trigger, Collider& other) {
    // A handler may add or remove handlers: the call walks a copy.
    auto handlers = handlers_;
    // One handler's true does not end the loop: the rest of the copy still runs, including a
    // handler removed during this call.
    bool handled = false;
    for (auto& [id, handler] : handlers)
        if (handler && handler(trigger, other)) handled = true;
    return handled;
}

RegionTriggerController& RegionTriggerController::SetMask(int layerMask) {
    mask = layerMask;
    return *this;
}

void RegionTriggerController::Awake() {
    const Vector3 scale = transform().localScale();
    // A sphere takes precedence over a box, and with neither ColliderRadius keeps its value. A box
    // of x 4 and z 2 scaled by 1 and 3 gives max(4, 6) = 6.
    if (auto* sphere = GetComponent<SphereCollider>()) {
        ColliderRadius = sphere->radius() * scale.x;
    } else if (auto* box = GetComponent<BoxCollider>()) {
        const Vector3 size = box->size();
        ColliderRadius = std::max(size.x * scale.x, size.z * scale.z);
    }
}

bool RegionTriggerController::Counts(const Collider& other) const {
    // Each layer is one bit: layer 3 tests bit value 8, so a mask of 8 or 12 counts it.
    return (mask & (1 << other.gameObject().layer())) != 0;
}

void RegionTriggerController::OnTriggerEnter(Collider& other) {
    if (TriggerEnterered.empty() || isTriggeredEnter || !Counts(other)) return;
    // The flag is set only when a handler accepts, so a refused entry leaves the trigger ready for
    // the next one.
    if (TriggerEnterered.Raise(gameObject(), other)) isTriggeredEnter = true;
}

void RegionTriggerController::OnTriggerExit(Collider& other) {
    if (TriggerExited.empty() || isTriggeredExit || !Counts(other)) return;
    if (TriggerExited.Raise(gameObject(), other)) isTriggeredExit = true;
}

}  // namespace kvl
