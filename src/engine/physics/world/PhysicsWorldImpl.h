#pragma once

// The physics world's own records and helpers, shared by its files (building, syncing, membership,
// stepping, contacts, queries) and by nothing else: Bullet stays behind this header.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <btBulletDynamicsCommon.h>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Parenting.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/world/PhysicsWorld.h"

namespace kvl {

inline btVector3 ToBt(Vector3 v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(Quaternion q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }
inline btTransform Pose(Vector3 p, Quaternion q) { return btTransform(ToBt(q.normalized()), ToBt(p)); }
inline Vector3 Abs(Vector3 v) { return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)); }

// What a Bullet object stands for: one collider with an object of its own, or a body's compound.
enum ObjectTag { kColliderObject = 1, kBodyObject = 2, kQueryObject = 3 };

inline constexpr float kOverlapTolerance = 1e-4f;
inline constexpr float kContactDistance = 0.005f;

struct BodyRec;
class BeforeSolverStep;

// A collider in the world: its Bullet shape, and either an object of its own (static solids, triggers,
// controllers) or a place in a body's compound.
struct ColliderRec {
    Collider* collider = nullptr;
    std::shared_ptr<ObjectLiveness> live;
    int id = 0;
    ColliderShape desc;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> triangles;
    std::vector<float> heights;
    std::unique_ptr<btCollisionObject> object;
    btDbvtNode* triggerLeaf = nullptr;  // a trigger's own object's place in the world's tree of triggers
    BodyRec* body = nullptr;            // the compound that holds this solid collider
    Rigidbody* attached = nullptr;      // the body it moves with (triggers included)
    std::uint64_t version = ~0ull;
    Vector3 scale = Vector3(-1, -1, -1);
    btTransform childLocal = btTransform::getIdentity();
    bool shapeDirty = true;
    std::uint32_t shapeGeneration = 0;  // grows with every new shape
    bool isTrigger = false;
    bool isController = false;
    bool convex = false;   // shape can be swept
    float sweepReach = 0;  // half the shape's smallest size: shorter moves cannot pass a trigger unseen
    // Every behaviour that hears this collider's callbacks (on its object and on its body's object, disabled
    // ones included), looked up again only when either object's components change.
    std::vector<Ref<Behaviour>> listeners;
    std::uint64_t listenersStamp = ~0ull;
    const GameObject* listenersBodyObject = nullptr;
    // The body the collider's ancestors hold, looked up again only once its object or an ancestor changed its
    // parent or its components (its object's lineage version).
    std::uint64_t homeLineage = ~0ull;
    Ref<Rigidbody> homeBody;
    // Whether a body stands on the collider's object or above it, as at its last homing: only then can a body's
    // step move a collider of an object of its own.
    bool ridesBody = true;

    bool alive() const { return live && live->alive; }
    // The world pose of the shape.
    btTransform WorldPose() const;
};

// A rigid body in the world over a compound of its solid colliders, with the centre-of-mass shift.
struct BodyRec {
    Rigidbody* rb = nullptr;
    std::shared_ptr<ObjectLiveness> live;
    int order = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRec*> children;
    btTransform principal = btTransform::getIdentity();
    std::uint64_t version = ~0ull;
    bool compoundDirty = true;
    bool kinematic = false;
    Vector3 preStepVelocity;
    std::optional<btTransform> moveTarget;  // a kinematic move being made this step
    // The latest reading of the body, with the world's motion count and the global pose counter it was taken at.
    PhysicsWorld::BodyReading reading;
    std::uint64_t readingMotions = ~0ull, readingPoses = ~0ull;
};

inline btTransform ColliderRec::WorldPose() const {
    if (body) return body->body->getWorldTransform() * body->principal.inverse() * childLocal;
    return object ? object->getWorldTransform() : btTransform::getIdentity();
}

// One sweep of a mover against triggers, from its pose before a swept move to its pose after it.
struct Sweep {
    ColliderRec* mover;
    btTransform from, to;
};

