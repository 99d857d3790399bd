#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/math/Mathf.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CharacterController);

namespace {
// Gap left between the swept capsule (radius + skin) and what it stops at, so the next sweep starts clear.
constexpr float kContactOffset = 0.001f;
constexpr int kSlideIterations = 4;
}  // namespace

// Whether ground met below can be stood on. A capsule resting on an edge meets a tilted normal there; the
// surface itself, probed just past the edge, decides.
bool CharacterController::Walkable(PhysicsWorld& world, const RaycastHit& hit, Vector3 centre) const {
    if (Vector3::Angle(hit.normal, Vector3::up) <= slopeLimit_ + 0.01f) return true;
    Vector3 out(hit.point.x - centre.x, 0, hit.point.z - centre.z);
    if (out.sqrMagnitude() < 1e-10f) return false;
    QueryFilter filter;
    filter.triggers = QueryTriggerInteraction::Ignore;
    filter.ignoreCollider = this;
    filter.collidesWith = this;
    std::vector<RaycastHit> probe;
    world.RaycastHits(hit.point + out.normalized() * 0.02f + Vector3::up * 0.05f, Vector3::down, 0.1f, filter, true,
                      probe);
    return !probe.empty() && Vector3::Angle(probe.front().normal, Vector3::up) <= slopeLimit_ + 0.01f;
}

void CharacterController::set_center(Vector3 value) {
    center_ = value;
    ShapeChanged();
}

void CharacterController::set_radius(float value) {
    radius_ = std::max(1e-3f, value);
    ShapeChanged();
}

void CharacterController::set_height(float value) {
    height_ = std::max(0.0f, value);
    ShapeChanged();
}

