// The scene side of quest progress: binding the level's quest objects to the definitions, showing the active
// task's objects, markers, boss panel and chase engines, the counters, kills and vehicle entries that complete
// a task, and the special quests' checks.

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "characters/enemy/EnemyController.h"
#include "characters/npc/NpcRescuableController.h"
#include "characters/npc/NpcSimpleController.h"
#include "characters/population/CharsRegionSpawner.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/scene/GameScene.h"
#include "minigames/chases/VehicleChaseInfoPanel.h"
#include "rules/characters/Enemy.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestTaskStatus.h"
#include "rules/quests/QuestsHelper.h"
#include "vehicles/ai/ChaseVehicleController.h"
#include "vehicles/ai/VehicleCheckpoint.h"
#include "vehicles/ai/Waypoints.h"
#include "vehicles/boats/BoatDockController.h"
#include "vehicles/boats/BoatVisualController.h"
#include "world/components/GameFocusOnObject.h"
#include "world/level/LevelHelperScene.h"
#include "world/level/LevelPrefabs.h"
#include "world/objects/BreakableObject.h"
#include "world/objects/BreakableSpawner.h"
#include "world/objects/DestroyableObject.h"
#include "world/objects/PickableObject.h"
#include "world/places/GameLocation.h"
#include "world/places/SaveCheckpoint.h"

