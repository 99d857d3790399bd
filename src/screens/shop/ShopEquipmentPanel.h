#pragma once

#include <memory>
#include <vector>

#include "core/slot/MerchantStatus.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "rules/cards/EquipmentSlotCategory.h"
#include "rules/cards/GameCardEquipment.h"
#include "screens/equipment/EquipmentCategoriesListPanel.h"
#include "screens/equipment/EquipmentDetailsPanel.h"
#include "screens/equipment/EquipmentListPanel.h"
#include "screens/stages/EquipmentDisplayEnv.h"
#include "screens/widgets/ScreenTabPanel.h"

namespace kvl {

class GameCard;

// The shop's equipment tab: the merchant's cards by slot, the special variants in a category of their own
// after the slots, the chosen card in the details and on the stage. A bought card is worn at once, except a
// shield beside a two-handed weapon; a player who cannot pay is offered the store.
class ShopEquipmentPanel : public ScreenTabPanel {
public:
    /// The merchant of the open shop; its equipment list is the stock.
    std::shared_ptr<MerchantStatus> merchant;
    std::vector<std::shared_ptr<EquipmentSlotCategory>> categories;
    std::shared_ptr<EquipmentSlotCategory> selectedCategory;
    std::vector<std::shared_ptr<GameCardEquipment>> equipments;
    std::shared_ptr<GameCardEquipment> selectedEquipment;
    Ref<EquipmentCategoriesListPanel> categoriesListPanel;
    Ref<EquipmentListPanel> equipmentListPanel;
    Ref<EquipmentDetailsPanel> equipmentDetailsPanel;
    Ref<EquipmentDisplayEnv> equipmentDisplayEnv;

    /// Whether the slot's gold and kelvars and the player's gems cover the card's three prices.
    static bool CanAfford(const GameCard& card);

    void Awake() override;
    void OnDestroy() override;
    void InitMerchant(std::shared_ptr<MerchantStatus> value) { merchant = std::move(value); }
    /// Lists the stock's categories and selects the given one (none, or one no longer there: the first).
    void LoadData(std::shared_ptr<EquipmentSlotCategory> categoryToSelect);
    void LoadData() override { LoadData(nullptr); }
    bool IsDialogOpen() const override;
    /// Re-reads every listed card into its icon (prices greyed by what the player now holds).
    void RefreshList();
    void CategoriesListPanel_OnEquipCategorySelected(std::shared_ptr<EquipmentSlotCategory> category, int index);
    void EquipmentListPanel_OnEquipmentSelected(std::shared_ptr<GameCardEquipment> card, int index);
    void EquipmentDetailsPanel_OnButtonPurchaseClicked(std::shared_ptr<GameCardEquipment> card);

private:
    std::vector<EventToken> subscriptions_;
};

}  // namespace kvl
