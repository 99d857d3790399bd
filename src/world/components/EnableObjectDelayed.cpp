/*
 * Counts frame time and activates another object when the delay is reached.
 */
#include "world/components/EnableObjectDelayed.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(EnableObjectDelayed);

void EnableObjectDelayed::Update() {
    // The clock stands still while Target is missing, so waiting without one uses up no delay.
    if (completed_ || !Target || currentTime_ >= DelayTime) return;
    currentTime_ += Time::deltaTime();
    if (currentTime_ >= DelayTime) {
        completed_ = true;
        Target->SetActive(true);
    }
}

}  // namespace kvl
