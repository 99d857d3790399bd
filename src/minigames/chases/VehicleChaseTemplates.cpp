// The stand-in template of the vehicle chase's read-out, as small as the logic that finds it allows.

#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/UiParts.h"
#include "minigames/chases/VehicleChaseInfoPanel.h"

namespace kvl {

// Builds the read-out from two labels and a bar whose fill is a child of its background, then
// hands the panel component references to these parts and the two colours it needs.
KVL2_TEMPLATE("GameScene/UI/VehicleChaseInfoPanel", [](GameObject& root) {
    ui_parts::Stretched(root);
    auto& distance = ui_parts::Label(root, "txtDistance");
    auto& warning = ui_parts::Label(root, "txtWarning");
    auto& background = ui_parts::Part(root, "barBg").AddComponent<Image>();
    auto& fill = ui_parts::Part(background.gameObject(), "barFill").AddComponent<Image>();
    // Only the inner image is switched to the filled type; the background keeps its default.
    fill.type = Image::Type::Filled;
    auto& panel = root.AddComponent<VehicleChaseInfoPanel>();
    panel.txtDistance = &distance;
    panel.txtWarning = &warning;
    panel.barBg = &background;
    panel.barFill = &fill;
    // Green for normal and red for warning, both fully opaque.
    panel.normalColor = Color(0.2f, 0.8f, 0.2f, 1);
    panel.warningColor = Color(0.9f, 0.15f, 0.1f, 1);
});

}  // namespace kvl
