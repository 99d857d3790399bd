#include "engine/physics/world/PhysicsWorldImpl.h"

namespace kvl {

void PhysicsWorld::Impl::SyncCollider(ColliderRec& rec) {
    Collider& c = *rec.collider;
    Transform& t = c.transform();
    std::uint64_t v = t.poseVersion();
    if (!rec.shapeDirty && v == rec.version) return;
    if (rec.shapeDirty || Abs(t.lossyScale()) != rec.scale) {
        BuildShape(rec);
        rec.object->setCollisionShape(rec.shape.get());
        if (rec.object->getBroadphaseHandle()) {
            world.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(rec.object->getBroadphaseHandle(),
                                                                                  &dispatcher);
        }
    }
    btTransform pose = Pose(t.TransformPoint(rec.desc.center), t.rotation());
    rec.object->setWorldTransform(pose);
    rec.object->setInterpolationWorldTransform(pose);
    if (rec.object->getBroadphaseHandle()) world.updateSingleAabb(rec.object.get());
    // A swept move recorded right before this pose is a sweep; any other change is a teleport.
    if (c.sweepPending_) {
        if (c.SweepEndHolds() && rec.convex && triggerCount > 0 && !rec.isTrigger) {
            btTransform start =
                Pose(c.sweepFromPosition_ + c.sweepFromRotation_ * Vector3::Scale(rec.desc.center, t.lossyScale()),
                     c.sweepFromRotation_);
            sweeps.push_back({&rec, start, pose});
        }
        c.sweepPending_ = false;
    }
    rec.version = v;
}

void PhysicsWorld::Impl::SyncBody(BodyRec& b) {
    Transform& t = b.rb->transform();
    std::uint64_t bodyVersion = t.poseVersion();
    if (!b.compoundDirty) {
        for (ColliderRec* rec : b.children) {
            // A collider on the body's own object has its pose: no second walk up the parents for it.
            const Transform& own = rec->collider->transform();
            const std::uint64_t relative = &own == &t ? 0 : own.poseVersion() - bodyVersion;
            if (rec->shapeDirty || relative != rec->version) {
                b.compoundDirty = true;
                break;
            }
        }
    }
    if (b.compoundDirty) {
        RebuildCompound(b);
        QueueChildSweeps(b);
        return;
    }
    if (bodyVersion == b.version) return;
    // A new scale of the body's object changes its colliders' sizes.
    for (ColliderRec* rec : b.children)
        if (Abs(rec->collider->transform().lossyScale()) != rec->scale) {
            RebuildCompound(b);
            QueueChildSweeps(b);
            return;
        }
    // A transform write is a teleport: the body keeps its velocity.
    btTransform pose = Pose(t.position(), t.rotation()) * b.principal;
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.body->activate(true);
    world.updateSingleAabb(b.body.get());
    ++motions;
    b.version = bodyVersion;
    QueueChildSweeps(b);
}

// A body's colliders whose objects made a swept move (an agent's step) sweep from the move's start to where
// they are now; every other write of the body's pose stays a teleport.
void PhysicsWorld::Impl::QueueChildSweeps(BodyRec& b) {
    for (ColliderRec* rec : b.children) {
        Collider& c = *rec->collider;
        if (!c.sweepPending_) continue;
        c.sweepPending_ = false;
        if (!rec->convex || triggerCount == 0 || !c.SweepEndHolds()) continue;
        // The shape keeps its place relative to its own object over the move.
        const Transform& t = c.transform();
        btTransform end = rec->WorldPose();
        btTransform local = Pose(t.position(), t.rotation()).inverse() * end;
        sweeps.push_back({rec, Pose(c.sweepFromPosition_, c.sweepFromRotation_) * local, end});
    }
}

void PhysicsWorld::Impl::QueueBodySweeps(BodyRec& b, const btTransform& from, const btTransform& to) {
    if (triggerCount == 0) return;
    btTransform unshift = b.principal.inverse();
    for (ColliderRec* rec : b.children) {
        if (!rec->convex) continue;
        // Most moves of a step are too short to pass a trigger unseen: only the shape's centre is carried
        // over first (as the full poses would carry it) to tell.
        btVector3 centre = unshift(rec->childLocal.getOrigin());
        if (!SweepCanPass(*rec, from(centre), to(centre))) continue;
        btTransform local = unshift * rec->childLocal;
        sweeps.push_back({rec, from * local, to * local});
    }
}

void PhysicsWorld::Impl::SyncAfterBodiesMoved() {
    for (auto& b : bodies) SyncBody(*b);
    if (riders > 0)
        for (auto& rec : colliders)
            if (rec->object && rec->ridesBody) SyncCollider(*rec);
    syncedGlobalVersion = Transform::globalPoseVersion();
}

void PhysicsWorld::SyncTransforms() {
    Impl& w = *impl_;
    const bool rehome = w.HomesMayHaveMoved();
    if (!w.dirty && !rehome && w.syncedGlobalVersion == Transform::globalPoseVersion()) return;
    // Drop records of colliders or bodies destroyed without leaving (only possible in teardown).
    if (rehome) w.Rehome();
    for (auto& b : w.bodies) w.SyncBody(*b);
    for (auto& rec : w.colliders)
        if (rec->object) w.SyncCollider(*rec);
    w.dirty = false;
    w.syncedGlobalVersion = Transform::globalPoseVersion();
}

}  // namespace kvl
