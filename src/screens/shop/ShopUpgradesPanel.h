#pragma once

#include <memory>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "rules/cards/EquipmentSlotCategory.h"
#include "rules/cards/GameCardEquipment.h"
#include "scenes/dialogs/EquipmentDisassembleDialog.h"
#include "scenes/dialogs/EquipmentDisassembleResultDialog.h"
#include "screens/equipment/EquipmentCategoriesListPanel.h"
#include "screens/equipment/EquipmentDetailsPanel.h"
#include "screens/equipment/EquipmentListPanel.h"
#include "screens/stages/EquipmentDisplayEnv.h"
#include "screens/widgets/ScreenTabPanel.h"

namespace kvl {

class ShopScene;

// The shop's upgrades tab: the hero's own cards by slot, each to enchant (on the enchant tab) or to
// disassemble for gold, kelvars and some of its gems after a confirmation, the yield shown afterwards.
// After a disassembly the selection keeps its place in the list, or moves to the new last card.
class ShopUpgradesPanel : public ScreenTabPanel {
public:
    std::vector<std::shared_ptr<EquipmentSlotCategory>> categories;
    std::shared_ptr<EquipmentSlotCategory> selectedCategory;
    std::vector<std::shared_ptr<GameCardEquipment>> equipments;
    std::shared_ptr<GameCardEquipment> selectedEquipment;
    int selectedEquipmentIndex = -1;
    Ref<ShopScene> parentScene;
    Ref<EquipmentCategoriesListPanel> categoriesListPanel;
    Ref<EquipmentListPanel> equipmentListPanel;
    Ref<EquipmentDetailsPanel> equipmentDetailsPanel;
    /// The stage the equipment and enchant tabs share.
    Ref<EquipmentDisplayEnv> equipmentDisplayEnv;
    Ref<EquipmentDisassembleDialog> equipmentDisassembleDialog;
    Ref<EquipmentDisassembleResultDialog> equipmentDisassembleResultDialog;

    void Awake() override;
    void OnDestroy() override;
    /// Lists the hero's slots and selects one: the given slot when asked (and it holds cards), else the first
    /// holding cards; when asked, the card position held before is kept.
    void LoadData(ZTConsts::EquipCategories slotToSelect, bool selectSlotAndIndex);
    void LoadData() override { LoadData(ZTConsts::EquipCategories::Weapon, false); }
    /// Shows the selected card in the details and on the stage, with the upgrade effect when asked.
    void LoadEquipmentDetails(bool isLevelUp);
    /// Re-reads the selected card into its list icon.
    void RefreshListItem();
    /// Closes the yield window at once when it is open; never fails.
    void CloseDisassembleResultDialog();
    /// Whether the disassembly confirmation is open.
    bool IsDialogOpen() const override;
    void CategoriesListPanel_OnEquipCategorySelected(std::shared_ptr<EquipmentSlotCategory> category, int index);
    void EquipmentListPanel_OnEquipmentSelected(std::shared_ptr<GameCardEquipment> card, int index);
    void EquipmentDetailsPanel_OnButtonEnchantClicked(std::shared_ptr<GameCardEquipment> card);
    void EquipmentDetailsPanel_OnButtonDisassembleClicked(std::shared_ptr<GameCardEquipment> card);
    void EquipmentDisassembleDialog_Closed(EquipmentDisassembleDialog& dialog, bool result,
                                           const std::shared_ptr<GameCardEquipment>& card);

private:
    std::vector<EventToken> subscriptions_;
};

}  // namespace kvl
