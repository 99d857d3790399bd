// The store window's template: the window over its own canvas, the product grid with the tile every pack is
// copied from, the busy overlay, the status texts and the coupon area. The window's buttons reach the dialog
// through description listeners; the dialog's copy keeps the template's name under the screen that opens it.

#include <string>

#include "engine/object/GameObject.h"
#include "engine/scene/ObjectReference.h"
#include "engine/scene/Resources.h"
#include "engine/ui/events/UIEvent.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/UiParts.h"
#include "scenes/framework/BaseUIWindow.h"
#include "services/store/IAPConsumableItemPanel.h"
#include "services/store/IAPDialog.h"

namespace kvl {

namespace {

using ui_parts::Canvased;
using ui_parts::Label;
using ui_parts::Part;
using ui_parts::Stretched;

// Every button listener built here targets this reference: an object name, then the component on
// it after the #. The name matches the last part of the template's path, so the two must change
// together.
constexpr const char* kDialog = "@Canvas_WindowIAPConsumables#IAPDialog";

// The listener keeps its method as text, which the compiler doesn't check: renaming a handler such
// as ButtonRedeemClicked in IAPDialog needs the same change in the calls below.
Button& DialogButton(GameObject& parent, const std::string& name, const char* method) {
    GameObject& object = Part(parent, name);
    auto& button = object.AddComponent<Button>();
    button.onClick.AddPersistentCall(PersistentCall{ObjectReference::Parse(kDialog), method});
    Label(object, "Text");
    return button;
}

Image& Picture(GameObject& parent, const std::string& name) { return Part(parent, name).AddComponent<Image>(); }

}  // namespace

// The parts come first and the dialog component last, because its fields take the addresses of
// parts that must already exist.
KVL2_TEMPLATE("GameScene/UI/Canvas_WindowIAPConsumables", [](GameObject& root) {
    Canvased(root);
    GameObject& windowObject = Part(root, "Win");
    Stretched(windowObject);
    auto& window = windowObject.AddComponent<BaseUIWindow>();
    window.startingState = UIWindow::VisualState::Shown;
    Label(windowObject, "txtTitle");
    DialogButton(windowObject, "btnClose", "ButtonCloseClicked");

    // The grid starts empty. The template tile is its sibling, not its child, so it takes up no
    // cell among the packs.
    GameObject& grid = Part(windowObject, "GridItems");
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    // With the spacing below, tiles start 280 + 20 = 300 apart across and 360 + 20 = 380 apart
    // down.
    layout.cellSize = {280, 360};
    layout.spacing = {20, 20};

    // The tile every pack is copied from; it stays hidden.
    GameObject& tileObject = Part(windowObject, "ItemGridPrefab");
    auto& tile = tileObject.AddComponent<IAPConsumableItemPanel>();
    tile.txtPrice = &Label(tileObject, "txtPrice");
    tile.imgProduct = &Picture(tileObject, "imgProduct");
    tile.imgGoldIcon = &Picture(tileObject, "imgGoldIcon");
    tile.txtGoldAmount = &Label(tileObject, "txtGoldAmount");
    tile.imgKelvarsIcon = &Picture(tileObject, "imgKelvarsIcon");
    tile.txtKelvarsAmount = &Label(tileObject, "txtKelvarsAmount");
    tile.imgGemsIcon = &Picture(tileObject, "imgGemsIcon");
    tile.txtGemsAmount = &Label(tileObject, "txtGemsAmount");
    // DialogButton isn't used here: a purchase click must carry a product and an index, and the
    // listeners it adds name only a method.
    GameObject& purchase = Part(tileObject, "btnPurchase");
    tile.btnPurchase = &purchase.AddComponent<Button>();
    Label(purchase, "Text");
    tileObject.SetActive(false);

    // Stretched over the window rather than sized to its label. Nothing here hides it, the status
    // texts or the coupon panel; the dialog's view methods choose what shows.
    GameObject& busy = Part(windowObject, "pnlPurchasing");
    Stretched(busy);
    busy.AddComponent<Image>();
    Label(busy, "txtPurchasing");
    Text& noProducts = Label(windowObject, "txtNoProducts");
    Text& connecting = Label(windowObject, "txtConnecting");
    Button& redeem = DialogButton(windowObject, "btnRedeem", "ButtonRedeemClicked");

    // The code field, the result and both buttons are children of this panel, so one switch hides
    // them together. btnRedeem sits outside it and can show while the panel is hidden.
    GameObject& redeemPanel = Part(windowObject, "pnlRedeem");
    auto& code = Part(redeemPanel, "txtRedeemCode").AddComponent<InputField>();
    code.characterLimit = 32;
    Text& result = Label(redeemPanel, "txtRedeemResult");
    // The text is shown literally, so a tag such as <b> inside a message appears as characters and
    // doesn't change the formatting.
    result.supportRichText = false;
    Button& confirm = DialogButton(redeemPanel, "btnRedeemConfirm", "ButtonRedeemConfirmClicked");
    Button& cancel = DialogButton(redeemPanel, "btnRedeemCancel", "ButtonRedeemCancelClicked");

    // The dialog sits on the root, the object kDialog names. ParentScene stays unset here because
    // the opening screen is known only when Initialize receives it.
    auto& dialog = root.AddComponent<IAPDialog>();
    dialog.Win = &window;
    dialog.GridItems = &grid;
    dialog.ItemGridPrefab = &tile;
    dialog.pnlPurchasing = &busy;
    dialog.txtNoProducts = &noProducts;
    dialog.txtConnecting = &connecting;
    dialog.btnRedeem = &redeem;
    dialog.pnlRedeem = &redeemPanel;
    dialog.txtRedeemCode = &code;
    dialog.txtRedeemResult = &result;
    dialog.btnRedeemConfirm = &confirm;
    dialog.btnRedeemCancel = &cancel;
});

}  // namespace kvl
