/*
 * Shows one quest's title with a frame that follows the selected flag, and reports presses with
 * the quest and index it was given. A press does not select the entry: it only raises
 * OnItemButtonClicked, and the owner answers through set_IsSelected. UpdateSelected copies the
 * flag to the frame.
 */
#include "hud/windows/MercenaryQuestSelectablePanel.h"

#include <exception>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "rules/quests/MercenaryQuestInfo.h"
#include "scenes/framework/UIHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(MercenaryQuestSelectablePanel);

void MercenaryQuestSelectablePanel::Awake() {
    GameObject& root = gameObject();
    if (!imgHolderSelected)
        imgHolderSelected = SceneObjectExtensions::FindByName<Image>(&root, "imgHolderSelected", true);
    if (!txtQuestTitle) txtQuestTitle = SceneObjectExtensions::FindByName<Text>(&root, "txtQuestTitle", true);
    Ref<MercenaryQuestSelectablePanel> self(this);
    // The button is found by type, inactive children included, so its name does not matter.
    AddButtonOnClickListener(root.GetComponentInChildren<Button>(true), [self] {
        if (self) self->OnButtonClick();
    });
    InitGUI();
}

bool MercenaryQuestSelectablePanel::HandleMessage(std::string_view message, const std::any& argument) {
    if (message == "OnButtonClick") {
        OnButtonClick();
        return true;
    }
    return BaseUI::HandleMessage(message, argument);
}

void MercenaryQuestSelectablePanel::InitGUI() {
    try {
        // Hides the frame without touching the flag; the flag starts false, so the two agree on a
        // new entry.
        SetActive(imgHolderSelected.get(), false);
        UIHelper::InitComponentSfx(&gameObject());
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void MercenaryQuestSelectablePanel::SetCurrentItem(std::shared_ptr<MercenaryQuestInfo> item, int itemIdx) {
    try {
        Item = std::move(item);
        ItemIdx = itemIdx;
        SetText(txtQuestTitle.get(), Item && Item->Info ? Item->Info->QuestTitle : std::string());
        // A new quest does not reset the flag, so the frame is drawn again from its current value.
        UpdateSelected();
        UIHelper::InitComponentSfx(&gameObject());
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void MercenaryQuestSelectablePanel::set_IsSelected(bool value) {
    // An unchanged value returns early and leaves the frame alone.
    if (_isSelected == value) return;
    _isSelected = value;
    UpdateSelected();
}

void MercenaryQuestSelectablePanel::UpdateSelected() { SetActive(imgHolderSelected.get(), _isSelected); }

void MercenaryQuestSelectablePanel::OnButtonClick() {
    if (!OnItemButtonClicked.empty()) OnItemButtonClicked.Invoke(Item, ItemIdx);
}

}  // namespace kvl
