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
#include "engine/physics/PhysicsJson.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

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

// One Move as its phases hand it on: the capsule's size, where its centre is, and what it met.
struct CharacterController::MoveState {
    explicit MoveState(PhysicsWorld& w) : world(w) {}
    PhysicsWorld& world;
    float half = 0;         // half the length of the capsule's segment
    float sweepRadius = 0;  // the radius with the skin
    Vector3 pos;            // the capsule's centre as the move goes
    Vector3 startCentre;
    Vector3 push;  // out of what the capsule overlapped at the start
    float vertical = 0;
    Vector3 horizontal;
    bool wasGrounded = false;
    Vector3 moveDir;
    float moveLength = 0;
    float stepUp = 0;  // how far the step phase lifted the capsule
    CollisionFlags flags = CollisionFlags::None;
    std::vector<ControllerColliderHit> touched;
};

bool CharacterController::Sweep(MoveState& m, Vector3 from, Vector3 displacement, RaycastHit& hit) const {
    return m.world.SweepCapsule(*this, from - Vector3::up * m.half, from + Vector3::up * m.half, m.sweepRadius,
                                displacement, hit);
}

void CharacterController::Touch(MoveState& m, const RaycastHit& h) {
    for (auto& x : m.touched)
        if (x.collider == h.collider) return;
    ControllerColliderHit hit;
    hit.controller = this;
    hit.collider = h.collider;
    hit.point = h.point;
    hit.normal = h.normal;
    hit.moveDirection = m.moveDir;
    hit.moveLength = m.moveLength;
    m.touched.push_back(hit);
}

// Out of anything the capsule already overlaps.
void CharacterController::Depenetrate(MoveState& m) const {
    Vector3 up = Vector3::up;
    m.push = m.world.DepenetrateCapsule(*this, m.pos - up * m.half, m.pos + up * m.half, m.sweepRadius);
    if (m.push.sqrMagnitude() > 1e-6f) m.pos += m.push;
}

// Up by the step height first, so that the horizontal part passes over steps; then up by the rise asked for.
void CharacterController::Rise(MoveState& m) {
    RaycastHit hit;
    Vector3 up = Vector3::up;
    if (stepOffset_ > 0 && m.horizontal.sqrMagnitude() > 1e-12f && (m.wasGrounded || m.vertical <= 0)) {
        m.stepUp = stepOffset_;
        if (Sweep(m, m.pos, up * stepOffset_, hit)) m.stepUp = std::max(0.0f, hit.distance - kContactOffset);
        m.pos += up * m.stepUp;
    }
    if (m.vertical > 0) {
        if (Sweep(m, m.pos, up * m.vertical, hit)) {
            m.pos += up * std::max(0.0f, hit.distance - kContactOffset);
            m.flags |= CollisionFlags::Above;
            Touch(m, hit);
        } else {
            m.pos += up * m.vertical;
        }
    }
}

// Collide and slide; every surface met sideways is a wall, so slopes are climbed only through the step.
void CharacterController::Slide(MoveState& m) {
    RaycastHit hit;
    Vector3 remaining = m.horizontal;
    for (int i = 0; i < kSlideIterations && remaining.sqrMagnitude() > 1e-12f; ++i) {
        float length = remaining.magnitude();
        Vector3 dir = remaining / length;
        if (!Sweep(m, m.pos, remaining, hit)) {
            m.pos += remaining;
            break;
        }
        float facing = std::max(0.1f, -Vector3::Dot(dir, hit.normal));
        float travel = std::max(0.0f, hit.distance - kContactOffset / facing);
        m.pos += dir * travel;
        m.flags |= CollisionFlags::Sides;
        Touch(m, hit);
        Vector3 wall(hit.normal.x, 0, hit.normal.z);
        if (wall.sqrMagnitude() < 1e-8f) break;
        wall = wall.normalized();
        Vector3 left = dir * (length - travel);
        remaining = left - wall * Vector3::Dot(left, wall);
    }
}

// Down again by the step, the fall asked for, and a snap of one step while walking on the ground. Returns
// whether the capsule came to rest on ground it may not climb onto: too steep, or higher above the starting
// foot than one step.
bool CharacterController::Descend(MoveState& m) {
    RaycastHit hit;
    Vector3 up = Vector3::up;
    float down = m.stepUp + std::max(0.0f, -m.vertical);
    float snap = m.wasGrounded && m.vertical <= 0 ? stepOffset_ : 0;
    bool steepLanding = false;
    bool tooHigh = false;
    float footStart = m.startCentre.y + m.push.y - m.half - m.sweepRadius;
    if (down + snap > 0) {
        if (Sweep(m, m.pos, -up * (down + snap), hit)) {
            bool walkable = Walkable(m.world, hit, m.pos);
            float d = std::max(0.0f, hit.distance - kContactOffset);
            if (walkable || hit.distance <= down + kContactOffset) {
                m.pos -= up * std::min(d, down + snap);
                if (hit.normal.y > 0.01f) m.flags |= CollisionFlags::Below;
                steepLanding = !walkable;
                // Ground met higher above the starting foot than one step is a wall's top, not a step.
                tooHigh = hit.point.y - footStart > stepOffset_ + 1e-3f;
                Touch(m, hit);
            } else {
                m.pos -= up * down;
            }
        } else {
            m.pos -= up * down;
        }
    }
    return (steepLanding && m.pos.y > m.startCentre.y + 1e-4f) || tooHigh;
}

// Ground steeper than the slope limit is a wall: a move that ends higher on it does not happen.
void CharacterController::RefuseClimb(MoveState& m) const {
    if (m.horizontal.sqrMagnitude() <= 0) return;
    m.pos = m.startCentre + m.push;
    m.flags = CollisionFlags::Sides | (m.wasGrounded ? CollisionFlags::Below : CollisionFlags::None);
}

// Every behaviour on the controller's object hears each collider touched, once.
void CharacterController::NotifyHits(std::vector<ControllerColliderHit>& touched) {
    if (touched.empty()) return;
    std::vector<Ref<Behaviour>> listeners;
    for (Behaviour* b : gameObject().GetComponents<Behaviour>()) listeners.emplace_back(b);
    for (ControllerColliderHit& h : touched)
        for (auto& ref : listeners)
            if (Behaviour* b = ref.get()) Engine::Guard(b, [&] { b->OnControllerColliderHit(h); });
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
    MoveState m(*world);
    m.half = std::max(0.0f, std::max(height_, 2 * radius_) * std::fabs(scale.y) * 0.5f - r);
    m.sweepRadius = r + skinWidth_;
    Vector3 offset = t.TransformPoint(center_) - startPosition;
    m.pos = startPosition + offset;
    m.startCentre = m.pos;
    m.vertical = motion.y;
    m.horizontal = Vector3(motion.x, 0, motion.z);
    m.wasGrounded = isGrounded_;
    m.moveDir = motion.normalized();
    m.moveLength = motion.magnitude();

    Depenetrate(m);
    Rise(m);
    Slide(m);
    if (Descend(m)) RefuseClimb(m);

    t.set_position(m.pos - offset);
    RecordSweptMove(startPosition, startRotation, versionBefore);
    flags_ = m.flags;
    isGrounded_ = HasFlag(m.flags, CollisionFlags::Below);
    float dt = Time::deltaTime();
    velocity_ = dt > 0 ? (t.position() - startPosition) / dt : Vector3::zero;
    NotifyHits(m.touched);
    return m.flags;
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
    using physics_json::Read;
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
