/*
 * Shows the active and completed quests grouped by environment, with the tasks of the chosen
 * quest. Data runs down a chain of selections: LoadData collects the quests and their
 * environments, choosing an environment fills the quest list, and choosing a quest fills the task
 * list. Each step selects the first item of the next list, so loading the tab sets off the whole
 * chain. allQuests is the shared source for the environment filter, while the active quest's
 * progress is read from ZTContext when tasks are built.
 */
#include "screens/manage/ManageQuestsPanel.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "rules/locations/GameEnvironmentInfo.h"
#include "rules/quests/CompletedQuestStatus.h"
#include "rules/quests/CompletedQuestTaskStatus.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestTaskInfo.h"
#include "rules/quests/QuestsHelper.h"
#include "scenes/shells/HeroManagementScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ManageQuestsPanel);

namespace {

// Tells whether a task is one of the marker types, which GetQuestTasks leaves out of the shown
// list.
bool IsMarker(ZTConsts::QuestTaskTypes type) {
    return std::find(std::begin(ManageQuestsPanel::kMarkerTaskTypes), std::end(ManageQuestsPanel::kMarkerTaskTypes),
                     type) != std::end(ManageQuestsPanel::kMarkerTaskTypes);
}

}  // namespace

void ManageQuestsPanel::Awake() {
    ZTContext::Initialize();
    IniUI();
}

