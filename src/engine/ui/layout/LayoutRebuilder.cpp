#include "engine/ui/layout/LayoutRebuilder.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/UILayoutModule.h"
#include "engine/ui/widgets/Text.h"

namespace kvl {

namespace {

RectTransform& LayoutRoot(RectTransform& rect) {
    RectTransform* top = &rect;
    while (RectTransform* p = top->parentRectTransform()) top = p;
    return *top;
}

template <typename T>
T* Enabled(const GameObject& object) {
    for (auto& c : object.components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled()) return t;
    return nullptr;
}

// The rect below a transform: an exact type test, far cheaper than a dynamic cast (nothing derives from
// RectTransform).
RectTransform* AsRect(Transform& transform) {
    return typeid(transform) == typeid(RectTransform) ? static_cast<RectTransform*>(&transform) : nullptr;
}

// One rect of a layout tree with its layout components, looked up once per rebuild.
struct LayoutNode {
    RectTransform* rect;
    LayoutGroup* group;
    ContentSizeFitter* fitter;
};

// A rebuild's walks of one tree, gathered in a single descent: the rects under active objects children first
// (layout inputs) and parents first (layout application), and every rect parents first (positions). A
// rebuild changes sizes and positions only, never which objects are active or which components they hold,
// so one descent serves every pass.
struct LayoutWalk {
    std::vector<LayoutNode> childrenFirst;
    std::vector<LayoutNode> parentsFirst;
    std::vector<RectTransform*> positions;
};

void Gather(RectTransform& rect, bool laidOut, LayoutWalk& walk) {
    GameObject& object = rect.gameObject();
    walk.positions.push_back(&rect);
    LayoutNode node{&rect, nullptr, nullptr};
    if (laidOut) {
        node.group = Enabled<LayoutGroup>(object);
        node.fitter = Enabled<ContentSizeFitter>(object);
        walk.parentsFirst.push_back(node);
    }
    for (auto& child : object.children())
        if (RectTransform* r = AsRect(child->transform())) Gather(*r, laidOut && child->activeInHierarchy(), walk);
    if (laidOut) walk.childrenFirst.push_back(node);
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(Transform& rect) {
    // Templates lie in no scene and never lay out; only live trees are queued.
    if (!Engine::HasCurrent() || !rect.attached() || !rect.gameObject().scene()) return;
    RectTransform* r = AsRect(rect);
    if (!r) return;
    UILayoutModule& module = UILayoutModule::Current();
    if (!module.rebuilding()) module.MarkDirty(LayoutRoot(*r));
}

void LayoutRebuilder::MarkRectChanged(RectTransform& rect, bool sizeMayChange) {
    if (!Engine::HasCurrent() || !rect.gameObject().scene()) return;
    UILayoutModule& module = UILayoutModule::Current();
    if (module.rebuilding()) return;
    // A group reads its children's sizes (and, through its own totals, is read by a group above it): the
    // change reaches as far as the groups go up, and no further, as a rectangle without a group reads
    // nothing of its children.
    RectTransform* top = nullptr;
    for (RectTransform* p = rect.parentRectTransform(); p && Enabled<LayoutGroup>(p->gameObject());
         p = p->parentRectTransform())
        top = p;
    if (top)
        module.MarkDirty(*top);
    else if (sizeMayChange)
        module.MarkDirty(rect);
}

void LayoutRebuilder::MarkPreferredSizeChanged(Transform& element) {
    if (!Engine::HasCurrent() || !element.attached() || !element.gameObject().scene()) return;
    RectTransform* rect = AsRect(element);
    if (!rect) return;
    UILayoutModule& module = UILayoutModule::Current();
    if (module.rebuilding()) return;
    const GameObject& object = rect->gameObject();
    RectTransform* top = Enabled<LayoutGroup>(object) || Enabled<ContentSizeFitter>(object) ? rect : nullptr;
    for (RectTransform* p = rect->parentRectTransform(); p && Enabled<LayoutGroup>(p->gameObject());
         p = p->parentRectTransform())
        top = p;
    if (top) module.MarkDirty(*top);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) { Rebuild(LayoutRoot(rect)); }

void LayoutRebuilder::Rebuild(RectTransform& root) {
    UILayoutModule& module = UILayoutModule::Current();
    bool outer = !module.rebuilding();
    module.set_rebuilding(true);
    if (auto* canvas = Enabled<Canvas>(root.gameObject())) canvas->UpdateRootRect();
    LayoutWalk walk;
    // A subtree is laid out as the rebuild of its whole tree lays it out: only under active objects.
    Gather(root, !root.parentRectTransform() || root.gameObject().activeInHierarchy(), walk);
    for (int axis = 0; axis < 2; ++axis) {
        for (const LayoutNode& node : walk.childrenFirst)
            if (node.group) node.group->CalculateLayoutInput(axis);
        for (const LayoutNode& node : walk.parentsFirst) {
            if (node.fitter) node.fitter->SetLayout(axis);
            if (node.group) node.group->SetLayout(axis);
        }
    }
    for (RectTransform* rect : walk.positions) rect->SyncLocalPosition();
    if (outer) module.set_rebuilding(false);
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    const GameObject& object = rect.gameObject();
    float value = 0;
    if (auto* group = Enabled<LayoutGroup>(object)) value = group->totalMinSize(axis);
    if (auto* element = Enabled<LayoutElement>(object)) {
        float set = axis == 0 ? element->minWidth : element->minHeight;
        if (set >= 0) value = set;
    }
    return value;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const GameObject& object = rect.gameObject();
    float value = 0;
    if (auto* group = Enabled<LayoutGroup>(object))
        value = group->totalPreferredSize(axis);
    else if (auto* text = Enabled<Text>(object))
        value = axis == 0 ? text->preferredWidth() : text->preferredHeight();
    else if (auto* image = Enabled<Image>(object))
        value = axis == 0 ? image->preferredWidth() : image->preferredHeight();
    if (auto* element = Enabled<LayoutElement>(object)) {
        float set = axis == 0 ? element->preferredWidth : element->preferredHeight;
        if (set >= 0) value = set;
    }
    return std::max(value, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    const GameObject& object = rect.gameObject();
    float value = 0;
    if (auto* group = Enabled<LayoutGroup>(object)) value = std::max(group->totalFlexibleSize(axis), 0.0f);
    if (auto* element = Enabled<LayoutElement>(object)) {
        float set = axis == 0 ? element->flexibleWidth : element->flexibleHeight;
        if (set >= 0) value = set;
    }
    return value;
}

}  // namespace kvl
