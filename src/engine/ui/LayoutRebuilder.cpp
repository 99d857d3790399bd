/*
 * Recomputes the rectangles of a widget tree, widths first and heights second. For each axis,
 * sizes are gathered from the leaves up and then handed out from the root down; positions are
 * synced once at the end. MarkLayoutForRebuild only records the topmost rectangle as dirty with
 * the module, while ForceRebuildLayoutImmediate does the work at once. LayoutUtility answers the
 * size questions, letting a LayoutElement override what the content asks for.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayoutModule.h"

namespace kvl {

namespace {

RectTransform& LayoutRoot(RectTransform& rect) {
    RectTransform* top = &rect;
    while (RectTransform* p = top->parentRectTransform()) top = p;
    return *top;
}

template <typename T>
T* Enabled(const GameObject& object) {
    // The first enabled match in component order wins, and disabled ones are passed over, which is
    // how switching a component off takes it out of the layout.
    for (auto& c : object.components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled()) return t;
    return nullptr;
}

void CalculateInputs(RectTransform& rect, int axis) {
    GameObject& object = rect.gameObject();
    // Children go first, so that nested groups have their totals ready when the group around them
    // adds up its own.
    for (auto& child : object.children())
        if (child->activeInHierarchy())
            if (auto* r = dynamic_cast<RectTransform*>(&child->transform())) CalculateInputs(*r, axis);
    if (auto* group = Enabled<LayoutGroup>(object)) group->CalculateLayoutInput(axis);
}

void ApplyLayout(RectTransform& rect, int axis) {
    GameObject& object = rect.gameObject();
    // The fitter goes before the group, so the group works with the fitted size; children follow
    // once their parent is settled.
    if (auto* fitter = Enabled<ContentSizeFitter>(object)) fitter->SetLayout(axis);
    if (auto* group = Enabled<LayoutGroup>(object)) group->SetLayout(axis);
    for (auto& child : object.children())
        if (child->activeInHierarchy())
            if (auto* r = dynamic_cast<RectTransform*>(&child->transform())) ApplyLayout(*r, axis);
}

void SyncPositions(RectTransform& rect) {
    rect.SyncLocalPosition();
    // Inactive children are synced too, unlike in the two passes above.
    for (auto& child : rect.gameObject().children())
        if (auto* r = dynamic_cast<RectTransform*>(&child->transform())) SyncPositions(*r);
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(Transform& rect) {
    if (!Engine::HasCurrent() || !rect.attached()) return;
    auto* r = dynamic_cast<RectTransform*>(&rect);
    if (!r) return;
    UILayoutModule& module = UILayoutModule::Current();
    // Changes made by a running rebuild are not marked, or the pass would make its own tree dirty
    // again.
    if (!module.rebuilding()) module.MarkDirty(LayoutRoot(*r));
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) { Rebuild(LayoutRoot(rect)); }

void LayoutRebuilder::Rebuild(RectTransform& root) {
    UILayoutModule& module = UILayoutModule::Current();
    // Only the outermost call clears the flag, so a nested rebuild doesn't switch marking back on
    // too early.
    bool outer = !module.rebuilding();
    module.set_rebuilding(true);
    // The canvas sets the root's size, which everything below is laid out in.
    if (auto* canvas = Enabled<Canvas>(root.gameObject())) canvas->UpdateRootRect();
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(root, axis);
        ApplyLayout(root, axis);
    }
    SyncPositions(root);
    if (outer) module.set_rebuilding(false);
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    const GameObject& object = rect.gameObject();
    float value = 0;
    if (auto* group = Enabled<LayoutGroup>(object)) value = group->totalMinSize(axis);
    if (auto* element = Enabled<LayoutElement>(object)) {
        float set = axis == 0 ? element->minWidth : element->minHeight;
        // Zero counts as set: a minWidth of 0 replaces a group's minimum of 120, while -1 keeps
        // the 120.
        if (set >= 0) value = set;
    }
    return value;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const GameObject& object = rect.gameObject();
    float value = 0;
    // Only the first of group, text and image is asked, so an image serving as a group's
    // background adds nothing.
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
    // The minimum is a floor even for an override: a preferred 50 with a minimum of 80 gives 80.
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
