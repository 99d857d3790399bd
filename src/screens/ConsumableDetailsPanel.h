#pragma once

#include <memory>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class GameCardItem;

// The details of one consumable, with the use and drop buttons of the in-game inventory.
class ConsumableDetailsPanel : public BaseUI {
public:
    enum class DetailsModes : int { ConsumablesManagement = 0, ShopPurchase = 1, InGameInventory = 2 };

    /// The use button was pressed on the shown consumable.
    Event<std::shared_ptr<GameCardItem>, int> OnButtonUseClicked;
    /// The drop button was pressed on the shown consumable.
    Event<std::shared_ptr<GameCardItem>, int> OnButtonDropClicked;
    DetailsModes DetailsMode = DetailsModes::ConsumablesManagement;
    std::shared_ptr<GameCardItem> Item;
    int ItemIdx = -1;
    Ref<GameObject> pnlContent;
    Ref<Text> txtTitle;
    Ref<Text> txtDescription;
    Ref<Text> txtQuantity;
    Ref<Button> btnUse;
    Ref<Button> btnDrop;

    /// Shows the card, or clears the panel with none and -1.
    void SetConsumable(std::shared_ptr<GameCardItem> card, int index);
    void ButtonUseClicked();
    void ButtonDropClicked();

    void Awake() override;

private:
    // The owner may call before this panel's own Awake: the parts are looked up on first use.
    void Bind();
};

}  // namespace kvl
