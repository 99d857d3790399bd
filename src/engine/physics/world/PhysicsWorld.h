#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/physics/RaycastHit.h"
#include "engine/runtime/EngineModule.h"

namespace kvl {

struct ColliderRec;
class Collider;
class Component;
class Rigidbody;

/// The shape of an overlap query.
enum class OverlapShape { Sphere, Capsule, Box };

/// Which colliders a query may report.
struct QueryFilter {
    int layerMask = -1;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
    const Rigidbody* ignoreBody = nullptr;     // skip the colliders of this body
    const Collider* ignoreCollider = nullptr;  // skip this collider
    const Collider* collidesWith = nullptr;    // only colliders this one may collide with (layers, pairs)
};

// The physics world of the running engine: owns the Bullet world, steps it on the fixed clock (sync moved
// colliders, queued forces, the steps that act before the solver (wheels, buoyancy), one step of exactly the fixed
// time, write-back of dynamic bodies, trigger and collision callbacks) and answers the queries. Colliders and bodies
// join when enabled and leave when disabled or destroyed.
class PhysicsWorld : public EngineModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    /// The world of the running engine, or null when there is none.
    static PhysicsWorld* Current();

    int Priority() const override { return ModulePriority::Physics; }
    void FixedStep(float fixedDeltaTime) override;

    // ---- settings ----
    /// Gravity, m/s².
    Vector3 gravity() const { return gravity_; }
    /// Sets gravity.
    void set_gravity(Vector3 value);
    /// Whether queries report triggers by default.
    bool queriesHitTriggers = true;
    /// Sets whether two layers collide (the matrix is symmetric; all collide at first).
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    /// Whether two layers are kept apart.
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    /// Keeps two colliders apart (or lets them collide again).
    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore);
    /// Whether two colliders are kept apart one by one.
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;
    /// Whether two colliders may touch: the layer matrix and the ignored pairs.
    bool MayCollide(const Collider& a, const Collider& b) const;

    // ---- queries (colliders moved since the last sync are synced first) ----
    /// Brings the world in line with every moved or changed collider and body.
    void SyncTransforms();
    /// Every collider the ray meets, one hit per collider at its nearest point, sorted by distance then id.
    /// `nearestOnly` stops at the nearest one.
    void RaycastHits(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter, bool nearestOnly,
                     std::vector<RaycastHit>& out);
    /// Every collider a swept sphere or capsule (segment p0–p1, radius r) meets, sorted as rays; a collider
    /// overlapping the start is a hit at distance 0, point zero, normal −direction.
    void ShapeCastHits(Vector3 p0, Vector3 p1, float radius, Vector3 direction, float maxDistance,
                       const QueryFilter& filter, std::vector<RaycastHit>& out);
    /// Colliders overlapping a sphere (at p0), capsule (p0–p1, radius) or box (at p0, half extents turned by
    /// the orientation), in ascending physics id.
    void OverlapHits(OverlapShape kind, Vector3 p0, Vector3 p1, float radius, Vector3 halfExtents,
                     Quaternion orientation, const QueryFilter& filter, std::vector<Collider*>& out);
    /// As OverlapHits into a buffer, without allocating once warm: the lowest ids that fit; returns how many
    /// overlap in all (more than the buffer holds when it is full).
    std::size_t OverlapInto(OverlapShape kind, Vector3 p0, Vector3 p1, float radius, Vector3 halfExtents,
                            Quaternion orientation, const QueryFilter& filter, std::span<Collider*> results);

    /// Appends the world triangles of the enabled static solid colliders on the masked layers (for building
    /// navigation meshes); returns the number of colliders read.
    int CollectStaticGeometry(int layerMask, std::vector<Vector3>& vertices, std::vector<int>& triangles);
    /// The enabled static solid colliders on the masked layers, in ascending physics id.
    std::vector<Collider*> StaticColliders(int layerMask);

    /// The world box around a collider in the world; false when it is not in it.
    bool ColliderBounds(const Collider& collider, Bounds& bounds);
    /// Casts a ray against one collider in the world; a ray starting inside it does not report it.
    bool RaycastCollider(const Collider& collider, Vector3 origin, Vector3 direction, float maxDistance,
                         RaycastHit& hit);
    /// A digest of every body's pose and of the callback log, for determinism checks.
    std::uint64_t Digest() const;
    /// How many callbacks the world has delivered.
    std::uint64_t callbackCount() const { return callbackCount_; }

    // ---- used by the components ----
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ColliderDestroyed(Collider& collider);
    void ColliderShapeChanged(Collider& collider);
    void ColliderMembershipChanged();
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void BodySettingsChanged(Rigidbody& body);
    void BodyCompoundChanged(Rigidbody& body);
    Vector3 BodyVelocity(const Rigidbody& body) const;
    void SetBodyVelocity(Rigidbody& body, Vector3 velocity);
    Vector3 BodyAngularVelocity(const Rigidbody& body) const;
    void SetBodyAngularVelocity(Rigidbody& body, Vector3 velocity);
    Vector3 BodyWorldCenterOfMass(const Rigidbody& body) const;
    Vector3 BodyLocalCenterOfMass(const Rigidbody& body) const;
    bool BodySleeping(const Rigidbody& body) const;
    /// What the steps before the solver read of a body, as its transform and its motion give them now.
    struct BodyReading {
        Matrix4x4 frame;  // the body's localToWorldMatrix
        Quaternion rotation;
        Vector3 velocity, angularVelocity, worldCenterOfMass;
    };
    /// The body's reading, taken once and kept while neither its motion nor any transform nor its centre of mass
    /// has changed: the wheels of one body read it once a step between them.
    const BodyReading& ReadBody(const Rigidbody& body);
    void WakeBody(Rigidbody& body, bool awake);
    /// Lets a component that is a BeforeSolverStep act in every step before the solver (until it leaves).
    void AddBeforeSolverStep(Component& step);
    /// Takes a component out of the steps before the solver.
    void RemoveBeforeSolverStep(Component& step);
    /// Casts a capsule (segment a–b, radius r) along a displacement against solid colliders the mover may
    /// collide with; the nearest hit facing the motion.
    bool SweepCapsule(const Collider& mover, Vector3 a, Vector3 b, float radius, Vector3 displacement, RaycastHit& hit);
    /// Pushes a capsule out of the solid colliders it overlaps; returns the push.
    Vector3 DepenetrateCapsule(const Collider& mover, Vector3 a, Vector3 b, float radius);

    struct Impl;

private:
    void ApplyQueuedForces(float dt);
    void WriteBack(float dt);
    void DispatchCallbacks();
    const std::vector<ColliderRec*>& Overlapping(OverlapShape kind, Vector3 p0, Vector3 p1, float radius,
                                                 Vector3 halfExtents, Quaternion orientation,
                                                 const QueryFilter& filter);

    std::unique_ptr<Impl> impl_;
    Vector3 gravity_ = Vector3(0, -9.81f, 0);
    std::uint32_t layerMatrix_[32];
    std::uint64_t callbackCount_ = 0;
    std::uint64_t callbackDigest_ = 0;
};

}  // namespace kvl
