/*
 * Builds the object trees of the spell widgets in code and connects them to their panel
 * components. Each builder adds a named child to the given parent, adds the parts inside it and
 * returns the panel, so that a caller can place a widget alone or combine several, as the template
 * at the end does. Some references are assigned directly here, while others are found by child
 * name at run time, which makes those names part of the contract with the widgets.
 */
#include "screens/spells/SpellWidgetParts.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/UiParts.h"
#include "rules/characters/Hero.h"
#include "scenes/dialogs/HeroSpellBindingsDialog.h"
#include "scenes/widgets/StdButton.h"
#include "screens/spells/HeroSpellCategoriesListPanel.h"
#include "screens/spells/HeroSpellDetailsPanel.h"
#include "screens/spells/HeroSpellsTreePanel.h"
#include "screens/spells/SpellDetailsPanel.h"
#include "screens/spells/SpellIconPanel.h"
#include "screens/widgets/WidgetParts.h"

namespace kvl::widget_parts {

namespace {

using ui_parts::Label;
using ui_parts::Part;

// Gives the icon grid and the line grid the same area, cell size and spacing, so that their
// columns coincide. HeroSpellsTreePanel replaces these sizes on some screen shapes.
GridLayoutGroup& Grid(GameObject& parent, const char* name) {
    GameObject& object = Part(parent, name);
    ui_parts::Stretched(object);
    auto& grid = object.AddComponent<GridLayoutGroup>();
    grid.cellSize = Vector2(110, 110);
    grid.spacing = Vector2(40, 30);
    return grid;
}

}  // namespace

// No reference is assigned on the panels here, so the child names must stay as the widgets expect
// them.
HeroSpellCategoriesListPanel& SpellCategoriesPart(GameObject& parent) {
    GameObject& list = Part(parent, "HeroSpellCategoriesListPanel");
    Part(list, "ItemsContainer").AddComponent<HorizontalLayoutGroup>();
    GameObject& icon = Part(Templates(list), "ItemIconPrefab");
    icon.AddComponent<Button>();
    for (const char* name : {"imgBgNormal", "imgBgSelected", "imgDisabledOverlay", "imgCategory"})
        ImagePart(icon, name);
    Label(icon, "txtDesc");
    icon.AddComponent<HeroSpellCategorySelectableIconPanel>();
    return list.AddComponent<HeroSpellCategoriesListPanel>();
}

HeroSpellsTreePanel& SpellTreePart(GameObject& parent) {
    GameObject& tree = Part(parent, "HeroSpellsTreePanel");
    Text& points = Label(tree, "txtSpellPoints");
    GameObject& area = Part(tree, "TreeArea");
    // The lines come first, so that the icons lie over them.
    GridLayoutGroup& lines = Grid(area, "GridLines");
    GridLayoutGroup& icons = Grid(area, "GridItems");
    GameObject& templates = Templates(tree);
    GameObject& icon = Part(templates, "ItemPrefab");
    icon.AddComponent<Button>();
    // HeroSpellSelectableIconPanel::Bind searches for imgFrame, imgFrameSelected and imgSpellIcon
    // by these names, and for pnlLevel and txtLevel below. A renamed child would leave its
    // reference empty.
    for (const char* name : {"imgFrame", "imgFrameSelected", "imgDisabledOverlay", "imgSpellIcon"})
        ImagePart(icon, name);
    // The number sits inside the badge panel, so hiding pnlLevel hides both.
    Label(Part(icon, "pnlLevel"), "txtLevel");
    auto& iconPanel = icon.AddComponent<HeroSpellSelectableIconPanel>();
    GameObject& line = Part(templates, "LinePrefab");
    line.AddComponent<Image>();
    auto& panel = tree.AddComponent<HeroSpellsTreePanel>();
    // HeroSpellsTreePanel does not look these up by name itself, so they are connected here.
    // SetItems skips the icons or the lines when their grid or template is missing.
    panel.txtSpellPoints = &points;
    panel.GridItems = &icons;
    panel.GridLines = &lines;
    // The template is held as its panel component, not as a plain object, so Instantiate gives
    // SetItems a panel it can fill at once.
    panel.ItemPrefab = &iconPanel;
    panel.LinePrefab = &line;
    return panel;
}

HeroSpellBindingsDialog& SpellBindingsDialogPart(GameObject& parent) {
    GameObject& window = Part(parent, "HeroSpellBindingsDialog");
    auto& dialog = window.AddComponent<HeroSpellBindingsDialog>();
    GameObject& row = Part(window, "Bindings");
    row.AddComponent<HorizontalLayoutGroup>();
    // Names count from 1 and the list from 0: btnBinding1 is btnBindings[0]. The order of adding
    // therefore fixes which button belongs to which index.
    for (int i = 1; i <= Hero::SpellButtons; ++i)
        dialog.btnBindings.emplace_back(&StdButtonPart(row, "btnBinding" + std::to_string(i)));
    dialog.btnHidden = &StdButtonPart(window, "btnHidden");
    dialog.btnClose = &StdButtonPart(window, "btnClose");
    // The dialog is part of the layout from the start, so it has to begin hidden.
    dialog.startingState = UIWindow::VisualState::Hidden;
    return dialog;
}

HeroSpellDetailsPanel& HeroSpellDetailsPart(GameObject& parent) {
    GameObject& details = Part(parent, "HeroSpellDetailsPanel");
    GameObject& content = Part(details, "pnlContent");
    content.AddComponent<VerticalLayoutGroup>();
    // The component sits on the outer object, while the texts lie in pnlContent and the buttons in
    // pnlButtons, so that the vertical and the horizontal layout each arrange only their own
    // children.
    auto& panel = details.AddComponent<HeroSpellDetailsPanel>();
    panel.txtHeaderTitle = &Label(content, "txtHeaderTitle");
    panel.txtItemName = &Label(content, "txtItemName");
    panel.imgItemIcon = &ImagePart(content, "imgItemIcon");
    panel.txtLevel = &Label(content, "txtLevel");
    panel.txtCooldown = &Label(content, "txtCooldown");
    panel.txtMagicCost = &Label(content, "txtMagicCost");
    panel.txtPassiveLabel = &Label(content, "txtPassiveLabel");
    panel.txtToggleLabel = &Label(content, "txtToggleLabel");
    panel.txtSpellDesc = &Label(content, "txtSpellDesc");
    // The title is kept as an object, not as a text, so the label's owner is stored.
    panel.titleWeaponRequirements = &Label(content, "titleWeaponRequirements").gameObject();
    panel.txtWeaponRequirements = &Label(content, "txtWeaponRequirements");
    GameObject& buttons = Part(details, "pnlButtons");
    buttons.AddComponent<HorizontalLayoutGroup>();
    panel.btnLearn = &StdButtonPart(buttons, "btnLearn");
    panel.btnLearnLocked = &StdButtonPart(buttons, "btnLearnLocked");
    panel.btnBinding = &StdButtonPart(buttons, "btnBinding");
    panel.btnLearnBinding = &StdButtonPart(buttons, "btnLearnBinding");
    panel.btnLearnLockedBinding = &StdButtonPart(buttons, "btnLearnLockedBinding");
    // The dialog is a child of the details, so switching the details object off takes the dialog
    // with it.
    panel.bindingsDlg = &SpellBindingsDialogPart(details);
    return panel;
}

SpellIconPanel& SpellIconPart(GameObject& parent) {
    GameObject& tile = Part(parent, "SpellIconPanel");
    auto& panel = tile.AddComponent<SpellIconPanel>();
    panel.imgBgNormal = &ImagePart(tile, "imgBgNormal");
    panel.imgSpell = &ImagePart(tile, "imgSpell");
    panel.imgLocked = &ImagePart(tile, "imgLocked");
    // Each number label lies inside its own panel. SpellIconPanel::SetCurrentSpell switches both
    // panels off, and the labels go with them.
    GameObject& level = Part(tile, "pnlLevel");
    panel.pnlLevel = &level;
    panel.txtLevel = &Label(level, "txtLevel");
    panel.txtSpellName = &Label(tile, "txtSpellName");
    GameObject& unlock = Part(tile, "pnlUnlockLevel");
    panel.pnlUnlockLevel = &unlock;
    panel.txtUnlockLevel = &Label(unlock, "txtUnlockLevel");
    return panel;
}

SpellDetailsPanel& SpellDetailsWindowPart(GameObject& parent) {
    GameObject& window = Part(parent, "SpellDetailsPanel");
    auto& panel = window.AddComponent<SpellDetailsPanel>();
    panel.txtHeaderTitle = &Label(window, "txtHeaderTitle");
    panel.txtItemName = &Label(window, "txtItemName");
    panel.imgItemIcon = &ImagePart(window, "imgItemIcon");
    panel.txtCooldown = &Label(window, "txtCooldown");
    panel.txtPassiveLabel = &Label(window, "txtPassiveLabel");
    panel.txtToggleLabel = &Label(window, "txtToggleLabel");
    panel.txtSpellDesc = &Label(window, "txtSpellDesc");
    // No field holds this button: SpellDetailsPanel::Awake finds it by name and attaches the
    // click, so under another name it would not close the window.
    Part(window, "btnClose").AddComponent<Button>();
    panel.startingState = UIWindow::VisualState::Hidden;
    return panel;
}

}  // namespace kvl::widget_parts

namespace kvl {

// The spell widgets side by side, as the spells tab and the ally screens place them.
KVL2_TEMPLATE("Screens/Widgets/SpellWidgets", [](GameObject& root) {
    ui_parts::Stretched(root);
    widget_parts::SpellCategoriesPart(root);
    widget_parts::SpellTreePart(root);
    widget_parts::HeroSpellDetailsPart(root);
    widget_parts::SpellIconPart(root);
    // Later siblings lie over earlier ones, so the popup is built last to cover the other widgets.
    widget_parts::SpellDetailsWindowPart(root);
});

}  // namespace kvl