// A pair of colliders touching (trigger or collision), keyed by their ids, lower first.
struct PairState {
    Ref<Collider> a, b;
    bool leftA = false, leftB = false;  // the side that left the world while the pair lasted
    bool transient = false;             // crossed within the step by a sweep, not overlapping at its end
    Collision fromA, fromB;             // collision data for each side (collision pairs)
};
using PairKey = std::pair<int, int>;

inline PairKey KeyOf(int a, int b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }

// The pairs of one step by key: small keys in key order, each naming its record in a second array beside them,
// so a lookup is a binary search over the keys alone, the steps are compared by one walk over two tables, and
// a table is refilled each step in the memory it already has.
class PairTable {
public:
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    /// The key at a place in key order.
    const PairKey& KeyAt(std::size_t i) const { return entries_[i].key; }
    /// The record at a place in key order.
    PairState& At(std::size_t i) { return records_[entries_[i].record]; }
    /// The place of a key in key order, or size() when it is not held.
    std::size_t Place(PairKey key) {
        auto it = LowerBound(key);
        return it != entries_.end() && it->key == key ? static_cast<std::size_t>(it - entries_.begin()) : size();
    }
    /// The record of a key among those added since the last Clear, appended empty (out of key order until the
    /// next Sort) when there was none; `fresh` tells which. The points of one pair mostly come in a row.
    PairState& Gather(PairKey key, bool& fresh) {
        if (!entries_.empty() && entries_.back().key == key) {
            fresh = false;
            return records_[entries_.back().record];
        }
        auto [it, added] =
            gathered_.try_emplace(static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.first)) << 32 |
                                      static_cast<std::uint32_t>(key.second),
                                  static_cast<std::uint32_t>(records_.size()));
        fresh = added;
        if (!added) return records_[it->second];
        return Append(key);
    }
    /// Whether a key is held, while only the first `sorted` keys are in key order (appends follow them).
    bool Contains(PairKey key, std::size_t sorted) const {
        auto end = entries_.begin() + static_cast<std::ptrdiff_t>(sorted);
        auto it =
            std::lower_bound(entries_.begin(), end, key, [](const Entry& e, const PairKey& k) { return e.key < k; });
        if (it != end && it->key == key) return true;
        return std::any_of(end, entries_.end(), [&](const Entry& e) { return e.key == key; });
    }
    /// Adds a record for a key the table does not hold, out of key order until the next Sort.
    PairState& Append(PairKey key) {
        entries_.push_back({key, static_cast<std::uint32_t>(records_.size())});
        return records_.emplace_back();
    }
    /// Puts the keys back in key order after appends; a key appended twice keeps its first record.
    void Sort() {
        std::sort(entries_.begin(), entries_.end(),
                  [](const Entry& a, const Entry& b) { return a.key != b.key ? a.key < b.key : a.record < b.record; });
        entries_.erase(std::unique(entries_.begin(), entries_.end(),
                                   [](const Entry& a, const Entry& b) { return a.key == b.key; }),
                       entries_.end());
    }
    /// Drops the pair at a place in key order.
    void EraseAt(std::size_t i) { entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i)); }
    /// Trades contents with another table, each keeping the memory it had for the other's use.
    void Swap(PairTable& other) noexcept {
        entries_.swap(other.entries_);
        records_.swap(other.records_);
        gathered_.swap(other.gathered_);
    }
    /// Drops every pair, keeping the memory.
    void Clear() {
        entries_.clear();
        records_.clear();
        gathered_.clear();
    }

private:
    struct Entry {
        PairKey key;
        std::uint32_t record;
    };
    std::vector<Entry>::iterator LowerBound(PairKey key) {
        return std::lower_bound(entries_.begin(), entries_.end(), key,
                                [](const Entry& e, const PairKey& k) { return e.key < k; });
    }
    std::vector<Entry> entries_;
    std::vector<PairState> records_;  // in the order of adding; erased pairs leave theirs until the next Clear
    std::unordered_map<std::uint64_t, std::uint32_t> gathered_;  // key → record, for Gather
};

