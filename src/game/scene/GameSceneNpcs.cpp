// What the in-game scene does with the reports of the scripted characters: merchants, characters to rescue.

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "characters/npc/NpcMerchantController.h"
#include "characters/npc/NpcPointsResetController.h"
#include "characters/npc/NpcRescuableController.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/saves/ObjectHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/runtime/Engine.h"
#include "game/scene/GameScene.h"
#include "rules/quests/QuestTaskInfo.h"
#include "vehicles/traffic/TrafficVehicleController.h"

namespace kvl {

void GameScene::MerchantActivated(NpcMerchantController& merchant) {
    levelObjectCalls_.push_back({"MerchantActivated", &merchant, {}, {}, {}, {}});
    // Ignored unless the hero is on foot controls and a slot exists, since the merchant is handed
    // on through the slot; the report has been recorded by then all the same.
    if (ControlsMode != ZTConsts::GameControlModes::Character || !ZTContext::Slot) return;
    ZTContext::Slot->MerchantId = merchant.MerchantId;
    ZTContext::Slot->MerchantType = merchant.MerchantType;
    // Clears an id left from before, so that SpawnMerchantVehicle does not park a car nobody asked
    // for on this visit.
    ZTContext::Slot->MerchantSpawnVehicleId.clear();
    // Input is held during the fade and given back in ShopFader_FadeInCompleted, just before the
    // location is hidden.
    EnableUserIteraction(false, true, true);
    FadeToMenuScreen(0.5f, 1.2f, &GameScene::ShopFader_FadeInCompleted);
}

void GameScene::ShopFader_FadeInCompleted() {
    EnableUserIteraction(true, true, true);
    LoadMenuScreen("ShopScene");
}

Routine GameScene::MerchantActivatedDelayed(Ref<NpcMerchantController> merchant, float delay) {
    co_await WaitForSeconds{delay};
    // The merchant may have been destroyed during the wait, so the Ref is tested after it and not
    // before.
    if (merchant) MerchantActivated(*merchant);
}

// Returns exactly the merchants it has hidden. ReEnableMerchants then brings back those alone, and
// a merchant that was already inactive stays so.
std::vector<Ref<NpcMerchantController>> GameScene::HideActiveMerchants() {
    std::vector<Ref<NpcMerchantController>> hidden;
    // The location itself is still hidden under the shop here: a merchant counts as shown by its own object.
    for (NpcMerchantController* merchant : gameObject().GetComponentsInChildren<NpcMerchantController>(true)) {
        if (!merchant->gameObject().activeSelf()) continue;
        merchant->gameObject().SetActive(false);
        hidden.emplace_back(merchant);
    }
    return hidden;
}

// The list is taken by value because a coroutine keeps its parameters in its own frame; a
// reference to the caller's list would dangle after the wait.
Routine GameScene::ReEnableMerchants(float delay, std::vector<Ref<NpcMerchantController>> merchants) {
    co_await WaitForSeconds{delay};
    for (const auto& merchant : merchants)
        if (merchant) merchant->gameObject().SetActive(true);
}

// Finds where the hero stands after a shop visit: at the merchant named in the slot, or at the
// first one if that id is not in the scene. It also parks a bought vehicle on the way, even when
// it then returns nothing for want of a placeholder.
std::optional<std::pair<Vector3, Quaternion>> GameScene::MerchantHeroPose() {
    const std::vector<NpcMerchantController*> merchants =
        gameObject().GetComponentsInChildren<NpcMerchantController>(true);
    if (merchants.empty()) {
        LogHelper::LogDebugError("ATTENTION! Save type GameShop but cannot find merchants in the scene!");
        return std::nullopt;
    }
    // One branch is a temporary, so the expression yields a copy, and the reference keeps that
    // copy alive to the end of the method.
    const std::string& id = ZTContext::Slot ? ZTContext::Slot->MerchantId : std::string();
    auto found = std::find_if(merchants.begin(), merchants.end(),
                              [&](const NpcMerchantController* merchant) { return merchant->MerchantId == id; });
    if (found == merchants.end()) {
        LogHelper::LogDebugError("ATTENTION! Merchant ID not found in the scene:" + id +
                                 "  Selecting first merchant to avoid errors.");
        found = merchants.begin();
    }
    NpcMerchantController& merchant = **found;
    SpawnMerchantVehicle(merchant);
    if (!merchant.HeroPlaceholder) {
        LogHelper::LogDebug("WARNING! Shop missing hero placeholder.");
        return std::nullopt;
    }
    const Transform& marker = merchant.HeroPlaceholder->transform();
    return std::make_pair(marker.position(), marker.rotation());
}

void GameScene::SpawnMerchantVehicle(NpcMerchantController& merchant) {
    try {
        if (!ZTContext::Slot || ZTContext::Slot->MerchantSpawnVehicleId.empty()) return;
        // The id is taken and cleared in one step, so a vehicle is parked once: a second call
        // finds it empty and returns. It stays cleared when the steps below fail.
        const std::string id = std::exchange(ZTContext::Slot->MerchantSpawnVehicleId, std::string());
        const auto& vehicles = ZTContext::Slot->Vehicles;
        // Empty entries in the vehicle list are skipped rather than dereferenced.
        const auto owned = std::find_if(vehicles.begin(), vehicles.end(),
                                        [&](const auto& vehicle) { return vehicle && vehicle->VehicleId == id; });
        if (owned == vehicles.end()) {
            LogHelper::LogDebug("ATTENTION! Cannot find vehicle id: " + id + " in player vehicles");
            return;
        }
        if (!merchant.VehicleSpawnPosition)
            throw std::runtime_error("merchant " + merchant.MerchantId + " has no vehicle spawn position");
        // The parked car drives a copy: what happens to it in the scene never touches the saved vehicle.
        std::shared_ptr<Vehicle> copy = ObjectHelper<Vehicle>::JSonClone(*owned);
        copy->Init();
        TrafficVehicleController* car = TrafficVehicleController::Generate(copy, transform());
        const Transform& spot = merchant.VehicleSpawnPosition->transform();
        car->transform().SetPositionAndRotation(spot.position(), spot.rotation());
        car->SetAsStaticVehicle();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

// Leaves the hero where he is when the scene has no such character or that character has no
// placeholder.
void GameScene::SetRespecCharactersPosition() {
    auto* respec = gameObject().GetComponentInChildren<NpcRespecController>(true);
    if (!respec || !heroController) return;
    if (!respec->HeroPlaceholder) {
        LogHelper::LogDebug("WARNING! Respec missing hero placeholder.");
        return;
    }
    const Transform& marker = respec->HeroPlaceholder->transform();
    heroController->transform().SetPositionAndRotation(marker.position(), marker.rotation());
}

// True means that a cutscene or dialogue has taken over and this scene will send the character
// away when it ends. False means that nothing here will do so, either because he was already
// rescued or because no story followed.
bool GameScene::RescuableNpcRescued(NpcRescuableController& npc, HeroController&) {
    if (npc.IsRescued) return false;
    return IncreaseTaskRescuablesQuantity(npc);
}

bool GameScene::IncreaseTaskRescuablesQuantity(NpcRescuableController& npc) {
    ZTContext::IncreaseTaskQuantity(npc.QuestCounterId);
    if (!ZTContext::IsTaskCompleted()) {
        // More characters are still to be rescued, so just the counter on the panel moves.
        if (activeTaskPanel) activeTaskPanel->UpdateCount(false);
        return false;
    }
    QuestTaskController* task = activeTaskController.get();
    if (task && task->CompleteOnNpcRescued) {
        task->SetCompleted();
        // A cutscene goes before dialogues: a task that has both gets the cutscene here.
        if (task->TaskInfo && !task->TaskInfo->DialogueCutsceneName.empty()) {
            dialogueNpcRescuable = &npc;
            if (!StartTaskCutsceneOrRecord(*task, false)) {
                // The story did not start, so the reference is dropped and the character is not
                // left waiting for an end that will not come.
                dialogueNpcRescuable = nullptr;
                return false;
            }
            // The cutscene's end records the task; the character leaves once it has ended.
            StartRoutine(RemoveRescuedWhenStoryEnds(Ref<NpcRescuableController>(&npc)));
            return true;
        }
        if (task->HasDialogues()) {
            task->AddNpc(npc);
            // Set before the start, because without a fader and a dialogue player the completion
            // handler runs inside the call and needs it.
            dialogueNpcRescuable = &npc;
            StartCharsDialogue(
                *task,
                [self = Ref<GameScene>(this)](auto&&...) {
                    if (self) self->NpcRescuable_DialogueCompleted();
                },
                false, true, false);
            return true;
        }
    }
    // Reached when the task has no story to tell or does not complete on a rescue; the completion
    // is then reported at once.
    TaskCompleted(false, nullptr);
    return false;
}

// By now Dialogue_DialogueCompleted has cleared the dialogue's state, so TaskCompleted is free to
// start the next step. The character leaves afterwards, if he still exists.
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

// Holds its own Ref because Cs_CutsceneFinished drops dialogueNpcRescuable.
Routine GameScene::RemoveRescuedWhenStoryEnds(Ref<NpcRescuableController> npc) {
    // Both conditions are needed: the cutscene's end clears the name, a dialogue's end clears the
    // controller, and the character must outlast whichever is running.
    co_await WaitUntil{[this] { return !dialogueTaskController && currentCutsceneName.empty(); }};
    // A character turned into an ally meanwhile is gone, and stays untouched.
    if (npc) npc->AnimateAndRemove(false);
}

}  // namespace kvl
