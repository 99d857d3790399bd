/*
 * Fills the consumable grid together with its title and free-space line, and selects a card by
 * type. SetItems writes the texts first and then has the base list build one icon per card.
 * Selections made by the base come back through RaiseSelected and go out as OnItemSelected.
 */
#include "screens/widgets/ItemListPanel.h"

#include <exception>
#include <string>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "rules/cards/GameCardItem.h"
#include "screens/consumables/ConsumableDetailsPanel.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ItemListPanel);

ItemListPanel::ItemListPanel() : SelectableListPanel(Rules{"GridItems", false, true, true}) {}

void ItemListPanel::Awake() {
    BindTexts();
    SelectableListPanel::Awake();
}

void ItemListPanel::BindTexts() {
    GameObject& root = gameObject();
    if (!txtTitle) txtTitle = SceneObjectExtensions::FindByName<Text>(&root, "txtTitle", true);
    if (!txtAvailableSpace)
        txtAvailableSpace = SceneObjectExtensions::FindByName<Text>(&root, "txtAvailableSpace", true);
}

void ItemListPanel::SetItems(std::vector<std::shared_ptr<GameCardItem>> cards) {
    // An exception while the texts are written skips BuildIcons, so the earlier icons stay; it is
    // logged and not passed on.
    try {
        BindTexts();
        // Mode is read at each fill, so set it before calling SetItems; a later change does not
        // alter the title by itself.
        SetTextAndActive(txtTitle.get(), ZRes::GetString(Mode == 1 ? "gameItemSale" : "gameInventoryList"));
        // With 3 places free out of 20, the text is the label followed by ": 3/20".
        const auto space = ConsumableDetailsPanel::HeroInventorySpace();
        SetText(txtAvailableSpace.get(), ZRes::GetString("gameItemsAvailable") + ": " + std::to_string(space.free) +
                                             "/" + std::to_string(space.size));
        BuildIcons(std::move(cards), [](ItemSelectableIconPanel& icon, const std::shared_ptr<GameCardItem>& card,
                                        int index) { icon.SetCurrentItem(card, index); });
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

// Cards of the same type are not told apart: the first in list order wins, and null entries are
// skipped.
bool ItemListPanel::TrySelectItemType(ZTConsts::ItemCardTypes itemType) {
    return SelectFirstWhere(
        [itemType](const std::shared_ptr<GameCardItem>& card) { return card && card->ItemType == itemType; });
}

// The card can be null, as for an empty list, so handlers must check it before use.
void ItemListPanel::RaiseSelected(const std::shared_ptr<GameCardItem>& card, int index) {
    if (!OnItemSelected.empty()) OnItemSelected.Invoke(card, index);
}

}  // namespace kvl
