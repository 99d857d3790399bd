/*
 * Binds a quest to its icon in the list, draws its title, type and selected look, and passes
 * clicks on with the stored quest and index.
 */
#include "screens/quests/QuestSelectableIconPanel.h"

#include <exception>
#include <string>
#include <utility>

#include "core/consts/EnumTraits.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "rules/quests/QuestInfo.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(QuestSelectableIconPanel);

void QuestSelectableIconPanel::Awake() {
    GameObject& root = gameObject();
    if (!txtQuestTitle) txtQuestTitle = SceneObjectExtensions::FindByName<Text>(&root, "txtQuestTitle", true);
    if (!txtQuestType) txtQuestType = SceneObjectExtensions::FindByName<Text>(&root, "txtQuestType", true);
    SelectableIconPanel::Awake();
}

void QuestSelectableIconPanel::SetCurrentQuest(std::shared_ptr<QuestInfo> quest, int itemIdx) {
    try {
        Quest = std::move(quest);
        ItemIdx = itemIdx;
        // With a null quest the texts stay as they were, yet the stored quest is cleared and the
        // look is still refreshed.
        if (Quest) {
            SetText(txtQuestTitle.get(), Quest->QuestTitle);
            // The text key is "quest" followed by the enum value's name, so renaming a value or
            // adding one needs a matching text.
            SetText(txtQuestType.get(), ZRes::GetString("quest" + EnumName(Quest->QuestType)));
        }
        ApplySelectedLook();
        ApplyGrayedLook();
        InitGUI();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void QuestSelectableIconPanel::ApplySelectedLook() {
    // Only the selected background is switched; unlike the environment icon, the normal one is
    // left alone.
    SetActive(imgBgSelected.get(), _isSelected);
    Pop(PopStyle::Item);
}

void QuestSelectableIconPanel::RaiseClicked() {
    if (!OnQuestButtonClicked.empty()) OnQuestButtonClicked.Invoke(Quest, ItemIdx);
}

}  // namespace kvl
