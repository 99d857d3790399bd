#include "core/SaveSlotStatus.h"

#include "engine/runtime/Clock.h"
#include "rules/QuestsHelper.h"

namespace kvl {

int SaveSlotStatus::GetInGameInventoryQuantity(ZTConsts::ItemCardTypes) const {
    int quantity = 0;
    for (const auto& item : Items)
        if (item) quantity += item->InventoryQuantity;
    return quantity;
}

// Definitions are never saved: the slot keeps ids and progress, and a definition built now reflects the
// catalogue as it is now. Completed quests, answers and openables stay plain data.
void SaveSlotStatus::InitAfterLoad() {
    if (CurrentPrimaryQuest) CurrentPrimaryQuest->Info = QuestsHelper::GetQuestInfo(CurrentPrimaryQuest->QuestId);
    if (!ActiveQuest) return;
    ActiveQuest->LoadTime = Clock::Now();
    ActiveQuest->Info = QuestsHelper::GetQuestInfo(ActiveQuest->QuestId);
    if (!ActiveQuest->Info) return;
    const auto& tasks = ActiveQuest->Info->Tasks;
    if (!ActiveTask)
        ActiveTask = std::make_shared<QuestTaskStatus>(tasks.empty() || !tasks.front() ? 0 : tasks.front()->TaskSeq);
    ActiveTask->Info = nullptr;
    for (const auto& task : tasks) {
        if (task && task->TaskSeq == ActiveTask->TaskSeq) {
            ActiveTask->Info = task;
            break;
        }
    }
}

}  // namespace kvl
