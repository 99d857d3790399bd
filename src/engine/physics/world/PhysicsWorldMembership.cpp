/*
 * Registers colliders, rigidbodies and before-solver steps with the physics world, takes them out
 * again, and reads or sets body motion. Joining creates a record that the component points to
 * through record_, and leaving clears that pointer before the record is destroyed. Most changes
 * only set dirty flags or note colliders as unhomed, leaving the rebuilding to a later sync.
 * Without a record, the body getters answer from the component itself.
 */
#include "engine/physics/world/PhysicsWorldImpl.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/world/BeforeSolverStep.h"
#include "engine/runtime/Debug.h"

namespace kvl {

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.record_) return;
    // Zero means no id yet. Removal does not reset the id, so a collider that leaves and returns
    // keeps its place in every order by id.
    if (collider.physicsId_ == 0) collider.physicsId_ = impl_->nextId++;
    auto rec = std::make_unique<ColliderRec>();
    rec->collider = &collider;
    rec->live = collider.liveness();
    rec->id = collider.physicsId_;
    rec->isController = dynamic_cast<CharacterController*>(&collider) != nullptr;
    rec->isTrigger = collider.isTrigger();
    if (rec->isTrigger) ++impl_->triggerCount;
    collider.record_ = rec.get();
    // The list stays in ascending id. With 1, 2, 3 present, removing 2 and adding it again finds 3
    // and inserts before it, where push_back would break the order.
    auto at = std::lower_bound(impl_->colliders.begin(), impl_->colliders.end(), rec->id,
                               [](const std::unique_ptr<ColliderRec>& r, int id) { return r->id < id; });
    ColliderRec& added = **impl_->colliders.insert(at, std::move(rec));
    impl_->NoteUnhomed(added);
    impl_->dirty = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderRec* rec = impl_->Rec(collider);
    if (!rec) return;
    // The pairs it is part of end at the next dispatch, for the other side only.
    for (PairTable* table : {&impl_->triggerPairs, &impl_->collisionPairs})
        for (std::size_t i = 0; i < table->size(); ++i) {
            // The key holds ids, so it still identifies the collider once the record is gone.
            if (table->KeyAt(i).first == rec->id) table->At(i).leftA = true;
            if (table->KeyAt(i).second == rec->id) table->At(i).leftB = true;
        }
    // Sweeps and the unhomed list hold bare pointers to the record, so both must drop it before it
    // is destroyed below.
    std::erase_if(impl_->sweeps, [rec](const Sweep& s) { return s.mover == rec; });
    if (rec->body) {
        // The compound must not keep the shape that goes with the record.
        std::erase(rec->body->children, rec);
        impl_->RebuildCompound(*rec->body);
    }
    impl_->RemoveOwnObject(*rec);
    std::erase(impl_->unhomed, rec);
    // Reads the record's flag rather than the collider's, which may have changed since the record
    // was counted.
    if (rec->isTrigger) --impl_->triggerCount;
    collider.record_ = nullptr;
    std::erase_if(impl_->colliders, [rec](const std::unique_ptr<ColliderRec>& r) { return r.get() == rec; });
    impl_->dirty = true;
}

void PhysicsWorld::ColliderShapeChanged(Collider& collider) {
    ColliderRec* rec = impl_->Rec(collider);
    if (!rec) return;
    rec->shapeDirty = true;
    // The body's compound holds this shape too, so it has to be rebuilt along with it.
    if (rec->body) rec->body->compoundDirty = true;
    if (rec->isTrigger != collider.isTrigger()) impl_->NoteUnhomed(*rec);
    impl_->dirty = true;
}

void PhysicsWorld::ColliderMembershipChanged() {
    impl_->NoteAllUnhomed();
    impl_->dirty = true;
}

