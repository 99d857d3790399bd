#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

namespace kvl {

class CharacterController;

// A rider's motor on top of the character controller: each frame it takes the inputs, moves relative to the
// camera's yaw, turns toward the move, jumps and crouches, and moves through the controller's sweep. It steps
// after ordinary behaviours, so inputs set in their Update count in the same frame.
class KinematicCharacterMotor : public Behaviour {
public:
    /// Top speed on stable ground, m/s.
    float maxStableMoveSpeed = 10;
    /// How fast the ground velocity follows the input (1/s).
    float sharpness = 15;
    /// How fast the body turns toward the move (1/s).
    float orientationSharpness = 10;
    /// Upward speed of a jump, m/s.
    float jumpUpSpeed = 10;
    /// Gravity while airborne, m/s².
    Vector3 gravity = Vector3(0, -30, 0);
    /// Top horizontal speed in the air, m/s.
    float maxAirMoveSpeed = 10;
    /// Horizontal acceleration in the air, m/s².
    float airAccelerationSpeed = 5;
    /// Capsule height while crouched.
    float crouchedCapsuleHeight = 1;

    /// The inputs of this frame: axes in [−1, 1], the camera's rotation, and the button edges.
    void SetInputs(float forward, float right, Quaternion cameraRotation, bool jump, bool crouchDown, bool crouchUp);

    /// The motor's velocity after the last step.
    Vector3 velocity() const { return velocity_; }
    /// The controller's radius.
    float capsuleRadius() const;
    /// The controller's current height.
    float capsuleHeight() const;
    /// Whether the last step started a jump (true for that frame only).
    bool jumpedThisFrame() const { return jumpedThisFrame_; }
    /// Whether the last step ended on the ground.
    bool isGrounded() const { return grounded_; }

    int ExecutionOrder() const override { return 100; }
    void Awake() override;
    void Update() override;
    void ApplyDescription(const nlohmann::json& properties) override;

private:
    CharacterController* Controller();

    Vector3 moveInput_;
    Quaternion cameraRotation_ = Quaternion::identity;
    bool jumpRequested_ = false;
    bool crouchDown_ = false;
    bool crouchUp_ = false;
    bool crouching_ = false;
    float standingHeight_ = 0;
    Vector3 velocity_;
    bool jumpedThisFrame_ = false;
    bool grounded_ = false;
};

}  // namespace kvl
