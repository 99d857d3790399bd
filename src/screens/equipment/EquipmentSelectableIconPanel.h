#pragma once

#include <memory>

#include "core/consts/ZTConsts.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "screens/widgets/DetailsCostPanel.h"
#include "screens/widgets/SelectableIconPanel.h"

namespace kvl {

class GameCardEquipment;

// One equipment card of a list: name, main attribute, price, and the worn and better marks. In the shop an
// unaffordable card is greyed, yet it still answers clicks so that it can be inspected.
class EquipmentSelectableIconPanel : public SelectableIconPanel {
public:
    Event<std::shared_ptr<GameCardEquipment>, int> OnEquipmentButtonClicked;
    ZTConsts::DetailsModes DetailsMode = ZTConsts::DetailsModes::HeroManagement;
    Ref<Image> imgBgEquippedNormal;
    Ref<Image> imgBgEquippedSelected;
    Ref<Image> imgBetterEquipment;
    Ref<Image> imgIconBg;
    Ref<Image> imgEquipmentIcon;
    Ref<Text> txtName;
    Ref<Text> txtStats;
    Ref<DetailsCostPanel> costPanel;
    std::shared_ptr<GameCardEquipment> Equipment;
    bool IsEquipped = false;
    bool IsBetterEquipment = false;

    void SetCurrentEquipment(ZTConsts::DetailsModes detailsMode, std::shared_ptr<GameCardEquipment> card, int index,
                             bool isEquipped, bool isBetter);
    /// Re-reads the card: texts, badge, price, picture and, in the shop, whether it is affordable.
    void LoadCurrentEquipment();
    /// Re-reads the main attribute and the price.
    void UpdateEquipmentLevel();
    Event<std::shared_ptr<GameCardEquipment>, int>& ClickEvent() { return OnEquipmentButtonClicked; }

    void Awake() override;

protected:
    void RaiseClicked() override;
    void ApplySelectedLook() override;
    bool ClickableWhenGrayed() const override { return true; }

private:
    void Bind();
};

}  // namespace kvl
