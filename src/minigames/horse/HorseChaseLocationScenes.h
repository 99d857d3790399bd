/*
 * Defines the two horse chase locations as settings over the shared chase scene, which does all
 * the work. Each answers the base's questions about environment, location id, horse types and the
 * limits for the hero on foot, and holds no state of its own.
 */
#pragma once

#include <memory>
#include <string>

#include "minigames/horse/HorseChaseGameScene.h"

namespace kvl {

// The chase after Eleanor on the way to the dead forest.
class S12FantasyHorseChase1 : public HorseChaseGameScene {
public:
    ZTConsts::Environments SceneEnvironment() const override { return ZTConsts::Environments::Fantasy; }
    std::string SceneLocationId() const override { return "FAN_HORSECHASE1"; }
    float HeroAgentStepOffset() const override { return 0.4f; }
    float HeroAgentSlopeLimit() const override { return 40; }
    ZTConsts::HorseTypes HeroHorseType() const override { return ZTConsts::HorseTypes::Q_FAN_P06_Hero; }
    ZTConsts::HorseTypes TargetHorseType() const override { return ZTConsts::HorseTypes::Q_FAN_P06_Target; }
    // Null sends InitHorses to TargetDriverPrefab, so the scene data must name a template that
    // carries an NpcSimpleController; otherwise the led horse has no rider.
    std::shared_ptr<LevelCharacter> TargetCharacter() const override { return nullptr; }
};

// The ride after Casey through the desert storm.
class S02WesternHorseChase1 : public HorseChaseGameScene {
public:
    ZTConsts::Environments SceneEnvironment() const override { return ZTConsts::Environments::Western; }
    std::string SceneLocationId() const override { return "WES_DESERT_STORM"; }
    float HeroAgentStepOffset() const override { return 0.4f; }
    float HeroAgentSlopeLimit() const override { return 40; }
    ZTConsts::HorseTypes HeroHorseType() const override { return ZTConsts::HorseTypes::Q_WES_P01_Hero; }
    ZTConsts::HorseTypes TargetHorseType() const override { return ZTConsts::HorseTypes::Q_WES_P01_Target; }
    // The rider comes from the scene data's template here too.
    std::shared_ptr<LevelCharacter> TargetCharacter() const override { return nullptr; }
};

}  // namespace kvl
