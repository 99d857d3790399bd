/*
 * Update runs two phases in turn: while effectIdx_ is below the number of activation times it
 * steps through the sub-effects, and after that it counts destroyTimer_ up to hiding the object.
 */
#include "world/spells/SpellParticlesController.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(SpellParticlesController);

void SpellParticlesController::Awake() { Initialize(); }

void SpellParticlesController::Initialize() {
    effectIdx_ = 0;
    timer_ = destroyTimer_ = 0;
    isDestroyed_ = false;
    for (const auto& effect : Effects)
        if (effect) effect->SetActive(false);
    // The end of a sequence deactivates this object, so a restart must switch it on again.
    gameObject().SetActive(true);
}

void SpellParticlesController::Update() {
    if (isDestroyed_) return;
    float dt = Time::deltaTime();
    if (effectIdx_ < static_cast<int>(ActivationTimes.size())) {
        timer_ += dt;
        // timer_ is not reset between steps, so times count from the start: with 0.5 and 2, the
        // second step comes at 2 s, not 2.5.
        if (timer_ >= ActivationTimes[static_cast<std::size_t>(effectIdx_)]) {
            for (const auto& effect : Effects)
                if (effect) effect->SetActive(false);
            // A step without a matching effect still hides the previous one and shows nothing.
            if (effectIdx_ < static_cast<int>(Effects.size()) && Effects[static_cast<std::size_t>(effectIdx_)])
                Effects[static_cast<std::size_t>(effectIdx_)]->SetActive(true);
            ++effectIdx_;
        }
        return;
    }
    destroyTimer_ += dt;
    if (destroyTimer_ >= DestroyTime) {
        isDestroyed_ = true;
        gameObject().SetActive(false);
    }
}

}  // namespace kvl
