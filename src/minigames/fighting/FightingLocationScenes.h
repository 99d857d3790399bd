/*
 * Gives each fight location its own scene type, which differs from the shared fight scene only in
 * the location id it returns.
 */
#pragma once

#include <string>

#include "minigames/fighting/FightingGameScene.h"

namespace kvl {

// The fight scenes, one per fight location.
class S70FantasyFight1 : public FightingGameScene {
public:
    std::string SceneLocationId() const override { return "FAN_FIGHT01"; }
};

class S70SamuraiFight1 : public FightingGameScene {
public:
    std::string SceneLocationId() const override { return "SAM_FIGHT01"; }
};

class S70PirateFight1 : public FightingGameScene {
public:
    std::string SceneLocationId() const override { return "PIR_FIGHT01"; }
};

}  // namespace kvl
