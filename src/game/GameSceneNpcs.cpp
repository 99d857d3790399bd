// What the in-game scene does with the reports of the scripted characters: merchants, characters to rescue.

#include "characters/NpcMerchantController.h"
#include "characters/NpcRescuableController.h"
#include "core/SaveSlotStatus.h"
#include "core/ZTContext.h"
#include "engine/runtime/Engine.h"
#include "game/GameScene.h"

namespace kvl {

void GameScene::MerchantActivated(NpcMerchantController& merchant) {
    levelObjectCalls_.push_back({"MerchantActivated", &merchant, {}, {}, {}, {}});
    if (ControlsMode != ZTConsts::GameControlModes::Character || !ZTContext::Slot) return;
    ZTContext::Slot->MerchantId = merchant.MerchantId;
    ZTContext::Slot->MerchantType = merchant.MerchantType;
    ZTContext::Slot->MerchantSpawnVehicleId.clear();
}

Routine GameScene::MerchantActivatedDelayed(Ref<NpcMerchantController> merchant, float delay) {
    co_await WaitForSeconds{delay};
    if (merchant) MerchantActivated(*merchant);
}

bool GameScene::RescuableNpcRescued(NpcRescuableController& npc, HeroController&) {
    auto storyRunning = [this] { return dialogueTaskController || !currentCutsceneName.empty(); };
    const bool before = storyRunning();
    IncreaseTaskQuantity(npc.QuestCounterId);
    if (before || !storyRunning()) return false;
    StartRoutine(RemoveRescuedWhenStoryEnds(Ref<NpcRescuableController>(&npc)));
    return true;
}

Routine GameScene::RemoveRescuedWhenStoryEnds(Ref<NpcRescuableController> npc) {
    co_await WaitUntil{[this] { return !dialogueTaskController && currentCutsceneName.empty(); }};
    // A character turned into an ally meanwhile is gone, and stays untouched.
    if (npc) npc->AnimateAndRemove(false);
}

}  // namespace kvl
