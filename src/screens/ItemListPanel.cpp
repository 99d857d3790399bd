/*
 * Builds a grid of item icons and keeps one selection across it. SetItems replaces the cards and
 * their icons without raising an event; icon clicks and the TrySelect methods then go through
 * Select, which updates the marks and raises OnItemSelected. The items and itemsIcons lists run in
 * parallel, so one index serves both.
 */
#include "screens/ItemListPanel.h"

#include <cstddef>
#include <utility>

#include "core/SceneObjectExtensions.h"
#include "core/ZRes.h"
#include "core/ZTHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "rules/GameCardItem.h"
#include "scenes/framework/UIHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ItemListPanel);

void ItemListPanel::Awake() { Bind(); }

void ItemListPanel::Bind() {
    GameObject& root = gameObject();
    if (!txtTitle) txtTitle = SceneObjectExtensions::FindByName<Text>(&root, "txtTitle", true);
    if (!GridItems) GridItems = SceneObjectExtensions::FindByName(&root, "GridItems", true);
    if (!ItemIconPrefab) ItemIconPrefab = SceneObjectExtensions::FindByName(&root, "ItemIconPrefab", true);
}

void ItemListPanel::SetMode(ConsumableDetailsPanel::DetailsModes mode) {
    Bind();
    Mode = mode;
    if (mode != ConsumableDetailsPanel::DetailsModes::ShopPurchase)
        SetText(txtTitle.get(), ZRes::GetString("gameInventoryList"));
}

void ItemListPanel::SetItems(std::vector<std::shared_ptr<GameCardItem>> list) {
    Bind();
    items = std::move(list);
    // The old index and icon references are dropped before the old icons are destroyed, as neither
    // fits the new list.
    selectedIndex_ = -1;
    itemsIcons.clear();
    if (!GridItems) return;
    UIHelper::HideAndDestroyChildren(GridItems.get());
    if (!ItemIconPrefab) return;
    Ref<ItemListPanel> self(this);
    for (std::size_t i = 0; i < items.size(); ++i) {
        GameObject& icon = Instantiate(*ItemIconPrefab, &GridItems->transform());
        icon.SetActive(true);
        icon.transform().set_localScale(Vector3::one);
        // A null card still gets an icon, with a blank quantity, so that icon positions keep
        // matching card indices.
        if (auto* quantity = SceneObjectExtensions::FindByName<Text>(&icon, "txtQuantity", true))
            quantity->set_text(items[i] ? ZTHelper::FormatValue(items[i]->InventoryQuantity) : "");
        SetActive(SceneObjectExtensions::FindByName(&icon, "imgSelected", true), false);
        // The index is captured by value, fixing each button to its own card while the loop
        // variable moves on.
        AddButtonOnClickListener(icon.GetComponentInChildren<Button>(true), [self, index = static_cast<int>(i)] {
            if (self) self->Select(index);
        });
        itemsIcons.emplace_back(&icon);
    }
}

bool ItemListPanel::TrySelectItemType(ZTConsts::ItemCardTypes itemType) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] && items[i]->ItemType == itemType) {
            Select(static_cast<int>(i));
            return true;
        }
    return false;
}

void ItemListPanel::TrySelectItemIndex(int index) {
    // With three cards, 7 and -1 both become 0. With an empty list 0 is passed too, and Select
    // turns it into -1.
    Select(index >= 0 && index < static_cast<int>(items.size()) ? index : 0);
}

void ItemListPanel::Select(int index) {
    // Only the upper bound is tested; callers pass zero or more.
    selectedIndex_ = index < static_cast<int>(items.size()) ? index : -1;
    for (std::size_t i = 0; i < itemsIcons.size(); ++i)
        if (itemsIcons[i])
            SetActive(SceneObjectExtensions::FindByName(itemsIcons[i].get(), "imgSelected", true),
                      static_cast<int>(i) == selectedIndex_);
    // The marks and selectedIndex_ are updated before the event, so a listener that calls
    // GetSelectedIndex sees the new selection.
    if (OnItemSelected.empty()) return;
    if (selectedIndex_ < 0)
        OnItemSelected.Invoke(nullptr, -1);
    else
        OnItemSelected.Invoke(items[static_cast<std::size_t>(selectedIndex_)], selectedIndex_);
}

}  // namespace kvl
