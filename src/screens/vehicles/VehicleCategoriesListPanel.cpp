/*
 * Builds a row of category icons and keeps one of them selected. SetItems discards the old icons
 * and creates new ones through AddIcon, which subscribes each to the panel's click handler. A
 * click, or SelectFirstItem, ends in that handler, which moves the selection and then raises
 * OnCategorySelected. An icon's index is its position in itemsIcons, so the order in which entries
 * are added must match the indexes given to them.
 */
#include "screens/vehicles/VehicleCategoriesListPanel.h"

#include <exception>
#include <string>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/Instantiate.h"
#include "scenes/framework/UIHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(VehicleCategoriesListPanel);

void VehicleCategoriesListPanel::Awake() {
    Bind();
    UIHelper::InitComponentSfx(&gameObject());
}

// Fields that are already set are left alone, so repeated calls are cheap. SetItems calls this too
// and therefore does not depend on Awake having run.
void VehicleCategoriesListPanel::Bind() {
    GameObject& root = gameObject();
    if (!ItemsContainer) ItemsContainer = SceneObjectExtensions::FindByName(&root, "ItemsContainer", true);
    if (!ItemIconPrefab)
        ItemIconPrefab =
            SceneObjectExtensions::FindByName<VehicleCategorySelectableIconPanel>(&root, "ItemIconPrefab", true);
}

void VehicleCategoriesListPanel::SetItems(std::vector<ZTConsts::VehicleSubCategories> origItems, bool addOwned,
                                          bool addSpecial, bool addUnique) {
    try {
        Bind();
        items = std::move(origItems);
        addOwnedItem = addOwned;
        addSpecialItem = addSpecial;
        addUniqueItem = addUnique;
        // The old icons go at the end of the frame; their pops stop now, so none reaches its parent again.
        for (const auto& icon : itemsIcons)
            if (icon) icon->StopPop();
        itemsIcons.clear();
        // The icon list is already empty at this point, so with a missing container or template
        // SelectFirstItem reports an empty row.
        if (!ItemsContainer || !ItemIconPrefab) return;
        UIHelper::HideAndDestroyChildren(ItemsContainer.get());
        // Added first to a cleared list, this entry lands at index 0 and needs no index argument.
        // With it, two categories and both extra entries, the indexes run 0 for owned, 1 and 2 for
        // the categories, 3 for special and 4 for unique; without it the categories start at 0.
        if (addOwnedItem) AddIcon().SetAsOwnedItems();
        for (ZTConsts::VehicleSubCategories category : items) {
            // The size is read before AddIcon, which appends the icon; read afterwards it would be
            // one too high.
            const int index = static_cast<int>(itemsIcons.size());
            AddIcon().SetCurrentCategory(category, index);
        }
        if (addSpecialItem) {
            const int index = static_cast<int>(itemsIcons.size());
            AddIcon().SetAsSpecialItems(index);
        }
        if (addUniqueItem) {
            const int index = static_cast<int>(itemsIcons.size());
            AddIcon().SetAsUniqueItems(index);
        }
        UIHelper::RefreshLayout(ItemsContainer.get());
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

// The icon joins the row before it is filled, so that the next one's index counts it.
VehicleCategorySelectableIconPanel& VehicleCategoriesListPanel::AddIcon() {
    auto& icon = Instantiate(*ItemIconPrefab, &ItemsContainer->transform());
    icon.gameObject().SetActive(true);
    icon.transform().set_localScale(Vector3::one);
    // The callback holds a Ref and tests it, so a click that arrives after the panel is gone is
    // ignored.
    Ref<VehicleCategoriesListPanel> self(this);
    icon.OnCategoryButtonClicked +=
        [self](ZTConsts::VehicleSubCategories category, int index, bool owned, bool special, bool unique) {
            if (self) self->ItemIcon_OnCategoryButtonClicked(category, index, owned, special, unique);
        };
    itemsIcons.emplace_back(&icon);
    return icon;
}

void VehicleCategoriesListPanel::ItemIcon_OnCategoryButtonClicked(ZTConsts::VehicleSubCategories category, int index,
                                                                  bool isOwnedItems, bool isSpecialItems,
                                                                  bool isUniqueItems) {
    try {
        UnselectAll();
        // An index outside the row, or an icon that no longer exists, selects nothing, but the
        // event below is still raised with the values received.
        if (index >= 0 && index < static_cast<int>(itemsIcons.size()) && itemsIcons[index])
            itemsIcons[index]->set_IsSelected(true);
        UIHelper::RefreshLayout(ItemsContainer.get());
        // Raised after the selection has moved, so a listener that calls GetSelectedIndex sees the
        // new entry. An exception thrown by a listener is caught here and logged.
        if (!OnCategorySelected.empty())
            OnCategorySelected.Invoke(category, index, isOwnedItems, isSpecialItems, isUniqueItems);
    } catch (const std::exception& e) {
        Debug::Log(std::string("Error: ") + e.what());
    }
}

bool VehicleCategoriesListPanel::SelectFirstItem() {
    if (itemsIcons.empty() || !itemsIcons.front()) {
        // Listeners are told about the empty row too, so they can clear what they showed for an
        // earlier category.
        if (!OnCategorySelected.empty())
            OnCategorySelected.Invoke(ZTConsts::VehicleSubCategories::None, -1, false, false, false);
        return false;
    }
    const VehicleCategorySelectableIconPanel& first = *itemsIcons.front();
    // Goes straight to the handler with the icon's own category and flags, so listeners cannot
    // tell this from a click.
    ItemIcon_OnCategoryButtonClicked(first.Category, 0, first.IsOwnedItems, first.IsSpecialItems, first.IsUniqueItems);
    return true;
}

void VehicleCategoriesListPanel::UnselectAll() {
    for (const auto& icon : itemsIcons)
        if (icon && icon->IsSelected()) icon->set_IsSelected(false);
}

int VehicleCategoriesListPanel::GetSelectedIndex() const {
    for (std::size_t i = 0; i < itemsIcons.size(); ++i)
        if (itemsIcons[i] && itemsIcons[i]->IsSelected()) return static_cast<int>(i);
    return -1;
}

}  // namespace kvl
