// What the in-game scene spawns, removes and reports about the characters of its region spawners.

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "characters/ai/AIUtils.h"
#include "characters/enemy/EnemyController.h"
#include "characters/population/CharsRegionSpawner.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "data/characters/CharStatsHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "game/scene/GameScene.h"
#include "rules/characters/Enemy.h"
#include "rules/locations/LevelHelper.h"
#include "rules/locations/LocationCharsInfo.h"

namespace kvl {

namespace {

// The active region spawners below the root, from the last to the first.
std::vector<CharsRegionSpawner*> SpawnersLastFirst(GameObject& root) {
    // The result is a vector of its own, so callers can destroy spawners while they walk it.
    auto spawners = root.GetComponentsInChildren<CharsRegionSpawner>(false);
    return {spawners.rbegin(), spawners.rend()};
}

// A miniboss counts as a boss, and an enemy without a record counts as none.
bool IsBoss(const EnemyController& enemy) {
    const auto record = enemy.Enemy();
    return record && (record->CharGrade == ZTConsts::CharacterGrades::boss ||
                      record->CharGrade == ZTConsts::CharacterGrades::miniboss);
}

}  // namespace

void GameScene::DestroyWithCharacters(CharsRegionSpawner& spawner) {
    // The characters go first, because the list that names them belongs to the spawner destroyed
    // below. Entries can be null for characters that are already gone.
    for (const auto& character : spawner.Characters)
        if (character) Destroy(&character->gameObject());
    Destroy(&spawner.gameObject());
}

void GameScene::KillAllEnemies(bool onlySpawnedByCode) {
    try {
        for (CharsRegionSpawner* spawner : SpawnersLastFirst(gameObject())) {
            // Spawners that have not finished are left alone, so their characters may still appear
            // after this call. RemoveAllEnemies can take those as well.
            if (!spawner->IsSpawnCompleted || (onlySpawnedByCode && !spawner->IsSpawnedByCode)) continue;
            spawner->RemoveDestroyedCharacters();
            // The loop runs over a copy because a death may change the spawner's own list and
            // invalidate its iterators. The copied Refs are tested again, since one death may also
            // take another character with it.
            const std::vector<Ref<EnemyController>> characters = spawner->Characters;
            for (const auto& character : characters)
                if (character && character->IsPlaying())
                    character->RemoveHealthPoints(character->Char->HPCurrent, nullptr, false, false);
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error killing enemies: ") + e.what());
    }
}

// onlySpawnedByCode overrides the other two flags. With (false, false, true) a code-made spawner
// goes even if it has not finished, while with (false, true, false) the same spawner stays until
// IsSpawnCompleted is set.
void GameScene::RemoveAllEnemies(bool includeNotSpawned, bool includeSpawnedByCode, bool onlySpawnedByCode) {
    for (CharsRegionSpawner* spawner : SpawnersLastFirst(gameObject())) {
        bool remove;
        if (onlySpawnedByCode)
            remove = spawner->IsSpawnedByCode;
        else
            remove =
                (!spawner->IsSpawnedByCode || includeSpawnedByCode) && (includeNotSpawned || spawner->IsSpawnCompleted);
        if (remove) DestroyWithCharacters(*spawner);
    }
}

void GameScene::RemoveEnemiesByRegionType(const std::string& regionType) {
    // The match is exact, and neither the completion state nor the origin of the spawner matters
    // here.
    for (CharsRegionSpawner* spawner : SpawnersLastFirst(gameObject()))
        if (spawner->RegionType == regionType) DestroyWithCharacters(*spawner);
}

// Draws a type from the location's first PEDESTRIAN region and builds one wandering character from
// it. Callers must expect null: it comes back when there is no location, no such region, no drawn
// type or no object to hold the character.
EnemyController* GameScene::SpawnRandomPedestrian(Transform& container, int index, Vector3 position) {
    const std::shared_ptr<LocationCharsInfo> location = SceneLocationInfo();
    if (!location) {
        LogHelper::LogDebug("ATTENTION! SceneLocationInfo is null!", this);
        return nullptr;
    }
    const auto region = std::find_if(location->Regions.begin(), location->Regions.end(),
                                     [](const auto& info) { return info && info->RegionType == "PEDESTRIAN"; });
    if (region == location->Regions.end()) {
        LogHelper::LogDebug("ATTENTION! SceneLocationInfo does not contain PEDESTRIAN type!", this);
        return nullptr;
    }
    // The draw comes before the object is made, so a failed draw leaves no empty object in the
    // container.
    const auto entry = LevelHelper::GetRandomSpawnType((*region)->CharTypes);
    GameObject* object =
        entry ? NewSpawnedObject(container, "Pedestrian_" + std::to_string(index), position + Vector3(0, 0.1f, 0))
              : nullptr;
    if (!object) {
        LogHelper::LogDebugError("No pedestrian could be made for the traffic", this);
        return nullptr;
    }
    // A random variant is settled once, before the level and the record are made. Both take the
    // variant, and the level would otherwise be worked out for something other than the character
    // that appears.
    ZTConsts::CharacterVariants variant = entry->CharVariant;
    if (variant == ZTConsts::CharacterVariants::random)
        variant = CharStatsHelper::GetCharacterRandomVariant(entry->Type);
    const int level = LevelHelper::GetEnemyLevel(hero.get(), SceneLocationId(), entry->Type, variant,
                                                 ZTConsts::CharacterGrades::normal);
    auto properties = std::make_shared<CharsSpawnProperties>();
    properties->WanderIsUnlimited = true;
    properties->WanderMaxDistance = 100;
    properties->ForceBehavior = ZTConsts::CharacterBehaviours::Default;
    properties->InitialState = ZTConsts::CharacterStates::Pedestrian;
    properties->WanderWaitTimeMin = 1;
    properties->WanderWaitTimeMax = 4;
    auto record = std::make_shared<Enemy>(entry->Type, variant, ZTConsts::CharacterGrades::normal, level);
    return &GenerateSpawnedCharacter(std::move(record), std::move(properties), *object);
}

void GameScene::RemoveAlly(bool onlyFromGame) {
    try {
        for (const auto& ally : allyControllers)
            if (ally) Destroy(&ally->gameObject());
        allyControllers = {};
        // With onlyFromGame the slot keeps its allies and just their scene objects disappear.
        // Otherwise they are dropped from the slot's data too.
        if (!onlyFromGame && ZTContext::Slot) ZTContext::Slot->Allies = {};
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error removing ally: ") + e.what());
    }
}

// Walks the given spawners, or those of the scene when null is passed, from last to first. The
// result holds bare pointers that do not keep the characters alive, so use them at once. After an
// exception it holds the bosses found up to that point.
std::vector<EnemyController*> GameScene::GetAllBosses(const std::vector<CharsRegionSpawner*>* spawners) {
    std::vector<EnemyController*> bosses;
    try {
        std::vector<CharsRegionSpawner*> visited =
            spawners ? std::vector<CharsRegionSpawner*>(spawners->rbegin(), spawners->rend())
                     : SpawnersLastFirst(gameObject());
        for (CharsRegionSpawner* spawner : visited) {
            if (!spawner || !spawner->IsSpawnCompleted) continue;
            // Even this query changes the spawner: it clears destroyed characters from the list
            // before reading it.
            spawner->RemoveDestroyedCharacters();
            for (const auto& character : spawner->Characters)
                if (character && IsBoss(*character)) bosses.push_back(character.get());
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error getting all enemies: ") + e.what());
    }
    return bosses;
}

// Answers in two stages. An enemy in pursuit or attack counts at whatever distance, so one that
// chases the hero from 200 units away gives true. When none is doing so, the range query around
// the hero decides, with a reach of 30.
bool GameScene::AreEnemiesActiveInRange() {
    try {
        bool anyCandidate = false;
        for (EnemyController* enemy : gameObject().GetComponentsInChildren<EnemyController>(false)) {
            if (!enemy->gameObject().activeInHierarchy() || enemy->IsAlly() || !enemy->IsPlaying()) continue;
            anyCandidate = true;
            if (enemy->aiStatus == EnemyController::AIStatuses::Pursue ||
                enemy->aiStatus == EnemyController::AIStatuses::Attack)
                return true;
        }
        // Without a playing enemy the range query is not needed, and without a hero it has no
        // centre.
        if (!anyCandidate || !heroController) return false;
        return !AIUtils::GetCharactersInRange(heroController->transform(), Vector3::zero, 30,
                                              ZTContext::Layers::EnemyMask, false, false)
                    .empty();
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
        return false;
    }
}

}  // namespace kvl
