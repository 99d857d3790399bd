/*
 * Lays out a category's spells as a grid of icons with a matching grid of connecting lines, and
 * keeps at most one icon selected per click. SetItems drops the old cells, works out rows and
 * columns from the spells, then fills both grids row by row. Clicks on icons, SelectItem and
 * SelectFirstItem all go through ItemIcon_OnSpellButtonClicked, which moves the selection and
 * raises OnSpellSelected. Icons are matched to spells by type through allIcons, which is rebuilt
 * with the grid.
 */
#include "screens/spells/HeroSpellsTreePanel.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/widgets/UiParts.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/characters/Hero.h"
#include "scenes/framework/UIHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroSpellsTreePanel);

namespace {

// Compares by spell type, so two separate objects for the same spell match. Two nulls are equal; a
// null and a spell are not.
bool SameSpell(const std::shared_ptr<GameCardSpell>& a, const std::shared_ptr<GameCardSpell>& b) {
    if (!a || !b) return !a && !b;
    return a->SpellType == b->SpellType;
}

}  // namespace

// Both grids get the same values, otherwise the lines would drift away from their columns. Other
// screen shapes keep the sizes the layout gave.
void HeroSpellsTreePanel::ApplyScreenShape() {
    if (ZTContext::IsScreen4_3()) {
        for (GridLayoutGroup* grid : {GridItems.get(), GridLines.get()}) {
            if (!grid) continue;
            grid->cellSize = Vector2(95, 95);
            grid->spacing = Vector2(30, 20);
        }
    } else if (ZTContext::IsScreen18_9()) {
        for (GridLayoutGroup* grid : {GridItems.get(), GridLines.get()})
            if (grid) grid->spacing = Vector2(70, 22);
    }
}

void HeroSpellsTreePanel::AddPlaceholder(GridLayoutGroup* grid) {
    // The grid places its children in order, so a gap needs an empty child; without it every later
    // cell would move up one place.
    if (grid) ui_parts::Part(grid->gameObject(), "placeholder");
}

