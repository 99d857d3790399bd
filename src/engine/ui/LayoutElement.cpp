/*
 * Stores size overrides for one widget, which LayoutUtility reads in place of the sizes it works
 * out from the content; a negative value there means "not set".
 */
#include "engine/ui/LayoutElement.h"

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/ui/LayoutRebuilder.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(LayoutElement);

void LayoutElement::ApplyDescription(const nlohmann::json& properties) {
    // The current value serves as the default, so a description changes only the keys it names.
    ignoreLayout = properties.value("ignoreLayout", ignoreLayout);
    minWidth = properties.value("minWidth", minWidth);
    minHeight = properties.value("minHeight", minHeight);
    preferredWidth = properties.value("preferredWidth", preferredWidth);
    preferredHeight = properties.value("preferredHeight", preferredHeight);
    flexibleWidth = properties.value("flexibleWidth", flexibleWidth);
    flexibleHeight = properties.value("flexibleHeight", flexibleHeight);
    LayoutRebuilder::MarkLayoutForRebuild(transform());
}

void LayoutElement::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(transform()); }
// A disabled element is skipped when sizes are looked up, so its overrides stop counting and the
// tree must be laid out again.
void LayoutElement::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(transform()); }

}  // namespace kvl