void ManageQuestsPanel::IniUI() {
    try {
        parentScene = gameObject().GetComponentInParent<HeroManagementScene>(true);
        GameObject& root = gameObject();
        // References that are already set are kept; only empty ones are looked up among the
        // children.
        if (!environmentListPanel) environmentListPanel = root.GetComponentInChildren<EnvironmentListPanel>(true);
        if (!questListPanel) questListPanel = root.GetComponentInChildren<QuestListPanel>(true);
        if (!questTasksPanel) questTasksPanel = root.GetComponentInChildren<QuestTaskListPanel>(true);
        // The handlers hold this Ref and test it before each call, so an event that comes when it
        // is empty is dropped.
        Ref<ManageQuestsPanel> self(this);
        if (environmentListPanel) {
            environmentListPanel->OnEnvironmentSelected +=
                [self](std::shared_ptr<GameEnvironmentInfo> item, int itemIdx, bool equipped, bool current,
                       bool special, bool unique, bool enemy) {
                    if (self)
                        self->EnvironmentListPanel_OnEnvironmentSelected(item, itemIdx, equipped, current, special,
                                                                         unique, enemy);
                };
            // Starts the list empty, so nothing stale shows before LoadData runs.
            environmentListPanel->SetItems({}, EnvironmentListPanel::EnvListTypes::Quests, false, false, false, false,
                                           false);
        }
        if (questListPanel) {
            questListPanel->OnQuestSelected += [self](std::shared_ptr<QuestInfo> item, int itemIdx) {
                if (self) self->QuestListPanel_OnQuestSelected(item, itemIdx);
            };
            questListPanel->SetItems({});
        }
        if (questTasksPanel) questTasksPanel->SetQuest(nullptr, {});
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void ManageQuestsPanel::LoadData() {
    ScreenTabPanel::LoadData();
    try {
        selectedEnv = nullptr;
        // Must be cleared on each load, because the quest handler ignores a quest equal to the
        // selected one and would leave the old tasks standing.
        selectedQuest = nullptr;
        selectedCurrentQuests = false;
        allQuests.clear();
        const auto& slot = ZTContext::Slot;
        const bool hasActiveQuest = slot && slot->ActiveQuest;
        // The active quest goes in first, so its environment also leads the list built below.
        if (hasActiveQuest) allQuests.push_back(QuestsHelper::GetQuestInfo(slot->ActiveQuest->QuestId));
        if (slot)
            for (const auto& completed : slot->CompletedQuests)
                if (completed) allQuests.push_back(QuestsHelper::GetQuestInfo(completed->QuestId));
        // Collects each environment once, in order of first appearance. An active quest in A and
        // completed ones in B, A and B give A, B. A linear search keeps that order, which a sorted
        // set would lose.
        std::vector<ZTConsts::Environments> seen;
        for (const auto& quest : allQuests)
            if (quest && std::find(seen.begin(), seen.end(), quest->QuestEnvironment) == seen.end())
                seen.push_back(quest->QuestEnvironment);
        envs.clear();
        for (ZTConsts::Environments environment : seen) envs.push_back(QuestsHelper::GetEnvironmentInfo(environment));
        // The quest data above is complete even without a list panel; only the display is skipped.
        if (!environmentListPanel) return;
        environmentListPanel->SetItems(envs, EnvironmentListPanel::EnvListTypes::Quests, false, hasActiveQuest, false,
                                       false, false);
        environmentListPanel->SelectFirstItem();
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ManageQuestsPanel::EnvironmentListPanel_OnEnvironmentSelected(const std::shared_ptr<GameEnvironmentInfo>& item,
                                                                   int, bool, bool isCurrentItems, bool, bool, bool) {
    try {
        selectedEnv = item;
        selectedCurrentQuests = isCurrentItems;
        envQuests.clear();
        const auto& slot = ZTContext::Slot;
        // For the current entry the environment item is not read: the list holds the active quest
        // alone, or nothing if there is none. Otherwise the quests are filtered by environment,
        // and a null item leaves the list empty.
        if (isCurrentItems) {
            // A record of its own, apart from the one in allQuests: each choice of the tab rebuilds the tasks.
            if (slot && slot->ActiveQuest) envQuests.push_back(QuestsHelper::GetQuestInfo(slot->ActiveQuest->QuestId));
        } else if (item) {
            for (const auto& quest : allQuests)
                if (quest && quest->QuestEnvironment == item->Environment) envQuests.push_back(quest);
        }
        if (!questListPanel) return;
        questListPanel->SetItems(envQuests);
        questListPanel->SelectFirstItem();
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ManageQuestsPanel::QuestListPanel_OnQuestSelected(const std::shared_ptr<QuestInfo>& item, int) {
    try {
        // Compares pointers, not quest ids, so another record of the same quest counts as a new
        // choice and its tasks are built again.
        if (item == selectedQuest) return;
        selectedQuest = item;
        if (questTasksPanel) questTasksPanel->SetQuest(item, GetQuestTasks(item));
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

// Picks the tasks to show and marks their state. A quest with progress shows its tasks up to the
// next open one; a quest without any is taken as completed and shows them all, markers excepted.
std::vector<std::shared_ptr<QuestTaskInfo>> ManageQuestsPanel::GetQuestTasks(const std::shared_ptr<QuestInfo>& quest) {
    std::vector<std::shared_ptr<QuestTaskInfo>> shown;
    if (!quest) return shown;
    try {
        std::shared_ptr<QuestStatus> progress;
        if (auto primary = ZTContext::CurrentPrimaryQuest(); primary && primary->QuestId == quest->Id)
            progress = primary;
        // Tested second, so the active quest's progress wins when both match the id.
        if (auto active = ZTContext::ActiveQuest(); active && active->QuestId == quest->Id) progress = active;
        if (progress) {
            // Starting at -1 makes a quest with nothing done show its tasks up to sequence 0.
            int maxTaskSeq = -1;
            for (const auto& done : progress->CompletedTasks)
                if (done) maxTaskSeq = std::max(maxTaskSeq, done->TaskId);
            for (const auto& task : quest->Tasks) {
                // Completed ids 0 and 1 give a maximum of 1: tasks 0 and 1 show as completed, task
                // 2 as open, and task 3 stays hidden until 2 is done.
                if (!task || task->TaskSeq > maxTaskSeq + 1 || IsMarker(task->TaskType)) continue;
                // The flag is written into the quest's own task object, not a copy, so whoever
                // shares that QuestInfo sees it too.
                task->IsCompleted = task->TaskSeq <= maxTaskSeq;
                shown.push_back(task);
            }
            return shown;
        }
        for (const auto& task : quest->Tasks) {
            if (!task || IsMarker(task->TaskType)) continue;
            task->IsCompleted = true;
            task->IsCompletedQuest = true;
            shown.push_back(task);
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error loading quest tasks: ") + e.what());
    }
    // After an exception this returns the tasks gathered up to that point, so the panel still gets
    // a list.
    return shown;
}

}  // namespace kvl
