#include "engine/physics/world/PhysicsWorldImpl.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btTransformUtil.h>

#include <bit>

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

// Takes every hit a sweep reports, whatever its distance: the sweep asks which triggers it crosses, not the
// nearest one, so the fraction it stops at never shrinks.
struct TriggerSweepCollector : btCollisionWorld::ConvexResultCallback {
    std::vector<ColliderRec*>* hit = nullptr;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        if (ColliderRec* rec = PhysicsWorld::Impl::Resolve(r.m_hitCollisionObject, -1))
            if (std::find(hit->begin(), hit->end(), rec) == hit->end()) hit->push_back(rec);
        return m_closestHitFraction;
    }
};

// The tree's leaves that a sweep's ray, widened by its shape's box, meets, each handed to the exact test.
template <typename Visit>
struct TriggerLeafVisitor : btDbvt::ICollide {
    explicit TriggerLeafVisitor(Visit& v) : visit(v) {}
    void Process(const btDbvtNode* leaf) override { visit(*static_cast<ColliderRec*>(leaf->data)); }
    Visit& visit;
};

// The trigger own object a Bullet object is, if any.
ColliderRec* TriggerOf(const btCollisionObject* obj) {
    if (obj->getUserIndex() != kColliderObject) return nullptr;
    auto* rec = static_cast<ColliderRec*>(obj->getUserPointer());
    return rec->isTrigger && rec->object.get() == obj ? rec : nullptr;
}

// What separating axes can tell of two boxes for certain, before GJK is asked.
enum class BoxVerdict { Apart, Touching, Unsure };

// Two boxes by their fifteen separating axes. Apart where even the whole boxes stand further apart along an
// axis than the overlap tolerance; touching where even their cores (the boxes less their margins, which GJK
// measures) overlap along every axis. Each verdict keeps a margin of certainty far above GJK's own accuracy,
// so it is the verdict GJK would give; in the band between, and along edge pairs too near parallel to measure,
// it is unsure.
BoxVerdict BoxesMeet(const btBoxShape& a, const btTransform& pa, const btBoxShape& b, const btTransform& pb) {
    constexpr float kSure = 1e-3f;
    const btVector3 fullA = a.getHalfExtentsWithMargin(), fullB = b.getHalfExtentsWithMargin();
    const btVector3 coreA = a.getHalfExtentsWithoutMargin(), coreB = b.getHalfExtentsWithoutMargin();
    const btMatrix3x3& A = pa.getBasis();
    const btMatrix3x3& B = pb.getBasis();
    const btVector3 d = pb.getOrigin() - pa.getOrigin();
    float r[3][3], absR[3][3], t[3];
    for (int i = 0; i < 3; ++i) {
        btVector3 ai = A.getColumn(i);
        t[i] = d.dot(ai);
        for (int j = 0; j < 3; ++j) {
            r[i][j] = ai.dot(B.getColumn(j));
            absR[i][j] = std::fabs(r[i][j]);
        }
    }
    bool deep = true;
    // One axis, its length, the centres' distance along it and each box's reach, whole and core.
    auto apart = [&](float length, float distance, float reachFull, float reachCore) {
        if (distance - reachFull > (kOverlapTolerance + kSure) * length) return true;
        if (reachCore - distance <= kSure * length) deep = false;
        return false;
    };
    for (int i = 0; i < 3; ++i) {
        float full = fullA[i] + fullB[0] * absR[i][0] + fullB[1] * absR[i][1] + fullB[2] * absR[i][2];
        float core = coreA[i] + coreB[0] * absR[i][0] + coreB[1] * absR[i][1] + coreB[2] * absR[i][2];
        if (apart(1, std::fabs(t[i]), full, core)) return BoxVerdict::Apart;
    }
    for (int j = 0; j < 3; ++j) {
        float full = fullB[j] + fullA[0] * absR[0][j] + fullA[1] * absR[1][j] + fullA[2] * absR[2][j];
        float core = coreB[j] + coreA[0] * absR[0][j] + coreA[1] * absR[1][j] + coreA[2] * absR[2][j];
        if (apart(1, std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]), full, core)) return BoxVerdict::Apart;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float length = std::sqrt(std::max(0.0f, 1 - r[i][j] * r[i][j]));
            if (length == 0) continue;  // parallel edges: the face axes stand for this one
            if (length < 1e-2f) {
                deep = false;  // too near parallel to measure
                continue;
            }
            float distance = std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            float full =
                fullA[i1] * absR[i2][j] + fullA[i2] * absR[i1][j] + fullB[j1] * absR[i][j2] + fullB[j2] * absR[i][j1];
            float core =
                coreA[i1] * absR[i2][j] + coreA[i2] * absR[i1][j] + coreB[j1] * absR[i][j2] + coreB[j2] * absR[i][j1];
            if (apart(length, distance, full, core)) return BoxVerdict::Apart;
        }
    }
    return deep ? BoxVerdict::Touching : BoxVerdict::Unsure;
}

