#pragma once

#include <memory>
#include <string>

#include "core/consts/ZTConsts.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "screens/widgets/SelectableIconPanel.h"

namespace kvl {

// One entry of the vehicle category row: a subcategory, or one of the three entries that stand for the
// player's own vehicles, the special ones and the unique ones (these carry the subcategory None and a flag).
class VehicleCategorySelectableIconPanel : public SelectableIconPanel {
public:
    /// Raised with (subcategory, index, isOwnedItems, isSpecialItems, isUniqueItems).
    Event<ZTConsts::VehicleSubCategories, int, bool, bool, bool> OnCategoryButtonClicked;
    Ref<Image> imgCategory;
    Ref<Text> txtDesc;
    ZTConsts::VehicleSubCategories Category = ZTConsts::VehicleSubCategories::None;
    bool IsOwnedItems = false;
    bool IsSpecialItems = false;
    bool IsUniqueItems = false;

    /// The player's own vehicles of the merchant's world, always at index 0.
    void SetAsOwnedItems();
    void SetCurrentCategory(ZTConsts::VehicleSubCategories cat, int itemIdx);
    /// The vehicles paid in kelvars.
    void SetAsSpecialItems(int itemIdx);
    /// The vehicles paid in gems.
    void SetAsUniqueItems(int itemIdx);

    void Awake() override;

protected:
    void RaiseClicked() override;
    void ApplySelectedLook() override;

private:
    void Bind();
    /// One of the three entries without a subcategory: its index, picture path and caption key.
    void SetAsEntry(int itemIdx, const char* picture, const char* textKey);
    /// Shows the picture and caption, then re-applies the looks and the sound setting.
    void Fill(const std::shared_ptr<const Sprite>& picture, const std::string& caption);
};

}  // namespace kvl
