#pragma once

#include <memory>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "engine/object/Event.h"
#include "screens/equipment/EquipmentSelectableIconPanel.h"
#include "screens/widgets/SelectableListPanel.h"

namespace kvl {

class EquipmentSlotCategory;
class GameCardEquipment;

// The equipment cards of one slot category, with the worn card and the cards better than it marked.
class EquipmentListPanel
    : public SelectableListPanel<std::shared_ptr<GameCardEquipment>, EquipmentSelectableIconPanel> {
public:
    /// Raised on every selection; with none and -1 when the list is empty.
    Event<std::shared_ptr<GameCardEquipment>, int> OnEquipmentSelected;
    ZTConsts::DetailsModes DetailsMode = ZTConsts::DetailsModes::HeroManagement;

    /// Rebuilds the icons of the category's cards; no category builds none. Nothing is selected.
    void SetItems(ZTConsts::DetailsModes detailsMode, const std::shared_ptr<EquipmentSlotCategory>& category,
                  std::vector<std::shared_ptr<GameCardEquipment>> cards, bool highlightEquipped, bool highlightBetter);
    /// Re-reads every card into its icon (greying, stats, prices) without rebuilding the list.
    void RefreshItems();
    /// The same for the selected icon only.
    void RefreshSelectedItem();
    /// Selects the first card with the same id; false, with no event, without one.
    bool TrySelectItem(const std::shared_ptr<GameCardEquipment>& card);
    /// Selects the first card of the type; false, with no event, without one.
    bool TrySelectItem(ZTConsts::EquipCardTypes equipmentType);
    /// Re-reads the stats and price of the icons showing the card.
    void UpdateEquipmentLevel(const std::shared_ptr<GameCardEquipment>& card);
    void ItemIcon_OnEquipmentButtonClicked(const std::shared_ptr<GameCardEquipment>& card, int index) {
        IconClicked(card, index);
    }

protected:
    void RaiseSelected(const std::shared_ptr<GameCardEquipment>& card, int index) override {
        if (!OnEquipmentSelected.empty()) OnEquipmentSelected.Invoke(card, index);
    }
};

}  // namespace kvl
