#pragma once

#include <memory>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "engine/object/Ref.h"
#include "rules/cards/GameCardItem.h"
#include "screens/consumables/ConsumableCategoriesListPanel.h"
#include "screens/consumables/ConsumableDetailsPanel.h"
#include "screens/consumables/ConsumableListPanel.h"
#include "screens/stages/ConsumableDisplayEnv.h"
#include "screens/widgets/ScreenTabPanel.h"

namespace kvl {

// The inventory tab of hero management: the consumables held, by category, with the chosen one in the details
// and on the item stage. It offers no action and opens no window of its own.
class ManageConsumablesPanel : public ScreenTabPanel {
public:
    std::vector<ZTConsts::ItemCardCategories> categories;
    ZTConsts::ItemCardCategories selectedCategory = ZTConsts::ItemCardCategories::potion;
    std::vector<std::shared_ptr<GameCardItem>> items;
    std::shared_ptr<GameCardItem> selectedItem;
    Ref<ConsumableCategoriesListPanel> categoriesListPanel;
    Ref<ConsumableListPanel> consumableListPanel;
    Ref<ConsumableDetailsPanel> consumableDetailsPanel;
    Ref<ConsumableDisplayEnv> consumableDisplayEnv;

    void Awake() override;
    void OnDestroy() override;
    void LoadData() override;
    bool IsDialogOpen() const override { return false; }
    void CategoriesListPanel_OnCategorySelected(ZTConsts::ItemCardCategories category, int index);
    void ConsumableListPanel_OnConsumableSelected(std::shared_ptr<GameCardItem> card, int index);
    void RefreshCurrentConsumable();

private:
    std::vector<EventToken> subscriptions_;
};

}  // namespace kvl
