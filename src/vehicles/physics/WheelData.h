#pragma once

#include <memory>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/colliders/PhysicMaterial.h"
#include "engine/physics/colliders/WheelCollider.h"
#include "vehicles/physics/GroundMaterial.h"
#include "vehicles/physics/Wheel.h"

namespace kvl::Torvan {

/// A wheel's ground contact as the tire model keeps it between steps (the collider by reference).
struct WheelGroundHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    Vector3 forwardDir;
    Vector3 sidewaysDir;
    float force = 0;
};

/// Where the visible wheel's ray met the ground.
struct WheelRayHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

// The state of one wheel while its vehicle runs, made when the controller is enabled and updated every
// physics step; what the audio and tire-effect components read.
struct WheelData {
    Wheel wheel;
    Ref<WheelCollider> collider;
    Ref<Transform> transform;
    Vector3 origin;
    float forceDistance = 0;
    float steerAngle = 0;
    bool grounded = false;
    WheelGroundHit hit;
    std::shared_ptr<GroundMaterial> groundMaterial;
    float suspensionCompression = 0;
    float downforce = 0;
    Vector3 velocity;
    Vector2 localVelocity;
    Vector2 localRigForce;
    bool isBraking = false;
    float finalInput = 0;
    Vector2 tireSlip;
    Vector2 tireForce;
    Vector2 dragForce;
    Vector2 rawTireForce;
    float angularVelocity = 0;
    float angularPosition = 0;
    // A fresh material of its own at first, so that the first ground contact always looks its material up.
    std::shared_ptr<const PhysicMaterial> lastPhysicMaterial = std::make_shared<PhysicMaterial>();
    WheelRayHit rayHit;
    float positionRatio = 0;
    bool isWheelChildOfCaliper = false;
    float combinedTireSlip = 0;
    float downforceRatio = 0;
};

}  // namespace kvl::Torvan
