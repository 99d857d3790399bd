/*
 * Turns stored player input into one controller move per frame. SetInputs only records; Update
 * works out the horizontal and vertical speed, turns the body, changes the capsule for crouching,
 * and then sweeps the controller. The collision flags of that sweep decide whether the next frame
 * follows the ground rules or the air rules. The capsule must be resized before the sweep, so that
 * the move uses the new shape.
 */
#include "engine/extras/motion/KinematicCharacterMotor.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(KinematicCharacterMotor);

void KinematicCharacterMotor::SetInputs(float forward, float right, Quaternion cameraRotation, bool jump,
                                        bool crouchDown, bool crouchUp) {
    // Clamping the length keeps diagonals from being faster: (1, 0, 1) becomes about (0.71, 0,
    // 0.71), while a half-pushed stick keeps its smaller value.
    moveInput_ = Vector3::ClampMagnitude(Vector3(right, 0, forward), 1);
    cameraRotation_ = cameraRotation;
    // Button edges are collected until Update consumes them, so a second call with false in the
    // same frame does not lose a press.
    jumpRequested_ = jumpRequested_ || jump;
    crouchDown_ = crouchDown_ || crouchDown;
    crouchUp_ = crouchUp_ || crouchUp;
}

CharacterController* KinematicCharacterMotor::Controller() { return GetComponent<CharacterController>(); }

float KinematicCharacterMotor::capsuleRadius() const {
    auto* cc = GetComponent<CharacterController>();
    return cc ? cc->radius() : 0;
}

float KinematicCharacterMotor::capsuleHeight() const {
    auto* cc = GetComponent<CharacterController>();
    return cc ? cc->height() : 0;
}

void KinematicCharacterMotor::Awake() {
    if (CharacterController* cc = Controller()) standingHeight_ = cc->height();
}

void KinematicCharacterMotor::Update() {
    jumpedThisFrame_ = false;
    CharacterController* cc = Controller();
    float dt = Time::deltaTime();
    if (!cc || dt <= 0) return;
    // Covers a controller that was not there yet in Awake. The height must be taken before the
    // first crouch changes it.
    if (standingHeight_ <= 0) standingHeight_ = cc->height();

    // Input relative to the camera's yaw only, so looking down does not slow the rider.
    Quaternion yaw = Quaternion::Euler(0, cameraRotation_.eulerAngles().y, 0);
    Vector3 move = yaw * moveInput_;
    Vector3 horizontal(velocity_.x, 0, velocity_.z);
    float vertical = velocity_.y;
    if (grounded_) {
        Vector3 target = move * maxStableMoveSpeed;
        // The exponential makes the approach independent of frame rate. At sharpness 15 and dt
        // 1/60 the factor is 1 - exp(-0.25), about 0.22, so from rest toward 10 m/s the first
        // frame reaches about 2.2.
        horizontal = Vector3::Lerp(horizontal, target, 1 - std::exp(-sharpness * dt));
        vertical = 0;
        if (jumpRequested_) {
            vertical = jumpUpSpeed;
            jumpedThisFrame_ = true;
        }
    } else {
        horizontal += move * (airAccelerationSpeed * dt);
        horizontal = Vector3::ClampMagnitude(horizontal, maxAirMoveSpeed);
        vertical += gravity.y * dt;
    }
    // Cleared in the air as well, so a jump pressed before landing is not saved up.
    jumpRequested_ = false;

    // Without input there is no direction to look along, so the body keeps its facing.
    if (move.sqrMagnitude() > 1e-6f) {
        Quaternion facing = Quaternion::LookRotation(move.normalized());
        transform().set_rotation(
            Quaternion::Slerp(transform().rotation(), facing, 1 - std::exp(-orientationSharpness * dt)));
    }
    if (crouchDown_ && !crouching_) {
        crouching_ = true;
        cc->set_height(crouchedCapsuleHeight);
        // A centre at half the height keeps the capsule's bottom at the object's origin, so the
        // feet stay put while the top moves.
        cc->set_center(Vector3(0, crouchedCapsuleHeight * 0.5f, 0));
    } else if (crouchUp_ && crouching_) {
        // Stand up only where the standing capsule fits.
        Vector3 feet = transform().position();
        float r = cc->radius();
        // Tests mainly the space that standing up would add. With radius 0.3, crouched height 1
        // and standing height 2, the sphere centres lie at 0.75 and 1.7 above the feet. The
        // slightly smaller radius keeps walls that merely touch the capsule from counting.
        if (!Physics::CheckCapsule(feet + Vector3(0, r + 0.05f + crouchedCapsuleHeight - 2 * r, 0),
                                   feet + Vector3(0, standingHeight_ - r, 0), r * 0.95f, Physics::DefaultRaycastLayers,
                                   QueryTriggerInteraction::Ignore)) {
            crouching_ = false;
            cc->set_height(standingHeight_);
            cc->set_center(Vector3(0, standingHeight_ * 0.5f, 0));
        }
    }
    // A blocked attempt to stand is dropped too; it takes another crouchUp to try again.
    crouchDown_ = crouchUp_ = false;

    // Grounded movement presses down a little so that the controller keeps touching the ground.
    Vector3 motion = (horizontal + Vector3(0, vertical, 0)) * dt;
    if (grounded_ && !jumpedThisFrame_) motion.y -= 0.05f;
    CollisionFlags flags = cc->Move(motion);
    // A jump frame counts as airborne even if the sweep touches the ground; otherwise the next
    // Update would take the grounded branch and zero the upward speed.
    grounded_ = !jumpedThisFrame_ && HasFlag(flags, CollisionFlags::Below);
    // Hitting a ceiling ends the rise at once, and the fall starts from zero speed.
    if (HasFlag(flags, CollisionFlags::Above) && vertical > 0) vertical = 0;
    if (grounded_) vertical = 0;
    velocity_ = horizontal + Vector3(0, vertical, 0);
}

void KinematicCharacterMotor::ApplyDescription(const nlohmann::json& p) {
    using description::Read;
    Read(p, "maxStableMoveSpeed", maxStableMoveSpeed);
    Read(p, "sharpness", sharpness);
    Read(p, "orientationSharpness", orientationSharpness);
    Read(p, "jumpUpSpeed", jumpUpSpeed);
    Read(p, "gravity", gravity);
    Read(p, "maxAirMoveSpeed", maxAirMoveSpeed);
    Read(p, "airAccelerationSpeed", airAccelerationSpeed);
    Read(p, "crouchedCapsuleHeight", crouchedCapsuleHeight);
}

}  // namespace kvl
