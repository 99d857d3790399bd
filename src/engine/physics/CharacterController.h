#pragma once

#include <vector>

#include "engine/physics/colliders/Collider.h"

namespace kvl {

class ControllerColliderHit;
class PhysicsWorld;

// A kinematic capsule moved by Move: it collides and slides against solid colliders of the layers it
// collides with, climbs steps up to stepOffset, treats slopes steeper than slopeLimit as walls, and is swept
// against triggers. It neither pushes bodies nor is pushed.
class CharacterController : public Collider {
public:
    /// Centre of the capsule in the object's space.
    Vector3 center() const { return center_; }
    /// Sets the centre.
    void set_center(Vector3 value);
    /// Capsule radius.
    float radius() const { return radius_; }
    /// Sets the radius.
    void set_radius(float value);
    /// Capsule height, caps included.
    float height() const { return height_; }
    /// Sets the height.
    void set_height(float value);
    /// Steepest walkable slope, degrees.
    float slopeLimit() const { return slopeLimit_; }
    /// Sets the steepest walkable slope.
    void set_slopeLimit(float value) { slopeLimit_ = value; }
    /// Highest step climbed.
    float stepOffset() const { return stepOffset_; }
    /// Sets the highest step climbed.
    void set_stepOffset(float value) { stepOffset_ = value < 0 ? 0 : value; }
    /// Gap kept between the capsule and what it touches.
    float skinWidth() const { return skinWidth_; }
    /// Sets the gap.
    void set_skinWidth(float value) { skinWidth_ = value < 0 ? 0 : value; }
    /// Moves shorter than this do nothing.
    float minMoveDistance() const { return minMoveDistance_; }
    /// Sets the shortest move.
    void set_minMoveDistance(float value) { minMoveDistance_ = value < 0 ? 0 : value; }

    /// Moves by a displacement, sliding along what it hits; returns the sides that touched.
    CollisionFlags Move(Vector3 motion);
    /// Moves at a speed (m/s) over this frame's time, with gravity; true when grounded afterwards.
    bool SimpleMove(Vector3 speed);
    /// Whether the last Move touched below.
    bool isGrounded() const { return isGrounded_; }
    /// The last Move's actual displacement over that frame's time.
    Vector3 velocity() const { return velocity_; }
    /// The sides the last Move touched.
    CollisionFlags collisionFlags() const { return flags_; }

    ColliderShape shape() const override;
    void ApplyDescription(const nlohmann::json& properties) override;

private:
    struct MoveState;
    bool Walkable(PhysicsWorld& world, const RaycastHit& hit, Vector3 centre) const;
    bool Sweep(MoveState& m, Vector3 from, Vector3 displacement, RaycastHit& hit) const;
    void Touch(MoveState& m, const RaycastHit& hit);
    void Depenetrate(MoveState& m) const;
    int Parts(Vector3 motion) const;
    void MovePart(MoveState& m, Vector3 part);
    bool CrossFlatGround(MoveState& m, Vector3 motion);
    void Rise(MoveState& m, bool step);
    void Slide(MoveState& m);
    bool Descend(MoveState& m);
    void NotifyHits(std::vector<ControllerColliderHit>& touched);

    Vector3 center_ = Vector3::zero;
    float radius_ = 0.5f;
    float height_ = 2;
    float slopeLimit_ = 45;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    float minMoveDistance_ = 0.001f;
    bool isGrounded_ = false;
    Vector3 velocity_;
    CollisionFlags flags_ = CollisionFlags::None;
    float simpleMoveFall_ = 0;
};

}  // namespace kvl
