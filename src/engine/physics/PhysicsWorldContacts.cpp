#include "engine/physics/PhysicsWorldImpl.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/runtime/Engine.h"

namespace kvl {

bool PhysicsWorld::Impl::CanPairTrigger(const ColliderRec& trigger, const ColliderRec& other) const {
    if (&trigger == &other || !trigger.alive() || !other.alive()) return false;
    // A trigger pair needs something that moves: a body (kinematic counts) or a controller.
    bool moving = trigger.attached || other.attached || trigger.isController || other.isController;
    if (!moving) return false;
    if (trigger.attached && trigger.attached == other.attached) return false;
    return owner->MayCollide(*trigger.collider, *other.collider);
}

namespace {

struct AabbCollector : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*> found;
    bool process(const btBroadphaseProxy* proxy) override {
        found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// Which colliders of an object (its own collider, or a body's children) touch the tested object.
struct TouchCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* tested;
    std::vector<ColliderRec*> touched;
    explicit TouchCollector(const btCollisionObject* t) : tested(t) {}
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (cp.getDistance() > kOverlapTolerance) return 0;
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == tested ? w1 : w0;
        if (ColliderRec* rec = PhysicsWorld::Impl::Resolve(other))
            if (std::find(touched.begin(), touched.end(), rec) == touched.end()) touched.push_back(rec);
        return 0;
    }
};

// Every trigger a swept shape passes through.
struct TriggerSweepCollector : btCollisionWorld::ConvexResultCallback {
    std::vector<ColliderRec*> hit;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (obj->getUserIndex() != kColliderObject) return false;
        return static_cast<ColliderRec*>(obj->getUserPointer())->isTrigger;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        if (ColliderRec* rec = PhysicsWorld::Impl::Resolve(r.m_hitCollisionObject, -1))
            if (std::find(hit.begin(), hit.end(), rec) == hit.end()) hit.push_back(rec);
        return m_closestHitFraction;
    }
};

}  // namespace

