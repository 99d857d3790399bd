/*
 * Passes collider enter and leave callbacks to subscribed handlers, filtered by the layer mask and
 * by one latch per direction. Awake measures the area from the collider on the same object.
 */
#include "characters/population/RegionTriggerController.h"

#include <algorithm>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/colliders/SphereCollider.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(RegionTriggerController);

std::uint64_t RegionTriggerController::TriggerEvent::Subscribe(TriggerEntereredDelegate handler) {
    // Ids start at 1 and are not reused, so a stale id cannot remove a later handler.
    handlers_.emplace_back(++lastId_, std::make_shared<TriggerEntereredDelegate>(std::move(handler)));
    return lastId_;
}

void RegionTriggerController::TriggerEvent::Unsubscribe(std::uint64_t id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

bool RegionTriggerController::TriggerEvent::Invoke(GameObject& self, Collider& other) {
    // Handlers may subscribe or unsubscribe while running. The copy keeps the loop valid and
    // shares ownership of the running delegate; handlers added now wait for the next event.
    auto snapshot = handlers_;
    bool handled = false;
    for (const auto& entry : snapshot) {
        const std::uint64_t id = entry.first;
        const bool subscribed =
            std::any_of(handlers_.begin(), handlers_.end(), [id](const auto& live) { return live.first == id; });
        // Overwrites instead of combining: answers true then false give false.
        if (subscribed) handled = (*entry.second)(self, other);
    }
    return handled;
}

void RegionTriggerController::Awake() {
    // The full side of a box, not half of it: the spawners size their distances from it.
    const Vector3 scale = transform().localScale();
    // A sphere wins over a box; with neither, the radius stays 0. A box of x 4, z 6 at scale 2, 1
    // gives max(8, 6) = 8.
    if (auto* sphere = GetComponent<SphereCollider>())
        ColliderRadius = sphere->radius() * scale.x;
    else if (auto* box = GetComponent<BoxCollider>())
        ColliderRadius = std::max(box->size().x * scale.x, box->size().z * scale.z);
}

void RegionTriggerController::OnTriggerEnter(Collider& other) {
    if (TriggerEnterered.empty() || isTriggeredEnter || !other.alive()) return;
    // Layer 3 tests bit 8; the default mask 0 lets nothing through.
    if ((mask & (1 << other.gameObject().layer())) == 0) return;
    // The latch is set after the handlers return, so a ResetTriggerEntered made inside a handler
    // is lost if the answer is true.
    if (TriggerEnterered.Invoke(gameObject(), other)) isTriggeredEnter = true;
}

void RegionTriggerController::OnTriggerExit(Collider& other) {
    if (TriggerExited.empty() || isTriggeredExit || !other.alive()) return;
    if ((mask & (1 << other.gameObject().layer())) == 0) return;
    if (TriggerExited.Invoke(gameObject(), other)) isTriggeredExit = true;
}

}  // namespace kvl