// Whether two poses are the same to the bit (the verdicts of exact tests hold for the same input only).
bool SamePose(const btTransform& a, const btTransform& b) {
    auto same = [](float x, float y) { return std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(y); };
    for (int i = 0; i < 3; ++i) {
        if (!same(a.getOrigin()[i], b.getOrigin()[i])) return false;
        for (int j = 0; j < 3; ++j)
            if (!same(a.getBasis()[i][j], b.getBasis()[i][j])) return false;
    }
    return true;
}

std::uint64_t PairWord(int a, int b) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32 | static_cast<std::uint32_t>(b);
}

bool VolumesMeet(const btCollisionObject* a, const btCollisionObject* b) {
    auto* pa = static_cast<const btDbvtProxy*>(a->getBroadphaseHandle());
    auto* pb = static_cast<const btDbvtProxy*>(b->getBroadphaseHandle());
    return pa && pb && pa->leaf && pb->leaf && Intersect(pa->leaf->volume, pb->leaf->volume);
}

}  // namespace

void PhysicsWorld::Impl::RefreshTriggerTree() {
    for (ColliderRec* rec : ownTriggers) {
        auto* proxy = static_cast<const btDbvtProxy*>(rec->object->getBroadphaseHandle());
        if (!proxy || !proxy->leaf) continue;
        if (NotEqual(proxy->leaf->volume, rec->triggerLeaf->volume)) {
            btDbvtVolume volume = proxy->leaf->volume;
            triggerTree.update(rec->triggerLeaf, volume);
        }
    }
}

// The broadphase part repeats what a sweep through the world does before its exact tests (the box of the cast
// shape over its turn, the ray's inverse direction, signs and length), so the ray meets the same leaves.
template <typename Wanted>
void PhysicsWorld::Impl::SweepTriggers(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                                       Wanted&& wanted, std::vector<ColliderRec*>& hit) {
    hit.clear();
    if (!triggerTree.m_root) return;
    btVector3 aabbMin, aabbMax;
    {
        // A move that keeps its turn (most do) has no spin to widen the volume by.
        btVector3 linear, angular(0, 0, 0);
        if (!(from.getBasis() == to.getBasis())) btTransformUtil::calculateVelocity(from, to, 1.0f, linear, angular);
        btTransform turn;
        turn.setIdentity();
        turn.setRotation(from.getRotation());
        shape.calculateTemporalAabb(turn, btVector3(0, 0, 0), angular, 1.0f, aabbMin, aabbMax);
    }
    const btVector3 path = to.getOrigin() - from.getOrigin();
    const btVector3 direction = path.fuzzyZero() ? btVector3(0, 0, 0) : path.normalized();
    btVector3 inverse;
    unsigned int signs[3];
    for (int i = 0; i < 3; ++i) {
        inverse[i] = direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
        signs[i] = inverse[i] < 0;
    }
    const btScalar length = direction.dot(path);
    TriggerSweepCollector collector;
    collector.hit = &hit;
    auto test = [&](ColliderRec& trigger) {
        if (!wanted(trigger)) return;
        btCollisionObject* object = trigger.object.get();
        btCollisionWorld::objectQuerySingle(&shape, from, to, object, object->getCollisionShape(),
                                            object->getWorldTransform(), collector, 0);
    };
    TriggerLeafVisitor visitor(test);
    triggerTree.rayTestInternal(triggerTree.m_root, from.getOrigin(), to.getOrigin(), inverse, signs, length, aabbMin,
                                aabbMax, triggerTreeStack, visitor);
}

void PhysicsWorld::Impl::MergeFreshCandidates() {
    if (freshCandidates.empty()) return;
    std::sort(freshCandidates.begin(), freshCandidates.end());
    freshCandidates.erase(std::unique(freshCandidates.begin(), freshCandidates.end()), freshCandidates.end());
    mergedCandidates.clear();
    std::set_union(triggerCandidates.begin(), triggerCandidates.end(), freshCandidates.begin(), freshCandidates.end(),
                   std::back_inserter(mergedCandidates));
    std::swap(triggerCandidates, mergedCandidates);
    freshCandidates.clear();
}

