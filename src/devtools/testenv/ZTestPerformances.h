#pragma once

#include <string>

#include "engine/runtime/Routine.h"
#include "game/scene/GameScene.h"

namespace kvl {

class EnemyController;
class GameObject;

// The scene of a rendering test: a location with a glow on chosen models.
class ZTestPerformances : public GameScene {
public:
    static constexpr float GlowIntensity = 0.4f;
    static constexpr float GlowOpacity = 0.5f;

    void Start() override;

    ZTConsts::Environments SceneEnvironment() const override { return ZTConsts::Environments::Modern; }
    std::string SceneLocationId() const override { return "XXX"; }

    /// Puts an always-on glow on the model, unless it has one; a failure is logged.
    static void ApplyGlow(GameObject* visual);
    /// Puts the glow on the enemy's model.
    static void ApplyGlow(EnemyController* enemy);
    /// Whether the model has a glow.
    static bool HasGlow(GameObject* visual);
    /// Switches the model's glows off and removes them; a failure is logged.
    static void RemoveGlow(GameObject* visual);
    /// Does nothing.
    void HighlightCurrentTarget() {}

private:
    Routine CountEnemies();
};

}  // namespace kvl
