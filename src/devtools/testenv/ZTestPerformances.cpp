#include "devtools/testenv/ZTestPerformances.h"

#include <exception>
#include <stdexcept>

#include "characters/enemy/EnemyController.h"
#include "core/helpers/LogHelper.h"
#include "engine/extras/highlight/OutlineHighlight.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ZTestPerformances);

namespace {

constexpr float kCountDelay = 0.5f;

GameObject& RequireVisual(GameObject* visual) {
    if (!visual) throw std::invalid_argument("there is no model");
    return *visual;
}

}  // namespace

void ZTestPerformances::Start() {
    GameScene::Start();
    StartRoutine(CountEnemies());
}

// The count only shows, in a debugger, how many enemies the scene holds.
Routine ZTestPerformances::CountEnemies() {
    co_await WaitForSeconds{kCountDelay};
    [[maybe_unused]] const auto count = gameObject().GetComponentsInChildren<EnemyController>(true).size();
}

void ZTestPerformances::ApplyGlow(GameObject* visual) {
    try {
        GameObject& model = RequireVisual(visual);
        if (model.GetComponent<OutlineHighlight>()) return;
        auto& glow = model.AddComponent<OutlineHighlight>();
        glow.glowIntensity = GlowIntensity;
        glow.glowOpacity = GlowOpacity;
        glow.set_enabled(true);
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error applying glow: ") + e.what());
    }
}

void ZTestPerformances::ApplyGlow(EnemyController* enemy) { ApplyGlow(enemy ? enemy->Visual.get() : nullptr); }

bool ZTestPerformances::HasGlow(GameObject* visual) { return visual && visual->GetComponent<OutlineHighlight>(); }

void ZTestPerformances::RemoveGlow(GameObject* visual) {
    try {
        for (OutlineHighlight* glow : RequireVisual(visual).GetComponents<OutlineHighlight>()) {
            glow->set_enabled(false);
            Destroy(glow);
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error destroying glow: ") + e.what());
    }
}

}  // namespace kvl
