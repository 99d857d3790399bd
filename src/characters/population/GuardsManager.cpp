/*
 * Turns hits on passive or neutral characters into alert points, points into a level, and each
 * rise in level into waves of guards. Initialize must run first, as it collects the spawn points
 * and decides whether the scene has guards at all. EnemyAttacked raises the level and restarts the
 * timers, while Update counts those timers and lowers the level step by step. The waves run as
 * coroutines, so guards keep arriving over several seconds after the hit that called them.
 */
#include "characters/population/GuardsManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "characters/base/CharTargetController.h"
#include "characters/enemy/EnemyController.h"
#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "data/characters/Vehicle.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescribedFields.h"
#include "game/scene/GameScene.h"
#include "hud/alerts/AlertCanvas.h"
#include "rules/characters/Enemy.h"
#include "rules/locations/LevelHelper.h"
#include "vehicles/ai/GuardsVehicleController.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GuardsManager);
KVL2_DESCRIBED_FIELDS(GuardsManager, fields) {
    fields.Field("alertCanvas", &GuardsManager::alertCanvas).Field("charsContainer", &GuardsManager::charsContainer);
}

namespace {

// Without a scene the target is still created, but around a null hero.
std::shared_ptr<CharTargetController> HeroTarget() {
    GameScene* scene = GameScene::Instance.get();
    return std::make_shared<CharTargetController>(scene ? scene->heroController.get() : nullptr);
}

// The group sent at a level: the last in list order whose level is reached. The catalogue lists the groups
// in ascending level, which makes it the highest such group.
template <typename Group>
std::shared_ptr<Group> GroupForLevel(const std::vector<std::shared_ptr<Group>>& groups, int level) {
    // Stays null when the list is empty or each group starts above the level. With groups at
    // levels 1 and 3, level 2 picks the group of level 1.
    std::shared_ptr<Group> found;
    for (const auto& group : groups)
        if (group && group->AlertLevel <= level) found = group;
    return found;
}

}  // namespace

// A threshold counts as reached when the points equal it: 9 points give level 0, 10 give level 1,
// and 85 give level 2 because 10 and 80 are both reached.
int GuardsManager::LevelForPoints(float points) {
    return static_cast<int>(
        std::count_if(LevelPoints.begin(), LevelPoints.end(), [points](float p) { return p <= points; }));
}

// Both lists are emptied before they are filled, so a repeated call does not enter a point twice.
void GuardsManager::Initialize(std::shared_ptr<LocationCharsInfo> sceneLocationInfo) {
    SceneLocationInfo = std::move(sceneLocationInfo);
    if (alertCanvas) alertCanvas->Initialize();
    charsSpawnPositions.clear();
    vehicleSpawnPositions.clear();
    GameScene* scene = GameScene::Instance.get();
    GameObject& root = scene ? scene->gameObject() : gameObject();
    for (GuardsSpawnPosition* point : root.GetComponentsInChildren<GuardsSpawnPosition>(true)) {
        charsSpawnPositions.emplace_back(point);
        // Such a point stands in both lists, so the vehicle list is always a subset of the
        // character list.
        if (point->SpawnType == GuardsSpawnPosition::GuardsSpawnTypes::VehiclesOrCharacters)
            vehicleSpawnPositions.emplace_back(point);
    }
    // The flag is assigned anew here, so SetNoGuards only lasts when it is called after
    // Initialize.
    SceneHasNoGuards = !SceneLocationInfo ||
                       (SceneLocationInfo->GuardsChars.empty() && SceneLocationInfo->GuardsVehicles.empty()) ||
                       charsSpawnPositions.empty();
}

GuardsSpawnPosition* GuardsManager::GetSpawnPosition(bool isChars) const {
    GameScene* scene = GameScene::Instance.get();
    Transform* hero = scene ? scene->HeroTransform() : nullptr;
    if (!hero) return nullptr;
    const float reach = isChars ? 100.0f : 400.0f;
    GuardsSpawnPosition* nearest = nullptr;
    // Starting from the reach makes the range limit and the search for the nearest one test. The
    // comparison is strict, so a character point exactly 100 units away is not used.
    float nearestDistance = reach;
    for (const auto& point : isChars ? charsSpawnPositions : vehicleSpawnPositions) {
        if (!point) continue;
        const float d = Vector3::Distance(point->Position(), hero->position());
        if (d < nearestDistance) {
            nearest = point.get();
            nearestDistance = d;
        }
    }
    return nearest;
}

