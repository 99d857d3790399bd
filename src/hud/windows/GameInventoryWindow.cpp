/*
 * Joins a list of consumables to a details panel and hands use and drop presses to the game scene.
 * LoadItems fetches the consumables and selects an entry, and the list's selection event then
 * fills the details. After a drop, or a use the scene answers with false, the list is loaded again
 * around the same item; a use answered with true hides the window.
 */
#include "hud/windows/GameInventoryWindow.h"

#include <exception>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "game/scene/GameScene.h"
#include "rules/cards/GameCardItem.h"
#include "rules/items/CardsHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameInventoryWindow);

void GameInventoryWindow::Awake() {
    BaseUIWindow::Awake();
    GameObject& root = gameObject();
    if (!listPanel) listPanel = root.GetComponentInChildren<ItemListPanel>(true);
    if (!detailsPanel) detailsPanel = root.GetComponentInChildren<ConsumableDetailsPanel>(true);
    Ref<GameInventoryWindow> self(this);
    if (listPanel) {
        // The list holds its mode as a plain int, hence the cast; the details panel below takes
        // the enum itself.
        listPanel->Mode = static_cast<int>(ConsumableDetailsPanel::DetailsModes::InGameInventory);
        listPanel->OnItemSelected += [self](std::shared_ptr<GameCardItem> item, int itemIdx) {
            if (self) self->ListPanel_OnItemSelected(item, itemIdx);
        };
    }
    if (detailsPanel) {
        detailsPanel->OnButtonUseClicked += [self](std::shared_ptr<GameCardItem> item, int itemIdx) {
            if (self) self->DetailsPanel_OnButtonUseClicked(item, itemIdx);
        };
        detailsPanel->OnButtonDropClicked += [self](std::shared_ptr<GameCardItem> item, int itemIdx) {
            if (self) self->DetailsPanel_OnButtonDropClicked(item, itemIdx);
        };
        detailsPanel->DetailsMode = ConsumableDetailsPanel::DetailsModes::InGameInventory;
        // Starts the details with no item; -1 is the index that goes with a null item throughout
        // this window.
        detailsPanel->SetConsumable(nullptr, -1);
    }
    BindCloseAndTransition(&GameInventoryWindow::WindowTransitionCompleted);
}

void GameInventoryWindow::LoadItems(const std::shared_ptr<GameCardItem>& itemToSelect, int itemIdxToSelect) {
    try {
        items = CardsHelper::GetInGameConsumables();
        if (!listPanel) return;
        listPanel->SetItems(items);
        // Matched by type and not by pointer, so the selection does not depend on the reloaded
        // list holding the same object.
        if (itemToSelect && listPanel->TrySelectItemType(itemToSelect->ItemType)) return;
        // The entry before: after the last unit of a consumable is used up, its neighbour is selected.
        listPanel->TrySelectItemIndex(itemIdxToSelect > 0 ? itemIdxToSelect - 1 : itemIdxToSelect);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void GameInventoryWindow::ListPanel_OnItemSelected(const std::shared_ptr<GameCardItem>& item, int itemIdx) {
    try {
        // Whatever index the list sends with a null item is replaced by -1.
        if (detailsPanel) detailsPanel->SetConsumable(item, item ? itemIdx : -1);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void GameInventoryWindow::DetailsPanel_OnButtonUseClicked(const std::shared_ptr<GameCardItem>& consumable,
                                                          int itemIdx) {
    GameScene* scene = GameScene::Instance.get();
    // Tested outside the try block because the handler below needs the scene to report the
    // exception.
    if (!scene) return;
    try {
        if (scene->UseInventoryItem(consumable))
            Hide();
        else
            LoadItems(consumable, itemIdx);
    } catch (const std::exception& e) {
        // Receives failures of the use itself or of Hide; a standard exception inside LoadItems is
        // logged there and does not get this far.
        scene->HandleException(e);
    }
}

void GameInventoryWindow::DetailsPanel_OnButtonDropClicked(const std::shared_ptr<GameCardItem>& consumable,
                                                           int itemIdx) {
    GameScene* scene = GameScene::Instance.get();
    if (!scene) return;
    try {
        scene->DropInventoryItem(consumable);
        // If units of the type remain, the same type is selected again; after the last one the
        // selection falls back on the index.
        LoadItems(consumable, itemIdx);
    } catch (const std::exception& e) {
        scene->HandleException(e);
    }
}

void GameInventoryWindow::WindowTransitionCompleted(UIWindow&, VisualState state) {
    // The state is tested first, so TakeCloseReport is called only for a Hidden transition.
    if (state != VisualState::Hidden || !TakeCloseReport()) return;
    if (!GameInventoryWindowClosed.empty()) GameInventoryWindowClosed.Invoke(*this);
}

}  // namespace kvl