void PhysicsWorld::Impl::CollectTriggerPairs(PairTable& out) {
    MergeFreshCandidates();
    // Verdicts of pairs no collection read lately are let go now and then.
    if (++collects % 256 == 0)
        std::erase_if(touchVerdicts, [this](const auto& entry) { return entry.second.collect + 8 < collects; });
    if (triggerCount > 0) {
        std::vector<ColliderRec*>& wanted = pairScratch.wanted;
        std::vector<ColliderRec*>& touched = pairScratch.touched;
        std::size_t kept = 0;
        for (std::size_t next = 0; next < triggerCandidates.size(); ++next) {
            auto [objA, objB] = triggerCandidates[next];
            if (!VolumesMeet(objA, objB)) continue;
            triggerCandidates[kept++] = triggerCandidates[next];
            // The trigger side; of two triggers the lower one tests the pair.
            ColliderRec* ta = TriggerOf(objA);
            ColliderRec* tb = TriggerOf(objB);
            if (ta && tb && tb->id < ta->id) std::swap(ta, tb), std::swap(objA, objB);
            if (!ta) std::swap(ta, tb), std::swap(objA, objB);
            if (!ta) continue;
            ColliderRec& t = *ta;
            const btCollisionObject* obj = objB;
            if (obj == t.object.get() || obj->getUserIndex() == kQueryObject) continue;
            // Only the colliders of the object that could pair with the trigger and that someone hears.
            bool triggerListens = Listens(t);
            wanted.clear();
            touched.clear();
            if (BodyOf(obj)) {
                for (ColliderRec* c : BodyOf(obj)->children)
                    if (CanPairTrigger(t, *c) && (triggerListens || Listens(*c))) wanted.push_back(c);
            } else if (ColliderRec* c = Resolve(obj, -1)) {
                if (CanPairTrigger(t, *c) && (triggerListens || Listens(*c))) wanted.push_back(c);
            }
            if (wanted.empty()) continue;
            bool convex =
                t.convex && std::all_of(wanted.begin(), wanted.end(), [](ColliderRec* c) { return c->convex; });
            if (convex) {
                // Two convex shapes overlap unless GJK finds them apart: no penetration depth is needed. GJK
                // measures the shapes' cores, so the margins (a sphere's radius, a capsule's, a box's
                // rounding) come off the distance: the shapes count whole, as in the queries.
                btTransform tp = t.object->getWorldTransform();
                bool triggerIsBox = t.shape->getShapeType() == BOX_SHAPE_PROXYTYPE;
                for (ColliderRec* c : wanted) {
                    const btTransform cp = c->WorldPose();
                    if (triggerIsBox && c->shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
                        BoxVerdict verdict = BoxesMeet(static_cast<const btBoxShape&>(*t.shape), tp,
                                                       static_cast<const btBoxShape&>(*c->shape), cp);
                        if (verdict == BoxVerdict::Touching) touched.push_back(c);
                        if (verdict != BoxVerdict::Unsure) continue;
                    }
                    TouchVerdict& known = touchVerdicts[PairWord(t.id, c->id)];
                    if (known.collect == 0 || known.triggerShape != t.shapeGeneration ||
                        known.otherShape != c->shapeGeneration || !SamePose(known.triggerPose, tp) ||
                        !SamePose(known.otherPose, cp)) {
                        btGjkEpaSolver2::sResults r;
                        bool apart = btGjkEpaSolver2::Distance(static_cast<const btConvexShape*>(t.shape.get()), tp,
                                                               static_cast<const btConvexShape*>(c->shape.get()), cp,
                                                               btVector3(1, 0, 0), r);
                        float margins = t.shape->getMargin() + c->shape->getMargin();
                        known.touching = !apart || r.distance - margins <= kOverlapTolerance;
                        known.triggerPose = tp;
                        known.otherPose = cp;
                        known.triggerShape = t.shapeGeneration;
                        known.otherShape = c->shapeGeneration;
                    }
                    known.collect = collects;
                    if (known.touching) touched.push_back(c);
                }
            } else {
                TouchCollector touch(t.object.get());
                world.contactPairTest(t.object.get(), const_cast<btCollisionObject*>(obj), touch);
                for (ColliderRec* c : touch.touched)
                    if (std::find(wanted.begin(), wanted.end(), c) != wanted.end()) touched.push_back(c);
            }
            // An object pair is a candidate once, so each collider pair comes from one candidate alone.
            for (ColliderRec* c : touched) {
                PairState& p = out.Append(KeyOf(t.id, c->id));
                p.a = t.id < c->id ? t.collider : c->collider;
                p.b = t.id < c->id ? c->collider : t.collider;
            }
        }
        triggerCandidates.resize(kept);
    }
    out.Sort();
    // Fast movers: a trigger crossed within the step counts as entered in it (short moves are left out).
    bool anyTriggerListens = false;
    for (ColliderRec* trigger : ownTriggers)
        if (Listens(*trigger)) {
            anyTriggerListens = true;
            break;
        }
    std::size_t overlapping = out.size();  // the pairs found above, in key order; the crossed ones follow
    if (!sweeps.empty()) RefreshTriggerTree();
    std::vector<ColliderRec*>& crossed = crossedScratch;
    for (const Sweep& s : sweeps) {
        if (!s.mover->alive() || !s.mover->convex) continue;
        const bool moverListens = Listens(*s.mover);
        if (!anyTriggerListens && !moverListens) continue;
        if (!Impl::SweepCanPass(*s.mover, s.from.getOrigin(), s.to.getOrigin())) continue;
        // Only the triggers the mover could pair with are tested exactly: the others would be dropped anyway.
        auto pairs = [&](ColliderRec& t) { return CanPairTrigger(t, *s.mover) && (moverListens || Listens(t)); };
        SweepTriggers(static_cast<const btConvexShape&>(*s.mover->shape), s.from, s.to, pairs, crossed);
        for (ColliderRec* t : crossed) {
            PairKey key = KeyOf(t->id, s.mover->id);
            if (out.Contains(key, overlapping)) continue;
            PairState& p = out.Append(key);
            p.a = t->id < s.mover->id ? t->collider : s.mover->collider;
            p.b = t->id < s.mover->id ? s.mover->collider : t->collider;
            p.transient = true;
        }
    }
    sweeps.clear();
    if (out.size() > overlapping) out.Sort();
}

