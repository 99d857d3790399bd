#pragma once

#include "core/consts/ZTConsts.h"
#include "data/characters/StdStats.h"
#include "engine/object/Event.h"
#include "screens/hero/HeroStatSelectableIconPanel.h"
#include "screens/widgets/SelectableListPanel.h"

namespace kvl {

// The four attributes, Str, Dex, Int and Con in that order, each with its current points plus the pending
// ones. An empty list selects nothing and raises nothing; an index past the end selects nothing.
class HeroStatListPanel : public SelectableListPanel<ZTConsts::CharStatsTypes, HeroStatSelectableIconPanel> {
public:
    Event<ZTConsts::CharStatsTypes, int> OnStatSelected;

    HeroStatListPanel();
    /// Rebuilds the four icons with the pending points; nothing is selected.
    void LoadData(const StdStats& editStats);
    /// Shows every attribute's current points plus the pending ones.
    void UpdateStatPoints(const StdStats& editStats);
    /// Selects the icon at the index as a click does; false, with no event, outside the list.
    bool SelectItemAtIndex(int index);
    void ItemIcon_OnStatButtonClicked(ZTConsts::CharStatsTypes stat, int index) { IconClicked(stat, index); }

protected:
    void RaiseSelected(const ZTConsts::CharStatsTypes& stat, int index) override {
        if (!OnStatSelected.empty()) OnStatSelected.Invoke(stat, index);
    }
};

}  // namespace kvl
