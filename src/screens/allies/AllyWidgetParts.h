#pragma once

// Builders of the ally widgets' layouts with the child names the widgets look up: the class row, the ally
// list, the details, the plain icon, the slot window and the level-up dialog.

#include <string>

namespace kvl {

class AllyClassesListPanel;
class GameObject;
class HollowDetailsPanel;
class HollowIconPanel;
class HollowLevelUpDialog;
class HollowListPanel;
class HollowSlotSelectionWindow;
class HollowStatIconPanel;

namespace widget_parts {

/// The row of character classes.
AllyClassesListPanel& AllyClassesPart(GameObject& parent);
/// The scrolled list of allies.
HollowListPanel& HollowListPart(GameObject& parent);
/// One labelled stat.
HollowStatIconPanel& HollowStatIconPart(GameObject& parent, const std::string& name);
/// The ally details with stats, spell tiles (each a button), weapon, cost line, six buttons and the spell popup.
HollowDetailsPanel& HollowDetailsPart(GameObject& parent);
/// The plain ally icon.
HollowIconPanel& HollowIconPart(GameObject& parent);
/// The slot window, hidden: the offered ally, two slot icons with their stat blocks, confirm and close.
HollowSlotSelectionWindow& HollowSlotSelectionWindowPart(GameObject& parent);
/// The ally level-up dialog, hidden, with its confirm and cancel buttons.
HollowLevelUpDialog& HollowLevelUpDialogPart(GameObject& parent);

}  // namespace widget_parts
}  // namespace kvl
