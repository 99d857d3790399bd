/*
 * Builds the object trees of the ally widgets in code. Each builder adds a named child to the
 * given parent, fills it with images, labels and layout groups, attaches the panel component and
 * returns a reference to it. The two lists and their icon templates get only named parts, while
 * the other widgets have their parts stored straight into the component's fields. The AllyWidgets
 * template at the end runs five of the builders on one root.
 */
#include "screens/allies/AllyWidgetParts.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/UiParts.h"
#include "scenes/dialogs/HollowLevelUpDialog.h"
#include "scenes/widgets/StdButton.h"
#include "screens/allies/AllyClassesListPanel.h"
#include "screens/gems/HollowSlotSelectionWindow.h"
#include "screens/hollows/HollowDetailsPanel.h"
#include "screens/hollows/HollowIconPanel.h"
#include "screens/hollows/HollowListPanel.h"
#include "screens/hollows/HollowSelectionStatsPanel.h"
#include "screens/hollows/HollowStatIconPanel.h"
#include "screens/spells/SpellWidgetParts.h"
#include "screens/widgets/WidgetParts.h"

namespace kvl::widget_parts {

namespace {

using ui_parts::Label;
using ui_parts::Part;

// Enough tiles for every spell an ally can have.
constexpr int kSpellTiles = 4;

// Carries the four icons of one stat row from StatRow to the fields of a panel. It owns nothing;
// the icons belong to the object tree.
struct StatIcons {
    HollowStatIconPanel* attack;
    HollowStatIconPanel* defense;
    HollowStatIconPanel* speed;
    HollowStatIconPanel* health;
};

StatIcons StatRow(GameObject& parent) {
    GameObject& row = Part(parent, "Stats");
    row.AddComponent<HorizontalLayoutGroup>();
    // The values fill StatIcons by position, so their order must stay that of its members: attack,
    // defense, speed, health. All four have the same type, so a swap would compile and show values
    // under the wrong stat.
    return {&HollowStatIconPart(row, "statIconAttack"), &HollowStatIconPart(row, "statIconDefense"),
            &HollowStatIconPart(row, "statIconSpeed"), &HollowStatIconPart(row, "statIconHealth")};
}

}  // namespace

AllyClassesListPanel& AllyClassesPart(GameObject& parent) {
    GameObject& list = Part(parent, "AllyClassesListPanel");
    // The name must stay equal to the one AllyClassesListPanel passes in its Rules.
    Part(list, "ItemsContainer").AddComponent<HorizontalLayoutGroup>();
    // The icon to copy is built under Templates and not in ItemsContainer, which keeps it apart
    // from the icons of the actual classes.
    GameObject& icon = Part(Templates(list), "ItemIconPrefab");
    icon.AddComponent<Button>();
    // No field is assigned here. AllyClassesSelectableIconPanel::Bind looks for imgCharClass and
    // txtDesc by exactly these names, so a renamed child would leave its reference empty.
    for (const char* name : {"imgBgNormal", "imgBgSelected", "imgDisabledOverlay", "imgCharClass"})
        ImagePart(icon, name);
    Label(icon, "txtDesc");
    // Attached after the children, so they exist whenever its Awake searches for them. The list
    // component below likewise comes after its container and template.
    icon.AddComponent<AllyClassesSelectableIconPanel>();
    return list.AddComponent<AllyClassesListPanel>();
}

HollowListPanel& HollowListPart(GameObject& parent) {
    GameObject& list = Part(parent, "HollowListPanel");
    GameObject& view = Part(list, "ScrollView");
    GameObject& container = Part(view, "ItemsContainer");
    container.AddComponent<VerticalLayoutGroup>();
    auto& scroll = view.AddComponent<ScrollRect>();
    // The scroll view is its own viewport, and the container with the icons is the content that
    // moves inside it.
    scroll.content = &container.UseTransform<RectTransform>();
    scroll.viewport = &view.UseTransform<RectTransform>();
    // Same pattern as in the class row: a template outside the container, named parts, and the
    // component last.
    GameObject& icon = Part(Templates(list), "ItemIconPrefab");
    icon.AddComponent<Button>();
    for (const char* name :
         {"imgBgNormal", "imgBgSelected", "imgDisabledOverlay", "imgIconBg", "imgHollowIcon", "imgDeath"})
        ImagePart(icon, name);
    Label(icon, "txtName");
    Label(icon, "txtLevel");
    icon.AddComponent<HollowSelectableIconPanel>();
    return list.AddComponent<HollowListPanel>();
}

HollowStatIconPanel& HollowStatIconPart(GameObject& parent, const std::string& name) {
    GameObject& stat = Part(parent, name);
    // The component is attached before its parts here, because they are then stored through this
    // reference and need no lookup by name.
    auto& panel = stat.AddComponent<HollowStatIconPanel>();
    panel.imgStat = &ImagePart(stat, "imgStat");
    panel.txtStat = &Label(stat, "txtStat");
    panel.txtValue = &Label(stat, "txtValue");
    return panel;
}

HollowDetailsPanel& HollowDetailsPart(GameObject& parent) {
    GameObject& details = Part(parent, "HollowDetailsPanel");
    // The sections are created under this vertical group in the order title, stats, spells,
    // weapons, cost, buttons, so moving a block also changes the order of the children.
    details.AddComponent<VerticalLayoutGroup>();
    auto& panel = details.AddComponent<HollowDetailsPanel>();
    GameObject& title = Part(details, "TitleBar");
    panel.TitleBar = &title;
    panel.txtHollowName = &Label(title, "txtHollowName");
    panel.txtHollowClass = &Label(title, "txtHollowClass");
    panel.txtHollowRarity = &Label(title, "txtHollowRarity");
    panel.txtHollowLevel = &Label(title, "txtHollowLevel");
    const StatIcons stats = StatRow(details);
    panel.statIconAttack = stats.attack;
    panel.statIconDefense = stats.defense;
    panel.statIconSpeed = stats.speed;
    panel.statIconHealth = stats.health;
    GameObject& spells = Part(details, "SpellsPanel");
    spells.AddComponent<HorizontalLayoutGroup>();
    panel.SpellsPanel = &spells;
    // Builds SpellIcon0 to SpellIcon3. The tiles enter SpellIcons in the same order, so position i
    // in the vector is the tile whose name ends in i. The number is fixed here, whatever spells an
    // ally has.
    for (int i = 0; i < kSpellTiles; ++i) {
        SpellIconPanel& tile = SpellIconPart(spells);
        tile.gameObject().set_name("SpellIcon" + std::to_string(i));
        // The tile from SpellIconPart gets its button here, on the tile's own object.
        tile.gameObject().AddComponent<Button>();
        panel.SpellIcons.emplace_back(&tile);
    }
    GameObject& weapons = Part(details, "WeaponsPanel");
    panel.WeaponsPanel = &weapons;
    panel.WeaponIcon = &ImagePart(weapons, "WeaponIcon");
    panel.CostPanel = &CostPart(details, "CostPanel");
    GameObject& buttons = Part(details, "pnlButtons");
    buttons.AddComponent<HorizontalLayoutGroup>();
    panel.btnAction1 = &StdButtonPart(buttons, "btnAction1");
    panel.btnAction2 = &StdButtonPart(buttons, "btnAction2");
    panel.btnAction3 = &StdButtonPart(buttons, "btnAction3");
    // Each action has a second, separate button for its locked form. All six are built in the same
    // row, and nothing here hides either one of a pair.
    panel.btnAction1Locked = &StdButtonPart(buttons, "btnAction1Locked");
    panel.btnAction2Locked = &StdButtonPart(buttons, "btnAction2Locked");
    panel.btnAction3Locked = &StdButtonPart(buttons, "btnAction3Locked");
    // The spell details window is a child of the details panel, so it is part of the same tree and
    // goes with it.
    panel.spellDetails = &SpellDetailsWindowPart(details);
    return panel;
}

HollowIconPanel& HollowIconPart(GameObject& parent) {
    GameObject& icon = Part(parent, "HollowIconPanel");
    // This is the display-only icon: unlike the list's icon template, it gets no Button.
    auto& panel = icon.AddComponent<HollowIconPanel>();
    panel.imgBg = &ImagePart(icon, "imgBg");
    panel.imgRarityBg = &ImagePart(icon, "imgRarityBg");
    panel.imgHollowIcon = &ImagePart(icon, "imgHollowIcon");
    panel.imgEmptySlot = &ImagePart(icon, "imgEmptySlot");
    panel.imgDeath = &ImagePart(icon, "imgDeath");
    panel.txtLevel = &Label(icon, "txtLevel");
    return panel;
}

HollowSlotSelectionWindow& HollowSlotSelectionWindowPart(GameObject& parent) {
    GameObject& window = Part(parent, "HollowSlotSelectionWindow");
    auto& dialog = window.AddComponent<HollowSlotSelectionWindow>();
    dialog.txtHollowName = &Label(window, "txtHollowName");
    dialog.txtHollowLevel = &Label(window, "txtHollowLevel");
    dialog.CostPanel = &CostPart(window, "CostPanel");
    GameObject& slots = Part(window, "SlotsContainer");
    slots.AddComponent<HorizontalLayoutGroup>();
    dialog.SlotsContainer = &slots;
    // Each pass builds one column, with the slot's icon above the stats of that slot. Slots and
    // StatsPanels both grow by one per pass, so the same index in both means the same column;
    // column Slot0 holds Slots[0] and StatsPanels[0].
    for (int i = 0; i < HollowSlotSelectionWindow::kSlotCount; ++i) {
        GameObject& column = Part(slots, "Slot" + std::to_string(i));
        column.AddComponent<VerticalLayoutGroup>();
        GameObject& icon = Part(column, "HollowSlotSelectableIconPanel");
        // The button sits on the same object as the slot component, not on the column, so the
        // stats block below is outside it.
        icon.AddComponent<Button>();
        auto& slot = icon.AddComponent<HollowSlotSelectableIconPanel>();
        slot.imgBg = &ImagePart(icon, "imgBg");
        slot.imgHollowIcon = &ImagePart(icon, "imgHollowIcon");
        slot.imgFrame = &ImagePart(icon, "imgFrame");
        slot.imgFrameSelected = &ImagePart(icon, "imgFrameSelected");
        slot.txtAvailable = &Label(icon, "txtAvailable");
        slot.imgAvailable = &ImagePart(icon, "imgAvailable");
        // Level and class share one sub-panel, so both labels can be shown or hidden through
        // pnlLevel.
        GameObject& level = Part(icon, "pnlLevel");
        slot.pnlLevel = &level;
        slot.txtLevel = &Label(level, "txtLevel");
        slot.txtClass = &Label(level, "txtClass");
        dialog.Slots.emplace_back(&slot);
        GameObject& block = Part(column, "HollowSelectionStatsPanel");
        auto& stats = block.AddComponent<HollowSelectionStatsPanel>();
        // StatRow adds its row inside this column's block, so each slot has four stat icons of its
        // own.
        const StatIcons icons = StatRow(block);
        stats.statIconAttack = icons.attack;
        stats.statIconDefense = icons.defense;
        stats.statIconSpeed = icons.speed;
        stats.statIconHealth = icons.health;
        dialog.StatsPanels.emplace_back(&stats);
    }
    dialog.txtWarningReplace = &Label(window, "txtWarningReplace");
    // Neither button is stored in a field here; their names are the only handle this builder
    // leaves on them.
    StdButtonPart(window, "btnConfirm");
    StdButtonPart(window, "btnClose");
    // The window is built together with the other widgets but starts out hidden, so it does not
    // cover them.
    dialog.startingState = UIWindow::VisualState::Hidden;
    return dialog;
}

// Builds the dialog with a current and a new label for level, attack, defense and HP, each pair
// stored in matching fields such as txtAttack and txtAttackNew. The AllyWidgets template below
// does not include this dialog.
HollowLevelUpDialog& HollowLevelUpDialogPart(GameObject& parent) {
    GameObject& window = Part(parent, "HollowLevelUpDialog");
    auto& dialog = window.AddComponent<HollowLevelUpDialog>();
    dialog.txtDialogTitle = &Label(window, "txtDialogTitle");
    dialog.txtHollowName = &Label(window, "txtHollowName");
    dialog.txtHollowLevel = &Label(window, "txtHollowLevel");
    dialog.txtHollowNewLevel = &Label(window, "txtHollowNewLevel");
    dialog.txtAttack = &Label(window, "txtAttack");
    dialog.txtAttackNew = &Label(window, "txtAttackNew");
    dialog.txtDefense = &Label(window, "txtDefense");
    dialog.txtDefenseNew = &Label(window, "txtDefenseNew");
    dialog.txtHP = &Label(window, "txtHP");
    dialog.txtHPNew = &Label(window, "txtHPNew");
    dialog.CostPanel = &CostPart(window, "CostPanel");
    // Confirm is stored in a field, while Cancel below is left with its name alone.
    dialog.btnConfirm = &StdButtonPart(window, "btnConfirm");
    StdButtonPart(window, "btnCancel");
    dialog.startingState = UIWindow::VisualState::Hidden;
    return dialog;
}

}  // namespace kvl::widget_parts

namespace kvl {

// The ally widgets side by side, as the allies tabs place them.
KVL2_TEMPLATE("Screens/Widgets/AllyWidgets", [](GameObject& root) {
    // The root is prepared before the widgets are added. The references returned by the builders
    // are dropped, since the widgets stay reachable as children of the root.
    ui_parts::Stretched(root);
    widget_parts::AllyClassesPart(root);
    widget_parts::HollowListPart(root);
    widget_parts::HollowDetailsPart(root);
    widget_parts::HollowIconPart(root);
    widget_parts::HollowSlotSelectionWindowPart(root);
});

}  // namespace kvl
