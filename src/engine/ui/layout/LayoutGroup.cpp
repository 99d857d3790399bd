/*
 * Holds the steps that layout groups share: choosing the children that take part, finding where
 * their content starts and placing a child along one axis. Derived groups call these from
 * CalculateLayoutInput and SetLayout during a rebuild. A new description or a switch of the
 * enabled state only marks the tree, and the pass itself runs later.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace kvl {

RectTransform& LayoutGroup::rectTransform() const { return gameObject().UseTransform<RectTransform>(); }

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    for (auto& child : gameObject().children()) {
        if (!child->activeInHierarchy()) continue;
        auto* rect = dynamic_cast<RectTransform*>(&child->transform());
        if (!rect) continue;
        // ignoreLayout counts only while its element is enabled; a disabled element leaves the
        // child in the layout.
        if (auto* element = child->GetComponent<LayoutElement>();
            element && element->enabled() && element->ignoreLayout)
            continue;
        out.push_back(rect);
    }
    return out;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // A negative size means the child keeps the size it has, which still has to be passed on with
    // the inset.
    if (size < 0) size = child.rect().size()[axis];
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

// With a width of 200, padding 10 left and 20 right and content of 100, the surplus is 70; an
// alignment factor of 0.5 starts the content at 10 + 35 = 45. Content that overflows gives a
// negative surplus, so a factor above 0 moves the start back past the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float requiredSpace =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float available = rectTransform().rect().size()[axis];
    float surplus = available - requiredSpace;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(childAlignment, axis);
}

void LayoutGroup::ApplyDescription(const nlohmann::json& properties) {
    if (description::Has(properties, "padding")) {
        const auto& p = description::At(properties, "padding");
        // Checked before the four reads below, so a list of the wrong shape leaves the padding as
        // it was.
        if (!p.is_array() || p.size() != 4) throw std::invalid_argument("'padding' must be [left, right, top, bottom]");
        padding = {p[0].get<int>(), p[1].get<int>(), p[2].get<int>(), p[3].get<int>()};
    }
    if (description::Has(properties, "childAlignment")) {
        std::string name = description::At(properties, "childAlignment").get<std::string>();
        if (!ParseTextAnchor(name, childAlignment))
            throw std::invalid_argument("unknown childAlignment '" + name + "'");
    }
    LayoutRebuilder::MarkLayoutForRebuild(transform());
}

void LayoutGroup::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(transform()); }
void LayoutGroup::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(transform()); }

}  // namespace kvl
