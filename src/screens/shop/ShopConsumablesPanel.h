#pragma once

#include <memory>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "core/slot/MerchantStatus.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "rules/cards/GameCardItem.h"
#include "screens/consumables/ConsumableCategoriesListPanel.h"
#include "screens/consumables/ConsumableDetailsPanel.h"
#include "screens/consumables/ConsumableListPanel.h"
#include "screens/stages/ConsumableDisplayEnv.h"
#include "screens/widgets/ScreenTabPanel.h"

namespace kvl {

// The shop's consumables tab: the merchant's items by category in the order the stock first shows them,
// the chosen one in the details and on the item stage. Each purchase takes one unit out of the stock.
class ShopConsumablesPanel : public ScreenTabPanel {
public:
    std::vector<ZTConsts::ItemCardCategories> categories;
    ZTConsts::ItemCardCategories selectedCategory = ZTConsts::ItemCardCategories::potion;
    /// The merchant of the open shop; its item list is the stock.
    std::shared_ptr<MerchantStatus> merchant;
    std::vector<std::shared_ptr<GameCardItem>> items;
    std::shared_ptr<GameCardItem> selectedItem;
    Ref<ConsumableCategoriesListPanel> categoriesListPanel;
    Ref<ConsumableListPanel> consumableListPanel;
    Ref<ConsumableDetailsPanel> consumableDetailsPanel;
    Ref<ConsumableDisplayEnv> consumableDisplayEnv;

    void Awake() override;
    void OnDestroy() override;
    void InitMerchant(std::shared_ptr<MerchantStatus> value) { merchant = std::move(value); }
    void LoadData() override;
    bool IsDialogOpen() const override { return false; }
    void CategoriesListPanel_OnCategorySelected(ZTConsts::ItemCardCategories category, int index);
    void ConsumableListPanel_OnConsumableSelected(std::shared_ptr<GameCardItem> card, int index);
    void ConsumableDetailsPanel_OnButtonPurchaseClicked(std::shared_ptr<GameCardItem> card);

private:
    std::vector<EventToken> subscriptions_;
};

}  // namespace kvl
