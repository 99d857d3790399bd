#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/widgets/Text.h"
#include "screens/gems/GemSelectableIconPanel.h"
#include "screens/widgets/SelectableListPanel.h"

namespace kvl {

class EquipmentAffix;
class GameCardEquipment;

// The grid of the slot's stored gems offered for one card, those that do not fit it marked disabled.
class GemsListPanel : public SelectableListPanel<std::shared_ptr<EquipmentAffix>, GemSelectableIconPanel> {
public:
    /// Raised on every selection; with none and -1 when nothing can be selected.
    Event<std::shared_ptr<EquipmentAffix>, int> OnItemSelected;
    /// The card the gems are offered for.
    std::shared_ptr<GameCardEquipment> weapon;
    Ref<Text> txtTitle;
    Ref<Text> txtNoItems;

    GemsListPanel();
    GameObject* GridItems() const { return ItemsContainer.get(); }

    /// Rebuilds the grid for the card; without gems only the no-items text shows.
    void SetItems(std::shared_ptr<GameCardEquipment> card, std::vector<std::shared_ptr<EquipmentAffix>> affixes);
    /// Selects the gem of that id; an empty or unknown id reports (none, -1).
    void TrySelectByAffixId(const std::string& id);
    void ItemIcon_OnItemButtonClicked(const std::shared_ptr<EquipmentAffix>& affix, int index) {
        IconClicked(affix, index);
    }

    void Awake() override;

protected:
    void RaiseSelected(const std::shared_ptr<EquipmentAffix>& affix, int index) override {
        if (!OnItemSelected.empty()) OnItemSelected.Invoke(affix, index);
    }

private:
    void BindTexts();
};

}  // namespace kvl
