/*
 * Turns a path or a widget into a component that takes clicks and calls its OnPointerClick
 * directly. The path and Selectable overloads both end in the Component overload, which builds the
 * event and reports whether there was a handler to call.
 */
#include "engine/ui/events/UITest.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/widgets/Selectable.h"

namespace kvl {

bool UITest::Click(std::string_view path) {
    GameObject* object = GameObject::Find(path);
    if (object)
        for (auto& c : object->components())
            if (dynamic_cast<IPointerClickHandler*>(c.get())) return Click(*c);
    Debug::LogWarning("UITest can't click '" + std::string(path) +
                      "': " + (object ? "nothing on it takes clicks" : "no such active object"));
    return false;
}

// The cast selects the Component overload; without it this call would choose itself again and
// recurse forever.
bool UITest::Click(Selectable& selectable) { return Click(static_cast<Component&>(selectable)); }

bool UITest::Click(Component& handler) {
    auto* clickable = dynamic_cast<IPointerClickHandler*>(&handler);
    if (!clickable) return false;
    Vector2 point;
    if (auto* rect = dynamic_cast<RectTransform*>(&handler.transform())) point = rect->worldRect().center();
    PointerEventData event{point, point, Vector2(0, 0)};
    Engine::Guard(&handler, [&] { clickable->OnPointerClick(event); });
    // True means a handler was found and invoked, whatever it then did with the click.
    return true;
}

}  // namespace kvl
