/*
 * Shows or hides a group of controls through a CanvasGroup, adding one if needed, so the objects
 * themselves are not deactivated.
 */
#include "engine/input/TouchZone.h"

#include <nlohmann/json.hpp>

#include "engine/input/TouchButton.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(TouchZone);

void TouchZone::SetShown(bool shown) {
    shown_ = shown;
    // Before attachment only the flag is kept; Awake applies it later.
    if (!attached()) return;
    CanvasGroup* group = GetComponent<CanvasGroup>();
    if (!group) group = &gameObject().AddComponent<CanvasGroup>();
    group->set_alpha(shown ? 1.0f : 0.0f);
    group->interactable = shown;
    group->blocksRaycasts = shown;
    // A hidden zone blocks no raycasts, so a button held at that moment is released here and not
    // left pressed.
    if (!shown)
        for (TouchButton* button : gameObject().GetComponentsInChildren<TouchButton>(true)) button->Release();
}

void TouchZone::ApplyDescription(const nlohmann::json& properties) {
    shown_ = description::Value(properties, "shown", shown_);
}

void TouchZone::Awake() { SetShown(shown_); }

}  // namespace kvl
