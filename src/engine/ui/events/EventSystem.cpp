/*
 * Passes a scene's taps and drags to the UI events module's queue, and claims or releases delivery
 * as the component is enabled or disabled. Which system delivers is decided by the module, not
 * stored here.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/ui/events/UIEventsModule.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(EventSystem);

EventSystem* EventSystem::current() { return UIEventsModule::Current().current(); }

// An inert second system queues nothing, so a scene's pointer events are delivered once.
void EventSystem::TapAt(Vector2 point) {
    if (isDelivering()) UIEventsModule::Current().QueueTap(point);
}
void EventSystem::DragAt(Vector2 from, Vector2 to) {
    if (isDelivering()) UIEventsModule::Current().QueueDrag(from, to);
}
void EventSystem::EndDrag() {
    if (isDelivering()) UIEventsModule::Current().QueueEndDrag();
}

// Raycasts at once rather than through the queue, and does not ask whether this system delivers.
bool EventSystem::IsPointerOverGameObject() const {
    Vector3 pointer = Input::mousePosition();
    return UIEventsModule::Current().Raycast(Vector2(pointer.x, pointer.y)) != nullptr;
}

bool EventSystem::isDelivering() const { return UIEventsModule::Current().current() == this; }

// Claim's result can be ignored, since isDelivering() asks the module each time.
void EventSystem::OnEnable() { UIEventsModule::Current().Claim(*this); }
void EventSystem::OnDisable() { UIEventsModule::Current().Release(*this); }

}  // namespace kvl
