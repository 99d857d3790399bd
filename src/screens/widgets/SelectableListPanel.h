#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "scenes/framework/BaseUI.h"
#include "scenes/framework/UIHelper.h"

namespace kvl {

// What every scrolling list of selectable icons shares: one icon per item made from the icon template,
// one selection held in the icons' own flags, and the selected event raised with (item, index), or with
// the empty item and -1 when nothing can be selected.
//
// TIcon is a SelectableIconPanel with `ClickEvent()`, the icon's own click event of (TItem, int). The
// derived list names its selected event and raises it in RaiseSelected; the icon-click handler the kind
// names (`ItemIcon_On...Clicked`) calls IconClicked.
template <typename TItem, typename TIcon>
class SelectableListPanel : public BaseUI {
public:
    /// The caller's records (shared with the caller), in the icons' order.
    std::vector<TItem> items;
    std::vector<Ref<TIcon>> itemsIcons;
    Ref<GameObject> ItemsContainer;
    Ref<TIcon> ItemIconPrefab;

    /// Selects item 0 as a click does and scrolls to the top; an empty list raises (empty, -1) and answers
    /// false.
    bool SelectFirstItem() {
        if (items.empty() || itemsIcons.empty()) {
            if (rules_.raiseNoneWhenEmpty) RaiseSelected(TItem{}, -1);
            return false;
        }
        IconClicked(items.front(), 0);
        if (rules_.scrollToTop)
            if (auto* scroll = gameObject().template GetComponentInChildren<ScrollRect>(true))
                scroll->set_verticalNormalizedPosition(1);
        return true;
    }

    /// Selects the item at the index; any index outside the list (negative ones too) falls back to
    /// SelectFirstItem and answers false.
    bool SelectItemAtIndex(int index) {
        if (InRange(index)) {
            IconClicked(items[static_cast<std::size_t>(index)], index);
            return true;
        }
        SelectFirstItem();
        return false;
    }

    /// The first selected icon's index; -1 when none is.
    int GetSelectedIndex() const {
        for (std::size_t i = 0; i < itemsIcons.size(); ++i)
            if (itemsIcons[i] && itemsIcons[i]->IsSelected()) return static_cast<int>(i);
        return -1;
    }

    /// Clears every selected icon, running its deselected look.
    void UnselectAll() {
        for (const auto& icon : itemsIcons)
            if (icon && icon->IsSelected()) icon->set_IsSelected(false);
    }

    void Awake() override { Bind(); }

protected:
    struct Rules {
        /// The container's name in the layout.
        const char* containerName = "ItemsContainer";
        /// Whether filling and selecting rebuild the container's layout at once (grids do not).
        bool rebuildLayout = true;
        /// Whether SelectFirstItem on an empty list raises (empty, -1).
        bool raiseNoneWhenEmpty = true;
        /// Whether SelectFirstItem scrolls the first scroll view to the top.
        bool scrollToTop = true;
    };

    SelectableListPanel() = default;
    explicit SelectableListPanel(Rules rules) : rules_(rules) {}

    /// Selects the first item that answers the predicate as a click does; false, with no event, when none does.
    template <typename Pred>
    bool SelectFirstWhere(Pred pred) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (pred(items[i])) {
                IconClicked(items[i], static_cast<int>(i));
                return true;
            }
        return false;
    }

    /// Selects the first listed card with the card's id (a fresh copy of it is found too); false, with no
    /// event, for no card or no match.
    bool SelectSameCard(const TItem& card) {
        if (!card) return false;
        return SelectFirstWhere(
            [&card](const TItem& listed) { return listed && listed->AssignedCardId == card->AssignedCardId; });
    }

    /// Raises the kind's selected event.
    virtual void RaiseSelected(const TItem& item, int index) = 0;

    // The owner may fill the list before this panel's own Awake: the parts are looked up on first use.
    void Bind() {
        GameObject& root = gameObject();
        if (!ItemsContainer) ItemsContainer = SceneObjectExtensions::FindByName(&root, rules_.containerName, true);
        if (!ItemIconPrefab) ItemIconPrefab = SceneObjectExtensions::FindByName<TIcon>(&root, "ItemIconPrefab", true);
    }

    bool InRange(int index) const { return index >= 0 && index < static_cast<int>(items.size()); }

    /// Keeps the records and makes one icon per item (none when not withIcons), filled by
    /// `fill(icon, item, index)`; nothing is selected afterwards.
    template <typename Fill>
    void BuildIcons(std::vector<TItem> list, Fill fill, bool withIcons = true) {
        Bind();
        items = std::move(list);
        // The old icons go at the end of the frame; their pops stop now, so none reaches its parent again.
        for (const auto& icon : itemsIcons)
            if (icon) icon->StopPop();
        itemsIcons.clear();
        if (!ItemsContainer) return;
        UIHelper::HideAndDestroyChildren(ItemsContainer.get());
        if (ItemIconPrefab && withIcons) {
            Ref<SelectableListPanel> self(this);
            for (std::size_t i = 0; i < items.size(); ++i) {
                TIcon& icon = Instantiate(*ItemIconPrefab, &ItemsContainer->transform());
                icon.gameObject().SetActive(true);
                icon.transform().set_localScale(Vector3::one);
                fill(icon, items[i], static_cast<int>(i));
                icon.ClickEvent() += [self](TItem item, int index) {
                    if (self) self->IconClicked(item, index);
                };
                itemsIcons.emplace_back(&icon);
            }
        }
        if (rules_.rebuildLayout) UIHelper::RefreshLayout(ItemsContainer.get());
    }

    /// The selection path of clicks and code alike: the icon at the index is selected again (its pop
    /// replays) and the selected event raised; an error is logged and raises nothing.
    void IconClicked(const TItem& item, int index) {
        try {
            UnselectAll();
            if (index >= 0 && index < static_cast<int>(itemsIcons.size()) && itemsIcons[index])
                itemsIcons[index]->set_IsSelected(true);
            if (rules_.rebuildLayout) UIHelper::RefreshLayout(ItemsContainer.get());
            RaiseSelected(item, index);
        } catch (const std::exception& e) {
            Debug::Log(std::string("Error: ") + e.what());
        }
    }

    Rules rules_;
};

}  // namespace kvl
