/*
 * Lowers a factor each frame and writes it into the materials of the renderers that Start
 * collected. Run arms it, and calling Run again midway starts over; the start value must lie above
 * the end value.
 */
#include "world/effects/MaterialFactorEffect.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/render/materials/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/runtime/Time.h"

namespace kvl {

void MaterialFactorEffect::Start() {
    for (Renderer* renderer : gameObject().GetComponentsInChildren<Renderer>(true)) rends_.emplace_back(renderer);
}

void MaterialFactorEffect::Run() {
    isRunning_ = true;
    currFactor_ = from_;
}

void MaterialFactorEffect::Update() {
    if (!isRunning_) return;
    currFactor_ -= rate_ * Time::deltaTime();
    if (currFactor_ <= to_) {
        isRunning_ = false;
        // Clamping without returning lets the last frame write the exact end value.
        currFactor_ = to_;
    }
    if (!gameObject().activeInHierarchy()) return;
    for (const auto& renderer : rends_)
        if (renderer && renderer->enabled())
            for (Material* material : renderer->materials()) material->SetFloat(property_, currFactor_);
}

}  // namespace kvl
