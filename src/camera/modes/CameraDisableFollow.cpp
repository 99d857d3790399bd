/*
 * Switches CameraFollow off while CameraFreeForm reports turn input, and back on through whichever
 * enabled check fires first: target motion, elapsed time or a mouse release. The state between
 * frames is followDisabled, the last target position and the handle of the running wait.
 */
#include "camera/modes/CameraDisableFollow.h"

#include "camera/controller/KVCameraController.h"
#include "camera/modes/CameraFollow.h"
#include "camera/modes/CameraFreeForm.h"
#include "engine/input/Input.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/Transform.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CameraDisableFollow);

CameraDisableFollow::CameraDisableFollow(const CameraDisableFollow& other) = default;

void CameraDisableFollow::Start() {
    cameraController = GetComponent<KVCameraController>();
    follow = GetComponent<CameraFollow>();
    freeForm = GetComponent<CameraFreeForm>();
    followDisabled = follow && !follow->follow;
}

void CameraDisableFollow::Resume() {
    if (follow) follow->follow = true;
    followDisabled = false;
}

void CameraDisableFollow::Update() {
    if (!cameraController || !cameraController->target || !follow || !freeForm) return;
    const Vector3 position = cameraController->target->position();
    if (freeForm->x != 0 || freeForm->y != 0) {
        follow->follow = false;
        followDisabled = true;
    } else if (!followDisabled) {
        // Keeping the position current while following means the first paused frame measures one
        // frame of motion, not the whole distance travelled since the last pause.
        prevPosition = position;
        return;
    }
    // The threshold is distance per frame, not speed: 0.05 at 60 frames per second is about 3
    // units per second.
    if (activateMotionCheck && (position - prevPosition).magnitude() > motionThreshold) Resume();
    if (activateTimeCheck && !timeCheckRoutine) timeCheckRoutine = StartRoutine(TimeCheck(timeToActivate));
    if (activateMouseCheck && (Input::GetMouseButtonUp(0) || Input::GetMouseButtonUp(1))) Resume();
    prevPosition = position;
}

Routine CameraDisableFollow::TimeCheck(float seconds) {
    co_await WaitForSeconds{seconds};
    // A wait that ends during a turn resumes nothing. Clearing the handle afterwards lets Update
    // start another wait if the pause still holds.
    if (freeForm && freeForm->x == 0 && freeForm->y == 0) Resume();
    timeCheckRoutine = RoutineHandle{};
}

}  // namespace kvl
