#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "scenes/framework/BaseUI.h"
#include "screens/quests/QuestDialogueListItemPanel.h"
#include "screens/quests/QuestTaskListItemPanel.h"

namespace kvl {

class QuestInfo;
class QuestTaskInfo;

// The chosen quest's page of the journal, with two tabs: the tasks reached so far, and the dialogue lines of
// the completed ones with their speakers.
class QuestTaskListPanel : public BaseUI {
public:
    std::shared_ptr<QuestInfo> quest;
    std::vector<std::shared_ptr<QuestTaskInfo>> tasks;
    Ref<ScrollRect> ScrollTasks;
    Ref<ScrollRect> ScrollDialogues;
    Ref<GameObject> GridTasks;
    Ref<GameObject> GridDialogues;
    Ref<QuestTaskListItemPanel> TaskItemPrefab;
    Ref<QuestDialogueListItemPanel> DialogueTitlePrefab;
    Ref<QuestDialogueListItemPanel> DialogueTextPrefab;
    Ref<GameObject> DialogueSeparatorPrefab;
    Ref<Text> txtQuestTitle;

    /// Stores both and rebuilds the tabs; no quest hides the panel.
    void SetQuest(std::shared_ptr<QuestInfo> selectedQuest, std::vector<std::shared_ptr<QuestTaskInfo>> questTasks);
    void RefreshItems();
    /// The switch between the two tabs rebuilds both.
    void TabChanged() { RefreshItems(); }

    void Awake() override;
    bool HandleMessage(std::string_view message, const std::any& argument) override;

private:
    void Bind();
    void RefreshTasks();
    void RefreshDialogues();
};

}  // namespace kvl
