#pragma once

#include <memory>

#include "characters/population/CharsRegionSpawner.h"

namespace kvl {

// The holder of summoned creatures: a region that generates, spawns and wakes nobody, so that every query
// walking the regions sees the summons too.
class CharsSummonsContainer : public CharsRegionSpawner {
public:
    void Awake() override;

    void Initialize() override {}
    void GenerateEnemies(std::shared_ptr<LocationCharsInfo>, bool) override {}
    void SpawnEnemies(bool) override {}
    void WakeEnemies() override {}
};

}  // namespace kvl
