/*
 * Runs a chase on horseback inside an ordinary location scene. Start sets up the panel, the
 * waypoints and the two horses, in that order, and only then raises horseChaseActivated. While
 * that flag is up, LateUpdate replaces the base step with a timed distance check that drives the
 * panel, the led horse's speed and the loss of the chase. Completion of the chase task drops the
 * flag, puts the hero and allies back on foot, and leaves the horses to a delayed routine that
 * removes them.
 */
#include "minigames/horse/HorseChaseGameScene.h"

#include <exception>
#include <string>

#include "camera/controller/KVCameraController.h"
#include "characters/hero/HeroController.h"
#include "characters/npc/AllyController.h"
#include "characters/npc/NpcSimpleController.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/texts/ZRes.h"
#include "data/characters/Horse.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/quests/QuestTaskController.h"
#include "hud/actions/GameActionsPanel.h"
#include "hud/navigation/KVLNavigationSystem.h"
#include "minigames/chases/ChaseDistance.h"
#include "minigames/horse/HorseChaseInfoPanel.h"
#include "rules/characters/Hero.h"
#include "rules/quests/QuestTaskInfo.h"
#include "rules/quests/QuestTaskStatus.h"
#include "vehicles/ai/Waypoints.h"
#include "vehicles/horses/HeroHorseController.h"
#include "vehicles/horses/StdHorseController.h"
#include "world/level/LevelHelperScene.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

// Waypoints is not described here, because InitWaypoints fills it from the children of
// WaypointsContainer.
KVL2_DESCRIBED_FIELDS(HorseChaseGameScene, fields) {
    fields.Inherit<GameScene>()
        .Field("HeroHorseStart", &HorseChaseGameScene::HeroHorseStart)
        .Field("TargetHorseStart", &HorseChaseGameScene::TargetHorseStart)
        .Field("TargetDriverPrefab", &HorseChaseGameScene::TargetDriverPrefab)
        .Field("WaypointsContainer", &HorseChaseGameScene::WaypointsContainer);
}

namespace {

using Modes = ZTConsts::GameControlModes;

// A null task info counts as no chase, so callers can pass theirs unchecked.
bool IsHorseChase(const std::shared_ptr<QuestTaskInfo>& task) {
    return task && task->TaskType == ZTConsts::QuestTaskTypes::HORSE_CHASE;
}

}  // namespace

// ---- the first frame ----

void HorseChaseGameScene::Start() {
    GameScene::Start();
    const auto task = ZTContext::ActiveTask();
    // For any other task the flag stays false, and LateUpdate and the completion handler then do
    // just what the base class does.
    if (!task || !IsHorseChase(task->Info)) return;
    InitHorseUI();
    // Must come before InitHorses, which hands the finished Waypoints list to the led horse.
    InitWaypoints();
    InitHorses();
    horseChaseActivated = true;
}

void HorseChaseGameScene::InitHorseUI() {
    // A panel already under the scene object is used first; one is created only when none is
    // found.
    infoPanel = gameObject().GetComponentInChildren<HorseChaseInfoPanel>(true);
    if (!infoPanel)
        infoPanel = LevelPrefabs::CreateUIInstance<HorseChaseInfoPanel>("GameScene/UI", &transform(), 15,
                                                                        "CanvasHorseChaseInfo", true);
    // A missing panel does not stop the chase: each later use checks infoPanel first, and the
    // distance rules work without it.
    if (!infoPanel) LogHelper::LogDebugError("Horse chase panel not found: GameScene/UI/HorseChaseInfoPanel");
    // The first check comes with the first after-update step.
    distanceUpdateTimer = 0;
    if (HorseChaseInfoPanel* panel = infoPanel.get()) {
        panel->ShowWarning(false);
        panel->SetDistance(0);
    }
    if (actionsPanel) actionsPanel->SetHorseChase(true);
}

void HorseChaseGameScene::InitWaypoints() {
    // Emptied first so that the numbering below starts from 0 again.
    Waypoints.clear();
    if (!WaypointsContainer) {
        LogHelper::LogDebugError("The horse chase has no WaypointsContainer: the led horse stays where it starts");
        return;
    }
    for (HorseWaypoint* waypoint : WaypointsContainer->GetComponentsInChildren<HorseWaypoint>(true)) {
        // The list's size before the waypoint is added is its index: the first gets 0, the second
        // 1, and each number matches the place in Waypoints.
        waypoint->Init(static_cast<std::int32_t>(Waypoints.size()));
        Waypoints.emplace_back(waypoint);
    }
}