void PhysicsWorld::AddBody(Rigidbody& rb) {
    if (rb.record_) return;
    auto b = std::make_unique<BodyRec>();
    b->rb = &rb;
    b->live = rb.liveness();
    b->order = impl_->nextBodyOrder++;
    b->compound = std::make_unique<btCompoundShape>(false, 0);
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, b->compound.get());
    info.m_friction = 0.6f;
    b->body = std::make_unique<btRigidBody>(info);
    // Queries get from a Bullet object back to its record this way; the index tells them the
    // pointer is a BodyRec and not a ColliderRec.
    b->body->setUserPointer(b.get());
    b->body->setUserIndex(kBodyObject);
    rb.record_ = b.get();
    impl_->RebuildCompound(*b);
    // Velocities set on the component before it joined carry over to the Bullet body; RemoveBody
    // copies them back the other way.
    b->body->setLinearVelocity(ToBt(rb.velocity_));
    b->body->setAngularVelocity(ToBt(rb.angularVelocity_));
    impl_->bodies.push_back(std::move(b));
    impl_->NoteAllUnhomed();
    impl_->dirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    BodyRec* b = impl_->Rec(rb);
    if (!b) return;
    rb.velocity_ = FromBt(b->body->getLinearVelocity());
    rb.angularVelocity_ = FromBt(b->body->getAngularVelocity());
    impl_->ForgetCandidates(b->body.get());
    // AddBody does not put the body into the Bullet world, so it may leave without ever having
    // been in it.
    if (b->body->isInWorld()) impl_->world.removeRigidBody(b->body.get());
    for (ColliderRec* rec : b->children) {
        rec->body = nullptr;
        rec->attached = nullptr;
    }
    // Colliders can be attached to this body without being among its compound's children, so the
    // whole list is searched for leftover pointers.
    for (auto& rec : impl_->colliders)
        if (rec->attached == &rb) rec->attached = nullptr;
    rb.record_ = nullptr;
    std::erase_if(impl_->bodies, [b](const std::unique_ptr<BodyRec>& r) { return r.get() == b; });
    impl_->NoteAllUnhomed();
    impl_->dirty = true;
}

