#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace kvl {

class CameraFollow;
class CameraFreeForm;
class KVCameraController;

// The follow pause: turning the view switches the follow rule off; the target moving, a mouse release or a
// wait without turn input switches it back on.
class CameraDisableFollow : public Behaviour {
public:
    CameraDisableFollow() = default;
    /// A copy for a cloned hierarchy (made where the referenced classes are complete).
    CameraDisableFollow(const CameraDisableFollow& other);
    bool activateMotionCheck = true;
    bool activateTimeCheck = true;
    bool activateMouseCheck = true;
    float timeToActivate = 1;
    float motionThreshold = 0.05f;
    Ref<KVCameraController> cameraController;
    Ref<CameraFreeForm> freeForm;
    Ref<CameraFollow> follow;
    bool followDisabled = false;
    Vector3 prevPosition;
    RoutineHandle timeCheckRoutine;

    void Start() override;
    void Update() override;

private:
    void Resume();
    Routine TimeCheck(float seconds);
};

}  // namespace kvl
