#include "engine/physics/world/PhysicsWorldImpl.h"

#include "engine/physics/world/BeforeSolverStep.h"
#include "engine/runtime/Engine.h"

namespace kvl {

void PhysicsWorld::FixedStep(float dt) {
    if (dt <= 0) return;
    Impl& w = *impl_;
    // A world that holds nothing (a menu, a scene of behaviours alone) has nothing to step or to tell: the last
    // pairs' exits were told at the step after they ended.
    if (w.colliders.empty() && w.bodies.empty() && w.beforeSolver.empty() && w.triggerPairs.empty() &&
        w.collisionPairs.empty())
        return;
    SyncTransforms();
    // Kinematic moves asked for since the last step: the body reaches its target in this step, swept.
    for (auto& b : w.bodies) {
        Rigidbody& rb = *b->rb;
        if (!rb.movePosition_ && !rb.moveRotation_) continue;
        Transform& t = rb.transform();
        const Vector3 position = t.position();
        const Quaternion rotation = t.rotation();
        btTransform from = Pose(position, rotation);
        btTransform to =
            Pose(rb.movePosition_ ? *rb.movePosition_ : position, rb.moveRotation_ ? *rb.moveRotation_ : rotation);
        rb.movePosition_.reset();
        rb.moveRotation_.reset();
        const btTransform target = to * b->principal;
        w.QueueBodySweeps(*b, from * b->principal, target);
        b->body->setWorldTransform(target);
        if (!b->kinematic) b->body->setInterpolationWorldTransform(target);
        b->body->activate(true);
        w.world.updateSingleAabb(b->body.get());
        b->moveTarget = to;
    }
    // Wheels, buoyancy and the like push the bodies before the solver runs, in the order they joined.
    // The list of the step's start is walked (kept for its memory, unless a step steps the world itself).
    // The bodies' readings of the last step are gone with the step and the moves above.
    ++w.motions;
    std::vector<Impl::BeforeSolver> nested;
    std::vector<Impl::BeforeSolver>& round = w.walkingBeforeSolver ? nested : w.beforeSolverRound;
    const bool outer = !w.walkingBeforeSolver;
    if (!outer || w.beforeSolverChanged) {
        round.assign(w.beforeSolver.begin(), w.beforeSolver.end());
        if (outer) w.beforeSolverChanged = false;
    }
    w.walkingBeforeSolver = true;
    for (const Impl::BeforeSolver& joined : round)
        if (Component* c = joined.component.get(); c && c->isActiveAndEnabled())
            Engine::Guard(c, [&] { joined.step->PhysicsStep(dt); });
    if (outer) w.walkingBeforeSolver = false;
    ApplyQueuedForces(dt);
    w.world.stepSimulation(dt, 0, dt);
    ++w.motions;
    // Unless a step before the solver moved or re-homed something, only the bodies' own poses change below.
    const bool onlyBodiesMove =
        !w.dirty && !w.HomesMayHaveMoved() && w.syncedGlobalVersion == Transform::globalPoseVersion();
    WriteBack(dt);
    if (onlyBodiesMove)
        w.SyncAfterBodiesMoved();
    else
        SyncTransforms();
    DispatchCallbacks();
}

void PhysicsWorld::ApplyQueuedForces(float dt) {
    for (auto& owned : impl_->bodies) {
        BodyRec& b = *owned;
        Rigidbody& rb = *b.rb;
        btRigidBody& body = *b.body;
        if (b.kinematic) {
            rb.queued_.clear();
            b.preStepVelocity = FromBt(body.getLinearVelocity());
            continue;
        }
        btVector3 v = body.getLinearVelocity();
        btVector3 w = body.getAngularVelocity();
        if (!rb.queued_.empty()) {
            float m = rb.mass();
            body.updateInertiaTensor();
            const btMatrix3x3& invInertia = body.getInvInertiaTensorWorld();
            for (const Rigidbody::QueuedForce& f : rb.queued_) {
                btVector3 value = ToBt(f.value);
                if (!f.torque) {
                    switch (f.mode) {
                        case ForceMode::Force:
                            v += value * (dt / m);
                            break;
                        case ForceMode::Acceleration:
                            v += value * dt;
                            break;
                        case ForceMode::Impulse:
                            v += value / m;
                            break;
                        case ForceMode::VelocityChange:
                            v += value;
                            break;
                    }
                } else {
                    switch (f.mode) {
                        case ForceMode::Force:
                            w += invInertia * value * dt;
                            break;
                        case ForceMode::Acceleration:
                            w += value * dt;
                            break;
                        case ForceMode::Impulse:
                            w += invInertia * value;
                            break;
                        case ForceMode::VelocityChange:
                            w += value;
                            break;
                    }
                }
            }
            rb.queued_.clear();
            body.activate(true);
        }
        if (body.getActivationState() == ISLAND_SLEEPING) {
            b.preStepVelocity = Vector3::zero;
            continue;
        }
        // Drag is ours (Bullet's damping stays 0): v ← v / (1 + dt·drag), then ω is clamped.
        v *= btScalar(1) / (btScalar(1) + dt * rb.drag());
        w *= btScalar(1) / (btScalar(1) + dt * rb.angularDrag());
        float spin = w.length();
        if (spin > rb.maxAngularVelocity() && spin > 0) w *= rb.maxAngularVelocity() / spin;
        v *= body.getLinearFactor();
        w *= body.getAngularFactor();
        body.setLinearVelocity(v);
        body.setAngularVelocity(w);
        b.preStepVelocity = FromBt(v);
    }
}

void PhysicsWorld::WriteBack(float) {
    Impl& w = *impl_;
    for (auto& owned : w.bodies) {
        BodyRec& b = *owned;
        Transform& t = b.rb->transform();
        if (b.moveTarget) {
            t.SetPositionAndRotation(FromBt(b.moveTarget->getOrigin()), FromBt(b.moveTarget->getRotation()));
            b.moveTarget.reset();
            b.version = t.poseVersion();
            if (b.kinematic) continue;
        }
        if (b.kinematic || b.body->getActivationState() == ISLAND_SLEEPING) continue;
        // Body integration is swept against triggers when it moved far for its size in one step.
        const bool mayCross = w.triggerCount > 0 && !b.children.empty();
        btTransform before;
        if (mayCross) before = Pose(t.position(), t.rotation()) * b.principal;
        btTransform pose = b.body->getWorldTransform();
        btTransform frame = pose * b.principal.inverse();
        t.SetPositionAndRotation(FromBt(frame.getOrigin()), FromBt(frame.getRotation()));
        b.version = t.poseVersion();
        if (mayCross) {
            btVector3 lo, hi;
            b.body->getAabb(lo, hi);
            btVector3 e = hi - lo;
            float smallest = e[e.minAxis()];
            if ((pose.getOrigin() - before.getOrigin()).length() > 0.5f * smallest) w.QueueBodySweeps(b, before, pose);
        }
    }
}

}  // namespace kvl
