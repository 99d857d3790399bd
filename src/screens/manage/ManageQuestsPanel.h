#pragma once

#include <memory>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "engine/object/Ref.h"
#include "scenes/shells/ShellScene.h"
#include "screens/quests/EnvironmentListPanel.h"
#include "screens/quests/QuestListPanel.h"
#include "screens/quests/QuestTaskListPanel.h"
#include "screens/widgets/ScreenTabPanel.h"

namespace kvl {

class GameEnvironmentInfo;
class QuestInfo;
class QuestTaskInfo;

// The quest journal of hero management: a filter (the active quest, then each world with a quest of the
// player's), the filter's quests, and the chosen quest's tasks and lines. Rebuilt from the save slot and
// fresh catalogue records at each visit; it never changes the save.
class ManageQuestsPanel : public ScreenTabPanel {
public:
    /// Task types that only mark a quest's flow; the journal never lists them.
    static constexpr ZTConsts::QuestTaskTypes kMarkerTaskTypes[] = {
        ZTConsts::QuestTaskTypes::ZEND, ZTConsts::QuestTaskTypes::ZMANUAL, ZTConsts::QuestTaskTypes::ZSTART,
        ZTConsts::QuestTaskTypes::ZAUTO_ON_START};

    std::vector<std::shared_ptr<GameEnvironmentInfo>> envs;
    bool selectedCurrentQuests = false;
    std::shared_ptr<GameEnvironmentInfo> selectedEnv;
    std::vector<std::shared_ptr<QuestInfo>> allQuests;
    std::vector<std::shared_ptr<QuestInfo>> envQuests;
    std::shared_ptr<QuestInfo> selectedQuest;
    Ref<ShellScene> parentScene;  // the hero-management screen that holds the tab
    Ref<EnvironmentListPanel> environmentListPanel;
    Ref<QuestListPanel> questListPanel;
    Ref<QuestTaskListPanel> questTasksPanel;

    /// Finds the screen and the three lists, wires the two selections and empties everything.
    void IniUI();
    /// The journal opens no dialog of its own.
    bool IsDialogOpen() const override { return false; }
    /// Rebuilds the journal from the slot: the active tab first when a quest is active.
    void LoadData() override;
    /// The tasks to show: those reached so far of a quest in progress, marked; every task of a completed one.
    std::vector<std::shared_ptr<QuestTaskInfo>> GetQuestTasks(const std::shared_ptr<QuestInfo>& quest);
    void EnvironmentListPanel_OnEnvironmentSelected(const std::shared_ptr<GameEnvironmentInfo>& item, int itemIdx,
                                                    bool isEquippedItems, bool isCurrentItems, bool isSpecialItems,
                                                    bool isUniqueItems, bool isEnemyItems);
    void QuestListPanel_OnQuestSelected(const std::shared_ptr<QuestInfo>& item, int itemIdx);

    void Awake() override;
};

}  // namespace kvl