// Dynamics pairs never involve triggers (they are found by our own bookkeeping) and never join two objects
// that cannot move; the layer matrix and ignored pairs are read live in the near callback.
// Trigger pairs are kept out of the dynamics' pair cache (whose order the solver follows) but not lost: each one
// the broadphase finds is written down as a trigger candidate.
struct PairCandidateFilter : btOverlapFilterCallback {
    PhysicsWorld::Impl* world = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

// The dispatcher of one world: its near callback reads that world's layer matrix and ignored pairs.
struct WorldDispatcher : btCollisionDispatcher {
    WorldDispatcher(btCollisionConfiguration* config, PhysicsWorld::Impl& owner)
        : btCollisionDispatcher(config), world(owner) {}
    PhysicsWorld::Impl& world;
};

// A query's hit on a collider before it becomes a RaycastHit.
struct Found {
    ColliderRec* rec;
    float distance;
    Vector3 point, normal;
};

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config;
    WorldDispatcher dispatcher{&config, *this};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    std::vector<std::unique_ptr<ColliderRec>> colliders;  // ascending id
    std::vector<std::unique_ptr<BodyRec>> bodies;         // order of joining
    // Wheels, buoyancy: the forces of each step, in order of joining, each with its step found when it joined.
    struct BeforeSolver {
        Ref<Component> component;
        BeforeSolverStep* step = nullptr;
    };
    std::vector<BeforeSolver> beforeSolver;
    std::vector<BeforeSolver> beforeSolverRound;  // the list a step walks (joins and leaves apply from the next)
    bool walkingBeforeSolver = false;
    // The steps before the solver walked last time, with the list as it stood: unchanged, it is walked again as is.
    bool beforeSolverChanged = true;
    // Counts the changes of any body's motion or centre of mass made through the world (steps, velocities set,
    // settings, compounds), so that a body's reading stands while it is unchanged.
    std::uint64_t motions = 0;
    int nextId = 1;
    int nextBodyOrder = 1;
    int triggerCount = 0;
    std::uint64_t syncedGlobalVersion = ~0ull;
    bool dirty = true;
    bool homesDirty = true;  // a home is to be found at the next sync: every collider's, or only those unhomed
    // Every collider's home may have changed (a body joined or left): no list of them says which.
    bool allHomesDirty = true;
    // Colliders that joined or changed between solid and trigger since the last homing; the others keep their
    // homes while no body joins or leaves and no object changes its ancestors.
    std::vector<ColliderRec*> unhomed;
    std::size_t riders = ~std::size_t{0};  // the colliders of objects of their own that ride a body, as last homed
    std::uint64_t homedParentingVersion = ~0ull;
    std::set<std::pair<std::int64_t, std::int64_t>> ignoredPairs;
    PairTable triggerPairs, collisionPairs;          // the pairs of the last dispatch
    PairTable nextTriggerPairs, nextCollisionPairs;  // the tables the next dispatch fills
    // Objects whose broadphase volumes met with a trigger on one side: a superset of the trigger pairs, pruned
    // once the volumes part (as the broadphase prunes its own pairs) and when either object leaves the world.
    // Kept sorted and unique; the broadphase's reports of the step gather unsorted in freshCandidates first.
    using ObjectPair = std::pair<const btCollisionObject*, const btCollisionObject*>;
    std::vector<ObjectPair> triggerCandidates, freshCandidates, mergedCandidates;
    std::vector<Sweep> sweeps;
    // The triggers with objects of their own, alone in a tree for the sweeps of fast movers: a sweep through the
    // whole world's broadphase walks past every solid to find the few triggers it crosses. Each leaf takes the
    // volume the world's broadphase holds for its trigger before the sweeps (see RefreshTriggerTree), so a sweep
    // meets the triggers a sweep through the world would meet.
    btDbvt triggerTree;
    std::vector<ColliderRec*> ownTriggers;  // the triggers with a leaf, in no order
    btAlignedObjectArray<const btDbvtNode*> triggerTreeStack;
    std::vector<ColliderRec*> crossedScratch;  // the triggers of the latest sweep, kept for its memory
    // The latest exact overlap verdict of each convex trigger pair, with the shapes and poses it was found for: a
    // pair whose sides kept both (characters standing in a zone) keeps its verdict without a new test.
    struct TouchVerdict {
        btTransform triggerPose, otherPose;
        std::uint32_t triggerShape = 0, otherShape = 0;  // shape generations
        std::uint64_t collect = 0;                       // the collection that last read it
        bool touching = false;
    };
    std::unordered_map<std::uint64_t, TouchVerdict> touchVerdicts;
    std::uint64_t collects = 0;
    // The colliders of a trigger candidate's object that could pair with it, and those that touch it, of the
    // latest candidate: kept for their memory.
    struct {
        std::vector<ColliderRec*> wanted, touched;
    } pairScratch;
    std::vector<ColliderRec*> overlapScratch;          // the overlaps of the latest query, kept for its memory
    std::vector<Found> castScratch;                    // the hits of the latest cast, kept for its memory
    PhysicsWorld::BodyReading outsideReading;          // a body outside the world, read afresh each time
    btAlignedObjectArray<const btDbvtNode*> rayStack;  // the broadphase walk of the latest ray, kept for its memory
    // The enters of this dispatch still being handed out: (trigger, receiver id, other id) → how many of the
    // receiver's listeners have heard it so far.
    std::map<std::tuple<bool, int, int>, std::size_t> pendingEnters;
    PhysicsWorld* owner = nullptr;
    PairCandidateFilter pairCandidateFilter;

