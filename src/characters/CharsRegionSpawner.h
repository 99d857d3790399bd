#pragma once

#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "rules/LocationCharsInfo.h"

namespace kvl {

// One spawn region of a level. Until the population lands it keeps what it was asked to generate.
class CharsRegionSpawner : public Behaviour {
public:
    // One generation asked of the region.
    struct Generation {
        std::shared_ptr<LocationCharsInfo> locationInfo;
        bool isRespawn;
    };

    /// Prepares the region's characters from the location's population.
    void GenerateEnemies(std::shared_ptr<LocationCharsInfo> locationInfo, bool isRespawn) {
        generations_.push_back({std::move(locationInfo), isRespawn});
    }

    /// The generations asked so far.
    const std::vector<Generation>& Generations() const { return generations_; }

private:
    std::vector<Generation> generations_;
};

}  // namespace kvl
