#pragma once

#include "engine/math/Vector3.h"

namespace kvl {

class Transform;

// The damped follower of a vehicle: it swings behind the direction the vehicle moves in (or its heading)
// and eases its height, looking a little above the vehicle.
class DampedFollowCameraVehicle {
public:
    float distance = 10;
    float height = 5;
    float viewHeightRatio = 0.5f;
    bool lookBehind = false;
    float heightDamping = 2;
    float rotationDamping = 3;
    bool followVelocity = true;
    float velocityDamping = 5;

    Vector3 m_smoothLastPos;
    Vector3 m_smoothVelocity;
    float m_smoothTargetAngle = 0;
    float m_selfRotationAngle = 0;
    float m_selfHeight = 0;

    /// Places the camera behind the target plus offset for one frame.
    void Update(Transform& camera, Transform* target, Vector3 offset, float deltaTime);
    /// Takes the state from the target and the camera as they stand.
    void Reset(Transform& camera, Transform* target);
};

}  // namespace kvl
