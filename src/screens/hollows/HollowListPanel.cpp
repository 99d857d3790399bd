/*
 * Fills a selectable list of allies and finds entries in it by index, by ally or by character
 * type. SetItems hands the same portrait cache to every icon, and each icon keeps it for later
 * refreshes. RefreshItems and UpdateHollowLevel redraw the existing icons without rebuilding the
 * list.
 */
#include "screens/hollows/HollowListPanel.h"

#include <exception>
#include <string>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "rules/characters/Ally.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HollowListPanel);

void HollowListPanel::SetItems(std::shared_ptr<HollowIconsCache> cache, std::vector<std::shared_ptr<Ally>> allies) {
    try {
        // Replaced before the icons are built, so that they share one new cache instead of each
        // making its own.
        if (!cache) cache = std::make_shared<HollowIconsCache>();
        BuildIcons(std::move(allies), [&cache](HollowSelectableIconPanel& icon, const std::shared_ptr<Ally>& ally,
                                               int index) { icon.SetCurrentHollow(ally, index, cache); });
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

bool HollowListPanel::SelectItemAtIndex(int index) {
    if (!InRange(index)) return false;
    IconClicked(items[static_cast<std::size_t>(index)], index);
    return true;
}

bool HollowListPanel::TrySelectItem(const std::shared_ptr<Ally>& ally) {
    if (!ally) return false;
    // Compares CharId and not the pointer, so another object for the same ally also finds its
    // entry.
    return SelectFirstWhere(
        [&ally](const std::shared_ptr<Ally>& listed) { return listed && listed->CharId == ally->CharId; });
}

bool HollowListPanel::TrySelectItem(ZTConsts::CharacterTypes type) {
    return SelectFirstWhere([type](const std::shared_ptr<Ally>& listed) { return listed && listed->Type == type; });
}

void HollowListPanel::UpdateHollowLevel(const std::shared_ptr<Ally>& ally) {
    if (!ally) return;
    for (const auto& icon : itemsIcons)
        if (icon && icon->Hollow && icon->Hollow->CharId == ally->CharId) icon->UpdateHollowLevel();
}

void HollowListPanel::RefreshItems() {
    for (const auto& icon : itemsIcons) {
        if (!icon) continue;
        try {
            icon->LoadCurrentHollow();
        } catch (const std::exception& e) {
            LogHelper::LogDebugError(std::string("Error: ") + e.what(), this);
            return;
        }
    }
}

}  // namespace kvl
