// The widget layouts of the hero-management and shop screens, one template per kind: the consumables (the
// category strip, the card list, the details and the compact grid), the equipment (the category strip, the
// card list, the details beside its compare window, the hero sheet's tile) and the gems (the grid, the
// details and the enchant box).

#include "engine/object/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/widgets/UiParts.h"
#include "screens/widgets/WidgetParts.h"

namespace kvl {

KVL2_TEMPLATE("Screens/Widgets/ConsumableWidgets", [](GameObject& root) {
    ui_parts::Stretched(root);
    widget_parts::ConsumableCategoriesPart(root);
    widget_parts::ConsumableListPart(root);
    widget_parts::ConsumableDetailsPart(root);
    widget_parts::ItemListPart(root);
});

KVL2_TEMPLATE("Screens/Widgets/EquipmentWidgets", [](GameObject& root) {
    ui_parts::Stretched(root);
    widget_parts::EquipmentCategoriesPart(root);
    widget_parts::EquipmentListPart(root);
    widget_parts::EquipmentDetailsPart(root, "EquipmentDetailsPanel");
    widget_parts::CompareWindowPart(root);
    widget_parts::EquipmentIconPart(root);
    widget_parts::CategoryIconPart(root);
});

KVL2_TEMPLATE("Screens/Widgets/GemWidgets", [](GameObject& root) {
    ui_parts::Stretched(root);
    widget_parts::GemsListPart(root);
    widget_parts::GemDetailsPart(root);
    widget_parts::GemEnchantPart(root);
});

}  // namespace kvl