void GuardsManager::ShowActive(bool active) {
    CurrentlyActive = active;
    if (alertCanvas) alertCanvas->UpdateCurrentLevel(CurrentLevel, active);
}

void GuardsManager::EnemyAttacked(const Enemy& enemy) {
    using B = ZTConsts::CharacterBehaviours;
    // The original behaviour decides, so a bystander who has since changed behaviour still counts.
    if (SceneHasNoGuards || (enemy.OriginalBehaviour != B::Passive && enemy.OriginalBehaviour != B::Neutral)) return;
    // At the maximum the search for points is skipped, but the hit still restarts the timers
    // below.
    if (CurrentPoints < MaxPoints) {
        GuardsSpawnPosition* charsPoint = GetSpawnPosition(true);
        GuardsSpawnPosition* vehiclePoint = GetSpawnPosition(false);
        // With no point of either kind in reach the hit earns nothing, so the level cannot rise
        // where no guard could be sent.
        if (!charsPoint && !vehiclePoint) {
            LogHelper::LogDebug("Won't spawn guards, spawn positions are too far.", this);
        } else {
            const bool dead = enemy.Status == ZTConsts::CharStatuses::Dead;
            const bool guard = enemy.IsSpecialTypeGuard() || enemy.IsSpawnedAsGuard;
            // A fatal hit earns the kill points instead of the attack points. At 75 points,
            // killing an ordinary bystander gives 90, which passes 80 and raises level 1 to 2.
            CurrentPoints += !dead ? PointsPerAttackDefault : guard ? PointsPerKillGuards : PointsPerKillDefault;
            CurrentPoints = std::min(CurrentPoints, MaxPoints);
            const int level = LevelForPoints(CurrentPoints);
            if (level > CurrentLevel) IncreaseAlertLevel(level, charsPoint, vehiclePoint);
        }
    }
    // Runs for hits that earned no points too: while the hero is wanted, each counted hit starts
    // the quiet time over.
    if (CurrentLevel > 0) {
        CheckTimer = 0;
        LowerLevelTimer = 0;
        WaitStartCheckTimer = WaitTimeBeforeCheck;
        if (!CurrentlyActive) ShowActive(true);
    }
}

void GuardsManager::IncreaseAlertLevel(int desiredLevel, GuardsSpawnPosition* charsPoint,
                                       GuardsSpawnPosition* vehiclePoint) {
    // Must be set before SpawnGuards, which picks its groups by CurrentLevel.
    CurrentLevel = desiredLevel;
    SpawnGuards(charsPoint, vehiclePoint);
    ShowActive(true);
}

