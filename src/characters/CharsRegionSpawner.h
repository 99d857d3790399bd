#pragma once

#include <memory>
#include <vector>

#include "characters/EnemyController.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "rules/LocationCharsInfo.h"

namespace kvl {

// One spawn region of a level. Until the population lands it keeps what it was asked to generate, and
// takes as its characters the enemy controllers placed below it.
class CharsRegionSpawner : public Behaviour {
public:
    // One generation asked of the region.
    struct Generation {
        std::shared_ptr<LocationCharsInfo> locationInfo;
        bool isRespawn;
    };

    bool IsSpawnedByCode = false;   // scene data: spawns only when asked
    bool IsSpawnCompleted = false;  // the region has shown its characters
    bool RefillIncomplete = false;  // scene data of the stand-in: a refill still owes characters
    std::vector<Ref<EnemyController>> Characters;

    /// Prepares the region's characters from the location's population.
    void GenerateEnemies(std::shared_ptr<LocationCharsInfo> locationInfo, bool isRespawn) {
        generations_.push_back({std::move(locationInfo), isRespawn});
    }
    /// Shows the region's characters now, woken at once when asked.
    virtual void SpawnEnemies(bool wakeEnemies);
    /// Pauses or resumes every listed character.
    void PauseEnemies(bool paused);
    /// Whether a refilling region has not yet created its total.
    bool IsRefillIncomplete() const { return RefillIncomplete; }
    /// Drops the destroyed entries of Characters.
    void RemoveDestroyedCharacters();

    /// The generations asked so far.
    const std::vector<Generation>& Generations() const { return generations_; }
    /// The wake flags of the spawns asked so far, in order.
    const std::vector<bool>& Spawns() const { return spawns_; }
    /// The last pause asked of the characters.
    bool EnemiesPaused() const { return enemiesPaused_; }

private:
    std::vector<Generation> generations_;
    std::vector<bool> spawns_;
    bool enemiesPaused_ = false;
};

}  // namespace kvl
