/*
 * Records what is asked of the camera and answers view questions with its own perspective
 * arithmetic. Requests such as aiming, following and shaking are stored for the getters to return,
 * while the viewport test works from the rig's transform, fieldOfView and aspect.
 */
#include "camera/KVCameraController.h"
#include "core/RecentRecords.h"

#include <cmath>

#include "characters/CharBaseController.h"
#include "engine/math/Mathf.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(KVCameraController);

void KVCameraController::Initialize() {
    ++initializations_;
    if (!GetCamera()) gameObject().AddComponent<Camera>();
    InitSettings(false);
}

void KVCameraController::InitSettings(bool) { ++settingsApplied_; }

void KVCameraController::SetModeCharacter(CharBaseController* character, bool resetToTarget) {
    followed_ = character;
    if (resetToTarget && character) transform().set_position(character->transform().position());
}

void KVCameraController::SetAiming(bool aiming, CharBaseController* target) {
    isAiming_ = aiming;
    aimTarget_ = target;
}

Camera* KVCameraController::GetCamera() const { return gameObject().GetComponentInChildren<Camera>(true); }

Vector3 KVCameraController::Forward() const {
    const Camera* camera = GetCamera();
    return camera ? camera->transform().forward() : transform().forward();
}

float KVCameraController::Yaw() const {
    const Camera* camera = GetCamera();
    return camera ? camera->transform().eulerAngles().y : transform().eulerAngles().y;
}

void KVCameraController::Shake(int shakeStrength, bool isCriticalHit, bool isEnemyDead, bool isVehicleDestroyed) {
    if (shakeStrength == 0) return;
    KeepRecent(shakes_, ShakeRequest{shakeStrength, isCriticalHit, isEnemyDead, isVehicleDestroyed});
}

Vector3 KVCameraController::WorldToViewportPoint(Vector3 position) const {
    Vector3 local = transform().InverseTransformPoint(position);
    // Half the view's size at the point's depth. With 60 degrees and z = 10, halfHeight is about
    // 5.77 and, at 16:9, halfWidth about 10.26, so local x = 10.26 maps to 1 and x = 0 to 0.5.
    float halfHeight = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * local.z;
    float halfWidth = halfHeight * aspect;
    // Avoids dividing by zero; IsInView rejects this result because its z is not positive.
    if (local.z == 0) return Vector3(0.5f, 0.5f, 0);
    return Vector3((local.x / halfWidth + 1) * 0.5f, (local.y / halfHeight + 1) * 0.5f, local.z);
}

bool KVCameraController::IsInView(Vector3 position) const {
    Vector3 p = WorldToViewportPoint(position);
    return p.z > 0 && p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1;
}

}  // namespace kvl
