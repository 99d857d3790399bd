#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class Transform;

// Shakes a transform (the render camera): explosions that fade over a duration and short bounces. The shake
// step after the late updates lays the summed offsets over the target's local pose as it was before the
// first running shake, on scaled time (a hit stop or pause freezes it), and puts that pose back exactly when
// the last shake ends, on StopAll and when the shaker is disabled. A pose that something else set since the
// last step (a camera rig placing itself in its late update) becomes the one shaken and restored, so a
// shake rides on a moving camera instead of pinning it. Directions are drawn from the engine's random
// source, so a seeded run shakes the same way each time.
class CameraShaker : public Behaviour {
public:
    CameraShaker() = default;
    /// A copy aimed at the same target, not shaking.
    CameraShaker(const CameraShaker& other) : Behaviour(other), target(other.target) {}
    ~CameraShaker() override;

    /// The transform that is shaken; this object's own when null.
    Ref<Transform> target;

    /// A jolt in random directions fading to rest over duration seconds; strength 0 does nothing.
    void ShakeExplosion3D(float strength, float duration);
    /// A bouncing shake at frequency bounces a second, lasting bounces / frequency; strength 0 does nothing.
    void ShakeShort3D(float strength, float frequency, int bounces);
    /// Ends every shake and puts the target's pose back at once.
    void StopAll();
    /// Whether a shake runs.
    bool IsShaking() const { return !shakes_.empty(); }

    /// A running shake as it was asked.
    struct Running {
        bool bouncing;    // a short shake; else an explosion
        float strength;   // as asked
        float duration;   // seconds in all
        float frequency;  // bounces a second (0 for an explosion)
    };
    /// The running shakes, oldest first.
    std::vector<Running> running() const;

    /// Advances the shakes by scaled seconds and lays them over the pose (used by the shake step).
    void Step(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Shake {
        bool bouncing;
        float strength;
        float duration;
        float frequency;
        float elapsed;
        Vector3 direction;  // of a bouncing shake; an explosion draws a new one each step
        Vector3 axis;       // of the rotation
    };
    Transform* targetTransform() const;
    void Begin(Shake shake);
    void Restore();
    void TakeMovedPose();

    std::vector<Shake> shakes_;
    bool holdingPose_ = false;
    Ref<Transform> posed_;  // the transform whose pose is held
    Vector3 basePosition_;
    Quaternion baseRotation_ = Quaternion::identity;
    bool wrote_ = false;  // whether the held transform carries a pose this shaker wrote
    Vector3 writtenPosition_;
    Quaternion writtenRotation_ = Quaternion::identity;
    bool registered_ = false;
};

}  // namespace kvl
