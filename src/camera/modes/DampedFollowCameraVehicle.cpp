/*
 * Eases a camera's yaw and height behind a moving target, carrying the smoothed state from one
 * Update to the next. The yaw follows the smoothed travel direction, or the target's heading when
 * followVelocity is off.
 */
#include "camera/modes/DampedFollowCameraVehicle.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"

namespace kvl {

void DampedFollowCameraVehicle::Update(Transform& camera, Transform* target, Vector3 offset, float deltaTime) {
    if (!target) return;
    const Vector3 followed = target->position() + offset;
    // A zero time step would divide by zero, so it counts as standing still.
    Vector3 velocity = deltaTime > 0 ? (followed - m_smoothLastPos) / deltaTime : Vector3::zero;
    velocity.y = 0;
    if (lookBehind) velocity = -velocity;
    m_smoothLastPos = followed;
    // At 1 unit per second or less the last angle is kept, so a stopped vehicle does not swing the
    // view.
    if (velocity.magnitude() > 1) {
        m_smoothVelocity = Vector3::Lerp(m_smoothVelocity, velocity, Mathf::Clamp01(velocityDamping * deltaTime));
        m_smoothTargetAngle = std::atan2(m_smoothVelocity.x, m_smoothVelocity.z) * Mathf::Rad2Deg;
    }
    if (!followVelocity) m_smoothTargetAngle = target->eulerAngles().y;
    m_selfRotationAngle +=
        Mathf::DeltaAngle(m_selfRotationAngle, m_smoothTargetAngle) * Mathf::Clamp01(deltaTime * rotationDamping);
    m_selfHeight =
        Mathf::Lerp(m_selfHeight, target->position().y + offset.y + height, Mathf::Clamp01(deltaTime * heightDamping));
    const Vector3 forward = Quaternion::Euler(0, m_selfRotationAngle, 0) * Vector3::forward;
    camera.set_position(Vector3(followed.x - forward.x * distance, m_selfHeight, followed.z - forward.z * distance));
    camera.LookAt(followed + Vector3::up * (height * viewHeightRatio));
}

void DampedFollowCameraVehicle::Reset(Transform& camera, Transform* target) {
    if (!target) return;
    m_smoothLastPos = target->position();
    m_smoothVelocity = target->forward() * 2;
    m_smoothTargetAngle = target->eulerAngles().y;
    // Yaw and height start from the camera itself, so the next Update eases on from where it
    // stands.
    m_selfRotationAngle = camera.eulerAngles().y;
    m_selfHeight = camera.position().y;
}

}  // namespace kvl
