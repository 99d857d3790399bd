#pragma once

// Small builders for the user-interface templates: a stretched rectangle, a canvas of its own, a named part.
// Templates are written as code; these keep every one of them laying out its parts the same way.

#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace kvl::ui_parts {

/// Makes the object's rectangle fill its parent.
inline RectTransform& Stretched(GameObject& object) {
    auto& rect = object.UseTransform<RectTransform>();
    rect.set_anchorMin({0, 0});
    rect.set_anchorMax({1, 1});
    rect.set_sizeDelta({0, 0});
    return rect;
}

/// A full-screen canvas of its own, with its scaler and raycaster, as every HUD window sits on.
inline void Canvased(GameObject& root) {
    Stretched(root);
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>();
    root.AddComponent<GraphicRaycaster>();
}

/// A named child with a rectangle of its own.
inline GameObject& Part(GameObject& parent, const std::string& name) {
    GameObject& object = parent.AddChild(name);
    object.UseTransform<RectTransform>();
    return object;
}

/// A named child holding a text.
inline Text& Label(GameObject& parent, const std::string& name) { return Part(parent, name).AddComponent<Text>(); }

}  // namespace kvl::ui_parts
