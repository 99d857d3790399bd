#pragma once

#include <vector>

#include "core/consts/ZTConsts.h"
#include "engine/object/Event.h"
#include "screens/allies/AllyClassesSelectableIconPanel.h"
#include "screens/widgets/SelectableListPanel.h"

namespace kvl {

// The row of character classes that filters the allies for hire. An empty row answers SelectFirstItem with
// (none, -1); it never scrolls.
class AllyClassesListPanel : public SelectableListPanel<ZTConsts::CharacterClasses, AllyClassesSelectableIconPanel> {
public:
    Event<ZTConsts::CharacterClasses, int> OnCharClassSelected;

    AllyClassesListPanel();
    /// Rebuilds the icons, one per class in the given order; nothing is selected.
    void SetItems(std::vector<ZTConsts::CharacterClasses> classes);
    /// Selects the first icon of the class; a class not listed selects the first icon instead.
    bool TrySelectItem(ZTConsts::CharacterClasses charClass);
    void ItemIcon_OnCharClassButtonClicked(ZTConsts::CharacterClasses charClass, int itemIdx) {
        IconClicked(charClass, itemIdx);
    }

protected:
    void RaiseSelected(const ZTConsts::CharacterClasses& charClass, int index) override {
        if (!OnCharClassSelected.empty()) OnCharClassSelected.Invoke(charClass, index);
    }
};

}  // namespace kvl