namespace kvl {

namespace {

using Types = ZTConsts::QuestTaskTypes;
using Markers = ZTConsts::HudMarkerTypes;

// The location exit leading to another era.
constexpr const char* kEnvPortal = "ENV_PORTAL";

// A character without a record is not a boss. The boss panel and the kill check rely on this: once
// this returns true they read the record's Type without testing for null.
bool IsBossGrade(const EnemyController& enemy) {
    auto record = enemy.Enemy();
    return record && (record->CharGrade == ZTConsts::CharacterGrades::boss ||
                      record->CharGrade == ZTConsts::CharacterGrades::miniboss);
}

// Characters the distance check switched off still count as alive; the flag comes with the characters'
// distance culling, and until then no enemy is off by distance.
template <typename E>
bool IsDisabledByDistance(const E& enemy) {
    // The choice is made at compile time: a flag named IsDisabled, else a method of that name,
    // else a constant false. It has to stay a template, because only there does a missing member
    // make the requires test false instead of stopping the build.
    if constexpr (requires { bool(enemy.IsDisabled); })
        return enemy.IsDisabled;
    else if constexpr (requires { bool(enemy.IsDisabled()); })
        return enemy.IsDisabled();
    else
        return false;
}

bool IsAliveEnemy(const EnemyController& enemy, bool countDisabled) {
    // An inactive enemy is present only if the caller asks for disabled ones and distance is what
    // switched it off. With countDisabled false, the same enemy is treated as gone.
    const bool present = enemy.gameObject().activeInHierarchy() || (countDisabled && IsDisabledByDistance(enemy));
    return present && !enemy.IsAllyAny() && enemy.Char && enemy.Char->IsPlaying();
}

}  // namespace

// ---- set-up ----

std::shared_ptr<QuestTaskInfo> GameScene::ActiveTaskInfo() {
    // Folds "no active task" and "task without info" into one null, so callers need a single test.
    auto task = ZTContext::ActiveTask();
    return task ? task->Info : nullptr;
}

// Binds the quests found on active objects to their definitions. It has to run before
// ActivateCurrentTaskObjects, which looks up the active quest and task in the lists filled here.
void GameScene::InitQuestObjects() {
    questControllers.clear();
    for (QuestController* quest : gameObject().GetComponentsInChildren<QuestController>(false))
        questControllers.emplace_back(quest);
    const auto active = ZTContext::ActiveQuest();
    // Quests are collected here and swapped in at the end, so one whose tasks throw is missing
    // from the final list while the loop still walks the original one.
    std::vector<Ref<QuestController>> bound;
    for (const auto& quest : questControllers) {
        if (!quest) continue;
        quest->Initialize();
        if (!quest->QuestInfo) {
            LogHelper::LogDebugError("Quest info not found for controller with quest id: " + quest->QuestId);
            // A quest without a definition stays in the list but gets no task binding, so its task
            // controllers may have no TaskInfo; the marker code allows for that.
            bound.push_back(quest);
            continue;
        }
        // A content error in one quest's tasks takes only that quest out of the scene: the other quests and
        // the rest of the first frame (the hero's creation first) go on.
        try {
            for (const auto& task : quest->QuestInfo->Tasks) {
                // A quest can have tasks in several locations. Those set elsewhere are passed over
                // here, so a missing controller for them is not reported as an error.
                if (!task || task->TaskLocationId != SceneLocationId()) continue;
                QuestTaskController* controller = nullptr;
                for (const auto& candidate : quest->Tasks)
                    if (candidate && candidate->TaskSeq == task->TaskSeq) {
                        controller = candidate.get();
                        break;
                    }
                if (!controller && task->TaskType == Types::GO_LOCATION) {
                    // A go-to-location task needs no object placed in the level: its controller is
                    // made from a prefab. For TaskSeq 3 the object is named Task_GoToLocation_3
                    // and joins the quest's Tasks, where ActivateCurrentTaskObjects finds it by
                    // its number.
                    if (GameObject* prefab = Resources::Load("GameScene/Quests/Task_GoToLocation")) {
                        GameObject& made = Instantiate(*prefab, &quest->transform());
                        made.set_name("Task_GoToLocation_" + std::to_string(task->TaskSeq));
                        // The new object starts switched off, so the marker pass, which skips
                        // inactive tasks, ignores it until its turn comes.
                        made.SetActive(false);
                        controller = made.GetComponent<QuestTaskController>();
                        if (controller) {
                            controller->TaskSeq = task->TaskSeq;
                            quest->Tasks.emplace_back(controller);
                        }
                    }
                }
                if (!controller) {
                    LogHelper::LogDebugError("Task controller missing for task seq: " + std::to_string(task->TaskSeq));
                    continue;
                }
                // The definition is bound before the handler is attached, so a completion raised
                // while initializing does not reach the scene through this handler.
                controller->Initialize(quest->QuestId, quest->QuestInfo, task);
                controller->TaskCompleted +=
                    [scene = Ref<GameScene>(this)](QuestTaskController& sender, ZTConsts::QuestTaskCompletionTypes type,
                                                   bool isActivator, bool onStart) {
                        if (scene) scene->QuestTask_TaskCompleted(sender, type, isActivator, onStart);
                    };
            }
        } catch (const std::exception& e) {
            LogHelper::LogDebugError("Quest " + quest->QuestId + " is left out of the scene: " + e.what());
            quest->gameObject().SetActive(false);
            continue;
        }
        bound.push_back(quest);
        // The active quest is left as it is, even if it is recorded as completed;
        // ActivateCurrentTaskObjects decides what it shows.
        if (active && active->QuestId == quest->QuestId) continue;
        if (ZTContext::IsQuestCompleted(quest->QuestId)) {
            quest->IsCompleted = true;
            quest->gameObject().SetActive(false);
        } else {
            quest->IsCompleted = false;
            // Activators are offered only for quests that are not primary, and not while a side
            // quest is being played.
            if (!ZTContext::IsPlayingSideQuest() && quest->QuestInfo->QuestType != ZTConsts::QuestTypes::Primary)
                quest->EnableQuestActivator();
        }
    }
    questControllers = std::move(bound);
}

// Brings the scene in line with the active quest and task. Both controller pointers are cleared
// first, so when no match is found the later steps see null and not the previous task.
void GameScene::ActivateCurrentTaskObjects() {
    activeQuestController = nullptr;
    activeTaskController = nullptr;
    const auto quest = ZTContext::ActiveQuest();
    const auto task = ZTContext::ActiveTask();
    if (quest && task) {
        if (activeTaskPanel) {
            activeTaskPanel->gameObject().SetActive(true);
            activeTaskPanel->LoadActiveTask();
        }
        // The other quests are deactivated before the active one is switched on, and the tasks
        // inside it follow the same order. An object turned off by an old quest or task can
        // therefore be turned on again by the new one.
        for (const auto& controller : questControllers)
            if (controller && controller->QuestId != quest->QuestId) controller->DeactivateQuestIfActive();
        for (const auto& controller : questControllers) {
            if (!controller || controller->QuestId != quest->QuestId) continue;
            controller->ActivateQuestIfInactive(false);
            activeQuestController = controller;
            for (const auto& taskController : controller->Tasks)
                if (taskController && taskController->TaskSeq != task->TaskSeq)
                    taskController->DeactivateTaskIfActive();
            for (const auto& taskController : controller->Tasks)
                if (taskController && taskController->TaskSeq == task->TaskSeq) {
                    taskController->ActivateTask();
                    activeTaskController = taskController;
                    break;
                }
            // The quest can be present without a controller for its task, for instance when the
            // task belongs to another location. The quest then stays active and
            // activeTaskController stays null.
            if (!activeTaskController)
                LogHelper::LogDebug("Task controller not found for quest id: " + quest->QuestId +
                                    " task id: " + std::to_string(task->TaskSeq));
            break;
        }
        if (!activeQuestController) LogHelper::LogDebug("Quest controller not found for quest id: " + quest->QuestId);
    }
    // These four steps run even with no active quest, so markers and chase engines of the previous
    // task are still cleared. The chase check must follow the marker rebuild: it adds its marker
    // to the list that the rebuild empties, and in the reverse order that marker would be
    // destroyed at once.
    CheckActiveObjectsDependingOnQuest();
    InitNavigationTasksMarkers();
    CheckBossTaskActivated();
    CheckChaseVehicleTaskActivated();
}

// ---- markers ----

void GameScene::InitNavigationTasksMarkers() {
    // Markers are rebuilt from nothing on each call. The old elements are destroyed before the
    // list is cleared, since the list is how this code reaches them.
    for (const auto& element : tasksHudElements)
        if (element) Destroy(&element->gameObject());
    tasksHudElements.clear();
    std::vector<std::string> markedLocationIds;
    try {
        for (const auto& quest : questControllers) {
            if (!quest) continue;
            for (const auto& task : quest->Tasks) {
                // Any active task of any quest can get markers, not just the current one; this is
                // how the activators of side quests appear on the map.
                if (!task || task->HideMiniMapIcon || !task->gameObject().activeInHierarchy()) continue;
                // A task controller that was never bound has no TaskInfo and is given a type that
                // the vehicle test below lets through.
                const Types type = task->TaskInfo ? task->TaskInfo->TaskType : Types::ZSTART;
                if (type == Types::HORSE_CHASE || type == Types::FOLLOW_VEHICLE || type == Types::ESCAPE_VEHICLE ||
                    type == Types::CHASE_VEHICLE)
                    continue;
                std::vector<GameObject*> marked;
                // The first condition that is set decides what is marked, and later ones are not
                // looked at. A task with both a trigger and a list of boats marks the trigger
                // only.
                if (task->CompleteOnTrigger) {
                    marked.push_back(task->CompleteOnTrigger.get());
                } else if (!task->CompleteOnAnyTrigger.empty()) {
                    for (const auto& object : task->CompleteOnAnyTrigger)
                        if (object) marked.push_back(object.get());
                } else if (task->CompleteOnPickablePicked) {
                    // With its pickables hidden the task still takes this branch, so it ends up
                    // with no marker instead of falling through to another condition.
                    if (!task->HidePickablesOnMinimap)
                        for (PickableObject* pickable :
                             task->CompleteOnPickablePicked->GetComponentsInChildren<PickableObject>(true))
                            marked.push_back(&pickable->gameObject());
                } else if (task->CompleteOnObjectsDestroyed) {
                    for (DestroyableObject* destroyable :
                         task->CompleteOnObjectsDestroyed->GetComponentsInChildren<DestroyableObject>(true))
                        if (destroyable->IsQuestItem) marked.push_back(&destroyable->gameObject());
                } else if (!task->CompleteOnLocationEnter.empty()) {
                    const std::string& target = task->CompleteOnLocationEnter;
                    bool found = false;
                    for (const auto& location : locations) {
                        if (!location || !location->Exit || location->LocationId() != target) continue;
                        marked.push_back(location->Exit.get());
                        // Several locations may share the target id. Each exit is marked, but the
                        // id is noted once: two matching exits give two markers and one entry.
                        // InitLocationMarkers skips the noted ids, so the exits do not get a
                        // second marker.
                        if (!found) markedLocationIds.push_back(target);
                        found = true;
                    }
                    // A location of another era is reached through the portal between the eras.
                    if (!found && envPortalLocation &&
                        QuestsHelper::GetEnvironmentByLocationById(target) != SceneEnvironment()) {
                        // Noting the portal's id stops InitLocationMarkers from adding its own
                        // marker to the same exit.
                        markedLocationIds.emplace_back(kEnvPortal);
                        if (envPortalLocation->Exit) marked.push_back(envPortalLocation->Exit.get());
                    }
                } else if (task->CompleteOnTeleportBack) {
                    if (gameTeleport) marked.push_back(&gameTeleport->gameObject());
                } else if (!task->CompleteOnEnterBoats.empty()) {
                    for (const auto& boat : task->CompleteOnEnterBoats)
                        if (boat) marked.push_back(&boat->gameObject());
                } else if (!task->CompleteOnEnterVehicles.empty()) {
                    for (const auto& vehicle : task->CompleteOnEnterVehicles)
                        if (vehicle) marked.push_back(&vehicle->gameObject());
                } else if (task->ShowEnemiesOnMinimap && task->CompleteOnEnemiesKilled &&
                           !task->CompleteEnemiesToKill.empty()) {
                    LogHelper::LogDebug("ADD MARKER");
                    // The groups are marked, not the single enemies. HasEnemiesAlive removes a
                    // group's marker once that group is cleared.
                    for (const auto& group : task->CompleteEnemiesToKill)
                        if (group) marked.push_back(&group->gameObject());
                }
                Markers markerType = Markers::quest_primary;
                std::string indicator = "Primary", minimap = "quest_task", direction = "direction_indicator";
                // The fight flag is tested first, so a task that carries both activator flags gets
                // the fight look.
                if (task->IsQuestFightActivator) {
                    markerType = Markers::quest_fight;
                    indicator = "Fight";
                    minimap = "fight_quest";
                    direction = "direction_indicator_side";
                } else if (task->IsQuestActivator) {
                    markerType = Markers::quest_side;
                    indicator = "Side";
                    minimap = "quest_activator";
                    direction = "direction_indicator_side";
                }
                // Only elements that were really created are stored; the next rebuild destroys
                // exactly what is in this list.
                for (GameObject* object : marked)
                    if (HudWayfinderElement* element =
                            LevelHelper::CreateHudMarker(*object, markerType, "HudGenericMarker", &task->gameObject(),
                                                         nullptr, indicator, true, 0, minimap, direction, 1.2f))
                        tasksHudElements.emplace_back(element);
            }
        }
        // Rescued characters and merchants get their markers here once they exist in the level.
        InitLocationMarkers(markedLocationIds);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void GameScene::InitLocationMarkers(const std::vector<std::string>& markedLocationIds) {
    // Marks the exits that the task markers have not covered. If the active task is set in another
    // location, the exit leading there, or the portal when it lies in another era, is drawn with
    // the quest icons.
    const auto activeTask = ActiveTaskInfo();
    // The active task's location, when the hero has to leave this scene for it.
    const std::string elsewhere =
        activeTask && activeTask->TaskLocationId != SceneLocationId() ? activeTask->TaskLocationId : std::string();
    for (GameLocation* location : gameObject().GetComponentsInChildren<GameLocation>(false)) {
        const std::string id = location->LocationId();
        // A location without an exit has nothing to attach a marker to, and one already noted by
        // the task pass would be marked twice.
        if (!location->Exit ||
            std::find(markedLocationIds.begin(), markedLocationIds.end(), id) != markedLocationIds.end())
            continue;
        auto recordIcon = [&id] {
            auto record = QuestsHelper::GetLocationById(id);
            return record ? record->HudMarkerType : std::string();
        };
        Markers type = Markers::location;
        std::string indicator, minimap = "location", direction;
        float minimapScale = 0;
        // This test comes before the portal and the task's target, so such a location keeps its
        // own icon even when the active task is set there. It is shown only while it is enabled,
        // at scale 1.3.
        if (ZTContext::IsNonRepetableLocation(id)) {
            if (!ZTContext::IsLocationEnabled(id)) continue;
            indicator = recordIcon();
            minimapScale = 1.3f;
        } else if (id == kEnvPortal) {
            // If the task's location is in another era, its own exit is not in this scene, so the
            // portal takes over the quest marker. For a task in the same era the portal keeps its
            // usual icon.
            if (!elsewhere.empty() && QuestsHelper::GetEnvironmentByLocationById(elsewhere) != SceneEnvironment()) {
                type = Markers::quest_primary;
                indicator = "Location";
                minimap = "quest_task";
                direction = "direction_indicator";
            } else {
                indicator = recordIcon();
            }
        } else if (!elsewhere.empty() && id == elsewhere) {
            // Only the icons change for the target's exit; the marker type remains location,
            // whereas the portal above becomes quest_primary.
            indicator = "Location";
            minimap = "quest_task";
            direction = "direction_indicator";
        } else {
            indicator = recordIcon();
        }
        GameObject& exit = *location->Exit;
        // If the exit already has a marker below it, even an inactive one, its linked object is
        // passed on to the new marker; otherwise null is passed.
        auto* existing = exit.GetComponentInChildren<HudWayfinderElement>(true);
        GameObject* inverseLink = existing ? existing->linkedObject.get() : nullptr;
        if (HudWayfinderElement* element =
                LevelHelper::CreateHudMarker(exit, type, "HudGenericMarker", nullptr, inverseLink, indicator, true, 0,
                                             minimap, direction, minimapScale)) {
            element->LocationId = id;
            tasksHudElements.emplace_back(element);
        }
    }
}

// The search does not stop at the first match, so of two locations with the same id the later one
// is returned. Null means that no location has the id.
GameLocation* GameScene::GetLocationById(const std::string& locationId) {
    GameLocation* found = nullptr;
    for (const auto& location : locations)
        if (location && location->LocationId() == locationId) found = location.get();
    return found;
}

// Unlike GetLocationById, this acts on each location that has the id.
void GameScene::SetLocationEnabled(const std::string& locationId, bool enabled) {
    for (const auto& location : locations)
        if (location && location->LocationId() == locationId) location->gameObject().SetActive(enabled);
}

// ---- boss panel and chase engines ----

void GameScene::CheckBossTaskActivated() {
    // Fills the enemy panel with bosses that already exist. Both an active task controller and the
    // panel are needed; otherwise nothing changes.
    QuestTaskController* task = activeTaskController.get();
    if (!task || !enemyInfoPanel) return;
    std::vector<EnemyController*> bosses;
    auto collect = [&bosses](CharsRegionSpawner& group) {
        // A group that is still spawning is passed over, so its bosses are not shown by this call.
        if (!group.IsSpawnCompleted) return;
        for (const auto& enemy : group.Characters)
            if (enemy && IsBossGrade(*enemy)) bosses.push_back(enemy.get());
    };
    if (task->CompleteOnBossKilled) {
        // A boss task names no groups, so the whole scene is searched, inactive regions included.
        // The first boss of the wanted type is shown, or simply the first boss when the type is
        // None.
        for (CharsRegionSpawner* group : gameObject().GetComponentsInChildren<CharsRegionSpawner>(true))
            collect(*group);
        for (EnemyController* boss : bosses) {
            auto record = boss->Enemy();
            if (task->BossEnemyType == ZTConsts::CharacterTypes::None || record->Type == task->BossEnemyType) {
                enemyInfoPanel->SetCharacter1(boss->Char);
                break;
            }
        }
    } else if (task->CompleteOnEnemiesKilled && !task->CompleteEnemiesToKill.empty()) {
        for (const auto& group : task->CompleteEnemiesToKill)
            if (group) collect(*group);
        // The panel has three places, filled in the order of the task's groups. With four bosses
        // the fourth is not shown.
        if (bosses.size() > 0) enemyInfoPanel->SetCharacter1(bosses[0]->Char);
        if (bosses.size() > 1) enemyInfoPanel->SetCharacter2(bosses[1]->Char);
        if (bosses.size() > 2) enemyInfoPanel->SetCharacter3(bosses[2]->Char);
    }
}

void GameScene::CheckChaseVehicleTaskActivated() {
    // The task left ends its engine, and the hero may leave the car again.
    if (chaseQuestEngine || escapeQuestEngine) {
        // The engines are told that the task is over while the pointers are still set; clearing
        // them afterwards keeps a second call from ending the same engine twice.
        if (chaseQuestEngine) chaseQuestEngine->TaskCompleted();
        if (escapeQuestEngine) escapeQuestEngine->TaskCompleted();
        chaseQuestEngine = nullptr;
        escapeQuestEngine = nullptr;
        if (actionsPanel) actionsPanel->SetExitVehicleEnabled(true);
    }
    const auto task = ZTContext::ActiveTask();
    const auto info = task ? task->Info : nullptr;
    if (!info || !activeTaskController) return;
    const Types type = info->TaskType;
    if (type != Types::FOLLOW_VEHICLE && type != Types::CHASE_VEHICLE && type != Types::ESCAPE_VEHICLE) return;
    QuestTaskController& controller = *activeTaskController;
    // All three placeholders are required. The check comes before the hero is moved or the exit is
    // locked, so a task with incomplete data does not shut the hero in a vehicle.
    if (!controller.HeroVehiclePlaceholder || !controller.EnemyVehiclePlaceholder || !controller.WaypointsContainer) {
        LogHelper::LogDebugError("ActiveTaskController is missing properties needed for the chase/escape task");
        return;
    }
    // The hero on foot (a reload mid-task, or a task entered from a slot) sits in the task's car at once.
    if (!heroVehicle || ControlsMode == ZTConsts::GameControlModes::Character) {
        StaticVehicleController& placeholder = *controller.HeroVehiclePlaceholder;
        // The placeholder is initialized before its Controller is read. The fade handler is then
        // called directly, so the change of controls takes place within this call and heroVehicle
        // can be used by the engine started below.
        placeholder.InitVehicle();
        currentTargetVehicle = placeholder.Controller.get();
        controlsChangeFader_FadeInCompleted();
    }
    // The task is driven to its end.
    if (actionsPanel) actionsPanel->SetExitVehicleEnabled(false);
    // Escape tasks have an engine of their own, while follow and chase tasks share the other one.
    // At most one of the two pointers is set after this method.
    if (type == Types::ESCAPE_VEHICLE) {
        escapeQuestEngine = &gameObject().AddComponent<VehicleEscapeQuestEngine>();
        escapeQuestEngine->Initialize(*this, task, controller);
        return;
    }
    chaseQuestEngine = &gameObject().AddComponent<VehicleChaseQuestEngine>();
    chaseQuestEngine->Initialize(*this, task, controller);
    // The marker goes on the enemy vehicle, which is known only after the engine is initialized.
    // It is stored with the task markers, so the next rebuild removes it.
    if (BaseVehicleController* enemy = chaseQuestEngine->EnemyVehicle())
        if (auto* element = LevelHelper::CreateHudMarker(enemy->gameObject(), Markers::quest_primary,
                                                         "HudGenericMarker", &controller.gameObject(), nullptr,
                                                         "Primary", true, 0, "quest_task", "direction_indicator", 1.2f))
            tasksHudElements.emplace_back(element);
}

// Catches quests completed after InitQuestObjects ran. The active quest is passed over, and
// IsCompleted keeps a quest from being switched off again on later calls.
void GameScene::UpdateCompletedQuests() {
    const auto active = ZTContext::ActiveQuest();
    for (const auto& quest : questControllers) {
        if (!quest || quest->IsCompleted || (active && quest->QuestId == active->QuestId)) continue;
        if (!ZTContext::IsQuestCompleted(quest->QuestId)) continue;
        quest->IsCompleted = true;
        quest->gameObject().SetActive(false);
    }
}

// ---- special quests ----

void GameScene::InitAlternateWorldQuest() {
    // Acts only in the alternate world quest and before its final task; otherwise the level keeps
    // its population. An exception is logged, and whatever was switched off by then stays off.
    try {
        const auto task = ActiveTaskInfo();
        if (!ZTContext::IsPlayingAlternateWorldQuest() || !task || task->IsFinal) return;
        // A panel already in the scene is preferred, even an inactive one; a new one is created
        // only if none is found.
        if (!autoReturnToRealWorldPanel)
            autoReturnToRealWorldPanel = gameObject().GetComponentInChildren<AutoReturnToRealWorldPanel>(true);
        if (!autoReturnToRealWorldPanel)
            autoReturnToRealWorldPanel = LevelPrefabs::CreateUIInstance<AutoReturnToRealWorldPanel>(
                "GameScene/UI", &transform(), 510, "CanvasAutoReturnToRealWorld", true);
        if (autoReturnToRealWorldPanel) {
            autoReturnToRealWorldPanel->TimerExpired += [scene = Ref<GameScene>(this)] {
                if (scene) scene->AutoReturnToRealWorldPanel_TimerExpired();
            };
            // The panel is hidden once the timer handler is attached, so it is prepared here but
            // not yet shown.
            autoReturnToRealWorldPanel->gameObject().SetActive(false);
        }
        // The alternate world keeps only its own quest's fight: the level's usual population and objects go.
        auto off = [this]<typename T>(T*) {
            for (T* component : gameObject().GetComponentsInChildren<T>(false))
                component->gameObject().SetActive(false);
        };
        // The null pointers only tell the lambda which component type to use and are never
        // dereferenced. Whole objects are switched off, not just the component, and objects that
        // are already inactive are skipped.
        off(static_cast<QuestTaskController*>(nullptr));
        off(static_cast<CharsRegionSpawner*>(nullptr));
        off(static_cast<BoatDockController*>(nullptr));
        off(static_cast<BoatVisualController*>(nullptr));
        off(static_cast<GameLocation*>(nullptr));
        off(static_cast<GameFocusOnObject*>(nullptr));
        off(static_cast<SaveCheckpoint*>(nullptr));
        off(static_cast<NpcSimpleController*>(nullptr));
        // Openable objects and destroyables are breakables too.
        off(static_cast<BreakableObject*>(nullptr));
        off(static_cast<BreakableSpawner*>(nullptr));
        off(static_cast<TrafficSystem*>(nullptr));
        // The scene also drops its own references to the traffic system and the checkpoints, so
        // other scene code does not go on using objects that were just switched off.
        Traffic = nullptr;
        saveCheckpoints.clear();
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
    }
}

void GameScene::CheckSpecialQuestsComplete() {
    try {
        // One of the three special quests must be in progress, and its task must be the final or
        // the end task; in other cases nothing happens.
        if (!ZTContext::IsPlayingMercenaryQuest() && !ZTContext::IsPlayingAct5Quest() &&
            !ZTContext::IsPlayingAlternateWorldQuest())
            return;
        const auto task = ActiveTaskInfo();
        if (!task || (!task->IsFinal && !task->IsEndTask)) return;
        // Completion comes first and the characters are placed afterwards. If completion throws,
        // the error is logged and the placing is skipped.
        TaskCompleted(false, nullptr);
        SetCharactersPosition();
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
    }
}

// ---- counters, kills and vehicles ----

namespace {

// The objects of the type below the scene whose counter id the active task has already counted.
template <typename T>
void HideAlreadyCounted(GameObject& root) {
    // Compares each object's QuestCounterId with the ids the active task has stored. With 4 and 7
    // counted, the objects numbered 4 and 7 are hidden and the rest are left as they are. No task
    // or an empty list hides nothing.
    const auto task = ZTContext::ActiveTask();
    if (!task || task->TaskCounterItemIds.empty()) return;
    const std::vector<int>& counted = task->TaskCounterItemIds;
    for (T* object : root.GetComponentsInChildren<T>(true))
        if (std::find(counted.begin(), counted.end(), object->QuestCounterId) != counted.end())
            object->gameObject().SetActive(false);
}

}  // namespace

// Keeps a pickable that has already been counted from being offered again when the scene is set up
// with the task half done.
void GameScene::RemovePickablesAlreadyPicked() { HideAlreadyCounted<PickableObject>(gameObject()); }

void GameScene::RemoveRescuablesAlreadyRescued() { HideAlreadyCounted<NpcRescuableController>(gameObject()); }

void GameScene::IncreaseTaskQuantity(int itemCounterId) {
    // The context holds the count, so it is raised before the panel and the completion test read
    // it.
    ZTContext::IncreaseTaskQuantity(itemCounterId);
    if (activeTaskPanel) activeTaskPanel->UpdateCount(false);
    if (ZTContext::IsTaskCompleted()) CompleteCurrentTask(false, ZTConsts::QuestTaskCompletionTypes::CounterComplete);
}

void GameScene::CheckKillTaskCompleted(EnemyController& killedEnemy) {
    // Once the task is marked completed, further kills do not complete it again.
    if (QuestTaskController* task = activeTaskController.get(); task && !task->IsCompleted) {
        const auto record = killedEnemy.Enemy();
        if (task->CompleteOnBossKilled) {
            // The grade test must stay first: it is false for an enemy without a record, which
            // keeps the Type comparison from reading through null.
            if (IsBossGrade(killedEnemy) &&
                (task->BossEnemyType == ZTConsts::CharacterTypes::None || record->Type == task->BossEnemyType))
                QuestTask_TaskCompleted(*task, ZTConsts::QuestTaskCompletionTypes::BossKilled, false, false);
        } else if (task->CompleteOnEnemiesKilled && !HasEnemiesAlive(task->CompleteEnemiesToKill)) {
            QuestTask_TaskCompleted(*task, ZTConsts::QuestTaskCompletionTypes::AreaCleared, false, false);
        }
    }
    // This does not depend on a task. The enemy just killed is not left out of the count, so it
    // must have stopped playing before this method is called, or the location would still seem
    // occupied.
    if (IsNonRepeatableLocation() && !HasEnemiesAlive()) ZTContext::SetLocationCompleted(SceneLocationId());
}

bool GameScene::HasEnemiesAlive(const std::vector<Ref<CharsRegionSpawner>>& enemyGroups) {
    // Null groups are skipped, and an empty list gives false.
    for (const auto& group : enemyGroups) {
        if (!group) continue;
        // Inactive enemies are fetched too, so that those switched off by distance can be counted.
        // Without them an area could pass as cleared because the hero walked away from it.
        for (EnemyController* enemy : group->gameObject().GetComponentsInChildren<EnemyController>(true))
            if (IsAliveEnemy(*enemy, true)) return true;
        // A group also counts as alive while its first spawn or a refill is unfinished, even if
        // none of its enemies is standing.
        if (!group->IsSpawnCompleted || group->IsRefillIncomplete()) return true;
        // Asking the question also tidies the map: a cleared group loses its marker even if a
        // later group still has enemies. With the first of two groups cleared, its marker goes and
        // the answer is still true.
        LevelHelper::DestroyHudMarker(group->gameObject(), true);
    }
    return false;
}

bool GameScene::HasEnemiesAlive() { return HasEnemiesAlive(gameObject()); }

bool GameScene::HasEnemiesAlive(GameObject& container) {
    // Looks at active objects only, unlike the version for groups. An enemy switched off by
    // distance keeps a kill task open there but is not counted here.
    for (EnemyController* enemy : container.GetComponentsInChildren<EnemyController>(false))
        if (IsAliveEnemy(*enemy, false)) return true;
    // An active region that has not finished spawning still has enemies to come, so the container
    // is not yet clear.
    for (CharsRegionSpawner* group : container.GetComponentsInChildren<CharsRegionSpawner>(false))
        if (!group->IsSpawnCompleted) return true;
    return false;
}

void GameScene::CheckVehicleEnterTasks() {
    if (!activeTaskController || activeTaskController->CompleteOnEnterVehicles.empty()) return;
    const auto driven = heroVehicle ? heroVehicle->Vehicle : nullptr;
    if (!driven) return;
    for (const auto& vehicle : activeTaskController->CompleteOnEnterVehicles) {
        if (!vehicle || !vehicle->Controller || !vehicle->Controller->Vehicle) continue;
        // Vehicles are compared by VehicleId and not by object, so driving another vehicle with
        // the same id also completes the task.
        if (vehicle->Controller->Vehicle->VehicleId == driven->VehicleId) {
            CompleteCurrentTask(false, ZTConsts::QuestTaskCompletionTypes::Trigger);
            // One match is enough. Leaving at once also avoids walking on through the list of a
            // task that has just been completed.
            return;
        }
    }
}

void GameScene::CheckBoatEnterTasks() {
    // No boat is compared here, so the caller must make sure the hero has entered one; the list
    // only tells that the active task is a boat task.
    if (activeTaskController && !activeTaskController->CompleteOnEnterBoats.empty())
        CompleteCurrentTask(false, ZTConsts::QuestTaskCompletionTypes::Trigger);
}

}  // namespace kvl
