#pragma once

#include "core/consts/ZTConsts.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "screens/widgets/SelectableIconPanel.h"

namespace kvl {

// One spell category of the spells tab: its picture and name. A greyed one cannot be clicked.
class HeroSpellCategorySelectableIconPanel : public SelectableIconPanel {
public:
    Event<ZTConsts::SpellCategories, int> OnCategoryButtonClicked;
    Ref<Image> imgCategory;
    Ref<Text> txtDesc;
    ZTConsts::SpellCategories Category = ZTConsts::SpellCategories::combat;

    void SetCurrentCategory(ZTConsts::SpellCategories category, int itemIdx);
    Event<ZTConsts::SpellCategories, int>& ClickEvent() { return OnCategoryButtonClicked; }

    void Awake() override;

protected:
    void RaiseClicked() override;
    void ApplySelectedLook() override;

private:
    void Bind();
};

}  // namespace kvl
