/*
 * Gives visible widgets their rectangle, their canvas and a hit test, and marks the layout dirty
 * when one is switched on or off, since its size may then start or stop counting.
 */
#include "engine/ui/canvas/Graphic.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace kvl {

RectTransform& Graphic::rectTransform() const { return gameObject().UseTransform<RectTransform>(); }

Canvas* Graphic::canvas() const {
    // The search begins at the graphic's own object, and a disabled canvas is passed over in
    // favour of one further up.
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

bool Graphic::ContainsScreenPoint(Vector2 point) const {
    // One walk up the chain to local units is cheaper than four corners to the world.
    const RectTransform& rect = rectTransform();
    Vector2 local = rect.WorldToLocal(Vector3(point.x, point.y, 0));
    Rect r = rect.rect();
    // Points exactly on an edge count as inside.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void Graphic::ApplyDescription(const nlohmann::json& properties) {
    // Neither setting affects a size, so no rebuild is marked.
    description::Read(properties, "color", color_);
    raycastTarget = description::Value(properties, "raycastTarget", raycastTarget);
}

void Graphic::Awake() { rectTransform(); }
void Graphic::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(transform()); }
void Graphic::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(transform()); }

}  // namespace kvl