void HorseChaseGameScene::InitHorses() {
    // 1. The hero's horse, with the hero in the saddle.
    heroHorse = std::make_shared<kvl::Horse>(HeroHorseType());
    // Without a start point the horse is generated at the scene's own transform, so the chase
    // still begins; the missing point is only logged.
    heroHorseController =
        HeroHorseController::Generate(HeroHorseStart ? HeroHorseStart.get() : &transform(), heroHorse);
    if (HeroHorseController* horse = heroHorseController.get()) {
        if (!HeroHorseStart) LogHelper::LogDebugError("The horse chase has no HeroHorseStart", this);
        horse->CreateDriver(hero);
    }
    // 2. The led horse.
    targetHorse = std::make_shared<kvl::Horse>(TargetHorseType());
    targetHorseController =
        StdHorseController::Generate(TargetHorseStart ? TargetHorseStart.get() : &transform(), targetHorse);
    if (StdHorseController* target = targetHorseController.get()) {
        if (!TargetHorseStart) LogHelper::LogDebugError("The horse chase has no TargetHorseStart", this);
        // 3. Its rider.
        if (const auto character = TargetCharacter()) {
            // A character named by the scene type wins. The rider template is tried only when
            // there is none, and an empty template name is never loaded.
            target->CreateDriver(character);
        } else if (GameObject* prefab = TargetDriverPrefab.empty() ? nullptr : Resources::Load(TargetDriverPrefab);
                   prefab && prefab->GetComponent<NpcSimpleController>()) {
            // The condition above has already found an NpcSimpleController on the template, which
            // is why the copy's controller can be dereferenced without a check.
            GameObject& driver = Instantiate(*prefab, &transform());
            target->CreateDriver(*driver.GetComponent<NpcSimpleController>());
        } else {
            // The horse is kept without a rider and still gets its waypoints below.
            LogHelper::LogDebugError("ERROR CANNOT CREATE TARGET DRIVER!");
        }
        // 4. Its line.
        target->SetWaypoints(Waypoints);
    }
    // 5. Everyone on foot leaves the ground for the chase.
    SetRidersHidden(true);
    // 6. The horse's controls and camera; the navigation follows the horse.
    ControlsMode = Modes::Horse;
    UpdateControlsMode();
    // The hero's own object is inactive by now, so the wayfinder has to follow the horse until
    // EndHorseChase points it back.
    if (hudWayfinder && heroHorseController)
        hudWayfinder->UpdateTarget(&heroHorseController->transform(), gameCamera ? gameCamera->GetCamera() : nullptr);
    // 7. The led rider is the task's goal on the HUD.
    if (StdHorseController* target = targetHorseController.get())
        if (HudWayfinderElement* marker = LevelHelper::CreateHudMarker(
                target->gameObject(), ZTConsts::HudMarkerTypes::quest_primary, "HudGenericMarker",
                activeTaskController ? &activeTaskController->gameObject() : nullptr, nullptr, "Primary", true, 0,
                "quest_task", "direction_indicator", 1.2f))
            tasksHudElements.emplace_back(marker);
}

// Hiding and showing must come in pairs. A second hide in a row would empty the list and then skip
// the allies already inactive, so none of them would return.
void HorseChaseGameScene::SetRidersHidden(bool hidden) {
    if (HeroController* walker = heroController.get()) {
        if (hidden) {
            // The target is dropped and the controls are switched off while the hero is still
            // active; on the way back the object is activated before its controls.
            walker->ResetCurrentTarget();
            walker->SetControlsEnabled(false);
        }
        walker->gameObject().SetActive(!hidden);
        // Follows the scene's input flag instead of plain true, so a hero who returns while input
        // is off does not get the controls early.
        if (!hidden) walker->SetControlsEnabled(IsInputEnabled);
    }
    if (hidden) {
        hiddenAllies_.clear();
        for (const auto& ally : allyControllers)
            if (ally && ally->gameObject().activeSelf()) {
                hiddenAllies_.push_back(ally);
                ally->gameObject().SetActive(false);
            }
        return;
    }
    // Only the allies the chase took out come back: one that was out of play stays out.
    for (const auto& ally : hiddenAllies_)
        if (ally) ally->gameObject().SetActive(true);
    hiddenAllies_.clear();
}

// ---- the distance checks ----

