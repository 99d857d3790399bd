// Where the auto-play bot sends the hero: the active task's target, a side quest's activator, a fight or a
// retreat; and the loot and breakables it takes from where it stands.
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "characters/ai/AIUtils.h"
#include "characters/hero/AutoModeHeroController.h"
#include "characters/npc/NpcRescuableController.h"
#include "characters/population/CharsRegionSpawner.h"
#include "core/automode/AutoLogEngine.h"
#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConstsQuests.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Time.h"
#include "game/scene/GameScene.h"

#include "engine/physics/Physics.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/quests/QuestTaskStatus.h"
#include "world/objects/BreakableObject.h"
#include "world/objects/DestroyableObject.h"
#include "world/objects/PickableObject.h"

namespace kvl {

namespace {

using S = GameScene::AutoModesStatuses;

// Messages are dropped while there is no ZTContext::X, so the decisions below can log without
// testing for it themselves.
void LogTask(const std::string& message, const std::vector<std::string>& values = {}) {
    if (ZTContext::X) ZTContext::X->Log("TASK", message, values);
}

// Allies are ruled out first. Char is tested before its Status is read, so an enemy that has no
// character yet counts as not alive instead of being dereferenced.
bool IsAliveEnemy(const EnemyController& enemy) {
    return !enemy.IsAllyAny() && enemy.Char && enemy.Char->Status == ZTConsts::CharStatuses::Normal;
}

// A region with nobody standing in it still counts as work to do while its first spawn is not
// completed or a refill is incomplete.
bool StillSpawns(const CharsRegionSpawner& region) { return !region.IsSpawnCompleted || region.IsRefillIncomplete(); }

}  // namespace

// Gives the bot something to walk to, in search order and not by distance. A non-empty list limits
// the search to those regions, taken in list order; an empty list means the whole scene. The
// result may be a region's own object instead of an enemy, so callers must not expect an
// EnemyController on it.
GameObject* GameScene::AutoFindAliveEnemy(const std::vector<Ref<CharsRegionSpawner>>& regions) {
    if (!regions.empty()) {
        for (const auto& region : regions) {
            if (!region) continue;
            // Inactive children are searched too, because an enemy with IsDisabled set is accepted
            // even when its object is not active in the hierarchy. An inactive enemy without that
            // flag is passed over.
            for (EnemyController* enemy : region->gameObject().GetComponentsInChildren<EnemyController>(true))
                if ((enemy->gameObject().activeInHierarchy() || enemy->IsDisabled) && IsAliveEnemy(*enemy))
                    return &enemy->gameObject();
            // This is asked before the next region is looked at. If the first region has no living
            // enemy but still spawns, and the second has three enemies alive, the first region's
            // object is returned.
            if (StillSpawns(*region)) return &region->gameObject();
        }
        // A list that is cleared out does not widen to the whole scene. The null lets
        // AutoMoveToNextQuestTask choose the task controller's own object instead.
        return nullptr;
    }
    // In the whole scene every active enemy comes before any region: a region is returned only
    // when no living enemy was found. Inactive objects are left out of both searches.
    for (EnemyController* enemy : gameObject().GetComponentsInChildren<EnemyController>(false))
        if (enemy->gameObject().activeInHierarchy() && IsAliveEnemy(*enemy)) return &enemy->gameObject();
    for (CharsRegionSpawner* region : gameObject().GetComponentsInChildren<CharsRegionSpawner>(false))
        if (StillSpawns(*region)) return &region->gameObject();
    return nullptr;
}

// The kinds of task are tested in a fixed order and the first match wins, so a task with both a
// trigger and pickables is handled as a trigger. The result is not a plain success flag: the
// pickable, destroyable and rescuable branches set amStatus, start their own step and still return
// false. Moving a branch changes which target wins for tasks that have several.
bool GameScene::AutoMoveToNextQuestTask() {
    if (!amController) return false;
    AutoModeHeroController& bot = *amController;
    // Such a location ignores the active task. The exit is considered only once AutoFindAliveEnemy
    // finds neither a living enemy nor a region that still spawns.
    if (IsNonRepeatableLocation()) {
        if (GameObject* enemy = AutoFindAliveEnemy({})) {
            amMoveTarget = enemy;
            bot.MoveToTarget(*enemy);
            amStatus = S::TaskClearArea;
            LogTask("Non repeat location - clear area.");
            return true;
        }
        // The first active location with an exit is taken; distance plays no part here, unlike in
        // the location task further down.
        for (const auto& location : locations)
            if (location && location->gameObject().activeInHierarchy() && location->Exit) {
                amMoveTarget = location->Exit;
                bot.MoveToTarget(*location->Exit);
                amStatus = S::TaskLocation;
                LogTask("Non repeat location - move to exit.");
                return true;
            }
        return false;
    }
    auto task = ZTContext::ActiveTask();
    if (!task || !activeTaskController) return false;
    QuestTaskController& tc = *activeTaskController;
    currentTaskId = tc.TaskSeq;

    if (tc.CompleteOnTrigger) {
        amTriggerTarget = tc.CompleteOnTrigger;
        bot.MoveToTarget(*tc.CompleteOnTrigger);
        amStatus = S::TaskTrigger;
        LogTask("Task has trigger. Move torwards the trigger.");
        return true;
    }
    // Only the first entry is looked at. If it is empty the whole condition fails and the later
    // kinds of task get their turn.
    if (!tc.CompleteOnAnyTrigger.empty() && tc.CompleteOnAnyTrigger.front()) {
        amTriggerTarget = tc.CompleteOnAnyTrigger.front();
        bot.MoveToTarget(*amTriggerTarget);
        amStatus = S::TaskTrigger;
        LogTask("Task has any trigger. Move torwards the first trigger.");
        return true;
    }
    if (tc.CompleteOnPickablePicked) {
        // The list is rebuilt on each call, so entering the same task again does not add its
        // pickables twice.
        amPickables.clear();
        for (PickableObject* pickable : tc.CompleteOnPickablePicked->GetComponentsInChildren<PickableObject>(false))
            amPickables.emplace_back(pickable);
        // The first pickable speaks for the whole list: if it goes away when picked,
        // AutoMoveToNextPickable aims at entry 0 instead of using the index.
        if (!amPickables.empty() && !amPickables.front()->DontDestroyWhenPicked) amPickablesAreDestroyed = true;
        // Progress resumes from the task's own quantity. With CurrentQuantity 2 both values become
        // 2, so an indexed list continues at its third entry. They must be set before
        // AutoMoveToNextPickable reads them below.
        currentPickablesCount = currentPickablesIndex = task->CurrentQuantity;
        amStatus = S::TaskPickables;
        LogTask("Task has pickables. Count: " + std::to_string(amPickables.size()));
        AutoMoveToNextPickable();
        return false;
    }
    if (tc.CompleteOnObjectsDestroyed) {
        amDestroyables.clear();
        for (DestroyableObject* d : tc.CompleteOnObjectsDestroyed->GetComponentsInChildren<DestroyableObject>(false))
            amDestroyables.emplace_back(d);
        // Same resumption as for pickables, but AutoMoveToNextDestroyable uses this index as it
        // is, with no entry 0 variant.
        currentDestroyablesCount = currentDestroyablesIndex = task->CurrentQuantity;
        amStatus = S::TaskDestroyables;
        LogTask("Task has destroyables.");
        AutoMoveToNextDestroyable();
        return false;
    }
    if (tc.CompleteOnNpcRescued) {
        currentReascuablesIndex = 0;
        amStatus = S::TaskRescuables;
        LogTask("Task has rescuables.");
        AutoMoveToNextRescuable();
        return false;
    }
    // No target is set and the bot is not sent anywhere. The branch returns true so that the task
    // counts as handled while the hero waits.
    if (tc.CompleteOnActiveSceneObject) {
        amStatus = S::TaskActivate;
        LogTask("Task requires active object active. Wait for auto complete task id: " + std::to_string(currentTaskId));
        return true;
    }
    if (!tc.CompleteOnLocationEnter.empty()) {
        GameLocation* chosen = nullptr;
        float best = std::numeric_limits<float>::max();
        Transform* heroAt = HeroTransform();
        for (const auto& location : locations) {
            if (!location || !location->Exit || !location->gameObject().activeInHierarchy()) continue;
            if (location->LocationId() != tc.CompleteOnLocationEnter) continue;
            // Distance is measured to the exit, not to the location object: of two matching
            // locations with exits 12 and 7 away, the second is chosen. Without a hero transform
            // each distance is 0, and since 0 < 0 fails, the first match stays.
            const float distance =
                heroAt ? Vector3::Distance(heroAt->position(), location->Exit->transform().position()) : 0.0f;
            if (distance < best) {
                best = distance;
                chosen = location.get();
            }
        }
        // The portal location stands in when no active location with an exit has the wanted id. If
        // that is empty too, the exception stops the task with the id in its message.
        if (!chosen) chosen = envPortalLocation.get();
        if (!chosen) throw std::runtime_error("TASK LOCATION CANNOT BE FOUND: " + tc.CompleteOnLocationEnter);
        amLocationTarget = chosen;
        // The loop accepts only locations with an exit, so the fallback to the location's own
        // object matters for the portal location.
        if (GameObject* exit = chosen->Exit ? chosen->Exit.get() : &chosen->gameObject()) bot.MoveToTarget(*exit);
        amStatus = S::TaskLocation;
        LogTask("Task requires move to location: " + tc.CompleteOnLocationEnter);
        return true;
    }
    // Any one of these makes it a fighting task, and the endings inside the block below are then
    // not considered. A task with both CompleteOnBossKilled and CompleteOnTeleportBack therefore
    // heads for the enemies.
    const bool kill = tc.CompleteOnEnemiesKilled || tc.CompleteOnBossKilled || tc.AutoModeClearArea;
    if (!kill) {
        if (tc.CompleteOnTeleportBack) {
            // Without a gameTeleport the target becomes null and no move is ordered, yet the
            // status still changes to TaskTeleport and the call returns true.
            amMoveTarget = gameTeleport ? &gameTeleport->gameObject() : nullptr;
            if (amMoveTarget) bot.MoveToTarget(*amMoveTarget);
            amStatus = S::TaskTeleport;
            LogTask("Task requires move to teleport");
            return true;
        }
        // Boarding is not acted out: the task is completed on the spot, without walking to a boat.
        if (!tc.CompleteOnEnterBoats.empty()) {
            CompleteCurrentTask(false, ZTConsts::QuestTaskCompletionTypes::Automatic);
            return true;
        }
        if (!tc.CompleteOnEnterVehicles.empty()) {
            TaskCompleted(false, nullptr);
            TaskCompleted(false, nullptr);
            controlsChangeFader_FadeInCompleted();
            return true;
        }
        // Reached only when none of the kill conditions above is set, so there is no enemy target
        // to look for and the task is completed directly.
        if (tc.TaskInfo && tc.TaskInfo->TaskType == ZTConsts::QuestTaskTypes::KILL_COUNT) {
            TaskCompleted(false, nullptr);
            return true;
        }
        return false;
    }
    GameObject* enemy = AutoFindAliveEnemy(tc.CompleteEnemiesToKill);
    // With nobody left to find, the hero walks to the task controller's object. This also keeps
    // amMoveTarget from being null when it is dereferenced on the next line.
    amMoveTarget = enemy ? enemy : &tc.gameObject();
    bot.MoveToTarget(*amMoveTarget);
    amStatus = S::TaskClearArea;
    LogTask("Task must clear area. Move torwards the task controller.");
    return true;
}

// Orders the move but does not advance the index. An index outside the list or an emptied entry
// gives an error log and no new move: with 3 pickables, index 3 fails the size test.
void GameScene::AutoMoveToNextPickable() {
    const int index = amPickablesAreDestroyed ? 0 : currentPickablesIndex;
    if (index >= 0 && index < static_cast<int>(amPickables.size()) && amPickables[static_cast<size_t>(index)]) {
        if (amController) amController->MoveToTarget(amPickables[static_cast<size_t>(index)]->gameObject());
        return;
    }
    if (ZTContext::X)
        ZTContext::X->Log("ERROR",
                          "AUTO NO NEXT PICKABLED TO MOVE ON. CURRENT INDEX: " + std::to_string(currentPickablesIndex) +
                              " PICKABLES COUNT: " + std::to_string(amPickables.size()) +
                              " CURRENT COUNT: " + std::to_string(currentPickablesCount));
}

// Aims at the entry under currentDestroyablesIndex and leaves the index as it is. As with
// pickables, a bad index or an emptied entry is logged and no move is ordered.
void GameScene::AutoMoveToNextDestroyable() {
    const int index = currentDestroyablesIndex;
    if (index >= 0 && index < static_cast<int>(amDestroyables.size()) && amDestroyables[static_cast<size_t>(index)]) {
        if (amController) amController->MoveToTarget(amDestroyables[static_cast<size_t>(index)]->gameObject());
        return;
    }
    if (ZTContext::X)
        ZTContext::X->Log("ERROR", "AUTO NO NEXT DESTROYABLE TO MOVE ON. CURRENT INDEX: " + std::to_string(index) +
                                       " PICKABLES COUNT: " + std::to_string(amDestroyables.size()) +
                                       " CURRENT COUNT: " + std::to_string(currentDestroyablesCount));
}

// The list is collected afresh from the active objects of the whole scene on each call, so the
// first entry is the target and no running index is needed.
void GameScene::AutoMoveToNextRescuable() {
    amRescuables.clear();
    for (NpcRescuableController* npc : gameObject().GetComponentsInChildren<NpcRescuableController>(false))
        amRescuables.emplace_back(npc);
    // With no one left to rescue the step has no target and does nothing.
    if (!amRescuables.empty() && amRescuables.front() && amController)
        amController->MoveToTarget(amRescuables.front()->gameObject());
}

// Sends the hero to the first unfinished quest whose first task is active, is marked as quest
// activator and has a trigger. Later tasks of a quest are not examined. True means a move was
// ordered.
bool GameScene::AutoCheckForSideQuests() {
    if (!amController) return false;
    for (const auto& quest : questControllers) {
        if (!quest || quest->IsCompleted || quest->Tasks.empty() || !quest->Tasks.front()) continue;
        QuestTaskController& first = *quest->Tasks.front();
        if (!first.gameObject().activeInHierarchy() || !first.IsQuestActivator) continue;
        // The single trigger has priority; the list is consulted only without it. A null first
        // entry gives a null target and the quest is skipped.
        GameObject* target = first.CompleteOnTrigger               ? first.CompleteOnTrigger.get()
                             : !first.CompleteOnAnyTrigger.empty() ? first.CompleteOnAnyTrigger.front().get()
                                                                   : nullptr;
        if (!target) continue;
        // The log line is written only on entering this status. The target and the move are
        // renewed on each call, so repeated calls do not fill the log.
        if (amStatus != S::GoingToSideQuest) {
            amStatus = S::GoingToSideQuest;
            if (ZTContext::X) ZTContext::X->Log("STATUS", "Moving to activate side quest " + quest->QuestId);
        }
        amQuestTarget = target;
        amController->MoveToTarget(*target);
        return true;
    }
    return false;
}

// The object is broken from where the hero stands, without walking to it, and at most one per
// call. Nothing is broken while the location confirmation dialog is open.
void GameScene::AutoCheckForBrekables() {
    if (!amController || (locationConfirmDlg && locationConfirmDlg->IsOpen())) return;
    // The layer number is turned into a bit mask by the shift: layer 3, for example, would become
    // 8.
    GameObject* hit =
        AIUtils::GetFirstInRange(amController->transform(), Vector3(0, 0.5f, 0), 20, 1 << ZTContext::Layers::Breakable);
    BreakableObject* breakable = hit ? hit->GetComponentInParent<BreakableObject>() : nullptr;
    if (!breakable) return;
    if (auto* destroyable = dynamic_cast<DestroyableObject*>(breakable)) {
        // A quest object is broken only while the task needs it broken.
        if (!activeTaskController || !activeTaskController->CompleteOnObjectsDestroyed) return;
        // The hit count is filled before the attack is reported, so one call is enough: an object
        // at 1 of 3 hits goes straight to 3.
        destroyable->CurrentHits = destroyable->HitsToDestroy;
    }
    HandleBreakableAttacked(*breakable);
    amBreakableTarget = nullptr;
}

// Takes at most one pickup per call, the first suitable one the physics query returns, which need
// not be the nearest.
void GameScene::AutoCheckForPickables() {
    if (!amController || !heroController) return;
    // A pickup already taken that stays in place (a pulled lever) is no longer one: it must not hide the others
    // in range, or they are never taken.
    PickableObject* pickable = nullptr;
    // QueryTriggerInteraction::Collide makes trigger colliders count as well; with them ignored, a
    // pickup whose collider is a trigger would not be found.
    for (Collider* collider :
         Physics::OverlapSphere(amController->transform().TransformPoint(Vector3(0, 0.5f, 0)), 15,
                                1 << ZTContext::Layers::Pickable, QueryTriggerInteraction::Collide)) {
        PickableObject* candidate = collider->gameObject().GetComponentInParent<PickableObject>();
        if (candidate && !candidate->IsRemoved) {
            pickable = candidate;
            break;
        }
    }
    if (!pickable) return;
    // The reference, the keep flag and the source name are taken before PickablePicked runs, so
    // the lines after it need not read from an object that may be gone.
    Ref<PickableObject> kept = pickable;
    const bool keep = pickable->DontDestroyWhenPicked;
    const std::string source = EnumName(pickable->Source);
    if (pickable->IsEquipment && pickable->Equipment) {
        const auto& card = *pickable->Equipment;
        if (ZTContext::X)
            ZTContext::X->Log(
                "PICK_EQUIP", "Equipment",
                {source, EnumName(card.EquipmentType), "Level: " + std::to_string(card.EquipLevel),
                 "Variant: " + std::to_string(card.EquipVariant),
                 "Affixes:" + std::to_string(card.Suffixes.size()) + "/" + std::to_string(card.SuffixesSlots),
                 "Gold: " + std::to_string(card.GetGoldCost()), "Kelvars: " + std::to_string(card.GetKelvarsCost())});
    } else if (ZTContext::X) {
        // An amount is added only for gold and kelvar stones; other items are logged with their
        // source and type alone.
        std::vector<std::string> values{source, EnumName(pickable->ItemType)};
        if (pickable->ItemType == ZTConsts::ItemCardTypes::GoldCoins)
            values.push_back(ZTHelper::FormatValue(pickable->GoldAmount));
        else if (pickable->ItemType == ZTConsts::ItemCardTypes::KelvarStone)
            values.push_back(ZTHelper::FormatValue(pickable->KelvarsAmount));
        ZTContext::X->Log("PICK_ITEM", "Pickable", values);
    }
    PickablePicked(*pickable, *heroController);
    // The reference is tested again because picking may already have removed the object. One with
    // DontDestroyWhenPicked stays in the scene.
    if (kept && !keep) Destroy(&kept->gameObject());
}

// Chooses between fighting, retreating and returning to Idle. A retreat needs noFallback to be
// false and fallbackSinceLastTime to have reached 10, which keeps the hero from retreating again
// and again.
void GameScene::AutoCheckForEnemies(bool noFallback) {
    if (!amController) return;
    const bool allowed = !noFallback && fallbackSinceLastTime >= 10;
    bool requestFallback = false;
    Vector3 point;
    // The first argument is the ban on retreating, hence the negation. requestFallback and point
    // are filled in by the call and are used only when it reports an engagement.
    const bool engaged = amController->CheckForEnemies(!allowed, requestFallback, point);
    if (engaged && requestFallback) {
        fallbackPosition = point;
        // The retreat begins only if the bot accepts the position. If it refuses, control falls
        // through and the hero attacks instead.
        if (amController->MoveToPosition(point)) {
            amStatus = S::Fallback;
            fallbackSinceLastTime = 0;
            fallbackTime = 0;
            return;
        }
    }
    if (engaged) {
        if (amStatus != S::Attacking) {
            if (ZTContext::X) ZTContext::X->Log("ATTACK", "Start attacking");
            // The previous status is saved only on entering the fight. Saving it on each call
            // would overwrite it with Attacking.
            amStatusPrev = amStatus;
            amStatus = S::Attacking;
        }
        return;
    }
    // Only the two combat statuses are cleared. A hero walking to a task or side quest keeps that
    // status when no enemy is near.
    if (amStatus == S::Attacking || amStatus == S::Fallback) {
        if (ZTContext::X) ZTContext::X->Log("ATTACK", " Attack complete. Return to status Idle");
        amStatus = S::Idle;
    }
}

// A retreat ends after more than 3 seconds or within 0.3 of its goal, so an unreachable point
// cannot hold the hero for good. Passing true forbids another retreat at once: the hero either
// attacks or, with no enemy, goes to Idle.
void GameScene::AutoCheckForFallbackComplete() {
    fallbackTime += Time::deltaTime();
    if (fallbackTime > 3 ||
        (amController && Vector3::Distance(amController->transform().position(), fallbackPosition) < 0.3f))
        AutoCheckForEnemies(true);
}

}  // namespace kvl
