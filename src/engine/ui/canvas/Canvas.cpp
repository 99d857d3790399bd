/*
 * Fits a root canvas to the screen and answers how nested canvases take their scale and sort order
 * from those above them. The questions about nesting go through a cached list of ancestor
 * canvases, nearest first, from which disabled ones are filtered at each read. UpdateRootRect
 * writes the rectangle that the layout starts from; it runs on enabling, on a new scale factor and
 * at the start of a rebuild of the canvas's tree.
 */
#include "engine/ui/canvas/Canvas.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/render/cameras/Screen.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/UILayoutModule.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(Canvas);

RectTransform& Canvas::rectTransform() const { return gameObject().UseTransform<RectTransform>(); }

const std::vector<Ref<Canvas>>& Canvas::AncestorCanvases() const {
    const std::uint64_t lineage = gameObject().lineageVersion();
    // Both the owner and the lineage must match, since a copied canvas brings along a list built
    // for another object.
    if (ancestorsOwner_ == &gameObject() && ancestorsLineage_ == lineage) return ancestors_;
    ancestorsOwner_ = &gameObject();
    ancestorsLineage_ = lineage;
    ancestors_.clear();
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) ancestors_.emplace_back(c);
    return ancestors_;
}

bool Canvas::isRootCanvas() const {
    for (const Ref<Canvas>& c : AncestorCanvases())
        if (c && c->enabled()) return false;
    return true;
}

Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    // The loop runs to the end on purpose: the list is nearest first, so the last enabled canvas
    // is the outermost.
    for (const Ref<Canvas>& c : AncestorCanvases())
        if (c && c->enabled()) root = c.get();
    return const_cast<Canvas&>(*root);
}

int Canvas::effectiveSortingOrder() const {
    if (overrideSorting) return sortingOrder_;
    // The nearest enabled ancestor answers for itself, so the climb ends at the first override. A
    // plain canvas inside an overriding one of order 20, itself inside a root of order 0, gets 20.
    for (const Ref<Canvas>& c : AncestorCanvases())
        if (c && c->enabled()) return c->effectiveSortingOrder();
    return sortingOrder_;
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return rootCanvas().scaleFactor();
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        return scaler->ComputeScaleFactor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    return scaleFactor_;
}

void Canvas::set_scaleFactor(float value) {
    // Zero, negative values and NaN all fail the test and become 1, as UpdateRootRect divides by
    // the factor.
    scaleFactor_ = value > 0 ? value : 1.0f;
    UpdateRootRect();
}

Rect Canvas::pixelRect() const {
    if (renderMode == RenderMode::WorldSpace) return rectTransform().worldRect();
    return Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

void Canvas::UpdateRootRect() {
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform& rt = rectTransform();
    float s = scaleFactor();
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    // On a 1920 by 1080 screen with a factor of 2, the rect is 960 by 540 units, scaled by 2 and
    // centred at (960, 540).
    Vector2 size(w / s, h / s);
    // Only a real change marks the layout, so a steady screen costs nothing per frame.
    if (rt.sizeDelta() == size && rt.localScale() == Vector3(s, s, 1) && rt.anchorMin() == Vector2(0, 0) &&
        rt.anchorMax() == Vector2(0, 0) && rt.localPosition() == Vector3(w / 2, h / 2, 0))
        return;
    rt.set_anchorMin(Vector2(0, 0));
    rt.set_anchorMax(Vector2(0, 0));
    // The position set below is the middle of the screen, so the pivot must be the middle of the
    // rect for it to cover the screen from (0, 0).
    rt.set_pivot(Vector2(0.5f, 0.5f));
    rt.set_sizeDelta(size);
    rt.set_localScale(Vector3(s, s, 1));
    rt.set_localPosition(Vector3(w / 2, h / 2, 0));
    rt.set_localRotation(Quaternion::identity);
}

void Canvas::ForceUpdateCanvases() { UILayoutModule::Current().RebuildNow(); }

void Canvas::ApplyDescription(const nlohmann::json& properties) {
    description::ReadEnum(properties, "renderMode",
                          {std::pair{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                           {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                           {"WorldSpace", RenderMode::WorldSpace}},
                          renderMode);
    sortingOrder_ = description::Value(properties, "sortingOrder", sortingOrder_);
    overrideSorting = description::Value(properties, "overrideSorting", overrideSorting);
    // The setter refits the rect at once, which depends on the render mode, so the mode has to be
    // read before this.
    if (description::Has(properties, "scaleFactor"))
        set_scaleFactor(description::At(properties, "scaleFactor").get<float>());
}

void Canvas::Awake() { rectTransform(); }

void Canvas::OnEnable() {
    UILayoutModule::Current().AddCanvas(*this);
    UpdateRootRect();
}

void Canvas::OnDisable() { UILayoutModule::Current().RemoveCanvas(*this); }

}  // namespace kvl
