#pragma once

#include <memory>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"
#include "screens/spells/HeroSpellSelectableIconPanel.h"

namespace kvl {

class GameCardSpell;

// The spell tree of one category: a grid of spell icons by tree row and column (columns in the order they
// first appear, empty places kept) and, over it, a grid of the lines that join each spell to the one above
// it. The line grid holds rows 2 to the last only and starts half a row lower than the icon grid, so the
// line of a spell sits between it and its predecessor whatever row 1 holds.
class HeroSpellsTreePanel : public BaseUI {
public:
    Event<std::shared_ptr<GameCardSpell>> OnSpellSelected;
    /// The category's spells, in catalogue order.
    std::vector<std::shared_ptr<GameCardSpell>> items;
    Ref<GridLayoutGroup> GridItems;
    Ref<GridLayoutGroup> GridLines;
    Ref<HeroSpellSelectableIconPanel> ItemPrefab;
    Ref<GameObject> LinePrefab;
    Ref<Text> txtSpellPoints;
    std::vector<Ref<HeroSpellSelectableIconPanel>> allIcons;

    /// Rebuilds both grids for the spells; nothing is selected.
    void SetItems(ZTConsts::SpellCategories category, std::vector<std::shared_ptr<GameCardSpell>> spells);
    void ItemIcon_OnSpellButtonClicked(const std::shared_ptr<GameCardSpell>& spell, int itemIdx);
    /// Selects the listed spell of the same type as a click does.
    void SelectItem(const std::shared_ptr<GameCardSpell>& spell);
    /// Selects the first spell of the catalogue order (not the grid's); nothing when empty.
    void SelectFirstItem();
    /// The first icon showing a spell of the same type, or null.
    HeroSpellSelectableIconPanel* GetIconByItem(const std::shared_ptr<GameCardSpell>& spell) const;

private:
    void ApplyScreenShape();
    void AddPlaceholder(GridLayoutGroup* grid);
};

}  // namespace kvl