void HeroSpellsTreePanel::SetItems(ZTConsts::SpellCategories, std::vector<std::shared_ptr<GameCardSpell>> spells) {
    try {
        items = std::move(spells);
        const auto hero = ZTContext::Hero();
        SetTextAndActive(txtSpellPoints.get(), std::to_string(hero ? hero->AvailableSpellPoints : 0));
        // The pop animations are stopped while the icons are still listed, before their objects
        // are destroyed.
        for (const auto& icon : allIcons)
            if (icon) icon->StopPop();
        allIcons.clear();
        if (GridItems) UIHelper::HideAndDestroyChildren(&GridItems->gameObject());
        if (GridLines) UIHelper::HideAndDestroyChildren(&GridLines->gameObject());
        ApplyScreenShape();
        if (items.empty()) return;

        // Spells with TreeCol 2, 1, 2 give the columns {2, 1}, so tree column 2 is drawn first.
        // The highest TreeRow sets the number of rows.
        std::vector<int> columns;
        int rows = 0;
        for (const auto& spell : items) {
            if (!spell) continue;
            if (std::find(columns.begin(), columns.end(), spell->TreeCol) == columns.end())
                columns.push_back(spell->TreeCol);
            rows = std::max(rows, spell->TreeRow);
        }

        Ref<HeroSpellsTreePanel> self(this);
        // Rows count from 1 and cells are added row by row, the order the fixed column count below
        // relies on. When two spells share a place, the first in the list gets the icon.
        for (int row = 1; row <= rows; ++row) {
            for (int column : columns) {
                auto found = std::find_if(items.begin(), items.end(), [&](const auto& spell) {
                    return spell && spell->TreeRow == row && spell->TreeCol == column;
                });
                // Row 1 has nothing above it: the line grid starts at row 2, one cell per column.
                const bool lineRow = row > 1;
                if (found == items.end()) {
                    AddPlaceholder(GridItems.get());
                    if (lineRow) AddPlaceholder(GridLines.get());
                    continue;
                }
                const std::shared_ptr<GameCardSpell>& spell = *found;
                if (ItemPrefab && GridItems) {
                    HeroSpellSelectableIconPanel& icon = Instantiate(*ItemPrefab, &GridItems->transform());
                    icon.gameObject().SetActive(true);
                    icon.transform().set_localScale(Vector3::one);
                    icon.SetCurrentSpell(spell, 0);
                    icon.OnSpellButtonClicked += [self](std::shared_ptr<GameCardSpell> clicked, int index) {
                        if (self) self->ItemIcon_OnSpellButtonClicked(clicked, index);
                    };
                    // The grey look follows IsEquipped, while the badge follows SpellLevel.
                    icon.set_IsGrayed(!spell->IsEquipped);
                    allIcons.emplace_back(&icon);
                }
                if (!lineRow) continue;
                // A spell that ignores its dependency has no line to the one above, but its cell
                // must still be filled to keep the columns aligned.
                if (spell->IgnoreDependency || !LinePrefab || !GridLines) {
                    AddPlaceholder(GridLines.get());
                } else {
                    GameObject& line = Instantiate(*LinePrefab, &GridLines->transform());
                    line.SetActive(true);
                    line.transform().set_localScale(Vector3::one);
                }
            }
        }

        const int count = static_cast<int>(columns.size());
        for (GridLayoutGroup* grid : {GridItems.get(), GridLines.get()}) {
            if (!grid) continue;
            // The wrap must match the number of columns filled above: with 3 columns and 4 rows,
            // 12 icon cells and 9 line cells break into full rows.
            grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
            grid->constraintCount = count;
        }
        // Half a row step moves the lines between the icon rows. With cells 110 high and a spacing
        // of 30 the shift is 70, so the first line cell is centred at 125, midway between icon
        // centres at 55 and 195.
        if (GridItems && GridLines)
            GridLines->padding.top =
                GridItems->padding.top + ZTHelper::ToInt((GridItems->cellSize.y + GridItems->spacing.y) / 2.0f);
        if (GridItems) UIHelper::RefreshLayout(&GridItems->gameObject());
        if (GridLines) UIHelper::RefreshLayout(&GridLines->gameObject());
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void HeroSpellsTreePanel::ItemIcon_OnSpellButtonClicked(const std::shared_ptr<GameCardSpell>& spell, int) {
    try {
        for (const auto& icon : allIcons)
            if (icon && icon->IsSelected()) icon->set_IsSelected(false);
        // If no icon shows the spell, nothing stays selected, yet the event below is still raised.
        if (HeroSpellSelectableIconPanel* icon = GetIconByItem(spell)) icon->set_IsSelected(true);
        if (!OnSpellSelected.empty()) OnSpellSelected.Invoke(spell);
    } catch (const std::exception& e) {
        Debug::Log(std::string("Error: ") + e.what());
    }
}

void HeroSpellsTreePanel::SelectItem(const std::shared_ptr<GameCardSpell>& spell) {
    // A copy is walked because a listener of OnSpellSelected may call SetItems, which would
    // replace the list during the loop.
    const auto listed = items;
    for (const auto& entry : listed)
        if (entry && spell && entry->SpellType == spell->SpellType) ItemIcon_OnSpellButtonClicked(entry, 0);
}

void HeroSpellsTreePanel::SelectFirstItem() {
    if (!items.empty()) ItemIcon_OnSpellButtonClicked(items.front(), 0);
}

HeroSpellSelectableIconPanel* HeroSpellsTreePanel::GetIconByItem(const std::shared_ptr<GameCardSpell>& spell) const {
    for (const auto& icon : allIcons)
        if (icon && SameSpell(icon->Spell, spell)) return icon.get();
    return nullptr;
}

}  // namespace kvl
