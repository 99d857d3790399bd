/*
 * Builds the object trees of the screens' widgets in code: each builder adds a named child to the
 * given parent, fills it with images, labels and nested parts, and returns the panel component.
 * That component is added after the children, so the names it may search for already exist. The
 * names are a contract with the panels, which find their parts by them, so a rename has to be made
 * on both sides. Larger parts reuse smaller ones, such as the cost line, the socket row and the
 * two-state button.
 */
#include "screens/widgets/WidgetParts.h"

#include <initializer_list>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/UiParts.h"
#include "scenes/widgets/StdButton.h"
#include "screens/consumables/ConsumableCategoriesListPanel.h"
#include "screens/consumables/ConsumableDetailsPanel.h"
#include "screens/consumables/ConsumableListPanel.h"
#include "screens/equipment/EquipmentAffixesPanel.h"
#include "screens/equipment/EquipmentCategoriesListPanel.h"
#include "screens/equipment/EquipmentCompareWindow.h"
#include "screens/equipment/EquipmentDetailsPanel.h"
#include "screens/equipment/EquipmentIconPanel.h"
#include "screens/equipment/EquipmentListPanel.h"
#include "screens/gems/GemDetailsPanel.h"
#include "screens/gems/GemEnchantPanel.h"
#include "screens/gems/GemsListPanel.h"
#include "screens/widgets/CategorySelectableIconPanel.h"
#include "screens/widgets/DamageTypeIconPanel.h"
#include "screens/widgets/DetailsCostPanel.h"
#include "screens/widgets/ItemListPanel.h"
#include "screens/widgets/WeaponTypeIconPanel.h"

