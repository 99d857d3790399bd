#pragma once

#include <memory>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "rules/cards/EquipmentSlotCategory.h"
#include "rules/cards/GameCardEquipment.h"
#include "screens/equipment/EquipmentCategoriesListPanel.h"
#include "screens/equipment/EquipmentDetailsPanel.h"
#include "screens/equipment/EquipmentListPanel.h"
#include "screens/stages/HeroDisplayEnv.h"
#include "screens/widgets/ScreenTabPanel.h"

namespace kvl {

// The equipment tab of hero management: the hero's slots, the cards owned for the chosen one, the chosen card's
// details with its compare window, equipping any card and unequipping a shield or firearm, the hero on the stage
// showing the result. The hero record changes in memory; the slot is saved elsewhere.
class ManageHeroEquipmentPanel : public ScreenTabPanel {
public:
    std::vector<std::shared_ptr<EquipmentSlotCategory>> categories;
    std::shared_ptr<EquipmentSlotCategory> selectedCategory;
    std::vector<std::shared_ptr<GameCardEquipment>> equipments;
    std::shared_ptr<GameCardEquipment> selectedEquipment;
    Ref<EquipmentCategoriesListPanel> categoriesListPanel;
    Ref<EquipmentListPanel> equipmentListPanel;
    Ref<EquipmentDetailsPanel> equipmentDetailsPanel;
    Ref<HeroDisplayEnv> heroDisplayEnv;
    /// The hand slot for which the hero was last put on the stage.
    ZTConsts::EquipCategories lastSelectedSlot = ZTConsts::EquipCategories::Weapon;

    void Awake() override;
    void OnDestroy() override;
    /// Puts the hero on the stage and lists the slots, selecting the asked one or the first worth seeing.
    void LoadData(ZTConsts::EquipCategories slotToSelect, bool selectSlot, bool playParticles);
    void LoadData() override { LoadData(ZTConsts::EquipCategories::Weapon, false, false); }
    /// Closes an open compare window (answering false, so that the same back press leaves the tab).
    bool IsDialogOpen() const override;
    void CategoriesListPanel_OnEquipCategorySelected(std::shared_ptr<EquipmentSlotCategory> category, int index);
    void EquipmentListPanel_OnEquipmentSelected(std::shared_ptr<GameCardEquipment> card, int index);
    void LoadEquipmentDetails();
    void EquipmentDetailsPanel_OnButtonEquipClicked(std::shared_ptr<GameCardEquipment> card);
    void EquipmentDetailsPanel_OnButtonUnEquipClicked(std::shared_ptr<GameCardEquipment> card);

private:
    std::vector<EventToken> subscriptions_;
};

}  // namespace kvl
