/*
 * Applies the latest input record as an orbit around the target, writing the camera's position and
 * the controller's cameraRotation. LateUpdate yaws first, then limits the pitch, and finally
 * either orbits vertically or passes the pitch to the controller's smart pivot. The dummy object
 * does the rotation arithmetic, so Initialize must run before the first LateUpdate. Other parts
 * read x, y and the input record to learn whether the player is turning.
 */
#include "camera/modes/CameraFreeForm.h"

#include "camera/controller/KVCameraController.h"
#include "camera/input/KVCameraInputSampling_FreeForm.h"
#include "engine/math/Mathf.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CameraFreeForm);

CameraFreeForm::CameraFreeForm(const CameraFreeForm& other) = default;
KVL2_DESCRIBED_FIELDS(CameraFreeForm, fields) {
    fields.Field("yAngleLimitMin", &CameraFreeForm::yAngleLimitMin)
        .Field("yAngleLimitMax", &CameraFreeForm::yAngleLimitMax)
        .Field("smoothing", &CameraFreeForm::smoothing)
        .Field("customInput", &CameraFreeForm::customInput);
}

void CameraFreeForm::Initialize() {
    // Reuses an existing helper, so calling this again does not create a second one; OnDestroy
    // removes it.
    if (!dummy) dummy = &GameObject::Create("CameraPivotDummy");
    cameraController = GetComponent<KVCameraController>();
    if (!customInput && !GetComponent<KVCameraInputSampling_FreeForm>())
        Debug::LogError("CameraInputSampling_FreeForm not found on " + gameObject().name() +
                        ". Consider adding it to get input sampling or enable customInput to skip this message");
    x = y = 0;
    smartPivotInit = true;
    upVector = Vector3::up;
    downVector = Vector3::down;
}

void CameraFreeForm::OnDestroy() {
    if (dummy) Destroy(dummy.get());
}

void CameraFreeForm::LateUpdate() {
    KVCameraController* cc = cameraController.get();
    if (!cameraEnabled || !cc || !cc->target || !dummy) return;
    if (!smoothing && !inputFreeForm.inputFreeLook) {
        // x and y are this frame's input: the follow pause reads them, and a stale turn would hold it forever.
        x = y = 0;
        return;
    }
    Transform& camera = transform();
    Transform& followed = *cc->target;
    // Both rotations are taken before anything moves. The smart pivot exit and the forced
    // character direction below use these starting values.
    const Vector3 E = camera.rotation().eulerAngles();
    const Vector3 TE = followed.rotation().eulerAngles();

    x = inputFreeForm.inputFreeLook ? inputFreeForm.mouseX : 0;
    y = inputFreeForm.inputFreeLook ? inputFreeForm.mouseY : 0;
    if (cc->desiredDistance < 0) cc->desiredDistance = 0;
    // Smoothing closes a fraction of the gap each frame, for example 0.02 s * 3 = 0.06. It also
    // lets the turn fade out after release, which is why the early return above applies only
    // without smoothing.
    if (smoothing) {
        float t = Mathf::Clamp01(Time::deltaTime() * smoothSpeed);
        smoothHorizontal = Mathf::Lerp(smoothHorizontal, x, t);
        smoothVertical = Mathf::Lerp(smoothVertical, y, t);
    } else {
        smoothHorizontal = x;
        smoothVertical = y;
    }
    const Vector3 pivot = followed.position() + followed.rotation() * cc->offsetVector;

    // Degrees per frame, as the touch axes give them: not scaled by the frame time.
    Transform& helper = dummy->transform();
    // The helper starts from cameraRotation, not from the camera's own rotation. RotateAround
    // changes its position and rotation together, and both results are copied back.
    helper.SetPositionAndRotation(camera.position(), cc->cameraRotation);
    helper.RotateAround(pivot, followed.up(), smoothHorizontal);
    camera.set_position(helper.position());
    cc->cameraRotation = helper.rotation();

    yAngle = -smoothVertical;
    // The angle is measured from up: 0 looks straight up, 90 is level and 180 is straight down. A
    // negative yAngle reduces it.
    angle = Vector3::Angle(camera.forward(), upVector);
    // The limits stop a turn only once they are reached, so the last step may pass them: with a
    // maximum of 150, an angle of 148 and a step of 5 reach 153 before further steps are dropped.
    if (angle <= yAngleLimitMin && yAngle < 0) {
        yAngle = 0;
    } else if (angle >= yAngleLimitMax && yAngle > 0) {
        yAngle = 0;
    } else if (yAngle <= 0 && angle + yAngle < 0) {
        // Shortens the step to end exactly at vertical: at an angle of 3 with a step of -5, the
        // angle to down is 177, giving 177 - 180 = -3.
        yAngle = Vector3::Angle(camera.forward(), downVector) - 180;
    } else if (yAngle > 0 && angle + yAngle > 180) {
        yAngle = Vector3::Angle(camera.forward(), upVector) - 180;
        if (yAngle < 0) yAngle = 0;
    }

    // With the smart pivot enabled, the plain orbit needs normal mode plus one of: no ground
    // contact, input that pitches the view down, or a camera above the pivot height.
    const bool normalOrbit =
        !cc->smartPivot || (cc->cameraNormalMode && (!cc->bGroundHit || y < 0 ||
                                                     camera.position().y > followed.position().y + cc->offsetVector.y));
    if (normalOrbit) {
        helper.SetPositionAndRotation(camera.position(), cc->cameraRotation);
        helper.RotateAround(pivot, helper.right(), yAngle);
        camera.set_position(helper.position());
        cc->cameraRotation = helper.rotation();
    } else {
        // The flag makes InitSmartPivot run once on entry; leaving the pivot sets it again for the
        // next entry.
        if (smartPivotInit) {
            smartPivotInit = false;
            cc->InitSmartPivot();
        }
        cc->smartPivotRotation = cc->smartPivotRotation * Quaternion::AngleAxis(yAngle, Vector3::right);
        if (E.x > cc->startingY || (E.x >= 0 && E.x < 90)) {
            smartPivotInit = true;
            cc->DisableSmartPivot();
        }
    }
    // Only the yaw is taken from the camera; the target keeps its own pitch and roll.
    if (forceCharacterDirection) followed.set_rotation(Quaternion::Euler(TE.x, E.y, TE.z));
    if (stabilizeRotation) camera.set_rotation(KVCameraController::StabilizeRotation(camera.rotation()));
}

}  // namespace kvl