ColliderShape CharacterController::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center_;
    s.radius = radius_;
    s.height = std::max(height_, 2 * radius_);
    s.direction = 1;
    return s;
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("CharacterController.Move called on an inactive controller", this);
        return CollisionFlags::None;
    }
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return CollisionFlags::None;
    if (motion.magnitude() < minMoveDistance_) {
        velocity_ = Vector3::zero;
        return CollisionFlags::None;
    }
    world->SyncTransforms();
    Transform& t = transform();
    Vector3 startPosition = t.position();
    Quaternion startRotation = t.rotation();
    std::uint64_t versionBefore = t.poseVersion();
    Vector3 scale = t.lossyScale();
    // The capsule always stands upright; its radius follows the wider horizontal scale.
    float r = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.z));
    float half = std::max(0.0f, std::max(height_, 2 * radius_) * std::fabs(scale.y) * 0.5f - r);
    float sweepRadius = r + skinWidth_;
    Vector3 up = Vector3::up;
    Vector3 offset = t.TransformPoint(center_) - startPosition;
    Vector3 pos = startPosition + offset;
    Vector3 startCentre = pos;

    std::vector<ControllerColliderHit> touched;
    auto note = [&](const RaycastHit& h, Vector3 dir, float length) {
        for (auto& x : touched)
            if (x.collider == h.collider) return;
        ControllerColliderHit hit;
        hit.controller = this;
        hit.collider = h.collider;
        hit.point = h.point;
        hit.normal = h.normal;
        hit.moveDirection = dir;
        hit.moveLength = length;
        touched.push_back(hit);
    };
    auto sweep = [&](Vector3 from, Vector3 displacement, RaycastHit& hit) {
        return world->SweepCapsule(*this, from - up * half, from + up * half, sweepRadius, displacement, hit);
    };

    // Out of anything the capsule already overlaps.
    Vector3 push = world->DepenetrateCapsule(*this, pos - up * half, pos + up * half, sweepRadius);
    if (push.sqrMagnitude() > 1e-6f) pos += push;

    CollisionFlags flags = CollisionFlags::None;
    float vertical = motion.y;
    Vector3 horizontal(motion.x, 0, motion.z);
    bool wasGrounded = isGrounded_;
    Vector3 moveDir = motion.normalized();
    float moveLength = motion.magnitude();
    RaycastHit hit;

    // Up by the step height first, so that the horizontal part passes over steps.
    float stepUp = 0;
    if (stepOffset_ > 0 && horizontal.sqrMagnitude() > 1e-12f && (wasGrounded || vertical <= 0)) {
        stepUp = stepOffset_;
        if (sweep(pos, up * stepOffset_, hit)) stepUp = std::max(0.0f, hit.distance - kContactOffset);
        pos += up * stepUp;
    }
    if (vertical > 0) {
        if (sweep(pos, up * vertical, hit)) {
            pos += up * std::max(0.0f, hit.distance - kContactOffset);
            flags |= CollisionFlags::Above;
            note(hit, moveDir, moveLength);
        } else {
            pos += up * vertical;
        }
    }
    // Collide and slide; every surface met sideways is a wall, so slopes are climbed only through the step.
    Vector3 remaining = horizontal;
    for (int i = 0; i < kSlideIterations && remaining.sqrMagnitude() > 1e-12f; ++i) {
        float length = remaining.magnitude();
        Vector3 dir = remaining / length;
        if (!sweep(pos, remaining, hit)) {
            pos += remaining;
            break;
        }
        float facing = std::max(0.1f, -Vector3::Dot(dir, hit.normal));
        float travel = std::max(0.0f, hit.distance - kContactOffset / facing);
        pos += dir * travel;
        flags |= CollisionFlags::Sides;
        note(hit, moveDir, moveLength);
        Vector3 wall(hit.normal.x, 0, hit.normal.z);
        if (wall.sqrMagnitude() < 1e-8f) break;
        wall = wall.normalized();
        Vector3 left = dir * (length - travel);
        remaining = left - wall * Vector3::Dot(left, wall);
    }
    // Down again by the step, the fall asked for, and a snap of one step while walking on the ground.
    float down = stepUp + std::max(0.0f, -vertical);
    float snap = wasGrounded && vertical <= 0 ? stepOffset_ : 0;
    bool steepLanding = false;
    bool tooHigh = false;
    float footStart = startCentre.y + push.y - half - sweepRadius;
    if (down + snap > 0) {
        if (sweep(pos, -up * (down + snap), hit)) {
            bool walkable = Walkable(*world, hit, pos);
            float d = std::max(0.0f, hit.distance - kContactOffset);
            if (walkable || hit.distance <= down + kContactOffset) {
                pos -= up * std::min(d, down + snap);
                if (hit.normal.y > 0.01f) flags |= CollisionFlags::Below;
                steepLanding = !walkable;
                // Ground met higher above the starting foot than one step is a wall's top, not a step.
                tooHigh = hit.point.y - footStart > stepOffset_ + 1e-3f;
                note(hit, moveDir, moveLength);
            } else {
                pos -= up * down;
            }
        } else {
            pos -= up * down;
        }
    }
    // Ground steeper than the slope limit is a wall: a move that ends higher on it does not happen.
    if (((steepLanding && pos.y > startCentre.y + 1e-4f) || tooHigh) && horizontal.sqrMagnitude() > 0) {
        pos = startCentre + push;
        flags = CollisionFlags::Sides | (wasGrounded ? CollisionFlags::Below : CollisionFlags::None);
    }

    t.set_position(pos - offset);
    RecordSweptMove(startPosition, startRotation, versionBefore);
    flags_ = flags;
    isGrounded_ = HasFlag(flags, CollisionFlags::Below);
    float dt = Time::deltaTime();
    velocity_ = dt > 0 ? (t.position() - startPosition) / dt : Vector3::zero;

    if (!touched.empty()) {
        std::vector<Ref<Behaviour>> listeners;
        for (Behaviour* b : gameObject().GetComponents<Behaviour>()) listeners.emplace_back(b);
        for (ControllerColliderHit& h : touched)
            for (auto& ref : listeners)
                if (Behaviour* b = ref.get()) Engine::Guard(b, [&] { b->OnControllerColliderHit(h); });
    }
    return flags;
}

bool CharacterController::SimpleMove(Vector3 speed) {
    float dt = Time::deltaTime();
    // Gravity accumulates while in the air and starts afresh on the ground.
    simpleMoveFall_ = isGrounded_ ? 0.0f : simpleMoveFall_ + 9.81f * dt;
    Vector3 motion(speed.x * dt, -(simpleMoveFall_ + 9.81f * dt) * dt, speed.z * dt);
    Move(motion);
    return isGrounded_;
}

void CharacterController::ApplyDescription(const nlohmann::json& p) {
    Collider::ApplyDescription(p);
    using description::Read;
    Vector3 v;
    float f;
    if (Read(p, "center", v)) set_center(v);
    if (Read(p, "radius", f)) set_radius(f);
    if (Read(p, "height", f)) set_height(f);
    if (Read(p, "slopeLimit", f)) set_slopeLimit(f);
    if (Read(p, "stepOffset", f)) set_stepOffset(f);
    if (Read(p, "skinWidth", f)) set_skinWidth(f);
    if (Read(p, "minMoveDistance", f)) set_minMoveDistance(f);
}

}  // namespace kvl
