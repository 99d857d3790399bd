/*
 * Shows the enabled mercenary quests in a list beside the details of the selected one. Awake finds
 * the two panels and InitGUI subscribes to them; Show then reloads the quests before opening, and
 * each selection the list reports is passed to the details. The isWindowVisible flag pairs each
 * showing with at most one closed event.
 */
#include "hud/windows/GameMercenaryWindow.h"

#include <exception>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "rules/quests/MercenaryQuestInfo.h"
#include "rules/quests/QuestsHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameMercenaryWindow);

void GameMercenaryWindow::Awake() {
    BaseUIWindow::Awake();
    GameObject& root = gameObject();
    if (!listPanel) listPanel = root.GetComponentInChildren<MercenaryQuestListPanel>(true);
    if (!detailsPanel) detailsPanel = root.GetComponentInChildren<MercenaryQuestDetailsPanel>(true);
    BindCloseAndTransition(&GameMercenaryWindow::WindowTransitionCompleted);
    // Comes after the lookups, because InitGUI subscribes only to panels already found.
    InitGUI();
}

void GameMercenaryWindow::InitGUI() {
    Ref<GameMercenaryWindow> self(this);
    if (listPanel)
        listPanel->OnItemSelected += [self](std::shared_ptr<MercenaryQuestInfo> item, int itemIdx) {
            if (self) self->ListPanel_OnItemSelected(item, itemIdx);
        };
    if (detailsPanel) {
        detailsPanel->ButtonAcceptClicked += [self](std::shared_ptr<MercenaryQuestInfo> item, int itemIdx) {
            if (self) self->DetailsPanel_ButtonAcceptClicked(item, itemIdx);
        };
        // Leaves the details without a quest until the list reports a selection.
        detailsPanel->SetCurrentItem(nullptr, 0);
    }
}

void GameMercenaryWindow::Show(bool instant) {
    // A standard exception while loading is logged inside LoadItems, so the window still opens.
    LoadItems();
    isWindowVisible = true;
    BaseUIWindow::Show(instant);
}

void GameMercenaryWindow::LoadItems() {
    try {
        quests = QuestsHelper::GetEnabledMercenaryQuests();
        if (!listPanel) return;
        listPanel->SetItems(quests);
        // Must follow SetItems, so that the first entry is taken from the new quests and not the
        // former ones.
        listPanel->SelectFirstItem();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void GameMercenaryWindow::ListPanel_OnItemSelected(const std::shared_ptr<MercenaryQuestInfo>& item, int itemIdx) {
    try {
        if (detailsPanel) detailsPanel->SetCurrentItem(item, itemIdx);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void GameMercenaryWindow::WindowTransitionCompleted(UIWindow&, VisualState state) {
    if (state != VisualState::Hidden || !isWindowVisible) return;
    // Cleared before the event, so a listener may call Show again and keep the flag it sets.
    isWindowVisible = false;
    if (!MercenaryBoardWindowClosed.empty()) MercenaryBoardWindowClosed.Invoke(*this);
}

}  // namespace kvl
