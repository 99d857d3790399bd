#pragma once

#include "core/consts/ZTConsts.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "screens/widgets/SelectableIconPanel.h"

namespace kvl {

// One consumable category of the category strip: its picture and caption. A greyed one cannot be clicked.
class ConsumableCategorySelectableIconPanel : public SelectableIconPanel {
public:
    Event<ZTConsts::ItemCardCategories, int> OnCategoryButtonClicked;
    Ref<Image> imgCategory;
    Ref<Text> txtDesc;
    ZTConsts::ItemCardCategories Category = ZTConsts::ItemCardCategories::potion;

    void SetCurrentCategory(ZTConsts::ItemCardCategories category, int index);
    Event<ZTConsts::ItemCardCategories, int>& ClickEvent() { return OnCategoryButtonClicked; }

    void Awake() override;

protected:
    void RaiseClicked() override;
    void ApplySelectedLook() override;

private:
    void Bind();
};

}  // namespace kvl
