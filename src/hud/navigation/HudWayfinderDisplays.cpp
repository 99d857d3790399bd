/*
 * Two small HUD behaviours: one writes the canvas's compass heading into the text on its own
 * object every frame, the other puts back the world rotation it recorded in Awake.
 */
#include "hud/navigation/HudWayfinderDisplays.h"

#include <cmath>
#include <string>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/ui/widgets/Text.h"
#include "hud/navigation/KVLNavigationCanvas.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HUDCurrentDegrees);
KVL2_REGISTER_COMPONENT(HUDKeepRotation);

void HUDCurrentDegrees::Awake() { text_ = gameObject().GetComponent<Text>(); }

void HUDCurrentDegrees::Update() {
    if (!text_ || !KVLNavigationCanvas::Instance) return;
    // The cut is towards zero, so 359.9 shows as 359.
    text_->set_text(
        std::to_string(static_cast<int>(std::trunc(KVLNavigationCanvas::Instance->CompassBarCurrentDegrees()))));
}

void HUDKeepRotation::Awake() {
    kept_ = &transform();
    rotation_ = transform().rotation();
}

// Restoring in LateUpdate overrides turns that parents made during Update.
void HUDKeepRotation::LateUpdate() {
    if (kept_) kept_->set_rotation(rotation_);
}

}  // namespace kvl
