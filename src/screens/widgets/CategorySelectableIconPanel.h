#pragma once

#include "core/consts/ZTConsts.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "screens/widgets/SelectableIconPanel.h"

namespace kvl {

// A generic category icon for an equipment category or the consumables: its normal picture, or the greyed
// one while greyed (then not clickable), and a selection frame.
class CategorySelectableIconPanel : public SelectableIconPanel {
public:
    /// Raised with the category and whether it is the consumables.
    Event<ZTConsts::EquipCategories, bool> OnCategoryButtonClicked;
    Ref<Image> imgCategoryOff;
    Ref<Image> imgCategoryOn;
    Ref<Image> imgHolderSelected;
    Ref<Image> imgHolderForeground;
    Ref<Text> txtDesc;
    ZTConsts::EquipCategories EquipmentCategory = ZTConsts::EquipCategories::Weapon;
    bool IsConsumableCategory = false;

    Image* ImgHolderForeground() const { return imgHolderForeground.get(); }
    void SetCurrentCategory(ZTConsts::EquipCategories equipmentCategory, bool isConsumableCategory);

    void Awake() override;

protected:
    void RaiseClicked() override;
    void ApplySelectedLook() override;
    void ApplyGrayedLook() override;

private:
    void Bind();
};

}  // namespace kvl