    ColliderRec* Rec(const Collider& c) const { return static_cast<ColliderRec*>(c.record_); }
    BodyRec* Rec(const Rigidbody& b) const { return static_cast<BodyRec*>(b.record_); }

    // The collider a Bullet object and child index stand for.
    static ColliderRec* Resolve(const btCollisionObject* obj, int childIndex) {
        if (!obj) return nullptr;
        if (obj->getUserIndex() == kColliderObject) return static_cast<ColliderRec*>(obj->getUserPointer());
        if (obj->getUserIndex() == kBodyObject) {
            auto* b = static_cast<BodyRec*>(obj->getUserPointer());
            if (b->children.empty()) return nullptr;
            if (childIndex < 0 || childIndex >= static_cast<int>(b->children.size())) childIndex = 0;
            return b->children[static_cast<std::size_t>(childIndex)];
        }
        return nullptr;
    }
    static ColliderRec* Resolve(const btCollisionObjectWrapper* w) {
        const btCollisionObject* obj = w->getCollisionObject();
        if (obj->getUserIndex() == kBodyObject) {
            if (auto* rec = static_cast<ColliderRec*>(w->getCollisionShape()->getUserPointer())) return rec;
            return Resolve(obj, w->m_index);
        }
        return Resolve(obj, -1);
    }
    static BodyRec* BodyOf(const btCollisionObject* obj) {
        return obj && obj->getUserIndex() == kBodyObject ? static_cast<BodyRec*>(obj->getUserPointer()) : nullptr;
    }

    bool Ignored(const Collider& a, const Collider& b) const {
        if (ignoredPairs.empty()) return false;
        auto ia = a.GetInstanceID(), ib = b.GetInstanceID();
        return ignoredPairs.count(ia < ib ? std::pair{ia, ib} : std::pair{ib, ia}) > 0;
    }
    bool LayersCollide(int a, int b) const { return (owner->layerMatrix_[a] & (1u << b)) != 0; }

