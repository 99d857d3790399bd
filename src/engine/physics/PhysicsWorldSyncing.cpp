/*
 * Carries transform and collider changes over into the Bullet world. SyncTransforms is the way in:
 * it returns early when nothing changed, then updates bodies, then colliders that have a collision
 * object of their own. Versions kept on the records let unchanged ones be skipped. Moves to test
 * against triggers are queued in sweeps, which CollectTriggerPairs reads and clears.
 */
#include "engine/physics/PhysicsWorldImpl.h"

namespace kvl {

void PhysicsWorld::Impl::SyncCollider(ColliderRec& rec) {
    Collider& c = *rec.collider;
    Transform& t = c.transform();
    std::uint64_t v = t.poseVersion();
    if (!rec.shapeDirty && v == rec.version) return;
    if (rec.shapeDirty || Abs(t.lossyScale()) != rec.scale) {
        BuildShape(rec);
        rec.object->setCollisionShape(rec.shape.get());
        // Cached pairs hold collision algorithms chosen for the old shape; cleaning them makes
        // Bullet choose again.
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
        // A sweep recorded at version 8 is dropped if the transform has since reached 9: its end
        // would no longer be this pose.
        if (c.sweepVersion_ == v && rec.convex && triggerCount > 0 && !rec.isTrigger) {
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
        // A child's version is held relative to the body's: 12 against 10 gives 2, and 13 against
        // 11 still does, so moving both together forces no rebuild.
        for (ColliderRec* rec : b.children)
            if (rec->shapeDirty || rec->collider->transform().poseVersion() - bodyVersion != rec->version) {
                b.compoundDirty = true;
                break;
            }
    }
    if (b.compoundDirty) {
        RebuildCompound(b);
        return;
    }
    if (bodyVersion == b.version) return;
    // A new scale of the body's object changes its colliders' sizes.
    for (ColliderRec* rec : b.children)
        if (Abs(rec->collider->transform().lossyScale()) != rec->scale) {
            RebuildCompound(b);
            return;
        }
    // A transform write is a teleport: the body keeps its velocity.
    btTransform pose = Pose(t.position(), t.rotation()) * b.principal;
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    // Forced, so that a kinematic body wakes too; a sleeping one would otherwise stay at rest in
    // its new place.
    b.body->activate(true);
    world.updateSingleAabb(b.body.get());
    b.version = bodyVersion;
}

void PhysicsWorld::Impl::QueueBodySweeps(BodyRec& b, const btTransform& from, const btTransform& to) {
    if (triggerCount == 0) return;
    for (ColliderRec* rec : b.children)
        if (rec->convex) {
            // The poses passed in are those of the body's principal frame, while childLocal is
            // relative to the object. With principal at (0,1,0) and the child at (0,3,0), both
            // unrotated, local is (0,2,0).
            btTransform local = b.principal.inverse() * rec->childLocal;
            sweeps.push_back({rec, from * local, to * local});
        }
}

void PhysicsWorld::SyncTransforms() {
    Impl& w = *impl_;
    if (!w.dirty && !w.homesDirty && w.syncedGlobalVersion == Transform::globalPoseVersion()) return;
    // Drop records of colliders or bodies destroyed without leaving (only possible in teardown).
    if (w.homesDirty) w.Rehome();
    for (auto& b : w.bodies) w.SyncBody(*b);
    for (auto& rec : w.colliders)
        if (rec->object) w.SyncCollider(*rec);
    w.dirty = false;
    w.syncedGlobalVersion = Transform::globalPoseVersion();
}

}  // namespace kvl
