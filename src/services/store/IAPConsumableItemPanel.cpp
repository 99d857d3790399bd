/*
 * Fills one store tile from a product and passes a press of its button on as an event. Awake binds
 * the child objects and the button; SetCurrentItem stores the product and index that a later press
 * sends to the subscribers. The press may come from the button's listener or as a named message,
 * and both end in OnPurchaseButtonClick.
 */
#include "services/store/IAPConsumableItemPanel.h"

#include <exception>
#include <string>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/helpers/ZTHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/UIHelper.h"
#include "services/store/IAPHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(IAPConsumableItemPanel);

KVL2_DESCRIBED_FIELDS(IAPConsumableItemPanel, fields) {
    using P = IAPConsumableItemPanel;
    fields.Field("txtPrice", &P::txtPrice)
        .Field("imgProduct", &P::imgProduct)
        .Field("txtGoldAmount", &P::txtGoldAmount)
        .Field("txtKelvarsAmount", &P::txtKelvarsAmount)
        .Field("txtGemsAmount", &P::txtGemsAmount)
        .Field("imgGoldIcon", &P::imgGoldIcon)
        .Field("imgKelvarsIcon", &P::imgKelvarsIcon)
        .Field("imgGemsIcon", &P::imgGemsIcon)
        .Field("btnPurchase", &P::btnPurchase);
}

void IAPConsumableItemPanel::Awake() {
    BaseUI::Awake();
    GameObject& root = gameObject();
    SceneObjectExtensions::FindOnce(txtPrice, root, "txtPrice");
    SceneObjectExtensions::FindOnce(imgProduct, root, "imgProduct");
    SceneObjectExtensions::FindOnce(txtGoldAmount, root, "txtGoldAmount");
    SceneObjectExtensions::FindOnce(txtKelvarsAmount, root, "txtKelvarsAmount");
    SceneObjectExtensions::FindOnce(txtGemsAmount, root, "txtGemsAmount");
    SceneObjectExtensions::FindOnce(imgGoldIcon, root, "imgGoldIcon");
    SceneObjectExtensions::FindOnce(imgKelvarsIcon, root, "imgKelvarsIcon");
    SceneObjectExtensions::FindOnce(imgGemsIcon, root, "imgGemsIcon");
    SceneObjectExtensions::FindOnce(btnPurchase, root, "btnPurchase");
    // The listener holds a Ref and tests it before use, so a press that arrives after the tile is
    // gone does nothing.
    Ref<IAPConsumableItemPanel> self(this);
    AddButtonOnClickListener(btnPurchase.get(), [self] {
        if (self) self->OnPurchaseButtonClick();
    });
}

bool IAPConsumableItemPanel::HandleMessage(std::string_view message, const std::any& argument) {
    if (message == "OnPurchaseButtonClick") {
        OnPurchaseButtonClick();
        return true;
    }
    // Messages the tile does not know go on to the base class, whose answer is returned.
    return BaseUI::HandleMessage(message, argument);
}

void IAPConsumableItemPanel::SetCurrentItem(std::shared_ptr<Product> product, int index) {
    try {
        Item = std::move(product);
        ItemIdx = index;
        // The parameter has been moved from by now, so the null test has to look at Item.
        if (!Item) {
            gameObject().SetActive(false);
            return;
        }
        gameObject().SetActive(true);
        SetText(txtPrice.get(), IAPHelper::GetProductPrice(*Item));
        // Without a picture for this product id the image keeps the sprite it already has.
        if (auto sprite = GetSprite("Icons/IAP/" + Item->definition.id); sprite && imgProduct)
            imgProduct->sprite = sprite;
        const std::string& id = Item->definition.id;
        // Ties an amount to its text and icon, so that the two are shown or hidden together. A
        // pack of 500 gold with no kelvars or gems shows a plus sign and the formatted 500 beside
        // the gold icon, and hides the other two pairs.
        const struct {
            int amount;
            Text* text;
            Image* icon;
        } amounts[] = {
            {IAPHelper::GetGoldByProduct(id), txtGoldAmount.get(), imgGoldIcon.get()},
            {IAPHelper::GetKelvarsByProduct(id), txtKelvarsAmount.get(), imgKelvarsIcon.get()},
            {IAPHelper::GetGemsByProduct(id), txtGemsAmount.get(), imgGemsIcon.get()},
        };
        for (const auto& amount : amounts) {
            const bool shown = amount.amount > 0;
            if (shown) SetText(amount.text, "+" + ZTHelper::FormatValue(amount.amount));
            SetActive(amount.text, shown);
            SetActive(amount.icon, shown);
        }
        UIHelper::InitComponentSfx(&gameObject());
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

// Sends what SetCurrentItem stored last; before its first call that is a null product and index
// -1.
void IAPConsumableItemPanel::OnPurchaseButtonClick() { OnPurchaseButtonClicked.Invoke(Item, ItemIdx); }

}  // namespace kvl