void PhysicsWorld::Impl::CollectCollisionPairs(PairTable& out) {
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
            bool fresh = false;
            PairState& p = out.Gather(key, fresh);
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
    out.Sort();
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
// disabled ones included. Copied into the caller's list, as the callbacks may change the components.
void CopyListeners(PhysicsWorld::Impl& w, Collider& c, std::vector<Ref<Behaviour>>& out) {
    if (ColliderRec* rec = w.Rec(c)) {
        const std::vector<Ref<Behaviour>>& cached = PhysicsWorld::Impl::Listeners(*rec);
        out.assign(cached.begin(), cached.end());
        return;
    }
    out.clear();
    for (Behaviour* b : c.gameObject().GetComponents<Behaviour>()) out.emplace_back(b);
    if (Rigidbody* rb = c.attachedRigidbody(); rb && &rb->gameObject() != &c.gameObject())
        for (Behaviour* b : rb->gameObject().GetComponents<Behaviour>()) out.emplace_back(b);
}

std::uint8_t StayBit(bool trigger) {
    return trigger ? Behaviour::kUnheardTriggerStay : Behaviour::kUnheardCollisionStay;
}

// Whether some listener of a collider may hear its stays (none was seen to leave the hook to the base).
bool HearsStays(PhysicsWorld::Impl& w, Collider& c, bool trigger) {
    ColliderRec* rec = w.Rec(c);
    if (!rec) return true;
    for (const Ref<Behaviour>& ref : PhysicsWorld::Impl::Listeners(*rec))
        if (Behaviour* b = ref.get(); b && !(b->unheardHooks() & StayBit(trigger))) return true;
    return false;
}

}  // namespace