void PhysicsWorld::BodySettingsChanged(Rigidbody& rb) {
    if (BodyRec* b = impl_->Rec(rb)) {
        if (b->compoundDirty) return;
        bool inWorld = b->body->isInWorld();
        impl_->ForgetCandidates(b->body.get());
        // Bullet decides whether a body belongs among the moving ones when it is added, so the
        // settings change while it is out. A body that was outside stays outside.
        if (inWorld) impl_->world.removeRigidBody(b->body.get());
        impl_->ApplyBodySettings(*b);
        if (inWorld)
            impl_->world.addRigidBody(b->body.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    }
}

void PhysicsWorld::BodyCompoundChanged(Rigidbody& rb) {
    if (BodyRec* b = impl_->Rec(rb)) {
        b->compoundDirty = true;
        impl_->dirty = true;
    }
}

void PhysicsWorld::AddBeforeSolverStep(Component& component) {
    auto* step = dynamic_cast<BeforeSolverStep*>(&component);
    if (!step) {
        Debug::LogError("Only a before-solver step can join the physics step before the solver", &component);
        return;
    }
    for (auto& c : impl_->beforeSolver)
        if (c.component.get() == &component) return;
    // The bare step pointer is usable only while the Ref beside it still finds its component.
    impl_->beforeSolver.push_back({Ref<Component>(&component), step});
    impl_->beforeSolverChanged = true;
}
void PhysicsWorld::RemoveBeforeSolverStep(Component& component) {
    // Entries whose component has since gone are swept out as well.
    std::erase_if(impl_->beforeSolver,
                  [&](const Impl::BeforeSolver& c) { return !c.component || c.component.get() == &component; });
    impl_->beforeSolverChanged = true;
}

// ---- body state ----

Vector3 PhysicsWorld::BodyVelocity(const Rigidbody& rb) const {
    BodyRec* b = impl_->Rec(rb);
    return b ? FromBt(b->body->getLinearVelocity()) : rb.velocity_;
}
void PhysicsWorld::SetBodyVelocity(Rigidbody& rb, Vector3 v) {
    BodyRec* b = impl_->Rec(rb);
    if (!b || b->kinematic) return;
    // The factor works per axis and keeps locked axes still: (3, 5, 2) with factor (1, 0, 1)
    // becomes (3, 0, 2).
    b->body->setLinearVelocity(ToBt(v) * b->body->getLinearFactor());
    b->body->activate(true);
    // Makes the readings cached by ReadBody stale, for all bodies and not just this one.
    ++impl_->motions;
}
Vector3 PhysicsWorld::BodyAngularVelocity(const Rigidbody& rb) const {
    BodyRec* b = impl_->Rec(rb);
    return b ? FromBt(b->body->getAngularVelocity()) : rb.angularVelocity_;
}
void PhysicsWorld::SetBodyAngularVelocity(Rigidbody& rb, Vector3 v) {
    BodyRec* b = impl_->Rec(rb);
    if (!b || b->kinematic) return;
    b->body->setAngularVelocity(ToBt(v) * b->body->getAngularFactor());
    b->body->activate(true);
    ++impl_->motions;
}
Vector3 PhysicsWorld::BodyWorldCenterOfMass(const Rigidbody& rb) const {
    BodyRec* b = impl_->Rec(rb);
    if (!b) return rb.transform().position();
    if (b->compoundDirty) impl_->RebuildCompound(*b);
    // Bullet places a body's origin at its centre of mass, so a pending compound rebuild has to
    // come first.
    return FromBt(b->body->getWorldTransform().getOrigin());
}
Vector3 PhysicsWorld::BodyLocalCenterOfMass(const Rigidbody& rb) const {
    BodyRec* b = impl_->Rec(rb);
    if (!b) return rb.centerOfMass_.value_or(Vector3::zero);
    if (b->compoundDirty || impl_->HomesMayHaveMoved()) const_cast<PhysicsWorld*>(this)->SyncTransforms();
    return FromBt(b->principal.getOrigin());
}
const PhysicsWorld::BodyReading& PhysicsWorld::ReadBody(const Rigidbody& rb) {
    BodyRec* b = impl_->Rec(rb);
    // Bodies without a record share one reading, so the returned reference is overwritten by the
    // next such call.
    BodyReading& reading = b ? b->reading : impl_->outsideReading;
    // The cached reading holds only while no motion was set, no transform moved and no rebuild or
    // rehoming is pending. If it was stamped at motion 7 and any body's velocity is then set, the
    // count is 8 and it is filled again.
    if (b && b->readingMotions == impl_->motions && b->readingPoses == Transform::globalPoseVersion() &&
        !b->compoundDirty && !impl_->HomesMayHaveMoved())
        return reading;
    // The centre first: finding it may bring the world in line, which may set the motion.
    const Transform& t = rb.transform();
    reading.worldCenterOfMass = rb.worldCenterOfMass();
    reading.frame = t.localToWorldMatrix();
    reading.rotation = t.rotation();
    reading.velocity = rb.velocity();
    reading.angularVelocity = rb.angularVelocity();
    if (b) {
        // Stamped after the values are fetched, because fetching may itself raise these counters
        // and an earlier stamp would already be out of date.
        b->readingMotions = impl_->motions;
        b->readingPoses = Transform::globalPoseVersion();
    }
    return reading;
}

bool PhysicsWorld::BodySleeping(const Rigidbody& rb) const {
    BodyRec* b = impl_->Rec(rb);
    return b && !b->kinematic && b->body->getActivationState() == ISLAND_SLEEPING;
}
void PhysicsWorld::WakeBody(Rigidbody& rb, bool awake) {
    BodyRec* b = impl_->Rec(rb);
    // Kinematic bodies are left alone, matching BodySleeping, which never reports them asleep.
    if (!b || b->kinematic) return;
    if (awake)
        b->body->activate(true);
    else
        b->body->setActivationState(ISLAND_SLEEPING);
}

}  // namespace kvl
