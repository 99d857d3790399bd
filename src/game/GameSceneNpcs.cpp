// What the in-game scene does with the reports of the scripted characters: merchants, characters to rescue.

#include "characters/NpcMerchantController.h"
#include "characters/NpcRescuableController.h"
#include "core/SaveSlotStatus.h"
#include "core/ZTContext.h"
#include "engine/runtime/Engine.h"
#include "game/GameScene.h"
#include "rules/QuestTaskInfo.h"

namespace kvl {

void GameScene::MerchantActivated(NpcMerchantController& merchant) {
    // Recorded before the checks, so the call is listed even when the slot is left unchanged.
    levelObjectCalls_.push_back({"MerchantActivated", &merchant, {}, {}, {}, {}});
    if (ControlsMode != ZTConsts::GameControlModes::Character || !ZTContext::Slot) return;
    ZTContext::Slot->MerchantId = merchant.MerchantId;
    ZTContext::Slot->MerchantType = merchant.MerchantType;
    ZTContext::Slot->MerchantSpawnVehicleId.clear();
}

// Holds a Ref across the wait, because the merchant can disappear before the delay ends; it is
// tested again before use.
Routine GameScene::MerchantActivatedDelayed(Ref<NpcMerchantController> merchant, float delay) {
    co_await WaitForSeconds{delay};
    if (merchant) MerchantActivated(*merchant);
}

// True means that a cutscene or dialogue now holds the character and its removal follows later.
// False means that nothing started here will remove it.
bool GameScene::RescuableNpcRescued(NpcRescuableController& npc, HeroController&) {
    if (npc.IsRescued) return false;
    return IncreaseTaskRescuablesQuantity(npc);
}

bool GameScene::IncreaseTaskRescuablesQuantity(NpcRescuableController& npc) {
    ZTContext::IncreaseTaskQuantity(npc.QuestCounterId);
    // While the task still lacks rescues, only the panel's count is refreshed and no story starts.
    if (!ZTContext::IsTaskCompleted()) {
        if (activeTaskPanel) activeTaskPanel->UpdateCount(false);
        return false;
    }
    QuestTaskController* task = activeTaskController.get();
    if (task && task->CompleteOnNpcRescued) {
        task->SetCompleted();
        if (task->TaskInfo && !task->TaskInfo->DialogueCutsceneName.empty()) {
            // Set before the cutscene starts and taken back if it does not, so that no character
            // stays marked as being in a dialogue.
            dialogueNpcRescuable = &npc;
            if (!StartTaskCutsceneOrRecord(*task, false)) {
                dialogueNpcRescuable = nullptr;
                return false;
            }
            // The cutscene's end records the task; the character leaves once it has ended.
            StartRoutine(RemoveRescuedWhenStoryEnds(Ref<NpcRescuableController>(&npc)));
            return true;
        }
        if (task->HasDialogues()) {
            task->AddNpc(npc);
            dialogueNpcRescuable = &npc;
            // The callback holds a Ref to the scene and tests it, since the dialogue may end after
            // the scene is gone.
            StartCharsDialogue(
                *task,
                [self = Ref<GameScene>(this)](auto&&...) {
                    if (self) self->NpcRescuable_DialogueCompleted();
                },
                false, true, false);
            return true;
        }
    }
    // Reached when there is no active task, when the task does not complete on a rescue, or when
    // it has neither cutscene nor dialogue; the completion is then reported at once.
    TaskCompleted(false, nullptr);
    return false;
}

// Ends the dialogue path begun in IncreaseTaskRescuablesQuantity. The pointer is cleared last
// because the removal still needs it.
void GameScene::NpcRescuable_DialogueCompleted() {
    TaskCompleted(false, nullptr);
    if (dialogueNpcRescuable) dialogueNpcRescuable->AnimateAndRemove(false);
    dialogueNpcRescuable = nullptr;
}

void GameScene::SetNpcTalking(CharAnimatedController* character, bool value) {
    if (character) character->AnimatorSetBool("IsTalking", value);
}

void GameScene::SetNpcWaving(CharAnimatedController* character) {
    if (character) character->AnimatorSetTrigger("Wave");
}

Routine GameScene::RemoveRescuedWhenStoryEnds(Ref<NpcRescuableController> npc) {
    // Both conditions must hold, so a cutscene that passes into a dialogue does not release the
    // character early.
    co_await WaitUntil{[this] { return !dialogueTaskController && currentCutsceneName.empty(); }};
    // A character turned into an ally meanwhile is gone, and stays untouched.
    if (npc) npc->AnimateAndRemove(false);
}

}  // namespace kvl
