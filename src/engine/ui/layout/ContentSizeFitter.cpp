/*
 * Resizes an object's own rectangle to the minimum or preferred size that LayoutUtility measures
 * for it. Enabling the component or applying a description only marks the transform for a rebuild;
 * the resizing itself happens when SetLayout is called for an axis.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::SetLayout(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    // An unconstrained axis is left untouched, so its size can still be set by hand or by a
    // parent.
    if (mode == FitMode::Unconstrained) return;
    auto& rect = gameObject().UseTransform<RectTransform>();
    float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

namespace {
ContentSizeFitter::FitMode ReadFit(const nlohmann::json& properties, const char* key,
                                   ContentSizeFitter::FitMode fallback) {
    using FitMode = ContentSizeFitter::FitMode;
    // The by-value parameter doubles as the output that ReadEnum writes to, so the caller's field
    // changes only through the returned value.
    description::ReadEnum(properties, key,
                          {std::pair{"Unconstrained", FitMode::Unconstrained},
                           {"MinSize", FitMode::MinSize},
                           {"PreferredSize", FitMode::PreferredSize}},
                          fallback);
    return fallback;
}
}  // namespace

void ContentSizeFitter::ApplyDescription(const nlohmann::json& properties) {
    horizontalFit = ReadFit(properties, "horizontalFit", horizontalFit);
    verticalFit = ReadFit(properties, "verticalFit", verticalFit);
    // The modes alone resize nothing, so the new ones need a rebuild to show.
    LayoutRebuilder::MarkLayoutForRebuild(transform());
}

void ContentSizeFitter::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(transform()); }

}  // namespace kvl