    // Whether a dynamics pair (collision) may exist between two Bullet objects now, read live.
    bool DynamicsPairAllowed(const btCollisionObject* a, const btCollisionObject* b) const {
        BodyRec* ba = BodyOf(a);
        BodyRec* bb = BodyOf(b);
        if (ba && !ba->rb->detectCollisions()) return false;
        if (bb && !bb->rb->detectCollisions()) return false;
        int la = ba ? ba->rb->gameObject().layer() : Resolve(a, -1)->collider->gameObject().layer();
        int lb = bb ? bb->rb->gameObject().layer() : Resolve(b, -1)->collider->gameObject().layer();
        if (!LayersCollide(la, lb)) return false;
        if (ignoredPairs.empty()) return true;
        // Kept apart only when every collider pair between the two is ignored.
        auto list = [](const btCollisionObject* o, BodyRec* br) {
            std::vector<Collider*> out;
            if (br)
                for (ColliderRec* c : br->children) out.push_back(c->collider);
            else
                out.push_back(Resolve(o, -1)->collider);
            return out;
        };
        for (Collider* ca : list(a, ba))
            for (Collider* cb : list(b, bb))
                if (!Ignored(*ca, *cb)) return true;
        return false;
    }

    bool PassesFilter(const ColliderRec& rec, const QueryFilter& f) const {
        if (!rec.alive()) return false;
        const Collider& c = *rec.collider;
        if (!(f.layerMask & (1 << c.gameObject().layer()))) return false;
        if (rec.isTrigger) {
            bool hit = f.triggers == QueryTriggerInteraction::Collide ||
                       (f.triggers == QueryTriggerInteraction::UseGlobal && owner->queriesHitTriggers);
            if (!hit) return false;
        }
        if (f.ignoreCollider == &c) return false;
        if (f.ignoreBody && rec.attached == f.ignoreBody) return false;
        if (f.collidesWith && !owner->MayCollide(*f.collidesWith, c)) return false;
        return true;
    }

    // Whether a query's filter may let any collider of a Bullet object through (its own collider, or any of a
    // body's): the others are left out before their exact tests, whose every result the filter would drop.
    bool MayPassFilter(const btCollisionObject* obj, const QueryFilter& f) const {
        if (obj->getUserIndex() == kColliderObject)
            return PassesFilter(*static_cast<ColliderRec*>(obj->getUserPointer()), f);
        if (BodyRec* b = BodyOf(obj))
            return std::any_of(b->children.begin(), b->children.end(),
                               [&](const ColliderRec* c) { return PassesFilter(*c, f); });
        return true;
    }

