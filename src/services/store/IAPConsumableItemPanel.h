#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "platform/services/PurchaseService.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class Button;
class Image;
class Text;

// One tile of the store: a pack's price, picture and the gold, kelvars and gems it brings, and the button
// that buys it.
class IAPConsumableItemPanel : public BaseUI {
public:
    /// The purchase button was pressed, with the tile's product and its index in the store's list.
    Event<std::shared_ptr<Product>, int> OnPurchaseButtonClicked;

    Ref<Text> txtPrice;
    Ref<Image> imgProduct;
    Ref<Text> txtGoldAmount;
    Ref<Text> txtKelvarsAmount;
    Ref<Text> txtGemsAmount;
    Ref<Image> imgGoldIcon;
    Ref<Image> imgKelvarsIcon;
    Ref<Image> imgGemsIcon;
    /// The tile's purchase button (bound in code: a tile is copied many times under one grid).
    Ref<Button> btnPurchase;

    /// The product shown.
    std::shared_ptr<Product> Item;
    /// Its index in the store's list.
    int ItemIdx = -1;

    /// Shows the product (a null one hides the tile); errors are logged and the tile keeps what it showed.
    void SetCurrentItem(std::shared_ptr<Product> product, int index);
    /// Raises OnPurchaseButtonClicked with the tile's product and index.
    void OnPurchaseButtonClick();

    void Awake() override;
    bool HandleMessage(std::string_view message, const std::any& argument) override;
};

}  // namespace kvl
