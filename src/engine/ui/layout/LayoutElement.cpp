/*
 * Reads an element's size overrides from a description and marks its layout tree dirty after
 * reading, on enable and on disable. LayoutUtility and LayoutGroup::rectChildren heed only enabled
 * elements, so switching the component can change a layout as much as a new number does.
 */
#include "engine/ui/layout/LayoutElement.h"

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(LayoutElement);

void LayoutElement::ApplyDescription(const nlohmann::json& properties) {
    // The field's present value goes in as the fallback for its key.
    ignoreLayout = description::Value(properties, "ignoreLayout", ignoreLayout);
    minWidth = description::Value(properties, "minWidth", minWidth);
    minHeight = description::Value(properties, "minHeight", minHeight);
    preferredWidth = description::Value(properties, "preferredWidth", preferredWidth);
    preferredHeight = description::Value(properties, "preferredHeight", preferredHeight);
    flexibleWidth = description::Value(properties, "flexibleWidth", flexibleWidth);
    flexibleHeight = description::Value(properties, "flexibleHeight", flexibleHeight);
    LayoutRebuilder::MarkLayoutForRebuild(transform());
}

void LayoutElement::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(transform()); }
void LayoutElement::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(transform()); }

}  // namespace kvl
