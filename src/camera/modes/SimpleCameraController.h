#pragma once

#include "engine/runtime/Routine.h"
#include "scenes/framework/CoroutineBehavior.h"

namespace kvl {

// The fixed camera of the fist fight: a landed punch shakes its rotation briefly, longer and harder for a
// harder punch. Its routine pauses with it.
class SimpleCameraController : public CoroutineBehavior {
public:
    bool IsShaking = false;

    /// Shakes by 0.3 × intensity degrees on x and y for 0.2 × intensity seconds.
    void Shake(float shakeIntensity);
    /// Ends the camera's shake at once.
    void StopShake();

private:
    Routine EndShakeAfter(float seconds);
};

}  // namespace kvl
