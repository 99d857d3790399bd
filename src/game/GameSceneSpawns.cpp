// What the in-game scene spawns, removes and reports about the characters of its region spawners.

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "characters/AIUtils.h"
#include "characters/CharsRegionSpawner.h"
#include "characters/EnemyController.h"
#include "core/LogHelper.h"
#include "core/SaveSlotStatus.h"
#include "core/ZTContext.h"
#include "data/characters/CharStatsHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "game/GameScene.h"
#include "rules/Enemy.h"

namespace kvl {

namespace {

// The active region spawners below the root, from the last to the first.
std::vector<CharsRegionSpawner*> SpawnersLastFirst(GameObject& root) {
    auto spawners = root.GetComponentsInChildren<CharsRegionSpawner>(false);
    // Builds a new vector from the reversed range, so callers walk their own list while they
    // destroy spawners.
    return {spawners.rbegin(), spawners.rend()};
}

// An enemy without a record counts as no boss; minibosses count as bosses.
bool IsBoss(const EnemyController& enemy) {
    const auto record = enemy.Enemy();
    return record && (record->CharGrade == ZTConsts::CharacterGrades::boss ||
                      record->CharGrade == ZTConsts::CharacterGrades::miniboss);
}

}  // namespace

// Kills through health loss, taking exactly the health each character has left, whereas
// RemoveAllEnemies destroys the objects outright. Spawners that have not finished spawning are
// passed over.
void GameScene::KillAllEnemies(bool onlySpawnedByCode) {
    try {
        for (CharsRegionSpawner* spawner : SpawnersLastFirst(gameObject())) {
            if (!spawner->IsSpawnCompleted || (onlySpawnedByCode && !spawner->IsSpawnedByCode)) continue;
            spawner->RemoveDestroyedCharacters();
            // Loops over a copy, because a death may change the spawner's own list and invalidate
            // the iteration.
            const std::vector<Ref<EnemyController>> characters = spawner->Characters;
            for (const auto& character : characters)
                if (character && character->IsPlaying())
                    character->RemoveHealthPoints(character->Char->HPCurrent, nullptr, false, false);
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error killing enemies: ") + e.what());
    }
}

// With onlySpawnedByCode set, the other two flags are ignored. Otherwise a spawner must pass both
// tests: one spawned by code and not yet completed stays if includeSpawnedByCode is true but
// includeNotSpawned is false.
void GameScene::RemoveAllEnemies(bool includeNotSpawned, bool includeSpawnedByCode, bool onlySpawnedByCode) {
    for (CharsRegionSpawner* spawner : SpawnersLastFirst(gameObject())) {
        bool remove;
        if (onlySpawnedByCode)
            remove = spawner->IsSpawnedByCode;
        else
            remove =
                (!spawner->IsSpawnedByCode || includeSpawnedByCode) && (includeNotSpawned || spawner->IsSpawnCompleted);
        if (!remove) continue;
        // The characters are destroyed one by one, before the spawner that lists them.
        for (const auto& character : spawner->Characters)
            if (character) Destroy(&character->gameObject());
        Destroy(&spawner->gameObject());
    }
}

// With onlyFromGame the allies leave the scene but stay in the save slot; otherwise the slot's
// list is emptied too.
void GameScene::RemoveAlly(bool onlyFromGame) {
    try {
        for (const auto& ally : allyControllers)
            if (ally) Destroy(&ally->gameObject());
        allyControllers = {};
        if (!onlyFromGame && ZTContext::Slot) ZTContext::Slot->Allies = {};
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error removing ally: ") + e.what());
    }
}

// A null list means all active spawners of the scene. A given list is also walked from last to
// first and may contain null entries. If an exception interrupts the search, the bosses found so
// far are returned.
std::vector<EnemyController*> GameScene::GetAllBosses(const std::vector<CharsRegionSpawner*>* spawners) {
    std::vector<EnemyController*> bosses;
    try {
        std::vector<CharsRegionSpawner*> visited =
            spawners ? std::vector<CharsRegionSpawner*>(spawners->rbegin(), spawners->rend())
                     : SpawnersLastFirst(gameObject());
        for (CharsRegionSpawner* spawner : visited) {
            if (!spawner || !spawner->IsSpawnCompleted) continue;
            // Drops destroyed characters first, so this query does modify the spawners it visits.
            spawner->RemoveDestroyedCharacters();
            for (const auto& character : spawner->Characters)
                if (character && IsBoss(*character)) bosses.push_back(character.get());
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error getting all enemies: ") + e.what());
    }
    return bosses;
}

// Works in two stages: a cheap look at the enemies' statuses, then a range search around the hero
// if that did not settle it.
bool GameScene::AreEnemiesActiveInRange() {
    try {
        bool anyCandidate = false;
        for (EnemyController* enemy : gameObject().GetComponentsInChildren<EnemyController>(false)) {
            if (!enemy->gameObject().activeInHierarchy() || enemy->IsAlly() || !enemy->IsPlaying()) continue;
            anyCandidate = true;
            // A pursuing or attacking enemy answers the question at any distance; the range is not
            // consulted.
            if (enemy->aiStatus == EnemyController::AIStatuses::Pursue ||
                enemy->aiStatus == EnemyController::AIStatuses::Attack)
                return true;
        }
        // Without a playing enemy there is nothing to search for, and without a hero there is no
        // centre to search from.
        if (!anyCandidate || !heroController) return false;
        // Here an enemy counts by being within 30 units of the hero, even if it is neither
        // pursuing nor attacking.
        return !AIUtils::GetCharactersInRange(heroController->transform(), Vector3::zero, 30,
                                              ZTContext::Layers::EnemyMask, false, false)
                    .empty();
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
        return false;
    }
}

}  // namespace kvl
