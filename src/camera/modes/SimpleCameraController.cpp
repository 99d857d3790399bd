#include "camera/modes/SimpleCameraController.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(SimpleCameraController);

void SimpleCameraController::Shake(float shakeIntensity) {
    IsShaking = true;
    const float amount = 0.3f * shakeIntensity;
    const float seconds = 0.2f * shakeIntensity;
    Tween::ShakeRotation(transform(), seconds, Vector3(amount, amount, 0));
    StartPausableCoroutine(EndShakeAfter(seconds));
}

// Only the camera's own tweens stop: the fight's UI tweens run on beside it.
void SimpleCameraController::StopShake() {
    Tween::Kill(gameObject());
    IsShaking = false;
}

Routine SimpleCameraController::EndShakeAfter(float seconds) {
    co_await WaitForSeconds{seconds};
    IsShaking = false;
}

}  // namespace kvl
