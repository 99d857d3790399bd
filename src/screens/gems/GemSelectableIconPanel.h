#pragma once

#include <memory>

#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "screens/widgets/SelectableIconPanel.h"

namespace kvl {

class EquipmentAffix;

// One stored gem of the enchant grid with its level badge. A gem that does not fit the card is marked
// disabled and stays clickable, so that the player can read why.
class GemSelectableIconPanel : public SelectableIconPanel {
public:
    Event<std::shared_ptr<EquipmentAffix>, int> OnItemButtonClicked;
    Ref<Image> imgItemIcon;
    Ref<Image> imgHolderSelected;
    Ref<Image> imgHolderDisabled;
    Ref<Image> imgHolderForeground;
    Ref<GameObject> InfoBg;
    Ref<Text> txtInfo;
    std::shared_ptr<EquipmentAffix> Item;

    bool IsDisabled() const { return IsGrayed(); }
    void set_IsDisabled(bool value) { set_IsGrayed(value); }
    void UpdateSelected() { ApplySelectedLook(); }
    void UpdateDisabled() { ApplyGrayedLook(); }
    /// Shows the gem and its level; an empty cell without one.
    void SetCurrentItem(std::shared_ptr<EquipmentAffix> affix, int index);
    Event<std::shared_ptr<EquipmentAffix>, int>& ClickEvent() { return OnItemButtonClicked; }

    void Awake() override;

protected:
    void RaiseClicked() override;
    void ApplySelectedLook() override;
    bool ClickableWhenGrayed() const override { return true; }

private:
    void Bind();
};

}  // namespace kvl
