/*
 * Fits a rectangle to the minimum or preferred size that LayoutUtility reports for it, one axis
 * per call. The rebuild pass calls SetLayout for the width and later for the height, after the
 * sizes for that axis have been gathered. Enabling the component or applying a description marks
 * the layout dirty, so the new modes take effect in a following pass.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::SetLayout(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    // An unconstrained axis keeps the size it has, so a fitter can drive the height alone.
    if (mode == FitMode::Unconstrained) return;
    auto& rect = gameObject().UseTransform<RectTransform>();
    float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

namespace {
ContentSizeFitter::FitMode ReadFit(const nlohmann::json& properties, const char* key,
                                   ContentSizeFitter::FitMode fallback) {
    // An absent key keeps the current mode; a present one must match a name exactly, including
    // case, or the read throws.
    if (!description::Has(properties, key)) return fallback;
    std::string name = description::At(properties, key).get<std::string>();
    if (name == "Unconstrained") return ContentSizeFitter::FitMode::Unconstrained;
    if (name == "MinSize") return ContentSizeFitter::FitMode::MinSize;
    if (name == "PreferredSize") return ContentSizeFitter::FitMode::PreferredSize;
    throw std::invalid_argument("unknown fit mode '" + name + "'");
}
}  // namespace

void ContentSizeFitter::ApplyDescription(const nlohmann::json& properties) {
    horizontalFit = ReadFit(properties, "horizontalFit", horizontalFit);
    verticalFit = ReadFit(properties, "verticalFit", verticalFit);
    LayoutRebuilder::MarkLayoutForRebuild(transform());
}

void ContentSizeFitter::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(transform()); }

}  // namespace kvl
