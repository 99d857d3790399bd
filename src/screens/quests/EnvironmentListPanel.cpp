/*
 * Builds a row of filter icons from worlds and optional tabs, and keeps one of them selected.
 * SetItems discards the old row and has AddIcon copy the template for each entry, giving the copy
 * an index equal to its position in itemsIcons. Clicks and selections made by code meet in
 * ItemIcon_OnEnvironmentButtonClicked, which clears the old mark, sets the new one and raises
 * OnEnvironmentSelected. Filling the row selects nothing, so the owner calls SelectFirstItem or
 * TrySelectItem afterwards.
 */
#include "screens/quests/EnvironmentListPanel.h"

#include <exception>
#include <string>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "rules/locations/GameEnvironmentInfo.h"
#include "scenes/framework/UIHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(EnvironmentListPanel);

// Looks up by name only what is not set yet, so references assigned by a template are kept.
void EnvironmentListPanel::Awake() {
    GameObject& root = gameObject();
    if (!ItemsContainer) ItemsContainer = SceneObjectExtensions::FindByName(&root, "ItemsContainer", true);
    if (!ItemIconPrefab)
        ItemIconPrefab =
            SceneObjectExtensions::FindByName<EnvironmentSelectableIconPanel>(&root, "ItemIconPrefab", true);
}