void PhysicsWorld::Impl::CollectTriggerPairs(PairMap& out) {
    if (triggerCount > 0) {
        for (auto& owned : colliders) {
            ColliderRec& t = *owned;
            if (!t.isTrigger || !t.object) continue;
            btVector3 lo, hi;
            t.shape->getAabb(t.object->getWorldTransform(), lo, hi);
            AabbCollector candidates;
            broadphase.aabbTest(lo, hi, candidates);
            for (const btCollisionObject* obj : candidates.found) {
                if (obj == t.object.get() || obj->getUserIndex() == kQueryObject) continue;
                // Only the colliders of the object that could pair with the trigger and that someone hears.
                bool triggerListens = Listens(t);
                std::vector<ColliderRec*> wanted;
                if (BodyOf(obj)) {
                    for (ColliderRec* c : BodyOf(obj)->children)
                        if (CanPairTrigger(t, *c) && (triggerListens || Listens(*c))) wanted.push_back(c);
                } else if (ColliderRec* c = Resolve(obj, -1)) {
                    if (c->isTrigger && c->id < t.id) continue;  // the lower trigger tested this pair
                    if (CanPairTrigger(t, *c) && (triggerListens || Listens(*c))) wanted.push_back(c);
                }
                if (wanted.empty()) continue;
                std::vector<ColliderRec*> touched;
                bool convex =
                    t.convex && std::all_of(wanted.begin(), wanted.end(), [](ColliderRec* c) { return c->convex; });
                if (convex) {
                    // Two convex shapes overlap unless GJK finds them apart: no penetration depth is needed. GJK
                    // measures the shapes' cores, so the margins (a sphere's radius, a capsule's, a box's
                    // rounding) come off the distance: the shapes count whole, as in the queries.
                    btTransform tp = t.object->getWorldTransform();
                    for (ColliderRec* c : wanted) {
                        btGjkEpaSolver2::sResults r;
                        bool apart = btGjkEpaSolver2::Distance(static_cast<const btConvexShape*>(t.shape.get()), tp,
                                                               static_cast<const btConvexShape*>(c->shape.get()),
                                                               c->WorldPose(), btVector3(1, 0, 0), r);
                        float margins = t.shape->getMargin() + c->shape->getMargin();
                        if (!apart || r.distance - margins <= kOverlapTolerance) touched.push_back(c);
                    }
                } else {
                    TouchCollector touch(t.object.get());
                    world.contactPairTest(t.object.get(), const_cast<btCollisionObject*>(obj), touch);
                    for (ColliderRec* c : touch.touched)
                        if (std::find(wanted.begin(), wanted.end(), c) != wanted.end()) touched.push_back(c);
                }
                for (ColliderRec* c : touched) {
                    PairState& p = out[KeyOf(t.id, c->id)];
                    p.a = t.id < c->id ? t.collider : c->collider;
                    p.b = t.id < c->id ? c->collider : t.collider;
                }
            }
        }
    }
    // Fast movers: a trigger crossed within the step counts as entered in it. A move shorter than half the
    // mover's size cannot pass a trigger unseen: its start and end poses overlap whatever it crossed.
    bool anyTriggerListens = false;
    for (auto& owned : colliders)
        if (owned->isTrigger && owned->object && Listens(*owned)) {
            anyTriggerListens = true;
            break;
        }
    for (const Sweep& s : sweeps) {
        if (!s.mover->alive() || !s.mover->convex) continue;
        if (!anyTriggerListens && !Listens(*s.mover)) continue;
        btVector3 lo, hi;
        s.mover->shape->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 extent = hi - lo;
        if ((s.to.getOrigin() - s.from.getOrigin()).length() < 0.5f * extent[extent.minAxis()]) continue;
        TriggerSweepCollector sweep;
        world.convexSweepTest(static_cast<const btConvexShape*>(s.mover->shape.get()), s.from, s.to, sweep, 0);
        for (ColliderRec* t : sweep.hit) {
            if (!CanPairTrigger(*t, *s.mover) || (!Listens(*t) && !Listens(*s.mover))) continue;
            PairKey key = KeyOf(t->id, s.mover->id);
            if (out.count(key)) continue;
            PairState& p = out[key];
            p.a = t->id < s.mover->id ? t->collider : s.mover->collider;
            p.b = t->id < s.mover->id ? s.mover->collider : t->collider;
            p.transient = true;
        }
    }
    sweeps.clear();
}

void PhysicsWorld::Impl::CollectCollisionPairs(PairMap& out) {
    int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* oa = m->getBody0();
        const btCollisionObject* ob = m->getBody1();
        BodyRec* ba = BodyOf(oa);
        BodyRec* bb = BodyOf(ob);
        // A collision pair needs a body that is not kinematic.
        if (!((ba && !ba->kinematic) || (bb && !bb->kinematic))) continue;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            if (pt.getDistance() > kContactDistance) continue;
            ColliderRec* ca = Resolve(oa, pt.m_index0);
            ColliderRec* cb = Resolve(ob, pt.m_index1);
            if (!ca || !cb || ca == cb || !ca->alive() || !cb->alive()) continue;
            if (!Listens(*ca) && !Listens(*cb)) continue;
            PairKey key = KeyOf(ca->id, cb->id);
            auto [it, fresh] = out.try_emplace(key);
            PairState& p = it->second;
            ColliderRec* lo = ca->id < cb->id ? ca : cb;
            ColliderRec* hi = lo == ca ? cb : ca;
            if (fresh) {
                p.a = lo->collider;
                p.b = hi->collider;
                Vector3 va = lo->body ? lo->body->preStepVelocity : Vector3::zero;
                Vector3 vb = hi->body ? hi->body->preStepVelocity : Vector3::zero;
                p.fromA.collider = hi->collider;
                p.fromA.rigidbody = hi->attached;
                p.fromA.relativeVelocity = va - vb;
                p.fromB.collider = lo->collider;
                p.fromB.rigidbody = lo->attached;
                p.fromB.relativeVelocity = vb - va;
            }
            // Bullet's normal points from body 1 toward body 0.
            Vector3 towardA = FromBt(pt.m_normalWorldOnB);
            if (lo != ca) towardA = -towardA;
            Vector3 point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            p.fromA.contacts.push_back({point, towardA, pt.getDistance(), lo->collider, hi->collider});
            p.fromB.contacts.push_back({point, -towardA, pt.getDistance(), hi->collider, lo->collider});
            p.fromA.impulse += towardA * pt.getAppliedImpulse();
            p.fromB.impulse -= towardA * pt.getAppliedImpulse();
        }
    }
}

