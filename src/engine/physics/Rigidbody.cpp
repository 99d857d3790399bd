/*
 * Holds a body's settings and passes changes on to the physics world. While the body has a record
 * in a current world, velocities and the centre of mass are read from that world; otherwise the
 * component's own fields answer. Forces, torques and kinematic moves are not applied here but
 * stored on the component. OnEnable adds the body to the world, and OnDisable or the destructor
 * removes it. ApplyDescription fills the settings from JSON through the same setters that code
 * uses.
 */
#include "engine/physics/Rigidbody.h"

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(Rigidbody);

// A copy keeps the settings and the velocities, never the world's record or queued forces.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      interpolation_(other.interpolation_),
      collisionDetectionMode_(other.collisionDetectionMode_),
      constraints_(other.constraints_),
      maxAngularVelocity_(other.maxAngularVelocity_),
      maxDepenetrationVelocity_(other.maxDepenetrationVelocity_),
      detectCollisions_(other.detectCollisions_),
      centerOfMass_(other.centerOfMass_),
      velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()) {}

// Covers a body destroyed while it still has a record, so that the world keeps no reference to a
// dead component. The world itself may already be gone, hence the second test.
Rigidbody::~Rigidbody() {
    if (record_)
        if (PhysicsWorld* w = World()) w->RemoveBody(*this);
}

// Null without a record even if a world exists, so a disabled or not yet added body falls back on
// its own fields. Callers must test the result each time rather than keep it.
PhysicsWorld* Rigidbody::World() const { return record_ ? PhysicsWorld::Current() : nullptr; }

void Rigidbody::set_mass(float value) {
    // Zero and negative masses are raised to 1e-7, which keeps the inverse mass finite:
    // set_mass(0) stores 1e-7.
    mass_ = value < 1e-7f ? 1e-7f : value;
    if (PhysicsWorld* w = World()) w->BodySettingsChanged(*this);
}

void Rigidbody::set_useGravity(bool value) {
    useGravity_ = value;
    if (PhysicsWorld* w = World()) w->BodySettingsChanged(*this);
}

void Rigidbody::set_isKinematic(bool value) {
    // Setting the same value again is not reported to the world, unlike in the neighbouring
    // setters.
    if (isKinematic_ == value) return;
    isKinematic_ = value;
    if (PhysicsWorld* w = World()) w->BodySettingsChanged(*this);
}

void Rigidbody::set_collisionDetectionMode(CollisionDetectionMode value) {
    collisionDetectionMode_ = value;
    if (PhysicsWorld* w = World()) w->BodySettingsChanged(*this);
}

void Rigidbody::set_constraints(RigidbodyConstraints value) {
    constraints_ = value;
    if (PhysicsWorld* w = World()) w->BodySettingsChanged(*this);
}

void Rigidbody::set_detectCollisions(bool value) { detectCollisions_ = value; }

// The world's value wins while there is a record, because the simulation changes it; velocity_ may
// then be out of date. The copy constructor reads through this getter for that reason.
Vector3 Rigidbody::velocity() const {
    PhysicsWorld* w = World();
    return w ? w->BodyVelocity(*this) : velocity_;
}

void Rigidbody::set_velocity(Vector3 value) {
    // Only one side is written here: the live body if there is one, otherwise the field.
    if (PhysicsWorld* w = World())
        w->SetBodyVelocity(*this, value);
    else
        velocity_ = value;
}

Vector3 Rigidbody::angularVelocity() const {
    PhysicsWorld* w = World();
    return w ? w->BodyAngularVelocity(*this) : angularVelocity_;
}

void Rigidbody::set_angularVelocity(Vector3 value) {
    if (PhysicsWorld* w = World())
        w->SetBodyAngularVelocity(*this, value);
    else
        angularVelocity_ = value;
}

// Without a world, an unset centre reads as zero, since one computed from the colliders is not
// available here.
Vector3 Rigidbody::centerOfMass() const {
    PhysicsWorld* w = World();
    return w ? w->BodyLocalCenterOfMass(*this) : centerOfMass_.value_or(Vector3::zero);
}

void Rigidbody::set_centerOfMass(Vector3 value) {
    // Setting the optional marks the centre as chosen by hand, even when the value is zero;
    // ResetCenterOfMass empties it again.
    centerOfMass_ = value;
    // The compound is rebuilt around the new centre at the next sync.
    if (PhysicsWorld* w = World()) w->BodyCompoundChanged(*this);
}

void Rigidbody::ResetCenterOfMass() {
    centerOfMass_.reset();
    if (PhysicsWorld* w = World()) w->BodyCompoundChanged(*this);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    // The centre is rotated and moved but not scaled: with the object at (5,0,0), unrotated and at
    // scale 2, a centre of (0,1,0) gives (5,1,0).
    return transform().position() + transform().rotation() * centerOfMass();
}

// Adds the spin's share to the linear velocity, measured from the centre of mass and not from the
// object's origin. An angular velocity of (0,2,0) at an offset of (1,0,0) adds (0,0,-2).
Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    return velocity() + Vector3::Cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

Vector3 Rigidbody::position() const { return transform().position(); }

Quaternion Rigidbody::rotation() const { return transform().rotation(); }