namespace kvl::widget_parts {

using ui_parts::Label;
using ui_parts::Part;

Image& ImagePart(GameObject& parent, const char* name) { return Part(parent, name).AddComponent<Image>(); }

GameObject& Templates(GameObject& parent) {
    GameObject& templates = Part(parent, "Templates");
    // Switched off before it is returned, so an icon built beneath it starts under an inactive
    // parent. The template also has to stay outside the items container:
    // SelectableListPanel::BuildIcons destroys the container's children on each fill and then
    // copies the template.
    templates.SetActive(false);
    return templates;
}

namespace {

// A scroll view whose content is the named container.
template <typename Layout>
GameObject& Scrolled(GameObject& parent, const char* containerName) {
    GameObject& view = Part(parent, "ScrollView");
    GameObject& container = Part(view, containerName);
    container.AddComponent<Layout>();
    // The view object serves as both scroll rect and viewport, while the container inside it is
    // the content that moves. SelectableListPanel::SelectFirstItem looks for a ScrollRect below
    // the list panel and sets its vertical position to 1.
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content = &container.UseTransform<RectTransform>();
    scroll.viewport = &view.UseTransform<RectTransform>();
    return container;
}

// The button and the three backgrounds every selectable icon of a card list has.
void IconBackgrounds(GameObject& icon) {
    // SelectableIconPanel::Awake attaches its click handler to the Button it finds in the icon,
    // and ApplyGrayedLook switches that same Button off.
    icon.AddComponent<Button>();
    // These three names are the ones SelectableIconPanel::Awake searches for.
    ImagePart(icon, "imgBgNormal");
    ImagePart(icon, "imgBgSelected");
    ImagePart(icon, "imgDisabledOverlay");
}

}  // namespace

StdButton& StdButtonPart(GameObject& parent, const std::string& name) {
    // The two looks are siblings under the holder, so one can be hidden while the other shows. A
    // new button starts with the enabled look.
    GameObject& holder = Part(parent, name);
    GameObject& enabled = Part(holder, "BtnEnabled");
    auto& button = enabled.AddComponent<Button>();
    Text& label = Label(enabled, "Text");
    // This half gets a label but no Button, so it has nothing to click.
    GameObject& disabled = Part(holder, "BtnDisabled");
    Text& disabledLabel = Label(disabled, "Text");
    disabled.SetActive(false);
    auto& std = holder.AddComponent<StdButton>();
    // The references are set by hand because both labels are named "Text", and a search by that
    // name could not tell them apart. BtnEnabled takes the Button component, BtnDisabled the whole
    // object.
    std.BtnEnabled = &button;
    std.BtnDisabled = &disabled;
    std.txtEnabled = &label;
    std.txtDisabled = &disabledLabel;
    return std;
}

// The caller picks the object's name, and its case matters: "CostPanel" in the two details panels,
// "costPanel" on the equipment cards and in the enchant box.
DetailsCostPanel& CostPart(GameObject& parent, const std::string& name) {
    GameObject& line = Part(parent, name);
    line.AddComponent<HorizontalLayoutGroup>();
    // The gold icon and amount share a container, so hiding it takes both away. The kelvar and gem
    // pieces lie directly in the line and have to be hidden one by one.
    GameObject& gold = Part(line, "GoldCostContainer");
    gold.AddComponent<HorizontalLayoutGroup>();
    ImagePart(gold, "imgGoldIcon");
    Label(gold, "txtGoldCost");
    ImagePart(line, "imgKelvarIcon");
    Label(line, "txtKelvarCost");
    ImagePart(line, "imgGemsIcon");
    Label(line, "txtGemsCost");
    return line.AddComponent<DetailsCostPanel>();
}

ItemListPanel& ItemListPart(GameObject& parent) {
    GameObject& list = Part(parent, "ItemListPanel");
    Label(list, "txtTitle");
    Label(list, "txtAvailableSpace");
    // "GridItems" differs from the default container name in SelectableListPanel::Rules. A list
    // built on that class has to set containerName to match, since BuildIcons makes no icons
    // without a container.
    Scrolled<GridLayoutGroup>(list, "GridItems");
    GameObject& icon = Part(Templates(list), "ItemIconPrefab");
    icon.AddComponent<Button>();
    // This icon has frame images of its own in place of the three that IconBackgrounds adds.
    ImagePart(icon, "imgHolderForeground");
    ImagePart(icon, "imgItemIcon");
    ImagePart(icon, "imgHolderSelected");
    ImagePart(icon, "imgGrayed");
    // The number is a child of its badge, so hiding the badge hides both.
    GameObject& badge = Part(icon, "panelItemQuantity");
    Label(badge, "txtItemQuantity");
    icon.AddComponent<ItemSelectableIconPanel>();
    return list.AddComponent<ItemListPanel>();
}

ConsumableDetailsPanel& ConsumableDetailsPart(GameObject& parent) {
    GameObject& details = Part(parent, "ConsumableDetailsPanel");
    // The content lies one level below the object that carries the panel component, so it can be
    // hidden while that object stays active.
    GameObject& content = Part(details, "pnlContent");
    content.AddComponent<VerticalLayoutGroup>();
    for (const char* name : {"txtName", "txtInventoryLabel", "txtInventoryQuantity", "txtSaleQuantity"})
        Label(content, name);
    CostPart(content, "CostPanel");
    Label(content, "txtInventorySpace");
    ImagePart(content, "imgIcon");
    Label(content, "txtDescription");
    // Just the first action has a locked twin here. The four buttons are separate objects and all
    // start active, so choosing which one shows is left to later code.
    for (const char* name : {"btnAction1", "btnAction2", "btnAction3", "btnAction1Locked"})
        StdButtonPart(content, name);
    return details.AddComponent<ConsumableDetailsPanel>();
}

ConsumableListPanel& ConsumableListPart(GameObject& parent) {
    GameObject& list = Part(parent, "ConsumableListPanel");
    Scrolled<VerticalLayoutGroup>(list, "ItemsContainer");
    GameObject& icon = Part(Templates(list), "ItemIconPrefab");
    IconBackgrounds(icon);
    ImagePart(icon, "imgItemIcon");
    Label(icon, "txtName");
    Label(icon, "txtQuantity");
    icon.AddComponent<ConsumableSelectableIconPanel>();
    return list.AddComponent<ConsumableListPanel>();
}

ConsumableCategoriesListPanel& ConsumableCategoriesPart(GameObject& parent) {
    GameObject& list = Part(parent, "ConsumableCategoriesListPanel");
    // A strip has no ScrollRect, unlike the card lists; the container is a direct child of the
    // panel.
    Part(list, "ItemsContainer").AddComponent<HorizontalLayoutGroup>();
    GameObject& icon = Part(Templates(list), "ItemIconPrefab");
    IconBackgrounds(icon);
    ImagePart(icon, "imgCategory");
    Label(icon, "txtDesc");
    icon.AddComponent<ConsumableCategorySelectableIconPanel>();
    return list.AddComponent<ConsumableCategoriesListPanel>();
}

EquipmentAffixesPanel& AffixesPart(GameObject& parent, const std::string& name, int sockets) {
    GameObject& panel = Part(parent, name);
    GameObject& row = Part(panel, "Slots");
    row.AddComponent<HorizontalLayoutGroup>();
    // Slots count from 0, so 6 sockets give "Slot0" to "Slot5", and 0 gives an empty row. Each
    // "imgGem" has the same name, so a gem image is told apart by its slot.
    for (int i = 0; i < sockets; ++i) ImagePart(Part(row, "Slot" + std::to_string(i)), "imgGem");
    return panel.AddComponent<EquipmentAffixesPanel>();
}

// The name is a parameter because the panel is built in two places: as "EquipmentDetailsPanel" in
// the widgets template and as "DetailsPanel" inside the compare window.
EquipmentDetailsPanel& EquipmentDetailsPart(GameObject& parent, const std::string& name) {
    GameObject& details = Part(parent, name);
    GameObject& content = Part(details, "pnlContent");
    content.AddComponent<VerticalLayoutGroup>();
    ImagePart(content, "imgOpacity");
    Label(content, "txtWeaponName");
    Label(content, "txtWeaponCategory");
    ImagePart(content, "imgRarityBar");
    Label(content, "txtRarity");
    CostPart(content, "CostPanel");
    Label(content, "txtLevel");
    ImagePart(content, "imgWeaponRarity");
    ImagePart(content, "imgWeaponIcon");
    GameObject& damageType = Part(content, "damageTypeIcon");
    ImagePart(damageType, "imgDamageType");
    Label(damageType, "txtDamageType");
    damageType.AddComponent<DamageTypeIconPanel>();
    // A nested widget with its own component: WeaponTypeIconPanel::Bind searches from this object
    // for the two names added below.
    GameObject& weaponType = Part(content, "weaponTypeIcon");
    ImagePart(weaponType, "imgWeaponType");
    Label(weaponType, "txtWeaponType");
    weaponType.AddComponent<WeaponTypeIconPanel>();
    ImagePart(content, "imgShieldAllowed");
    // Both damage texts share one panel and can be hidden together, as can the attribute text
    // through its own wrapper below.
    GameObject& damage = Part(content, "pnlWeaponDamage");
    Label(damage, "txtDamage");
    Label(damage, "txtDamagePerSecond");
    Label(Part(content, "pnlEquipAttribute"), "txtEquipAttribute");
    Label(content, "txtAttributes");
    AffixesPart(content, "affixesPanel", 6);
    // Unlike the consumable details, each of the three actions has a locked twin here.
    for (const char* button :
         {"btnAction1", "btnAction2", "btnAction3", "btnAction1Locked", "btnAction2Locked", "btnAction3Locked"})
        StdButtonPart(content, button);
    return details.AddComponent<EquipmentDetailsPanel>();
}

EquipmentCompareWindow& CompareWindowPart(GameObject& parent) {
    GameObject& window = Part(parent, "EquipmentCompareWindow");
    // The window owns a second, complete details tree, so filling it leaves the screen's own
    // details alone. The mode is set once the component exists, so code that runs while it is
    // being added still sees the default; the same goes for startingState below.
    EquipmentDetailsPart(window, "DetailsPanel").DetailsMode = ZTConsts::DetailsModes::EquipCompare;
    auto& compare = window.AddComponent<EquipmentCompareWindow>();
    compare.startingState = UIWindow::VisualState::Hidden;
    return compare;
}

EquipmentListPanel& EquipmentListPart(GameObject& parent) {
    GameObject& list = Part(parent, "EquipmentListPanel");
    Scrolled<VerticalLayoutGroup>(list, "ItemsContainer");
    GameObject& icon = Part(Templates(list), "ItemIconPrefab");
    IconBackgrounds(icon);
    // Equipped cards have their own normal and selected backgrounds beside the shared pair, so
    // four backgrounds lie in each card and the icon's look has to pick among them.
    ImagePart(icon, "imgBgEquippedNormal");
    ImagePart(icon, "imgBgEquippedSelected");
    ImagePart(icon, "imgBetterEquipment");
    ImagePart(icon, "imgIconBg");
    ImagePart(icon, "imgEquipmentIcon");
    Label(icon, "txtName");
    Label(icon, "txtStats");
    // The cost line is part of the template, so each copied card brings its own.
    CostPart(icon, "costPanel");
    icon.AddComponent<EquipmentSelectableIconPanel>();
    return list.AddComponent<EquipmentListPanel>();
}

EquipmentCategoriesListPanel& EquipmentCategoriesPart(GameObject& parent) {
    GameObject& list = Part(parent, "EquipmentCategoriesListPanel");
    Part(list, "ItemsContainer").AddComponent<HorizontalLayoutGroup>();
    GameObject& icon = Part(Templates(list), "ItemIconPrefab");
    IconBackgrounds(icon);
    ImagePart(icon, "imgCategory");
    // The same name is used on the equipment cards; the two do not clash because each list has its
    // own template.
    ImagePart(icon, "imgBetterEquipment");
    Label(icon, "txtDesc");
    icon.AddComponent<EquipmentCategorySelectableIconPanel>();
    return list.AddComponent<EquipmentCategoriesListPanel>();
}

EquipmentIconPanel& EquipmentIconPart(GameObject& parent) {
    // The tile is placed directly, not copied from a template, and it has no Button.
    GameObject& tile = Part(parent, "EquipmentIconPanel");
    ImagePart(tile, "imgBgNormal");
    ImagePart(tile, "imgEquipment");
    Label(tile, "txtDamage");
    Label(tile, "txtDamagePerSecond");
    return tile.AddComponent<EquipmentIconPanel>();
}

GemsListPanel& GemsListPart(GameObject& parent) {
    GameObject& list = Part(parent, "GemsListPanel");
    Label(list, "txtTitle");
    Label(list, "txtNoItems");
    Scrolled<GridLayoutGroup>(list, "GridItems");
    GameObject& icon = Part(Templates(list), "ItemIconPrefab");
    // Built like the compact item grid's icon, but the names are not interchangeable: the disabled
    // image is "imgHolderDisabled" here and "imgGrayed" there.
    icon.AddComponent<Button>();
    ImagePart(icon, "imgHolderForeground");
    ImagePart(icon, "imgItemIcon");
    ImagePart(icon, "imgHolderSelected");
    ImagePart(icon, "imgHolderDisabled");
    Label(Part(icon, "InfoBg"), "txtInfo");
    icon.AddComponent<GemSelectableIconPanel>();
    return list.AddComponent<GemsListPanel>();
}

GemDetailsPanel& GemDetailsPart(GameObject& parent) {
    GameObject& details = Part(parent, "GemDetailsPanel");
    // The labels hang directly on the panel, with no inner content object to hide.
    Label(details, "txtLevel");
    Label(details, "txtEffect");
    return details.AddComponent<GemDetailsPanel>();
}

GemEnchantPanel& GemEnchantPart(GameObject& parent) {
    GameObject& box = Part(parent, "GemEnchantPanel");
    // The socket count matches the one in the equipment details, so both rows run from "Slot0" to
    // "Slot5".
    AffixesPart(box, "affixesPanel", 6);
    CostPart(box, "costPanel");
    StdButtonPart(box, "btnEnchant");
    Label(box, "txtWarning");
    return box.AddComponent<GemEnchantPanel>();
}

CategorySelectableIconPanel& CategoryIconPart(GameObject& parent) {
    // This icon stands directly under the parent, not under "Templates", so it is not held
    // inactive as the list icons are. Its off and on pictures are separate images, and both start
    // active.
    GameObject& icon = Part(parent, "CategorySelectableIconPanel");
    icon.AddComponent<Button>();
    ImagePart(icon, "imgCategoryOff");
    ImagePart(icon, "imgCategoryOn");
    ImagePart(icon, "imgHolderSelected");
    ImagePart(icon, "imgHolderForeground");
    Label(icon, "txtDesc");
    return icon.AddComponent<CategorySelectableIconPanel>();
}

}  // namespace kvl::widget_parts