namespace {

enum class Phase { Exit, Enter, Stay };

struct CallbackEvent {
    Phase phase;
    bool trigger;
    Ref<Collider> receiver, other;
    Collision collision;
};

// Every behaviour that hears a collider's callbacks: those on its object and on its body's object,
// disabled ones included.
std::vector<Ref<Behaviour>> Listeners(Collider& c) {
    std::vector<Ref<Behaviour>> out;
    for (Behaviour* b : c.gameObject().GetComponents<Behaviour>()) out.emplace_back(b);
    if (Rigidbody* rb = c.attachedRigidbody(); rb && &rb->gameObject() != &c.gameObject())
        for (Behaviour* b : rb->gameObject().GetComponents<Behaviour>()) out.emplace_back(b);
    return out;
}

}  // namespace

void PhysicsWorld::DispatchCallbacks() {
    Impl& w = *impl_;
    PairMap triggers, collisions;
    w.CollectTriggerPairs(triggers);
    w.CollectCollisionPairs(collisions);

    std::vector<CallbackEvent> exits, enters, stays;
    auto triggerFirst = [](const PairState& p) {
        // Within a pair the trigger's side hears first.
        return !(p.a && p.a->isTrigger()) && p.b && p.b->isTrigger();
    };
    auto emit = [&](std::vector<CallbackEvent>& list, Phase phase, bool trigger, const PairState& p, bool toA,
                    bool toB) {
        bool bFirst = trigger && triggerFirst(p);
        auto one = [&](bool sideA) {
            if (sideA ? !toA : !toB) return;
            CallbackEvent e{phase, trigger, sideA ? p.a : p.b, sideA ? p.b : p.a, {}};
            if (!trigger) e.collision = sideA ? p.fromA : p.fromB;
            if (phase == Phase::Exit) e.collision.contacts.clear();
            list.push_back(std::move(e));
        };
        one(!bFirst);
        one(bFirst);
    };
    auto compare = [&](PairMap& previous, PairMap& current, bool trigger) {
        for (auto& [key, prev] : previous) {
            auto it = current.find(key);
            bool left = prev.leftA || prev.leftB;
            if (!prev.a || !prev.b) continue;  // destroyed: its exits were given during the destruction
            if (it == current.end() || left) emit(exits, Phase::Exit, trigger, prev, !prev.leftA, !prev.leftB);
        }
        for (auto& [key, cur] : current) {
            auto it = previous.find(key);
            bool fresh = it == previous.end() || it->second.leftA || it->second.leftB || !it->second.a || !it->second.b;
            if (fresh)
                emit(enters, Phase::Enter, trigger, cur, true, true);
            else if (!cur.transient)
                emit(stays, Phase::Stay, trigger, cur, true, true);
        }
        // A pair crossed within a step and gone at its end is seen again as absent next step (its exit).
        previous = std::move(current);
    };
    compare(w.triggerPairs, triggers, true);
    compare(w.collisionPairs, collisions, false);

    // A side destroyed at once gives its partner an exit only where the partner heard the enter: a listener
    // that has not heard it yet (this dispatch has it pending) hears neither (see ColliderDestroyed).
    w.pendingEnters.clear();
    for (const CallbackEvent& e : enters)
        if (e.receiver && e.other) w.pendingEnters[{e.trigger, e.receiver->physicsId(), e.other->physicsId()}] = 0;
    auto deliver = [&](CallbackEvent& e) {
        Collider* receiver = e.receiver.get();
        Collider* other = e.other.get();
        if (!receiver || !other) return;  // destroyed by an earlier callback of this dispatch
        // A callback may destroy either side at once, which ends the pending enter: it is looked up anew.
        std::tuple<bool, int, int> key{e.trigger, receiver->physicsId(), other->physicsId()};
        bool entering = e.phase == Phase::Enter;
        ++callbackCount_;
        callbackDigest_ = MixDigest(callbackDigest_, static_cast<std::uint64_t>(e.phase) * 2 + (e.trigger ? 1 : 0));
        callbackDigest_ = MixDigest(callbackDigest_, static_cast<std::uint64_t>(receiver->physicsId()) << 32 |
                                                         static_cast<std::uint32_t>(other->physicsId()));
        std::vector<Ref<Behaviour>> listeners = Listeners(*receiver);
        for (std::size_t i = 0; i < listeners.size(); ++i) {
            Behaviour* b = listeners[i].get();
            if (!b || !e.other) continue;
            if (auto pending = w.pendingEnters.find(key); entering && pending != w.pendingEnters.end())
                pending->second = i + 1;
            Collider& o = *e.other;
            e.collision.collider = &o;
            Engine::Guard(b, [&] {
                if (e.trigger) {
                    if (e.phase == Phase::Enter) b->OnTriggerEnter(o);
                    if (e.phase == Phase::Stay) b->OnTriggerStay(o);
                    if (e.phase == Phase::Exit) b->OnTriggerExit(o);
                } else {
                    if (e.phase == Phase::Enter) b->OnCollisionEnter(e.collision);
                    if (e.phase == Phase::Stay) b->OnCollisionStay(e.collision);
                    if (e.phase == Phase::Exit) b->OnCollisionExit(e.collision);
                }
            });
        }
        if (entering) w.pendingEnters.erase(key);
    };
    // All exits, then all enters, then all stays; trigger pairs before collision pairs, by ids.
    for (auto* list : {&exits, &enters, &stays}) {
        std::stable_partition(list->begin(), list->end(), [](const CallbackEvent& e) { return e.trigger; });
        for (CallbackEvent& e : *list) deliver(e);
    }
    w.pendingEnters.clear();
}