void EnvironmentListPanel::SetItems(std::vector<std::shared_ptr<GameEnvironmentInfo>> origItems, EnvListTypes listType,
                                    bool addEquipped, bool addCurrent, bool addSpecial, bool addUnique, bool addEnemy) {
    try {
        items = std::move(origItems);
        envListType = listType;
        addEquippedItem = addEquipped;
        addCurrentItem = addCurrent;
        addSpecialItem = addSpecial;
        addUniqueItem = addUnique;
        addEnemyItem = addEnemy;
        // Cleared before the old objects are destroyed, so no reference to them stays in the list
        // and AddIcon numbers the new row from 0. Without a container the method stops here with
        // the items stored but no icons.
        itemsIcons.clear();
        if (!ItemsContainer) return;
        UIHelper::HideAndDestroyChildren(ItemsContainer.get());
        if (addEquippedItem)
            if (auto* icon = AddIcon()) icon->SetAsEquippedItems();
        if (addCurrentItem)
            if (auto* icon = AddIcon()) icon->SetAsCurrentItems();
        // An icon's index counts the tabs before it, so it is not an index into items. With the
        // current tab, two worlds and the special tab, the current tab is 0, the worlds are 1 and
        // 2 and the special tab is 3. A null world still takes an icon.
        for (const auto& env : items)
            if (auto* icon = AddIcon()) icon->SetCurrentEnvironment(env, icon->ItemIdx);
        if (addSpecialItem)
            if (auto* icon = AddIcon()) icon->SetAsSpecialItems(icon->ItemIdx);
        if (addUniqueItem)
            if (auto* icon = AddIcon()) icon->SetAsUniqueItems(icon->ItemIdx);
        if (addEnemyItem)
            if (auto* icon = AddIcon()) icon->SetAsEnemyItems(icon->ItemIdx);
        UIHelper::RefreshLayout(ItemsContainer.get());
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

EnvironmentSelectableIconPanel* EnvironmentListPanel::AddIcon() {
    if (!ItemIconPrefab || !ItemsContainer) return nullptr;
    EnvironmentSelectableIconPanel& icon = Instantiate(*ItemIconPrefab, &ItemsContainer->transform());
    icon.gameObject().SetActive(true);
    icon.transform().set_localScale(Vector3::one);
    // Read before the icon is appended, so it equals the position the icon is about to take; the
    // click handler relies on this to find it again.
    icon.ItemIdx = static_cast<int>(itemsIcons.size());
    // The handler holds a Ref and tests it before the call, so a click does nothing once the Ref
    // no longer yields a list.
    Ref<EnvironmentListPanel> self(this);
    icon.OnEnvironmentButtonClicked += [self](std::shared_ptr<GameEnvironmentInfo> env, int itemIdx, bool equipped,
                                              bool current, bool special, bool unique, bool enemy) {
        if (self) self->ItemIcon_OnEnvironmentButtonClicked(env, itemIdx, equipped, current, special, unique, enemy);
    };
    itemsIcons.emplace_back(&icon);
    return &icon;
}

void EnvironmentListPanel::ItemIcon_OnEnvironmentButtonClicked(const std::shared_ptr<GameEnvironmentInfo>& env,
                                                               int itemIdx, bool isEquippedItems, bool isCurrentItems,
                                                               bool isSpecialItems, bool isUniqueItems,
                                                               bool isEnemyItems) {
    try {
        // Everything is unselected first, which keeps a single mark in the row. An index outside
        // the row then marks nothing, but the event is still raised.
        UnselectAll();
        if (itemIdx >= 0 && itemIdx < static_cast<int>(itemsIcons.size()) && itemsIcons[itemIdx])
            itemsIcons[itemIdx]->set_IsSelected(true);
        UIHelper::RefreshLayout(ItemsContainer.get());
        // Raised after the marks are updated, so a listener that calls GetSelectedIndex sees the
        // new choice. A standard exception from a listener is logged and goes no further, and the
        // new mark stays.
        if (!OnEnvironmentSelected.empty())
            OnEnvironmentSelected.Invoke(env, itemIdx, isEquippedItems, isCurrentItems, isSpecialItems, isUniqueItems,
                                         isEnemyItems);
    } catch (const std::exception& e) {
        Debug::Log(std::string("Error: ") + e.what());
    }
}

// Takes the same path as a click, so a selection made by code also raises OnEnvironmentSelected,
// even if the icon was already selected.
void EnvironmentListPanel::Select(EnvironmentSelectableIconPanel& icon) {
    ItemIcon_OnEnvironmentButtonClicked(icon.Env, icon.ItemIdx, icon.IsEquippedItems, icon.IsCurrentItems,
                                        icon.IsSpecialItems, icon.IsUniqueItems, icon.IsEnemyItems);
}

bool EnvironmentListPanel::SelectFirstItem() {
    // An empty first reference counts as no icons, even if later ones are valid. The event with
    // null and -1 lets the listener drop what it showed before.
    if (itemsIcons.empty() || !itemsIcons.front()) {
        if (!OnEnvironmentSelected.empty())
            OnEnvironmentSelected.Invoke(nullptr, -1, false, false, false, false, false);
        return false;
    }
    Select(*itemsIcons.front());
    return true;
}

bool EnvironmentListPanel::TrySelectItem(const std::shared_ptr<GameEnvironmentInfo>& env,
                                         bool isSpecialCategorySelected, bool isUniqueCategorySelected) {
    if (itemsIcons.empty()) return SelectFirstItem();
    for (const auto& icon : itemsIcons) {
        if (!icon) continue;
        // Any one condition is enough and the first icon in row order wins. As worlds stand before
        // the special and unique tabs, a listed env is chosen even if a flag is set too. Worlds
        // are compared by their Environment value, so a different record of the same world
        // matches.
        const bool matches = (isSpecialCategorySelected && icon->IsSpecialItems) ||
                             (isUniqueCategorySelected && icon->IsUniqueItems) ||
                             (env && icon->Env && icon->Env->Environment == env->Environment);
        if (!matches) continue;
        Select(*icon);
        return true;
    }
    // The fallback still selects an icon and raises the event; false only means that nothing
    // matched.
    SelectFirstItem();
    return false;
}

// Searches the worlds given to SetItems, not the icons, so tabs never count and the answer does
// not depend on icons having been built.
bool EnvironmentListPanel::HasEnvironment(ZTConsts::Environments env) const {
    for (const auto& item : items)
        if (item && item->Environment == env) return true;
    return false;
}

// The position counts tabs as well as worlds, so it must not be used to index items.
int EnvironmentListPanel::GetSelectedIndex() const {
    for (std::size_t i = 0; i < itemsIcons.size(); ++i)
        if (itemsIcons[i] && itemsIcons[i]->IsSelected()) return static_cast<int>(i);
    return -1;
}

void EnvironmentListPanel::UnselectAll() {
    for (const auto& icon : itemsIcons)
        if (icon && icon->IsSelected()) icon->set_IsSelected(false);
}

}  // namespace kvl
