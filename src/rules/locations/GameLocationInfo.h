#pragma once

#include <string>
#include <utility>

#include "core/consts/ZTConsts.h"

namespace kvl {

// One playable location: its era, display name, the scene to load, its map marker and how hard its enemies
// are. Built anew on every request; never saved.
class GameLocationInfo {
public:
    ZTConsts::Environments Environment = ZTConsts::Environments::None;
    std::string Id;
    std::string Name;            // already the display text
    std::string SceneName;       // the engine scene loaded for the location
    std::string HudMarkerType;   // "Town", "Base", "Castle", "Dungeon", "Forest", "City", "Factory" or "Farm"
    float DifficultyFactor = 0;  // scales the damage and health of the location's enemies

    GameLocationInfo() = default;
    GameLocationInfo(ZTConsts::Environments environment, std::string id, std::string name, std::string sceneName,
                     std::string hudMarkerType, float difficultyFactor)
        : Environment(environment),
          Id(std::move(id)),
          Name(std::move(name)),
          SceneName(std::move(sceneName)),
          HudMarkerType(std::move(hudMarkerType)),
          DifficultyFactor(difficultyFactor) {}
};

}  // namespace kvl
