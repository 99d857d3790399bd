// The templates of the inventory, travel, mercenary board, merchant and points-reset windows: the names the windows
// look up, each window starting hidden, every list's entry template kept inactive under "Templates".

#include <initializer_list>

#include "engine/object/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/PagedScrollView.h"
#include "engine/ui/widgets/UiParts.h"
#include "hud/windows/EnvironmentListItemPanel.h"
#include "hud/windows/GameEnvironmentSelectionWindow.h"
#include "hud/windows/GameInventoryWindow.h"
#include "hud/windows/GameMercenaryWindow.h"
#include "hud/windows/GameMerchantWindow.h"
#include "hud/windows/GamePointsResetWindow.h"
#include "hud/windows/MercenaryQuestDetailsPanel.h"
#include "hud/windows/MercenaryQuestListPanel.h"
#include "hud/windows/MercenaryQuestSelectablePanel.h"
#include "scenes/framework/BaseUIWindow.h"
#include "screens/widgets/WidgetParts.h"

namespace kvl {

namespace {

using ui_parts::Canvased;
using ui_parts::Label;
using ui_parts::Part;
using ui_parts::Stretched;

// Makes a named child with a label called "Text" and puts the Button on the child itself, so a
// search for the name reaches the button and not the label.
Button& ButtonPart(GameObject& parent, const char* name) {
    GameObject& object = Part(parent, name);
    Label(object, "Text");
    return object.AddComponent<Button>();
}

// Returns the image, which lets the points-reset template store it in a field; the other callers
// need just the named child.
Image& ImagePart(GameObject& parent, const char* name) { return Part(parent, name).AddComponent<Image>(); }

// The parent of a list's entry templates: inactive, so that the templates never show or run.
GameObject& Templates(GameObject& parent) {
    GameObject& templates = Part(parent, "Templates");
    templates.SetActive(false);
    return templates;
}

// One entry of the travel list. The locked notice is a part of its own with its label inside, so
// both can be switched together. The panel component is added last, when the parts it works with
// already exist.
void EnvironmentCard(GameObject& parent) {
    GameObject& card = Part(parent, "listItemPrefab");
    ImagePart(card, "imgBgColored");
    ImagePart(card, "imgEnvironment");
    ImagePart(card, "imgEnvIcon");
    Label(card, "txtTitle");
    Label(card, "txtSubtitle");
    ButtonPart(card, "btnTravel");
    GameObject& locked = Part(card, "pnlLocked");
    Label(locked, "txtLocked");
    card.AddComponent<EnvironmentListItemPanel>();
}

// GridItems is left empty here; the single entry is kept apart from it under Templates, as a
// pattern for the rows.
void MercenaryList(GameObject& parent) {
    GameObject& list = Part(parent, "MercenaryQuestListPanel");
    Part(list, "GridItems");
    GameObject& entry = Part(Templates(list), "ItemIconPrefab");
    // The entry carries the Button itself, so the whole row is clickable and no separate button
    // child is needed.
    entry.AddComponent<Button>();
    ImagePart(entry, "imgHolderSelected");
    Label(entry, "txtQuestTitle");
    entry.AddComponent<MercenaryQuestSelectablePanel>();
    list.AddComponent<MercenaryQuestListPanel>();
}

// The right-hand names matter more than their order: the four labels are plain children of the
// panel, and its component follows once they and the accept button exist.
void MercenaryDetails(GameObject& parent) {
    GameObject& details = Part(parent, "MercenaryQuestDetailsPanel");
    for (const char* name : {"txtQuestTitle", "txtQuestDescription", "txtRewardGold", "txtRewardXp"})
        Label(details, name);
    ButtonPart(details, "btnAccept");
    details.AddComponent<MercenaryQuestDetailsPanel>();
}

// Two images under the names that GameRespecWindow also uses for its own pair.
void MerchantPictures(GameObject& parent) {
    ImagePart(parent, "imgMerchant");
    ImagePart(parent, "imgMerchantGhost");
}

}  // namespace

// The item list and the details come from the shared widget parts; just the close button is made
// here. The window component sits on the root itself.
KVL2_TEMPLATE("GameScene/UI/GameInventoryWindow", [](GameObject& root) {
    Stretched(root);
    widget_parts::ItemListPart(root);
    widget_parts::ConsumableDetailsPart(root);
    ButtonPart(root, "btnClose");
    // Set while the template is being built, so the window begins closed and has to be shown
    // before it appears.
    root.AddComponent<GameInventoryWindow>().startingState = UIWindow::VisualState::Hidden;
});

// The canvas is on the root and the window component on its child "Window", so hiding the window
// leaves the canvas object in place.
KVL2_TEMPLATE("GameScene/UI/GameEnvironmentSelectionCanvas", [](GameObject& root) {
    Canvased(root);
    GameObject& window = Part(root, "Window");
    Stretched(window);
    GameObject& scroll = Part(window, "scrollSnap");
    Stretched(scroll);
    GameObject& content = Part(scroll, "listContainer");
    // The scroll view needs to be told which part it moves. Its content is listContainer, made
    // just above, and UseTransform supplies that object's RectTransform.
    scroll.AddComponent<PagedScrollView>().content = &content.UseTransform<RectTransform>();
    // The card goes under the window's inactive Templates and not into listContainer, so the list
    // starts without entries.
    EnvironmentCard(Templates(window));
    ButtonPart(window, "btnClose");
    window.AddComponent<GameEnvironmentSelectionWindow>().startingState = UIWindow::VisualState::Hidden;
});

// List and details are siblings under the root, each with its own component; the window component
// joins them on the root after both are built.
KVL2_TEMPLATE("GameScene/UI/GameMercenaryWindow", [](GameObject& root) {
    Stretched(root);
    MercenaryList(root);
    MercenaryDetails(root);
    ButtonPart(root, "btnClose");
    root.AddComponent<GameMercenaryWindow>().startingState = UIWindow::VisualState::Hidden;
});

// Splits the work over two objects: "Win" holds the parts and a plain BaseUIWindow that opens and
// closes, while GameMerchantWindow sits on the canvas root above it.
KVL2_TEMPLATE("GameScene/UI/GameMerchantWindow", [](GameObject& root) {
    Canvased(root);
    GameObject& window = Part(root, "Win");
    Stretched(window);
    MerchantPictures(window);
    // The button names are what the window's code can find them by, so renaming one here needs the
    // same change there.
    for (const char* name : {"btnShop", "btnIdentify", "btnSockets", "btnClose"}) ButtonPart(window, name);
    window.AddComponent<BaseUIWindow>().startingState = UIWindow::VisualState::Hidden;
    // Added after "Win" is complete, so the window component below the root already exists by
    // then.
    root.AddComponent<GameMerchantWindow>();
});

// Unlike the templates above, this one adds its component first and fills the fields directly from
// the parts as they are made, so the references do not depend on a search by name.
KVL2_TEMPLATE("GameScene/UI/GameRespecWindow", [](GameObject& root) {
    Stretched(root);
    auto& window = root.AddComponent<GameRespecWindow>();
    window.txtCostStats = &Label(root, "txtCostStats");
    window.txtCostSkills = &Label(root, "txtCostSkills");
    window.txtCostStatsAndSkills = &Label(root, "txtCostStatsAndSkills");
    window.imgMerchant = &ImagePart(root, "imgMerchant");
    window.imgMerchantGhost = &ImagePart(root, "imgMerchantGhost");
});

}  // namespace kvl
