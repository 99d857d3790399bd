/*
 * Fills one task row with its description and shows the background that matches its state. The
 * caller decides whether the task counts as completed; the row only displays it.
 */
#include "screens/quests/QuestTaskListItemPanel.h"

#include <exception>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "rules/quests/QuestTaskInfo.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(QuestTaskListItemPanel);

// Each part is looked up by name only while its reference is empty.
void QuestTaskListItemPanel::Awake() {
    GameObject& root = gameObject();
    if (!imgBgNormal) imgBgNormal = SceneObjectExtensions::FindByName<Image>(&root, "imgBgNormal", true);
    if (!imgBgCompleted) imgBgCompleted = SceneObjectExtensions::FindByName<Image>(&root, "imgBgCompleted", true);
    if (!txtTaskTitle) txtTaskTitle = SceneObjectExtensions::FindByName<Text>(&root, "txtTaskTitle", true);
}

void QuestTaskListItemPanel::SetCurrentItem(std::shared_ptr<QuestTaskInfo> task, int itemIdx, bool isCompleted) {
    try {
        SetActive(&gameObject(), true);
        Item = std::move(task);
        ItemIdx = itemIdx;
        // A null task gives an empty title, but the row is still shown and keeps its index.
        SetText(txtTaskTitle.get(), Item ? Item->GetTaskDescription() : std::string());
        // Both backgrounds are set on each call, so a row that is filled again cannot keep the
        // look of its previous task.
        SetActive(imgBgCompleted.get(), isCompleted);
        SetActive(imgBgNormal.get(), !isCompleted);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

}  // namespace kvl
