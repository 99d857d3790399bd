/*
 * Combines the widget's own flag with the answer of CanvasGroup for its game object, so either one
 * can block input, and reads the flag from descriptions.
 */
#include "engine/ui/widgets/Selectable.h"

#include <nlohmann/json.hpp>

#include "engine/scene/DescriptionReader.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Graphic.h"

namespace kvl {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

void Selectable::ApplyDescription(const nlohmann::json& properties) {
    interactable = description::Value(properties, "interactable", interactable);
}

}  // namespace kvl