void PhysicsWorld::DispatchCallbacks() {
    Impl& w = *impl_;
    PairTable& triggers = w.nextTriggerPairs;
    PairTable& collisions = w.nextCollisionPairs;
    triggers.Clear();
    collisions.Clear();
    w.CollectTriggerPairs(triggers);
    w.CollectCollisionPairs(collisions);

    std::vector<CallbackEvent> exits, enters, stays;
    exits.reserve(2 * (w.triggerPairs.size() + w.collisionPairs.size()));
    enters.reserve(2 * (triggers.size() + collisions.size()));
    stays.reserve(2 * (triggers.size() + collisions.size()));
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
            // A stay nobody hears is still counted, but its contacts are not copied.
            if (!trigger && (phase != Phase::Stay || !e.receiver || HearsStays(w, *e.receiver, trigger)))
                e.collision = sideA ? p.fromA : p.fromB;
            if (phase == Phase::Exit) e.collision.contacts.clear();
            list.push_back(std::move(e));
        };
        one(!bFirst);
        one(bFirst);
    };
    // Both tables are in key order: one walk finds what each step has that the other lacks.
    auto compare = [&](PairTable& previous, PairTable& current, bool trigger) {
        for (std::size_t i = 0, j = 0; i < previous.size(); ++i) {
            while (j < current.size() && current.KeyAt(j) < previous.KeyAt(i)) ++j;
            bool lasts = j < current.size() && current.KeyAt(j) == previous.KeyAt(i);
            const PairState& prev = previous.At(i);
            bool left = prev.leftA || prev.leftB;
            if (!prev.a || !prev.b) continue;  // destroyed: its exits were given during the destruction
            if (!lasts || left) emit(exits, Phase::Exit, trigger, prev, !prev.leftA, !prev.leftB);
        }
        for (std::size_t j = 0, i = 0; j < current.size(); ++j) {
            while (i < previous.size() && previous.KeyAt(i) < current.KeyAt(j)) ++i;
            const PairState* prev =
                i < previous.size() && previous.KeyAt(i) == current.KeyAt(j) ? &previous.At(i) : nullptr;
            const PairState& cur = current.At(j);
            bool fresh = !prev || prev->leftA || prev->leftB || !prev->a || !prev->b;
            if (fresh)
                emit(enters, Phase::Enter, trigger, cur, true, true);
            else if (!cur.transient)
                emit(stays, Phase::Stay, trigger, cur, true, true);
        }
        // A pair crossed within a step and gone at its end is seen again as absent next step (its exit).
        previous.Swap(current);
        current.Clear();
    };
    compare(w.triggerPairs, triggers, true);
    compare(w.collisionPairs, collisions, false);

    // A side destroyed at once gives its partner an exit only where the partner heard the enter: a listener
    // that has not heard it yet (this dispatch has it pending) hears neither (see ColliderDestroyed).
    w.pendingEnters.clear();
    for (const CallbackEvent& e : enters)
        if (e.receiver && e.other) w.pendingEnters[{e.trigger, e.receiver->physicsId(), e.other->physicsId()}] = 0;
    std::vector<Ref<Behaviour>> listeners;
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
        // Copying the listeners (which callbacks may change) is skipped where none would hear this event.
        if (ColliderRec* rec = w.Rec(*receiver);
            rec && (PhysicsWorld::Impl::Listeners(*rec).empty() ||
                    (e.phase == Phase::Stay && !HearsStays(w, *receiver, e.trigger)))) {
            if (entering) w.pendingEnters.erase(key);
            return;
        }
        CopyListeners(w, *receiver, listeners);
        for (std::size_t i = 0; i < listeners.size(); ++i) {
            Behaviour* b = listeners[i].get();
            if (!b || !e.other) continue;
            if (e.phase == Phase::Stay && (b->unheardHooks() & StayBit(e.trigger))) continue;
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
    // All exits, then all enters, then all stays; trigger pairs before collision pairs (compared first above),
    // by ids.
    for (auto* list : {&exits, &enters, &stays})
        for (CallbackEvent& e : *list) deliver(e);
    w.pendingEnters.clear();
}

void PhysicsWorld::ColliderDestroyed(Collider& collider) {
    int id = collider.physicsId();
    if (id == 0) return;
    // The other side of each pair hears the exit now, while the collider can still be handed over.
    for (bool trigger : {true, false}) {
        PairTable& table = trigger ? impl_->triggerPairs : impl_->collisionPairs;
        std::vector<PairKey> keys;
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table.KeyAt(i).first == id || table.KeyAt(i).second == id) keys.push_back(table.KeyAt(i));
        for (const PairKey& key : keys) {
            // A callback below may have destroyed other colliders of these pairs and so erased them.
            std::size_t at = table.Place(key);
            if (at == table.size()) continue;
            PairState pair = std::move(table.At(at));
            table.EraseAt(at);
            bool destroyedIsA = key.first == id;
            bool otherLeft = destroyedIsA ? pair.leftB : pair.leftA;
            Collider* other = destroyedIsA ? pair.b.get() : pair.a.get();
            if (!other || otherLeft) continue;
            // Only the listeners that heard this pair's enter hear its exit.
            std::vector<Ref<Behaviour>> listeners;
            CopyListeners(*impl_, *other, listeners);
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
