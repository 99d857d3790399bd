#pragma once

#include <vector>

#include "core/consts/ZTConsts.h"
#include "engine/object/Event.h"
#include "screens/spells/HeroSpellCategorySelectableIconPanel.h"
#include "screens/widgets/SelectableListPanel.h"

namespace kvl {

// The spell categories of the spells tab. An empty list answers SelectFirstItem with (combat, -1).
class HeroSpellCategoriesListPanel
    : public SelectableListPanel<ZTConsts::SpellCategories, HeroSpellCategorySelectableIconPanel> {
public:
    Event<ZTConsts::SpellCategories, int> OnSpellCategorySelected;

    HeroSpellCategoriesListPanel();
    /// Rebuilds the icons, one per category; nothing is selected.
    void SetItems(std::vector<ZTConsts::SpellCategories> categories);
    void ItemIcon_OnCategoryButtonClicked(ZTConsts::SpellCategories category, int itemIdx) {
        IconClicked(category, itemIdx);
    }

protected:
    void RaiseSelected(const ZTConsts::SpellCategories& category, int index) override {
        if (!OnSpellCategorySelected.empty()) OnSpellCategorySelected.Invoke(category, index);
    }
};

}  // namespace kvl
