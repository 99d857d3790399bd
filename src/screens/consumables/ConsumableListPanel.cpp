/*
 * Builds one icon per card through the base class's BuildIcons and leaves finding a given card to
 * SelectSameCard. Both selections and icon clicks end up at the host as OnConsumableSelected,
 * raised by RaiseSelected in the header.
 */
#include "screens/consumables/ConsumableListPanel.h"

#include <exception>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "rules/cards/GameCardItem.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ConsumableListPanel);

void ConsumableListPanel::SetItems(std::vector<std::shared_ptr<GameCardItem>> cards) {
    try {
        // Each icon keeps a shared pointer to its card, so the card outlives the vector moved in
        // here.
        BuildIcons(std::move(cards), [](ConsumableSelectableIconPanel& icon, const std::shared_ptr<GameCardItem>& card,
                                        int index) { icon.SetCurrentItem(card, index); });
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

bool ConsumableListPanel::TrySelectItem(const std::shared_ptr<GameCardItem>& card) { return SelectSameCard(card); }

}  // namespace kvl
