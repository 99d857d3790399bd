#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class CameraFreeForm;
class KVCameraController;

// The follow rule: swings the camera behind the followed character or vehicle, tilted by the tilt vector
// and the ground's slope. On foot it waits until the hero has run for a moment, follows at a rate
// proportional to its speed, and never swings from the front to the back; after free-look input it pauses.
class CameraFollow : public Behaviour {
public:
    CameraFollow() = default;
    /// A copy for a cloned hierarchy (made where the referenced classes are complete).
    CameraFollow(const CameraFollow& other);
    bool follow = true;
    float rotationSpeed = 1;
    Vector3 tiltVector{0, -0.1f, 0};
    Vector3 tiltVectorCombat{0, -0.15f, 0};
    float disableTime = 1.5f;
    bool alignOnSlopes = true;
    float rotationSpeedSlopes = 0.5f;
    bool alignDirectionDownwards = false;
    int layerMask = 1;
    bool lookBackwards = false;
    bool checkMotionForBackwards = true;
    float backwardsMotionThreshold = 0.05f;
    float angleThreshold = 170;
    float currentDisableTime = 0;
    Vector3 prevPosition;
    Ref<KVCameraController> cc;
    Ref<CameraFreeForm> freeForm;
    float currentRotationDelayTime = 0;
    bool IsCombat = false;

    static constexpr float kNoTurnAngle = 140;       // yaw difference beyond which the rule does not turn
    static constexpr float kStartDelay = 0.24f;      // seconds of movement before the rule turns on foot
    static constexpr float kSlowestFollowed = 0.6f;  // slower than this fraction of top speed is not followed

    /// Finds the controller and the free-form part.
    void Initialize();
    /// Snaps behind the target.
    void ResetToTarget();
    /// The tilt added to the target's forward direction (lowered by the player's camera height setting).
    Vector3 GetTiltVector() const;

    void Update() override;

private:
    float TurnRate(float wantedYaw);
};

}  // namespace kvl