void PhysicsWorld::ColliderDestroyed(Collider& collider) {
    int id = collider.physicsId();
    if (id == 0) return;
    // The other side of each pair hears the exit now, while the collider can still be handed over.
    for (bool trigger : {true, false}) {
        PairMap& map = trigger ? impl_->triggerPairs : impl_->collisionPairs;
        std::vector<PairKey> keys;
        for (auto& [key, pair] : map)
            if (key.first == id || key.second == id) keys.push_back(key);
        for (const PairKey& key : keys) {
            auto it = map.find(key);
            if (it == map.end()) continue;
            PairState pair = std::move(it->second);
            map.erase(it);
            bool destroyedIsA = key.first == id;
            bool otherLeft = destroyedIsA ? pair.leftB : pair.leftA;
            Collider* other = destroyedIsA ? pair.b.get() : pair.a.get();
            if (!other || otherLeft) continue;
            // Only the listeners that heard this pair's enter hear its exit.
            std::vector<Ref<Behaviour>> listeners = Listeners(*other);
            if (auto pending = impl_->pendingEnters.find({trigger, other->physicsId(), id});
                pending != impl_->pendingEnters.end()) {
                listeners.resize(std::min(listeners.size(), pending->second));
                impl_->pendingEnters.erase(pending);
                if (listeners.empty()) continue;
            }
            ++callbackCount_;
            callbackDigest_ = MixDigest(callbackDigest_, 7);
            Collision c = destroyedIsA ? pair.fromB : pair.fromA;
            c.contacts.clear();
            c.collider = &collider;
            for (Ref<Behaviour>& ref : listeners) {
                Behaviour* b = ref.get();
                if (!b || !collider.alive()) continue;
                Engine::Guard(b, [&] {
                    if (trigger)
                        b->OnTriggerExit(collider);
                    else
                        b->OnCollisionExit(c);
                });
            }
        }
    }
}

}  // namespace kvl
