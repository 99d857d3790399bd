#pragma once

// Builders of the screens' widget layouts: the list, icon and details parts of each kind with the child
// names the widgets look up. Screen and window templates place them; every list's icon template is kept
// inactive under its "Templates".

#include <string>

namespace kvl {

class GameObject;
class Image;
class StdButton;
class DetailsCostPanel;
class ItemListPanel;
class ConsumableDetailsPanel;
class ConsumableListPanel;
class ConsumableCategoriesListPanel;
class EquipmentAffixesPanel;
class EquipmentDetailsPanel;
class EquipmentCompareWindow;
class EquipmentListPanel;
class EquipmentCategoriesListPanel;
class EquipmentIconPanel;
class GemsListPanel;
class GemDetailsPanel;
class GemEnchantPanel;
class CategorySelectableIconPanel;

namespace widget_parts {

/// A named child holding an image.
Image& ImagePart(GameObject& parent, const char* name);
/// The parent of a layout's templates: inactive, so that the templates never show or run.
GameObject& Templates(GameObject& parent);

/// A two-state button: the clickable "BtnEnabled" and the "BtnDisabled" look, each with its label.
StdButton& StdButtonPart(GameObject& parent, const std::string& name);
/// The cost line: the gold part in its container, the kelvar part and the gem part, in a row.
DetailsCostPanel& CostPart(GameObject& parent, const std::string& name);
/// The consumable grid with its title and free-places line.
ItemListPanel& ItemListPart(GameObject& parent);
/// The consumable details with its three actions, the locked purchase and the cost line.
ConsumableDetailsPanel& ConsumableDetailsPart(GameObject& parent);
/// The scrolled list of consumable cards.
ConsumableListPanel& ConsumableListPart(GameObject& parent);
/// The strip of consumable categories.
ConsumableCategoriesListPanel& ConsumableCategoriesPart(GameObject& parent);

/// A row of sockets "Slots/Slot<i>", each with its "imgGem".
EquipmentAffixesPanel& AffixesPart(GameObject& parent, const std::string& name, int sockets);
/// The equipment details with its badges, sockets, cost line and six buttons.
EquipmentDetailsPanel& EquipmentDetailsPart(GameObject& parent, const std::string& name);
/// The compare window, hidden, holding a details panel of its own in the compare mode.
EquipmentCompareWindow& CompareWindowPart(GameObject& parent);
/// The scrolled list of equipment cards.
EquipmentListPanel& EquipmentListPart(GameObject& parent);
/// The strip of equipment slot categories.
EquipmentCategoriesListPanel& EquipmentCategoriesPart(GameObject& parent);
/// The hero sheet's card tile.
EquipmentIconPanel& EquipmentIconPart(GameObject& parent);
/// The grid of stored gems with its title and no-items text.
GemsListPanel& GemsListPart(GameObject& parent);
GemDetailsPanel& GemDetailsPart(GameObject& parent);
/// The enchant box: sockets, cost line, enchant button and warning.
GemEnchantPanel& GemEnchantPart(GameObject& parent);
/// The generic category icon.
CategorySelectableIconPanel& CategoryIconPart(GameObject& parent);

}  // namespace widget_parts
}  // namespace kvl
