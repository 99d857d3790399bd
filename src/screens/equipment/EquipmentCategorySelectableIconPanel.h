#pragma once

#include <memory>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "screens/widgets/SelectableIconPanel.h"

namespace kvl {

class EquipmentSlotCategory;

// One slot category of the equipment strip with its better mark; greyed, and not clickable, while the
// category holds no card.
class EquipmentCategorySelectableIconPanel : public SelectableIconPanel {
public:
    Event<std::shared_ptr<EquipmentSlotCategory>, int> OnEquipCategoryButtonClicked;
    Ref<Image> imgCategory;
    Ref<Image> imgBetterEquipment;
    Ref<Text> txtDesc;
    std::shared_ptr<EquipmentSlotCategory> Category;

    void SetCurrentCategory(std::shared_ptr<EquipmentSlotCategory> record, int index);
    Event<std::shared_ptr<EquipmentSlotCategory>, int>& ClickEvent() { return OnEquipCategoryButtonClicked; }

    void Awake() override;

protected:
    void RaiseClicked() override;
    void ApplySelectedLook() override;

private:
    void Bind();
};

}  // namespace kvl