// A body without a record reports false, even after a call to Sleep, which does nothing in that
// state.
bool Rigidbody::IsSleeping() const {
    PhysicsWorld* w = World();
    return w && w->BodySleeping(*this);
}

void Rigidbody::WakeUp() {
    if (PhysicsWorld* w = World()) w->WakeBody(*this, true);
}

void Rigidbody::Sleep() {
    if (PhysicsWorld* w = World()) w->WakeBody(*this, false);
}

// Entries in the queue are in world space, and the flag tells a torque (true) from a force
// (false). No record is needed to queue one.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) { queued_.push_back({force, false, mode}); }

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    // Turned into world space at the time of the call, so a later rotation of the object does not
    // redirect the queued force.
    queued_.push_back({transform().rotation() * force, false, mode});
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) { queued_.push_back({torque, true, mode}); }

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    queued_.push_back({transform().rotation() * torque, true, mode});
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    queued_.push_back({force, false, mode});
    // A force off the centre is split into the same force at the centre plus a torque of offset
    // cross force. At an offset of (2,0,0), a force of (0,3,0) gives a torque of (0,0,6). Both
    // entries share the mode so that they are scaled alike.
    queued_.push_back({Vector3::Cross(position - worldCenterOfMass(), force), true, mode});
}

// Only the target is stored; a second call before it is used replaces the first.
void Rigidbody::MovePosition(Vector3 position) { movePosition_ = position; }

// Normalized because a quaternion that is not of unit length does not describe a pure rotation.
void Rigidbody::MoveRotation(Quaternion rotation) { moveRotation_ = rotation.normalized(); }

void Rigidbody::OnEnable() {
    // Asks for the current world directly: World() gives null as long as the body has no record.
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* w = World()) w->RemoveBody(*this);
}

// Keys that are not read leave their settings as they are, so a partial description can be laid
// over an existing body. Going through the setters keeps the mass limit and tells the world of
// each change that needs it.
void Rigidbody::ApplyDescription(const nlohmann::json& p) {
    using description::Read;
    float f;
    bool b;
    Vector3 v;
    if (Read(p, "mass", f)) set_mass(f);
    if (Read(p, "drag", f)) set_drag(f);
    if (Read(p, "angularDrag", f)) set_angularDrag(f);
    if (Read(p, "useGravity", b)) set_useGravity(b);
    if (Read(p, "isKinematic", b)) set_isKinematic(b);
    if (Read(p, "maxAngularVelocity", f)) set_maxAngularVelocity(f);
    if (Read(p, "maxDepenetrationVelocity", f)) set_maxDepenetrationVelocity(f);
    if (Read(p, "detectCollisions", b)) set_detectCollisions(b);
    if (Read(p, "centerOfMass", v)) set_centerOfMass(v);
    if (Read(p, "velocity", v)) set_velocity(v);
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    // The initial value only gives ReadEnum somewhere to write; the setter is skipped when it
    // returns false.
    if (description::ReadEnum(p, "interpolation",
                              {std::pair{"None", RigidbodyInterpolation::None},
                               {"Interpolate", RigidbodyInterpolation::Interpolate},
                               {"Extrapolate", RigidbodyInterpolation::Extrapolate}},
                              interpolation))
        set_interpolation(interpolation);
    CollisionDetectionMode detection = CollisionDetectionMode::Discrete;
    if (description::ReadEnum(p, "collisionDetectionMode",
                              {std::pair{"Discrete", CollisionDetectionMode::Discrete},
                               {"Continuous", CollisionDetectionMode::Continuous},
                               {"ContinuousDynamic", CollisionDetectionMode::ContinuousDynamic},
                               {"ContinuousSpeculative", CollisionDetectionMode::ContinuousSpeculative}},
                              detection))
        set_collisionDetectionMode(detection);
    if (description::Has(p, "constraints")) {
        // A list of flag names ("FreezeRotationX", "FreezePosition", …) or a number.
        const auto& c = description::At(p, "constraints");
        if (c.is_number()) {
            // A number is taken as the combined flag bits, without checking them against the names
            // below.
            set_constraints(static_cast<RigidbodyConstraints>(c.get<int>()));
        } else {
            static const std::pair<const char*, RigidbodyConstraints> names[] = {
                {"None", RigidbodyConstraints::None},
                {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
                {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
                {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
                {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
                {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
                {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
                {"FreezePosition", RigidbodyConstraints::FreezePosition},
                {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
                {"FreezeAll", RigidbodyConstraints::FreezeAll}};
            RigidbodyConstraints all = RigidbodyConstraints::None;
            // Flags are joined by OR, so "FreezeRotationX" with "FreezeRotationZ" locks both axes.
            // A bare string works like a list of one, since nlohmann's iteration visits a scalar
            // once. An entry that is not a string makes get throw.
            for (const auto& name : c) {
                std::string s = name.get<std::string>();
                bool known = false;
                for (auto& [n, flag] : names)
                    if (s == n) all = all | flag, known = true;
                // An unknown name is skipped with a warning, and the other names still apply.
                if (!known) Debug::LogWarning("Unknown rigidbody constraint '" + s + "'", this);
            }
            // Replaces the earlier constraints rather than adding to them; an empty list clears
            // them all.
            set_constraints(all);
        }
    }
}

}  // namespace kvl
