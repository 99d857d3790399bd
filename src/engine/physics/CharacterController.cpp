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
#include "engine/physics/world/PhysicsWorld.h"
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
// A long move is made as short parts of at least this length (and at most this many).
constexpr float kShortestPart = 0.1f;
constexpr int kMostParts = 64;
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
    explicit MoveState(PhysicsWorld& w) : world(&w) {}
    PhysicsWorld* world;
    float half = 0;         // half the length of the capsule's segment
    float sweepRadius = 0;  // the radius with the skin
    Vector3 pos;            // the capsule's centre as the move goes
    Vector3 startCentre;    // where the part being made started
    float vertical = 0;
    Vector3 horizontal;
    bool wasGrounded = false;
    Vector3 moveDir;
    float moveLength = 0;
    float stepUp = 0;     // how far the step phase lifted the capsule
    bool landed = false;  // the last part came down on ground: `ground`
    RaycastHit ground;
    CollisionFlags flags = CollisionFlags::None;
    std::vector<ControllerColliderHit> touched;
};

bool CharacterController::Sweep(MoveState& m, Vector3 from, Vector3 displacement, RaycastHit& hit) const {
    return m.world->SweepCapsule(*this, from - Vector3::up * m.half, from + Vector3::up * m.half, m.sweepRadius,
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
    Vector3 push = m.world->DepenetrateCapsule(*this, m.pos - up * m.half, m.pos + up * m.half, m.sweepRadius);
    if (push.sqrMagnitude() > 1e-6f) m.pos += push;
}

// How many parts a move is made in. Each part is short enough for the step to climb the steepest walkable
// slope over its length and for the snap to follow such a slope down, so a long move ends where the same
// distance in short moves ends.
int CharacterController::Parts(Vector3 motion) const {
    float across = Vector3(motion.x, 0, motion.z).magnitude();
    float longest = across;
    if (stepOffset_ > 0 && slopeLimit_ > 0.01f)
        longest = 0.9f * stepOffset_ / std::tan(std::min(slopeLimit_, 89.0f) * Mathf::Deg2Rad);
    longest = std::max(longest, kShortestPart);
    return std::clamp(static_cast<int>(std::ceil(across / longest - 1e-4f)), 1, kMostParts);
}

// Up by the step height first, so that the horizontal part passes over steps; then up by the rise asked for.
void CharacterController::Rise(MoveState& m, bool step) {
    RaycastHit hit;
    Vector3 up = Vector3::up;
    if (step && stepOffset_ > 0 && m.horizontal.sqrMagnitude() > 1e-12f && (m.wasGrounded || m.vertical <= 0)) {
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
    float footStart = m.startCentre.y - m.half - m.sweepRadius;
    if (down + snap > 0) {
        if (Sweep(m, m.pos, -up * (down + snap), hit)) {
            bool walkable = Walkable(*m.world, hit, m.pos);
            float d = std::max(0.0f, hit.distance - kContactOffset);
            if (walkable || hit.distance <= down + kContactOffset) {
                m.pos -= up * std::min(d, down + snap);
                if (hit.normal.y > 0.01f) m.flags |= CollisionFlags::Below;
                m.landed = true;
                m.ground = hit;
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

// One part of a move: step up, slide, and down again. Ground steeper than the slope limit, or higher than a
// step, is a wall: a part that ends up on it is made again without the step, so that the obstacle stops it
// where it stands and the fall asked for still happens.
void CharacterController::MovePart(MoveState& m, Vector3 part) {
    m.startCentre = m.pos;
    m.vertical = part.y;
    m.horizontal = Vector3(part.x, 0, part.z);
    m.stepUp = 0;
    m.landed = false;
    m.flags = CollisionFlags::None;
    Rise(m, true);
    Slide(m);
    if (!Descend(m) || m.horizontal.sqrMagnitude() <= 0) return;
    m.pos = m.startCentre;
    m.stepUp = 0;
    m.flags = CollisionFlags::None;
    Rise(m, false);
    Slide(m);
    if (Descend(m)) {
        // Even at ground level the part climbs: it keeps only its rise or fall.
        m.pos = m.startCentre;
        m.horizontal = Vector3::zero;
        m.flags = CollisionFlags::None;
        Rise(m, false);
        Descend(m);
    }
    m.flags |= CollisionFlags::Sides;
}

// On flat open ground a long move is one part: with nothing in its way and the ground under its whole path at
// the height it started at (probed at every capsule width, a hole narrower than that swallows no short move
// either), the short parts would end where the one part ends. Returns whether it was made so.
bool CharacterController::CrossFlatGround(MoveState& m, Vector3 motion) {
    if (!m.wasGrounded) return false;
    MoveState whole = m;
    MovePart(whole, motion);
    // The same height within the gap a landing leaves.
    bool flat = whole.landed && whole.ground.normal.y > 0.9998f && std::fabs(whole.pos.y - m.pos.y) < 0.005f;
    if (!flat || HasFlag(whole.flags, CollisionFlags::Sides) || HasFlag(whole.flags, CollisionFlags::Above))
        return false;
    QueryFilter filter;
    filter.triggers = QueryTriggerInteraction::Ignore;
    filter.ignoreCollider = this;
    filter.collidesWith = this;
    Vector3 across(motion.x, 0, motion.z);
    float width = 2 * (m.sweepRadius - skinWidth_);
    int probes = static_cast<int>(across.magnitude() / std::max(width, kShortestPart));
    float groundY = whole.ground.point.y;
    std::vector<RaycastHit> hits;
    for (int i = 1; i <= probes; ++i) {
        Vector3 at = m.pos + across * (static_cast<float>(i) / static_cast<float>(probes + 1));
        at.y = groundY + stepOffset_ + 0.05f;
        m.world->RaycastHits(at, Vector3::down, 2 * (stepOffset_ + 0.05f), filter, true, hits);
        if (hits.empty() || hits.front().normal.y < 0.9998f || std::fabs(hits.front().point.y - groundY) > 1e-3f)
            return false;
    }
    m = std::move(whole);
    return true;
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
    m.wasGrounded = isGrounded_;
    m.moveDir = motion.normalized();
    m.moveLength = motion.magnitude();

    Depenetrate(m);
    // Sides and Above if any part met them; Below as the last part ended.
    int parts = Parts(motion);
    CollisionFlags flags = CollisionFlags::None;
    if (parts > 1 && CrossFlatGround(m, motion)) parts = 0;
    for (int i = 0; i < parts; ++i) {
        MovePart(m, motion / static_cast<float>(parts));
        for (CollisionFlags side : {CollisionFlags::Sides, CollisionFlags::Above})
            if (HasFlag(m.flags, side)) flags |= side;
        m.wasGrounded = HasFlag(m.flags, CollisionFlags::Below);
    }
    if (HasFlag(m.flags, CollisionFlags::Below)) flags |= CollisionFlags::Below;

    t.set_position(m.pos - offset);
    RecordSweptMove(startPosition, startRotation, versionBefore);
    flags_ = flags;
    isGrounded_ = HasFlag(flags, CollisionFlags::Below);
    float dt = Time::deltaTime();
    velocity_ = dt > 0 ? (t.position() - startPosition) / dt : Vector3::zero;
    NotifyHits(m.touched);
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