    void BuildShape(ColliderRec& rec);
    void Rehome();
    void RehomeCollider(ColliderRec& rec);
    static Rigidbody* AttachedBody(ColliderRec& rec);
    // Whether a home is to be found before the world is read: noted changes, or an object that changed its
    // ancestors since the last homing (a collider moved under a body moves with it from then on).
    bool HomesMayHaveMoved() const { return homesDirty || Parenting::Version() != homedParentingVersion; }
    void NoteUnhomed(ColliderRec& rec) {
        homesDirty = true;
        if (!allHomesDirty) unhomed.push_back(&rec);
    }
    void NoteAllUnhomed() {
        homesDirty = true;
        allHomesDirty = true;
        unhomed.clear();
    }
    void RebuildCompound(BodyRec& b);
    void SyncCollider(ColliderRec& rec);
    void SyncBody(BodyRec& b);
    // The sync after a step's write-back when nothing else moved since the sync before it: the bodies and the
    // colliders that ride them are the only ones whose poses can have changed.
    void SyncAfterBodiesMoved();
    void ApplyBodySettings(BodyRec& b);
    void AddOwnObject(ColliderRec& rec);
    void RemoveOwnObject(ColliderRec& rec);
    bool CanPairTrigger(const ColliderRec& trigger, const ColliderRec& other) const;
    // The behaviours that hear this collider's callbacks, in component order (its object's, then its body's).
    static const std::vector<Ref<Behaviour>>& Listeners(ColliderRec& rec) {
        const GameObject& o = rec.collider->gameObject();
        const GameObject* bodyObject =
            rec.attached && &rec.attached->gameObject() != &o ? &rec.attached->gameObject() : nullptr;
        std::uint64_t stamp = o.componentsStamp() * 1000003u + (bodyObject ? bodyObject->componentsStamp() : 0);
        if (stamp != rec.listenersStamp || bodyObject != rec.listenersBodyObject)
            FindListeners(rec, o, bodyObject, stamp);
        return rec.listeners;
    }
    static void FindListeners(ColliderRec& rec, const GameObject& o, const GameObject* bodyObject,
                              std::uint64_t stamp) {
        rec.listenersStamp = stamp;
        rec.listenersBodyObject = bodyObject;
        rec.listeners.clear();
        for (Behaviour* b : o.GetComponents<Behaviour>()) rec.listeners.emplace_back(b);
        if (bodyObject)
            for (Behaviour* b : bodyObject->GetComponents<Behaviour>()) rec.listeners.emplace_back(b);
    }
    // Whether any behaviour hears this collider's callbacks; pairs nobody hears are not tracked.
    static bool Listens(ColliderRec& rec) { return !Listeners(rec).empty(); }
    // Drops the trigger candidates of an object about to leave the world.
    void ForgetCandidates(const btCollisionObject* obj) {
        auto involves = [obj](const ObjectPair& pair) { return pair.first == obj || pair.second == obj; };
        if (!triggerCandidates.empty()) std::erase_if(triggerCandidates, involves);
        if (!freshCandidates.empty()) std::erase_if(freshCandidates, involves);
    }
    // Takes the broadphase's reports of the step into the sorted candidates.
    void MergeFreshCandidates();
    // Gives each trigger's leaf the volume the world's broadphase has for it now.
    void RefreshTriggerTree();
    // Every trigger of the tree that a convex shape passes through on its way between two poses and that `wanted`
    // lets through, as a sweep through the world's broadphase would find them (same volumes, same exact test).
    template <typename Wanted>
    void SweepTriggers(const btConvexShape& shape, const btTransform& from, const btTransform& to, Wanted&& wanted,
                       std::vector<ColliderRec*>& hit);
    // Hands a ray every broadphase proxy whose volume it meets, as the broadphase's own ray test does (both its
    // trees, the same walk), on the kept stack: the broadphase's own allocates one for each ray.
    void RayThroughBroadphase(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& ray);
    void CollectTriggerPairs(PairTable& out);
    void CollectCollisionPairs(PairTable& out);
    bool StartsInside(const ColliderRec& rec, const btVector3& point) const;
    void QueueBodySweeps(BodyRec& b, const btTransform& from, const btTransform& to);
    // Whether a move of a collider's shape between two centres is long enough to pass a trigger unseen: a
    // move shorter than half the shape's size cannot, as its start and end poses overlap whatever it crossed.
    static bool SweepCanPass(const ColliderRec& mover, const btVector3& from, const btVector3& to) {
        float reach = mover.sweepReach;
        float length2 = (to - from).length2();
        // The root decides only near the reach; elsewhere the square tells the same.
        if (length2 < reach * reach * 0.99f) return false;
        if (length2 > reach * reach * 1.01f) return true;
        return !((to - from).length() < reach);
    }
    void QueueChildSweeps(BodyRec& b);
};

// A box shape of these half extents, with the margin every box of the world has.
std::unique_ptr<btBoxShape> MakeBoxShape(btVector3 halfExtents);

// A query's own shape and where it stands: a sphere at p0 (p0 = p1), a capsule over the segment p0–p1, or a
// box of half extents turned by an orientation at p0.
struct ProbeShape {
    std::unique_ptr<btConvexShape> shape;
    btTransform pose;
};
ProbeShape MakeProbeShape(OverlapShape kind, Vector3 p0, Vector3 p1, float radius, Vector3 halfExtents = Vector3::zero,
                          Quaternion orientation = Quaternion::identity);

// Folds a value into a digest.
inline std::uint64_t MixDigest(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

}  // namespace kvl
