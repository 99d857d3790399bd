#pragma once

#include <memory>

#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/widgets/StdButton.h"
#include "screens/hero/ActionDetailsPanel.h"
#include "screens/widgets/DetailsCostPanel.h"

namespace kvl {

class GameCardItem;

// The details of one consumable and its actions: bought in the shop, used or dropped in the in-game
// inventory, only shown in hero management.
class ConsumableDetailsPanel : public ActionDetailsPanel {
public:
    enum class DetailsModes : int { ConsumablesManagement = 0, ShopPurchase = 1, InGameInventory = 2 };

    /// The hero's free inventory places (never below 0) and the inventory's size; both 0 without a hero.
    struct InventorySpace {
        int free = 0;
        int size = 0;
    };
    static InventorySpace HeroInventorySpace();

    Event<std::shared_ptr<GameCardItem>> OnButtonPurchaseClicked;
    Event<std::shared_ptr<GameCardItem>, int> OnButtonUseClicked;
    Event<std::shared_ptr<GameCardItem>, int> OnButtonDropClicked;
    std::shared_ptr<GameCardItem> Consumable;
    /// The shown card's index in its host's list, or -1.
    int ItemIdx = -1;
    /// Set once by the host before the first fill.
    DetailsModes DetailsMode = DetailsModes::ConsumablesManagement;
    /// Everything the panel shows; hidden while no card is.
    Ref<GameObject> pnlContent;
    Ref<Text> txtName;
    Ref<Text> txtInventoryLabel;
    Ref<Text> txtInventoryQuantity;
    Ref<Text> txtSaleQuantity;
    Ref<DetailsCostPanel> CostPanel;
    Ref<Text> txtInventorySpace;
    Ref<Image> imgIcon;
    Ref<Text> txtDescription;
    Ref<StdButton> btnAction1Locked;

    /// Shows the card with its texts, price and buttons for the mode; none hides the panel.
    void SetConsumable(std::shared_ptr<GameCardItem> card, int index);
    /// Buy in the shop, use in the game.
    void BtnAction1Clicked() override;
    /// Drop in the game.
    void BtnAction2Clicked() override;
    /// No mode has a third action.
    void BtnAction3Clicked() override {}

    void Awake() override;

private:
    // The owner may call before this panel's own Awake: the parts are looked up on first use.
    void Bind();
};

}  // namespace kvl