void HorseChaseGameScene::LateUpdate() {
    if (!horseChaseActivated) {
        GameScene::LateUpdate();
        return;
    }
    // Leaving here also holds the timer, so time spent in another game status does not count
    // towards the next check.
    if (GameStatus != GameStatuses::Normal || !heroHorseController || !gameCamera) return;
    // The base step is not called during the chase, so the HUD markers are refreshed here.
    UpdateHudWayfinderElements();
    distanceUpdateTimer -= Time::deltaTime();
    if (distanceUpdateTimer <= 0) {
        UpdateDistance();
        // The timer restarts from the full interval and drops any overshoot. With frames of 0.25 s
        // it goes 0.4, 0.15, -0.1, so the check comes after 0.5 s.
        distanceUpdateTimer = kDistanceUpdateTime;
    }
}

void HorseChaseGameScene::UpdateDistance() {
    try {
        HeroHorseController* horse = heroHorseController.get();
        StdHorseController* target = targetHorseController.get();
        if (!horse || !target) return;
        // Kept in a member, so the last measured distance stays readable between checks.
        currentDistance = ChaseDistance::Between(horse->transform().position(), target->transform().position());
        if (infoPanel) infoPanel->SetDistance(currentDistance);
        if (infoPanel) infoPanel->ShowWarning(currentDistance >= DISTANCE_WARNING);
        // The bands are tested from the farthest down and include their bounds. At 40 the chase is
        // lost, at 36 the warning shows and the rider slows, at 31 only the warning shows, and at
        // 8 the rider hurries.
        if (currentDistance >= DISTANCE_GAME_OVER) {
            horse->MissionFailed();
            ShowGameOver(ZRes::GetString("gameLostTarget"), false);
        } else if (currentDistance >= 34) {
            target->SetSpeed(false, true);
        } else if (currentDistance <= 10) {
            target->SetSpeed(true, false);
        } else {
            // Between 10 and 34 both flags are cleared, which ends an earlier slowing or hurrying.
            target->SetSpeed(false, false);
        }
    } catch (const std::exception& e) {
        // An error ends this check only: LateUpdate still restarts the timer, and the next
        // interval tries again.
        LogHelper::LogDebugError(std::string("Error: ") + e.what(), this);
    }
}

// ---- the end of the chase ----

void HorseChaseGameScene::QuestTask_TaskCompleted(QuestTaskController& controller,
                                                  ZTConsts::QuestTaskCompletionTypes completionType,
                                                  bool isQuestActivator, bool isCompletedOnStart) {
    // Once: a repeated report (the destination entered again during the task's dialogue) finds the chase over.
    if (horseChaseActivated && IsHorseChase(controller.TaskInfo)) EndHorseChase();
    // Called for every task, and after the chase is taken down, so the base handler finds the hero
    // active and on foot.
    GameScene::QuestTask_TaskCompleted(controller, completionType, isQuestActivator, isCompletedOnStart);
}

void HorseChaseGameScene::EndHorseChase() {
    // Dropped first: it stops the distance checks, so the led rider getting away can no longer
    // lose a finished chase.
    horseChaseActivated = false;
    // The hero gets off where the ride ended, not where it began.
    if (heroController && heroHorseController)
        heroController->transform().set_position(heroHorseController->transform().position());
    // Comes after the move above, so the hero reappears at the horse and not at the old place.
    SetRidersHidden(false);
    if (hudWayfinder && heroController)
        hudWayfinder->UpdateTarget(&heroController->transform(), gameCamera ? gameCamera->GetCamera() : nullptr);
    if (infoPanel) infoPanel->gameObject().SetActive(false);
    if (actionsPanel) actionsPanel->SetHorseChase(false);
    if (HeroHorseController* horse = heroHorseController.get()) {
        // Stopped before the component is disabled, since the horse stays in view until the
        // routine below removes it.
        horse->StopMoving();
        horse->set_enabled(false);
    }
    StartPausableCoroutine(RemoveHorsesDelayed(kHorsesRemovedAfter));
}

Routine HorseChaseGameScene::RemoveHorsesDelayed(float delay) {
    co_await WaitForSeconds{delay};
    // The horse controls mode lasts until this point, one second after the chase ended, and is
    // left before the horses are destroyed.
    ControlsMode = Modes::Character;
    UpdateControlsMode();
    if (heroHorseController) Destroy(&heroHorseController->gameObject());
    if (targetHorseController) Destroy(&targetHorseController->gameObject());
    // Cleared after the destroy calls, which still need the references to reach the game objects.
    heroHorseController = nullptr;
    targetHorseController = nullptr;
}

}  // namespace kvl
