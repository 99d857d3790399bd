#include "engine/physics/world/PhysicsWorldImpl.h"

#include "engine/physics/colliders/PhysicMaterial.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"

namespace kvl {

KVL2_ENGINE_MODULE(PhysicsWorld)

bool PairCandidateFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    auto* a = static_cast<btCollisionObject*>(p0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(p1->m_clientObject);
    if (a->getUserIndex() == kQueryObject || b->getUserIndex() == kQueryObject) return false;
    if (!a->hasContactResponse() || !b->hasContactResponse()) {
        world->freshCandidates.emplace_back(std::min(a, b), std::max(a, b));
        // Moves without steps (a paused game) report the same pairs again and again: keep them few.
        if (world->freshCandidates.size() > 4096 + 2 * world->triggerCandidates.size()) world->MergeFreshCandidates();
        return false;
    }
    if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return false;
    return true;
}

namespace {

// Layers are read live: a pair whose layers stop colliding loses its contacts at once.
void LayerAwareNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!static_cast<WorldDispatcher&>(dispatcher).world.DynamicsPairAllowed(a, b)) {
        if (pair.m_algorithm) {
            btManifoldArray manifolds;
            pair.m_algorithm->getAllContactManifolds(manifolds);
            for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
        }
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

const PhysicMaterial* MaterialOf(const btCollisionObject* obj) {
    ColliderRec* rec = PhysicsWorld::Impl::Resolve(obj, 0);
    if (!rec || !rec->alive()) return nullptr;
    return rec->collider->sharedMaterial().get();
}

// The material of each side combined by the stronger of their modes; no material is the default one.
btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    static const PhysicMaterial standard;
    const PhysicMaterial* ma = MaterialOf(a);
    const PhysicMaterial* mb = MaterialOf(b);
    if (!ma) ma = &standard;
    if (!mb) mb = &standard;
    return PhysicMaterial::Combine(ma->dynamicFriction, ma->frictionCombine, mb->dynamicFriction, mb->frictionCombine);
}
btScalar CombinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    static const PhysicMaterial standard;
    const PhysicMaterial* ma = MaterialOf(a);
    const PhysicMaterial* mb = MaterialOf(b);
    if (!ma) ma = &standard;
    if (!mb) mb = &standard;
    return PhysicMaterial::Combine(ma->bounciness, ma->bounceCombine, mb->bounciness, mb->bounceCombine);
}

}  // namespace

namespace {
// The last engine asked for its world and the answer: a module lookup casts through every module, and wheels
// and triggers ask many times a step. Reset when that world goes.
const Engine* currentEngine = nullptr;
PhysicsWorld* currentWorld = nullptr;
}  // namespace

// ---- the module ----

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    impl_->owner = this;
    impl_->pairCandidateFilter.world = impl_.get();
    for (auto& row : layerMatrix_) row = ~0u;
    impl_->world.setGravity(ToBt(gravity_));
    impl_->world.setForceUpdateAllAabbs(false);
    impl_->world.getPairCache()->setOverlapFilterCallback(&impl_->pairCandidateFilter);
    impl_->dispatcher.setNearCallback(&LayerAwareNearCallback);
    // One thread and a fixed solver order: the same inputs give the same steps.
    impl_->world.getSolverInfo().m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
    gCalculateCombinedFrictionCallback = &CombinedFriction;
    gCalculateCombinedRestitutionCallback = &CombinedRestitution;
}

PhysicsWorld::~PhysicsWorld() {
    if (currentWorld == this) currentWorld = nullptr, currentEngine = nullptr;
    // Everything has left by now (components leave as they are destroyed); drop what may remain.
    for (auto& rec : impl_->colliders) {
        impl_->RemoveOwnObject(*rec);
        rec->collider->record_ = nullptr;
    }
    for (auto& b : impl_->bodies) {
        if (b->body->isInWorld()) impl_->world.removeRigidBody(b->body.get());
        b->rb->record_ = nullptr;
    }
    impl_->colliders.clear();
    impl_->bodies.clear();
}

PhysicsWorld* PhysicsWorld::Current() {
    if (!Engine::HasCurrent()) return nullptr;
    Engine& engine = Engine::Current();
    if (&engine != currentEngine || !currentWorld) {
        currentEngine = &engine;
        currentWorld = engine.GetModule<PhysicsWorld>();
    }
    return currentWorld;
}

void PhysicsWorld::set_gravity(Vector3 value) {
    gravity_ = value;
    impl_->world.setGravity(ToBt(value));
    for (auto& b : impl_->bodies)
        if (!b->compoundDirty) impl_->ApplyBodySettings(*b);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Debug::LogWarning("IgnoreLayerCollision: layers must be between 0 and 31");
        return;
    }
    if (ignore) {
        layerMatrix_[a] &= ~(1u << b);
        layerMatrix_[b] &= ~(1u << a);
    } else {
        layerMatrix_[a] |= 1u << b;
        layerMatrix_[b] |= 1u << a;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (layerMatrix_[a] & (1u << b)) == 0;
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    auto ia = a.GetInstanceID(), ib = b.GetInstanceID();
    auto key = ia < ib ? std::pair{ia, ib} : std::pair{ib, ia};
    if (ignore)
        impl_->ignoredPairs.insert(key);
    else
        impl_->ignoredPairs.erase(key);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const { return impl_->Ignored(a, b); }

bool PhysicsWorld::MayCollide(const Collider& a, const Collider& b) const {
    return impl_->LayersCollide(a.gameObject().layer(), b.gameObject().layer()) && !impl_->Ignored(a, b);
}

}  // namespace kvl
