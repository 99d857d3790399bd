// The template of hero management's first tab: the main and hero menu columns side by side (the hero column
// starts off screen to the left), the hero sheet with its rename dialog, and the unspent-points warnings.

#include <utility>

#include "engine/object/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/UiParts.h"
#include "hud/panels/HudPanelParts.h"
#include "scenes/dialogs/EditCharNameDialog.h"
#include "scenes/widgets/StdButton.h"
#include "screens/hero/HeroDetailsPanel.h"
#include "screens/hero/HeroStatIconPanel.h"
#include "screens/manage/ManagePlayerHeroPanel.h"
#include "screens/widgets/WidgetParts.h"

namespace kvl {

namespace {

using ui_parts::Label;
using ui_parts::Part;
using ui_parts::Stretched;
using widget_parts::EquipmentIconPart;
using widget_parts::StdButtonPart;

// Makes one menu column whose starting x decides whether it is on screen. Buttons added under it
// move along when the column slides.
RectTransform& Column(GameObject& parent, const char* name, float x) {
    GameObject& column = Part(parent, name);
    column.AddComponent<VerticalLayoutGroup>();
    // The cast is unchecked, so it relies on Part giving objects whose transform is a
    // RectTransform.
    auto& rect = static_cast<RectTransform&>(column.transform());
    rect.set_anchoredPosition(Vector2(x, 0));
    return rect;
}

// The named child is made first and then filled with the equipment icon's parts.
EquipmentIconPanel& WeaponIcon(GameObject& parent, const char* name) { return EquipmentIconPart(Part(parent, name)); }

// Only the input field is wired by reference; the two buttons are left to be found by their names,
// so renaming them needs care.
EditCharNameDialog& NameDialog(GameObject& parent) {
    GameObject& window = Part(parent, "EditCharNameDialog");
    auto& field = Part(window, "txtEditName").AddComponent<InputField>();
    StdButtonPart(window, "btnConfirm");
    StdButtonPart(window, "btnCancel");
    auto& dialog = window.AddComponent<EditCharNameDialog>();
    dialog.txtEditName = &field;
    // The dialog starts hidden, so it does not cover the sheet when the tab is built.
    dialog.startingState = UIWindow::VisualState::Hidden;
    return dialog;
}

// Builds the sheet and fills the panel's references as each part is made. btnEditCharName and
// btnDetails are created without being assigned to a field, so here they are known by name alone.
HeroDetailsPanel& HeroSheet(GameObject& parent) {
    GameObject& sheet = Part(parent, "HeroDetailsPanel");
    auto& panel = sheet.AddComponent<HeroDetailsPanel>();
    panel.editNameDialog = &NameDialog(sheet);
    panel.txtHeroName = &Label(sheet, "txtHeroName");
    StdButtonPart(sheet, "btnEditCharName");
    panel.txtHeroLevel = &Label(sheet, "txtHeroLevel");
    panel.xpBar = hud_parts::Bar(sheet, "xpBar").GetComponent<GameFillableBar>();
    // Each pair holds the addresses of two panel fields, and the body writes the new labels
    // through them. All four passes use the names txtLabel and txtValue, so these texts have to be
    // reached through the fields, not by name.
    for (auto [label, value] : {std::pair{&panel.txtAttack, &panel.txtAttackValue},
                                {&panel.txtDefense, &panel.txtDefenseValue},
                                {&panel.txtHP, &panel.txtHPValue},
                                {&panel.txtMP, &panel.txtMPValue}}) {
        *label = &Label(sheet, "txtLabel");
        *value = &Label(sheet, "txtValue");
    }
    panel.txtAvailableStatsPoints = &Label(sheet, "txtAvailableStatsPoints");
    panel.weaponSingle = &WeaponIcon(sheet, "weaponSingle");
    panel.weaponDouble1 = &WeaponIcon(sheet, "weaponDouble1");
    panel.weaponDouble2 = &WeaponIcon(sheet, "weaponDouble2");
    // The order of the names fixes the order of heroStats: index 0 is heroStatStr and index 3 is
    // heroStatCon. Changing it shifts the index of each icon.
    for (const char* name : {"heroStatStr", "heroStatDex", "heroStatInt", "heroStatCon"}) {
        GameObject& icon = Part(sheet, name);
        auto& stat = icon.AddComponent<HeroStatIconPanel>();
        stat.imgStat = &Part(icon, "imgStat").AddComponent<Image>();
        stat.txtPoints = &Label(icon, "txtPoints");
        panel.heroStats.emplace_back(&stat);
    }
    StdButtonPart(sheet, "btnDetails");
    // Both grids sit under this one object, so switching it on or off shows or hides them
    // together.
    GameObject& details = Part(sheet, "pnlStatsDetails");
    GameObject& stats = Part(details, "gridStatsDetails");
    stats.AddComponent<VerticalLayoutGroup>();
    GameObject& info = Part(details, "gridInfoDetails");
    info.AddComponent<VerticalLayoutGroup>();
    panel.pnlStatsDetails = &details;
    panel.gridStatsDetails = &stats;
    panel.gridInfoDetails = &info;
    // The line templates sit inactive, so that they never show or run.
    GameObject& templates = Part(sheet, "Templates");
    templates.SetActive(false);
    // The fields keep the label's game object rather than its text component, since whole objects
    // serve as the line templates.
    panel.statsDetailsTextPrefab = &Label(templates, "statsDetailsTextPrefab").gameObject();
    panel.statsInfoTextPrefab = &Label(templates, "statsInfoTextPrefab").gameObject();
    return panel;
}

}  // namespace

// Wires the tab's own parts. The hero stage is not among them: ManagePlayerHeroPanel::Awake takes
// it from the parent scene. The button references must be set before Awake, which subscribes only
// to those it finds.
KVL2_TEMPLATE("HeroManagementScene/ManagePlayerHeroPanel", [](GameObject& root) {
    Stretched(root);
    auto& panel = root.AddComponent<ManagePlayerHeroPanel>();
    // The main column starts at 0 and the hero column at -450, which agrees with isShowingHeroMenu
    // starting as false. The second value has to stay equal to kOffScreenX in the panel's code.
    RectTransform& main = Column(root, "leftMenuMain", 0);
    panel.leftMenuMain = &main;
    panel.btnHero = &StdButtonPart(main.gameObject(), "btnHero");
    panel.btnHollows = &StdButtonPart(main.gameObject(), "btnHollows");
    panel.btnInventory = &StdButtonPart(main.gameObject(), "btnInventory");
    panel.btnQuests = &StdButtonPart(main.gameObject(), "btnQuests");
    RectTransform& hero = Column(root, "leftMenuHero", -450);
    panel.leftMenuHero = &hero;
    panel.btnHeroStats = &StdButtonPart(hero.gameObject(), "btnHeroStats");
    panel.btnHeroEquipment = &StdButtonPart(hero.gameObject(), "btnHeroEquipment");
    panel.btnHeroSpells = &StdButtonPart(hero.gameObject(), "btnHeroSpells");
    panel.btnHeroBack = &StdButtonPart(hero.gameObject(), "btnHeroBack");
    panel.playerHeroDetailsPanel = &HeroSheet(root);
    // The warnings hang on the root and not on a column, so they keep their place while the menus
    // slide.
    panel.txtWarnAvailablePoints = &Label(root, "txtWarnAvailablePoints");
    panel.txtWarnAvailableStatsPoints = &Label(root, "txtWarnAvailableStatsPoints");
    panel.txtWarnAvailableSpellPoints = &Label(root, "txtWarnAvailableSpellPoints");
});

}  // namespace kvl
