#pragma once

#include <memory>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "engine/object/Event.h"
#include "screens/hollows/HollowIconsCache.h"
#include "screens/hollows/HollowSelectableIconPanel.h"
#include "screens/widgets/SelectableListPanel.h"

namespace kvl {

// A list of allies, each icon drawn with the owning screen's portrait cache. Allies are told apart by
// CharId.
class HollowListPanel : public SelectableListPanel<std::shared_ptr<Ally>, HollowSelectableIconPanel> {
public:
    Event<std::shared_ptr<Ally>, int> OnHollowSelected;

    /// Rebuilds the icons; without a cache a new empty one serves this call.
    void SetItems(std::shared_ptr<HollowIconsCache> cache, std::vector<std::shared_ptr<Ally>> allies);
    /// Selects the icon at the index as a click does; false, selecting nothing, outside the list.
    bool SelectItemAtIndex(int index);
    /// Selects the first ally with the same CharId; false for no ally or no match.
    bool TrySelectItem(const std::shared_ptr<Ally>& ally);
    /// Selects the first ally of the character type; false when none is.
    bool TrySelectItem(ZTConsts::CharacterTypes type);
    /// Rewrites the level of every icon showing that ally.
    void UpdateHollowLevel(const std::shared_ptr<Ally>& ally);
    /// Fills every icon again from its ally (the balances changed); the first failure ends it.
    void RefreshItems();
    void ItemIcon_OnHollowButtonClicked(const std::shared_ptr<Ally>& ally, int itemIdx) { IconClicked(ally, itemIdx); }

protected:
    void RaiseSelected(const std::shared_ptr<Ally>& ally, int index) override {
        if (!OnHollowSelected.empty()) OnHollowSelected.Invoke(ally, index);
    }
};

}  // namespace kvl
