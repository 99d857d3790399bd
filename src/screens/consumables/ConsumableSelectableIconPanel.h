#pragma once

#include <memory>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "screens/widgets/SelectableIconPanel.h"

namespace kvl {

class GameCardItem;

// One consumable of a card list: picture, name and quantity. A greyed one cannot be clicked.
class ConsumableSelectableIconPanel : public SelectableIconPanel {
public:
    Event<std::shared_ptr<GameCardItem>, int> OnItemButtonClicked;
    Ref<Image> imgItemIcon;
    Ref<Text> txtName;
    Ref<Text> txtQuantity;
    std::shared_ptr<GameCardItem> Item;

    void SetCurrentItem(std::shared_ptr<GameCardItem> card, int index);
    Event<std::shared_ptr<GameCardItem>, int>& ClickEvent() { return OnItemButtonClicked; }

    void Awake() override;

protected:
    void RaiseClicked() override;
    void ApplySelectedLook() override;

private:
    void Bind();
};

}  // namespace kvl
