#pragma once

#include <utility>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "engine/object/Event.h"

namespace kvl::tab_wiring {

// The list wiring the equipment and consumable tabs share. The subscriptions are the tab's own, dropped in its
// OnDestroy, so the handlers never outlive it.

/// Connects the tab's slot strip and card list to its two selection handlers and leaves both empty, the list in
/// the tab's mode with the worn card marked and the better ones as asked.
template <class Tab>
void EquipmentLists(Tab& tab, std::vector<EventToken>& subscriptions, ZTConsts::DetailsModes mode,
                    bool highlightBetter) {
    if (tab.categoriesListPanel) {
        subscriptions.push_back(
            tab.categoriesListPanel->OnEquipCategorySelected.Subscribe([&tab](auto category, int index) {
                tab.CategoriesListPanel_OnEquipCategorySelected(std::move(category), index);
            }));
        tab.categoriesListPanel->SetItems({});
    }
    if (tab.equipmentListPanel) {
        subscriptions.push_back(tab.equipmentListPanel->OnEquipmentSelected.Subscribe(
            [&tab](auto card, int index) { tab.EquipmentListPanel_OnEquipmentSelected(std::move(card), index); }));
        tab.equipmentListPanel->SetItems(mode, nullptr, {}, true, highlightBetter);
    }
}

/// Connects the tab's category strip and item list to its two selection handlers and leaves both empty.
template <class Tab>
void ConsumableLists(Tab& tab, std::vector<EventToken>& subscriptions) {
    if (tab.categoriesListPanel) {
        subscriptions.push_back(tab.categoriesListPanel->OnCategorySelected.Subscribe(
            [&tab](ZTConsts::ItemCardCategories category, int index) {
                tab.CategoriesListPanel_OnCategorySelected(category, index);
            }));
        tab.categoriesListPanel->SetItems({});
    }
    if (tab.consumableListPanel) {
        subscriptions.push_back(tab.consumableListPanel->OnConsumableSelected.Subscribe(
            [&tab](auto card, int index) { tab.ConsumableListPanel_OnConsumableSelected(std::move(card), index); }));
        tab.consumableListPanel->SetItems({});
    }
}

}  // namespace kvl::tab_wiring
