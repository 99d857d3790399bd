#pragma once

#include <memory>

#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "screens/widgets/SelectableIconPanel.h"

namespace kvl {

class GameCardItem;

// One cell of the consumable grid: the item's picture and quantity badge, a selection frame, and a greyed
// look that still answers clicks.
class ItemSelectableIconPanel : public SelectableIconPanel {
public:
    /// Raised by the cell's button with its card and index, greyed or not.
    Event<std::shared_ptr<GameCardItem>, int> OnItemButtonClicked;
    Ref<Image> imgItemIcon;
    Ref<Image> imgHolderSelected;
    Ref<Image> imgHolderForeground;
    Ref<Image> imgGrayed;
    Ref<GameObject> panelItemQuantity;
    Ref<Text> txtItemQuantity;
    std::shared_ptr<GameCardItem> Item;

    /// Shows the card's picture and quantity; an empty cell without a card.
    void SetCurrentItem(std::shared_ptr<GameCardItem> card, int index);
    Event<std::shared_ptr<GameCardItem>, int>& ClickEvent() { return OnItemButtonClicked; }

    void Awake() override;

protected:
    void RaiseClicked() override;
    void ApplySelectedLook() override;
    bool ClickableWhenGrayed() const override { return true; }

private:
    void Bind();
};

}  // namespace kvl