void GuardsManager::SpawnGuards(GuardsSpawnPosition* charsPoint, GuardsSpawnPosition* vehiclePoint) {
    // An exception thrown here is logged and goes no further, so IncreaseAlertLevel still shows
    // the new level.
    try {
        if (charsPoint) {
            if (auto group = SceneLocationInfo ? GroupForLevel(SceneLocationInfo->GuardsChars, CurrentLevel) : nullptr)
                StartPausableCoroutine(SpawnCharsGuards(group, charsPoint->Position()));
            else
                LogHelper::LogDebugError(
                    "ATTENTION! Scene has CHARS guards spawn regions, but could not find scene location info", this);
        }
        // A level without a vehicle group is passed over silently, unlike the character case
        // above.
        if (vehiclePoint && SceneLocationInfo)
            if (auto group = GroupForLevel(SceneLocationInfo->GuardsVehicles, CurrentLevel))
                StartPausableCoroutine(SpawnVehiclesGuards(group, &vehiclePoint->SpawnTransform()));
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

// The group is held by shared pointer and the position by value, so the wave can go on across its
// waits even if the spawn point is removed. Three guards come at about 0, 0.8 and 1.6 seconds.
Routine GuardsManager::SpawnCharsGuards(std::shared_ptr<LocationGuardsCharInfo> group, Vector3 at) {
    const int count = ZTGameContext::Rnd.Next(group->QtyMin, group->QtyMax + 1);
    for (int i = 0; i < count; ++i) {
        auto entry = LevelHelper::GetRandomSpawnType(group->CharTypes);
        if (!entry) {
            // An empty or all-zero type list has nobody to send.
            LogHelper::LogDebugError("No guard type to spawn for alert level " + std::to_string(group->AlertLevel),
                                     this);
            co_return;
        }
        // Looked up again for each guard, because the scene may have changed during the wait.
        GameScene* scene = GameScene::Instance.get();
        Transform* container = charsContainer ? &charsContainer->transform() : &transform();
        EnemyController* guard =
            scene ? scene->SpawnCharacterAndActivate(*container, "Guard", at, 0.5f, entry->Type, entry->CharVariant,
                                                     ZTConsts::CharacterGrades::normal,
                                                     ZTConsts::CharacterBehaviours::Aggressive, true)
                  : nullptr;
        if (guard) guard->WakeUpGuard(HeroTarget());
        co_await WaitForSeconds{SpawnCharsInterval};
    }
}

Routine GuardsManager::SpawnVehiclesGuards(std::shared_ptr<LocationGuardsVehicleInfo> group, Ref<Transform> at) {
    const int count = ZTGameContext::Rnd.Next(group->QtyMin, group->QtyMax + 1);
    for (int i = 0; i < count; ++i) {
        auto entry = LevelHelper::GetRandomSpawnType(group->VehicleTypes);
        if (!entry) {
            LogHelper::LogDebugError(
                "No guard vehicle type to spawn for alert level " + std::to_string(group->AlertLevel), this);
            co_return;
        }
        // A spawn point removed during the wave leaves the rest of it unsent.
        if (!at) co_return;
        Transform& container = charsContainer ? charsContainer->transform() : transform();
        if (auto* vehicle = GuardsVehicleController::Generate(std::make_shared<Vehicle>(entry->Type), *at, container))
            vehicle->Activate(HeroTarget());
        co_await WaitForSeconds{SpawnVehiclesInterval};
    }
}

// Touches only the display; level, points and timers run on unchanged.
void GuardsManager::SetAlertEnabled(bool enabled) {
    if (alertCanvas) alertCanvas->SetEnabled(enabled && CurrentLevel > 0, CurrentLevel);
}

namespace {
// Frame times summed in floats fall a hair short of a whole period; without this a step whose period ends
// exactly on a frame waits for the next check.
constexpr float kSummedTimeSlack = 1e-4f;
}  // namespace

void GuardsManager::Update() {
    GameScene* scene = GameScene::Instance.get();
    // Outside normal play the timers stand still, so the level does not fall meanwhile.
    if (CurrentLevel == 0 || (scene && scene->GameStatus != GameScene::GameStatuses::Normal)) return;
    const float dt = Time::deltaTime();
    if (WaitStartCheckTimer > 0) {
        WaitStartCheckTimer -= dt;
        return;
    }
    LowerLevelTimer += dt;
    CheckTimer += dt;
    if (CheckTimer + kSummedTimeSlack < WaitTimeEachCheck) return;
    // The time past the check carries over, else long frames (time scale 12) stretch every step.
    CheckTimer -= WaitTimeEachCheck;
    // A guard in range restarts the whole wait for the next step down, not just this check.
    if (scene && scene->AreGuardsActiveInRange()) {
        LowerLevelTimer = 0;
        if (!CurrentlyActive) ShowActive(true);
        return;
    }
    if (LowerLevelTimer + kSummedTimeSlack >= WaitTimeToLowerLevel) {
        LowerLevelTimer -= WaitTimeToLowerLevel;
        --CurrentLevel;
        // Points drop to the threshold of the new level, or the next hit would raise it straight
        // back. Falling from level 3 to 2 leaves 80 points, so 120 more are needed for level 3.
        CurrentPoints = CurrentLevel > 0 ? LevelPoints[static_cast<std::size_t>(CurrentLevel - 1)] : 0;
        ShowActive(false);
    }
    // Reached on checks without guards in range, including those before the first step down; after
    // a step the flag is already false.
    if (CurrentlyActive) ShowActive(false);
}

}  // namespace kvl
