/*
 * Registers the region spawner, describes its scene fields by name, and shows, pauses or prunes
 * the characters in its list.
 */
#include "characters/CharsRegionSpawner.h"

#include "characters/EnemyController.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CharsRegionSpawner);
KVL2_DESCRIBED_FIELDS(CharsRegionSpawner, fields) {
    fields.Field("IsSpawnedByCode", &CharsRegionSpawner::IsSpawnedByCode)
        .Field("IsSpawnCompleted", &CharsRegionSpawner::IsSpawnCompleted)
        .Field("RefillIncomplete", &CharsRegionSpawner::RefillIncomplete)
        .Field("Characters", &CharsRegionSpawner::Characters);
}

void CharsRegionSpawner::SpawnEnemies(bool wakeEnemies) {
    spawns_.push_back(wakeEnemies);
    // A list that already has entries is kept, so child controllers are gathered only while it is
    // empty.
    if (Characters.empty())
        for (EnemyController* enemy : gameObject().GetComponentsInChildren<EnemyController>(true))
            Characters.emplace_back(enemy);
    for (const auto& enemy : Characters)
        if (enemy) enemy->gameObject().SetActive(true);
    // Set even when no character was found, so it says the call ran, not that anyone appeared.
    IsSpawnCompleted = true;
}

void CharsRegionSpawner::PauseEnemies(bool paused) { enemiesPaused_ = paused; }

void CharsRegionSpawner::RemoveDestroyedCharacters() {
    std::erase_if(Characters, [](const Ref<EnemyController>& enemy) { return !enemy; });
}

}  // namespace kvl
