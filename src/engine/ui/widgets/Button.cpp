/*
 * Turns a pointer click into onClick when AcceptsClick() agrees, and adds a description's
 * listeners to those already held instead of replacing them.
 */
#include "engine/ui/widgets/Button.h"

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(Button);

void Button::OnPointerClick(const PointerEventData&) {
    if (AcceptsClick()) onClick.Invoke();
}

void Button::ApplyDescription(const nlohmann::json& properties) {
    Selectable::ApplyDescription(properties);
    if (description::Has(properties, "onClick"))
        for (PersistentCall& call : PersistentCall::ReadList(description::At(properties, "onClick")))
            onClick.AddPersistentCall(call);
}

}  // namespace kvl
