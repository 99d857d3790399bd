#pragma once

#include <string>

#include "game/scene/GameScene.h"

namespace kvl {

// The scene of an enemies test: it only answers as the scene instance, for enemies placed in it by hand;
// nothing of a location is set up and its steps do nothing.
class ZTestEnemiesGameScene : public GameScene {
public:
    void Awake() override;
    void Start() override {}
    void Update() override {}
    void LateUpdate() override {}

    ZTConsts::Environments SceneEnvironment() const override { return ZTConsts::Environments::Modern; }
    std::string SceneLocationId() const override { return "XXX"; }
};

}  // namespace kvl
