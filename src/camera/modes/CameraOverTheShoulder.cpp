/*
 * Slides the view offset towards a shoulder while the input record says the hero aims, and back
 * towards the base offset when it stops. Initialize must run first: it finds the controller and
 * fixes both aiming offsets, which Update then eases towards and hands to the controller.
 */
#include "camera/modes/CameraOverTheShoulder.h"

#include "camera/controller/KVCameraController.h"
#include "camera/input/KVCameraInputSampling_Shoulder.h"
#include "engine/math/Mathf.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/render/cameras/Camera.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CameraOverTheShoulder);

CameraOverTheShoulder::CameraOverTheShoulder(const CameraOverTheShoulder& other) = default;
KVL2_DESCRIBED_FIELDS(CameraOverTheShoulder, fields) {
    fields.Field("maxValue", &CameraOverTheShoulder::maxValue)
        .Field("customInput", &CameraOverTheShoulder::customInput)
        .Field("baseOffset", &CameraOverTheShoulder::baseOffset);
}

void CameraOverTheShoulder::Initialize() {
    currentOffsetValue = Vector3::zero;
    if (!cc) cc = GetComponent<KVCameraController>();
    if (!customInput && !GetComponent<KVCameraInputSampling_Shoulder>())
        Debug::LogError("CameraInputSampling_Shoulder not found on " + gameObject().name() +
                        ". Consider adding it to get input sampling or enable customInput to skip this message");
    // Later changes to maxValue, slideAxis or baseOffset take effect only after another
    // Initialize. With the defaults the right offset is (0.6, 0, 0) and the left one (-0.6, 0, 0).
    aimingOffsetRight = baseOffset + slideAxis * maxValue + additionalAxisMovement;
    aimingOffsetLeft = aimingOffsetRight;
    // Only x is mirrored, so any height or depth in the offsets is the same on both sides.
    aimingOffsetLeft.x = -aimingOffsetLeft.x;
}

void CameraOverTheShoulder::Update() {
    if (!cc) return;
    const float dt = Time::deltaTime();
    if (inputShoulder.aiming) {
        const Vector3 goal = left ? aimingOffsetLeft : aimingOffsetRight;
        if (currentOffsetValue == goal) return;
        if (originalFov == 0)
            if (Camera* camera = cc->GetCamera()) originalFov = currentFov = camera->fieldOfView;
        // The clamp keeps a long frame from overshooting: at speed 7 a 0.02 s frame covers 14% of
        // the remaining way.
        currentOffsetValue = Vector3::Lerp(currentOffsetValue, goal, Mathf::Clamp01(dt * aimSpeed));
    } else {
        if (currentOffsetValue == Vector3::zero) return;
        currentOffsetValue = Vector3::Lerp(currentOffsetValue, baseOffset, Mathf::Clamp01(dt * releaseSpeed));
    }
    cc->UpdateCameraOffsetVector(currentOffsetValue);
}

}  // namespace kvl
