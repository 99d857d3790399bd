/*
 * Runs the engine's colliders and bodies on Bullet, keeps Bullet's poses in line with the engine's
 * transforms, and turns contacts into trigger and collision callbacks. Joining and shape changes
 * mark records dirty; SyncTransforms later rebuilds shapes, compounds and poses, and rays, shape
 * casts and overlap queries call it first. FixedStep syncs, applies requested moves and queued
 * forces, steps Bullet, writes poses back, syncs again and dispatches callbacks. Records own the
 * Bullet shapes and objects, and Bullet's user pointers lead from a hit back to its record. Pairs
 * kept from the previous step decide what is an enter, a stay or an exit.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <set>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btTransformUtil.h>
#include <btBulletDynamicsCommon.h>

#include "engine/extras/Buoyancy.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Mesh.h"

namespace kvl {

KVL2_ENGINE_MODULE(PhysicsWorld)

namespace {

btVector3 ToBt(Vector3 v) { return btVector3(v.x, v.y, v.z); }
Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
btQuaternion ToBt(Quaternion q) { return btQuaternion(q.x, q.y, q.z, q.w); }
Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }
btTransform Pose(Vector3 p, Quaternion q) { return btTransform(ToBt(q.normalized()), ToBt(p)); }
Vector3 Abs(Vector3 v) { return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)); }

// What a Bullet object stands for: one collider with an object of its own, or a body's compound.
enum ObjectTag { kColliderObject = 1, kBodyObject = 2, kQueryObject = 3 };

// Two shapes up to 0.1 mm apart still count as overlapping, so resting contact does not flicker on
// rounding. Queries, trigger tests and depenetration share this limit.
constexpr float kOverlapTolerance = 1e-4f;
// Bullet keeps contact points for shapes that are close but still apart. Points with a gap of up
// to 5 mm count as a collision, so a body resting on a floor goes on touching it from step to
// step.
constexpr float kContactDistance = 0.005f;

}  // namespace

struct BodyRec;

// A collider in the world: its Bullet shape, and either an object of its own (static solids, triggers,
// controllers) or a place in a body's compound.
struct ColliderRec {
    Collider* collider = nullptr;
    // Shared flag that tells whether the collider still lives; alive() reads it before code goes
    // through the raw pointer.
    std::shared_ptr<ObjectLiveness> live;
    // The collider's physics id, kept when it leaves and comes back. It orders the collider list,
    // the children of a body, pair keys and ties between hits.
    int id = 0;
    ColliderShape desc;
    std::unique_ptr<btCollisionShape> shape;
    // Bullet's triangle shape only points at this mesh, so the record must own it for as long as
    // the shape is in use.
    std::unique_ptr<btTriangleMesh> triangles;
    // A copy of the terrain heights. The heightfield shape reads them through a raw pointer, so
    // this vector must not be resized while the shape is in use.
    std::vector<float> heights;
    // Null for a solid collider that sits in a body's compound; either this or body places the
    // shape in the world.
    std::unique_ptr<btCollisionObject> object;
    BodyRec* body = nullptr;        // the compound that holds this solid collider
    Rigidbody* attached = nullptr;  // the body it moves with (triggers included)
    // Has two meanings. With an object of its own it is the pose version last copied to Bullet; in
    // a compound it is the collider's pose version minus the body's. The start value matches no
    // version, which forces the first sync.
    std::uint64_t version = ~0ull;
    // The absolute world scale the shape was built at. Bullet shapes here carry the scale in their
    // size, so a different scale means a rebuild; the negative start value equals no absolute
    // scale.
    Vector3 scale = Vector3(-1, -1, -1);
    // Pose of the shape in the frame of the body's transform, before the shift to the centre of
    // mass.
    btTransform childLocal = btTransform::getIdentity();
    bool shapeDirty = true;
    bool isTrigger = false;
    bool isController = false;
    bool convex = false;                      // shape can be swept
    // Starts at a value no pair of counts gives, so the first question always looks the behaviours
    // up.
    std::size_t listenKey = ~std::size_t{0};  // component counts the listener flag was judged at
    bool listens = false;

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
    // Sorted by id, and index i here is child i of the compound. Resolve relies on this to turn
    // Bullet's child index into a collider, so both lists must change together.
    std::vector<ColliderRec*> children;
    // Offset of the centre of mass in the frame of the body's transform, a pure translation.
    // Bullet places a body by its centre of mass, so Bullet pose = transform pose * principal, and
    // the way back uses its inverse.
    btTransform principal = btTransform::getIdentity();
    std::uint64_t version = ~0ull;
    bool compoundDirty = true;
    bool kinematic = false;
    // Velocity just before Bullet solved the step. Collision callbacks report the speed of impact
    // from it, since the solver has already changed the body's velocity by then.
    Vector3 preStepVelocity;
    std::optional<btTransform> moveTarget;  // a kinematic move being made this step
};

btTransform ColliderRec::WorldPose() const {
    // Undoes the centre-of-mass shift first, because childLocal is measured from the body's
    // transform and not from its centre of mass.
    if (body) return body->body->getWorldTransform() * body->principal.inverse() * childLocal;
    return object ? object->getWorldTransform() : btTransform::getIdentity();
}

namespace {

// One sweep of a mover against triggers, from its pose before a swept move to its pose after it.
struct Sweep {
    // A raw pointer, so RemoveCollider has to take out the sweeps of a record before freeing it.
    ColliderRec* mover;
    btTransform from, to;
};

// A pair of colliders touching (trigger or collision), keyed by their ids, lower first.
struct PairState {
    // Refs and not raw pointers: either collider may be destroyed between two steps, and the pair
    // must then read as empty.
    Ref<Collider> a, b;
    bool leftA = false, leftB = false;  // the side that left the world while the pair lasted
    bool transient = false;             // crossed within the step by a sweep, not overlapping at its end
    Collision fromA, fromB;             // collision data for each side (collision pairs)
};
using PairKey = std::pair<int, int>;
using PairMap = std::map<PairKey, PairState>;

// Ordering the ids gives one key per pair whichever side is met first: (7, 3) and (3, 7) both
// become (3, 7). The lower id is side a throughout.
PairKey KeyOf(int a, int b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }

}  // namespace

struct PhysicsWorld::Impl {
    // The world holds pointers to the four members before it, so they must stay declared ahead of
    // it: members are built in this order and destroyed in reverse.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    // Kept sorted by id, which makes the order of syncing, pair tests and callbacks independent of
    // memory addresses.
    std::vector<std::unique_ptr<ColliderRec>> colliders;  // ascending id
    std::vector<std::unique_ptr<BodyRec>> bodies;         // order of joining
    std::vector<Ref<WheelCollider>> wheels;
    std::vector<Ref<Buoyancy>> buoyancies;
    int nextId = 1;
    int nextBodyOrder = 1;
    // Number of trigger colliders in the world. At zero the trigger tests and the recording of
    // sweeps are skipped, so each place that flips isTrigger or drops a record must keep it exact.
    int triggerCount = 0;
    // Global pose version at the last sync. While it stands still and nothing is dirty, no
    // transform has moved and SyncTransforms returns at once.
    std::uint64_t syncedGlobalVersion = ~0ull;
    // Shapes or membership changed since the last sync, which a pose version alone would not show.
    bool dirty = true;
    // Some collider may belong to another body, or has changed between solid and trigger; the next
    // sync runs Rehome.
    bool homesDirty = true;
    // Pairs of instance ids, lower first. They do not depend on the records, so an ignored pair
    // stays ignored while a collider is out of the world.
    std::set<std::pair<std::int64_t, std::int64_t>> ignoredPairs;
    PairMap triggerPairs, collisionPairs;
    // Sweeps gathered since the last dispatch by syncs, requested moves and body motion;
    // CollectTriggerPairs uses them up.
    std::vector<Sweep> sweeps;
    PhysicsWorld* owner = nullptr;

    ColliderRec* Rec(const Collider& c) const { return static_cast<ColliderRec*>(c.record_); }
    BodyRec* Rec(const Rigidbody& b) const { return static_cast<BodyRec*>(b.record_); }

    // The collider a Bullet object and child index stand for.
    static ColliderRec* Resolve(const btCollisionObject* obj, int childIndex) {
        if (!obj) return nullptr;
        if (obj->getUserIndex() == kColliderObject) return static_cast<ColliderRec*>(obj->getUserPointer());
        if (obj->getUserIndex() == kBodyObject) {
            auto* b = static_cast<BodyRec*>(obj->getUserPointer());
            if (b->children.empty()) return nullptr;
            // Bullet gives no child index when the body uses the bare shape of its one collider,
            // and the index is then -1. Falling back to child 0 names exactly that collider.
            if (childIndex < 0 || childIndex >= static_cast<int>(b->children.size())) childIndex = 0;
            return b->children[static_cast<std::size_t>(childIndex)];
        }
        return nullptr;
    }
    static ColliderRec* Resolve(const btCollisionObjectWrapper* w) {
        const btCollisionObject* obj = w->getCollisionObject();
        if (obj->getUserIndex() == kBodyObject) {
            // BuildShape stores the record on each shape, so a wrapper around a child shape names
            // its collider directly. The compound itself carries no such pointer, and then the
            // index decides.
            if (auto* rec = static_cast<ColliderRec*>(w->getCollisionShape()->getUserPointer())) return rec;
            return Resolve(obj, w->m_index);
        }
        return Resolve(obj, -1);
    }
    static BodyRec* BodyOf(const btCollisionObject* obj) {
        return obj && obj->getUserIndex() == kBodyObject ? static_cast<BodyRec*>(obj->getUserPointer()) : nullptr;
    }

    bool Ignored(const Collider& a, const Collider& b) const {
        // The set is empty in many scenes and this is asked for every candidate pair, so the ids
        // are fetched only when there is something to look up.
        if (ignoredPairs.empty()) return false;
        auto ia = a.GetInstanceID(), ib = b.GetInstanceID();
        return ignoredPairs.count(ia < ib ? std::pair{ia, ib} : std::pair{ib, ia}) > 0;
    }
    // Reads one row only; IgnoreLayerCollision writes both rows, which keeps the matrix symmetric.
    bool LayersCollide(int a, int b) const { return (owner->layerMatrix_[a] & (1u << b)) != 0; }

    // Whether a dynamics pair (collision) may exist between two Bullet objects now, read live.
    bool DynamicsPairAllowed(const btCollisionObject* a, const btCollisionObject* b) const {
        BodyRec* ba = BodyOf(a);
        BodyRec* bb = BodyOf(b);
        if (ba && !ba->rb->detectCollisions()) return false;
        if (bb && !bb->rb->detectCollisions()) return false;
        // A body answers with the layer of its own object for all its colliders. Trigger pairs and
        // query filters go by the layer of each collider's object instead.
        int la = ba ? ba->rb->gameObject().layer() : Resolve(a, -1)->collider->gameObject().layer();
        int lb = bb ? bb->rb->gameObject().layer() : Resolve(b, -1)->collider->gameObject().layer();
        if (!LayersCollide(la, lb)) return false;
        // The common case leaves here. The lists below are built on the heap, and only when at
        // least one pair is ignored.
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
            // Triggers are reported when the query asks for them, or when it leaves the choice to
            // the global setting and that is on. Solid colliders skip this test.
            bool hit = f.triggers == QueryTriggerInteraction::Collide ||
                       (f.triggers == QueryTriggerInteraction::UseGlobal && owner->queriesHitTriggers);
            if (!hit) return false;
        }
        if (f.ignoreCollider == &c) return false;
        // attached covers triggers as well, so ignoring a body also ignores the triggers that move
        // with it.
        if (f.ignoreBody && rec.attached == f.ignoreBody) return false;
        if (f.collidesWith && !owner->MayCollide(*f.collidesWith, c)) return false;
        return true;
    }

    void BuildShape(ColliderRec& rec);
    void Rehome();
    void RebuildCompound(BodyRec& b);
    void SyncCollider(ColliderRec& rec);
    void SyncBody(BodyRec& b);
    void ApplyBodySettings(BodyRec& b);
    void AddOwnObject(ColliderRec& rec);
    void RemoveOwnObject(ColliderRec& rec);
    bool CanPairTrigger(const ColliderRec& trigger, const ColliderRec& other) const;
    // Whether any behaviour hears this collider's callbacks; pairs nobody hears are not tracked.
    static bool Listens(ColliderRec& rec) {
        GameObject& o = rec.collider->gameObject();
        GameObject* bodyObject = rec.attached ? &rec.attached->gameObject() : nullptr;
        if (bodyObject == &o) bodyObject = nullptr;
        // Packs two component counts into one number, the collider's object in the low 24 bits and
        // its body's object above: 3 and 2 components give 3 + 2 * 2^24 = 33554435. The costly
        // search for behaviours runs again only when this number changes.
        std::size_t key = o.components().size() + (bodyObject ? bodyObject->components().size() << 24 : 0);
        if (key != rec.listenKey) {
            rec.listenKey = key;
            rec.listens = !o.GetComponents<Behaviour>().empty() ||
                          (bodyObject && !bodyObject->GetComponents<Behaviour>().empty());
        }
        return rec.listens;
    }
    void CollectTriggerPairs(PairMap& out);
    void CollectCollisionPairs(PairMap& out);
    bool StartsInside(const ColliderRec& rec, const btVector3& point) const;
    void QueueBodySweeps(BodyRec& b, const btTransform& from, const btTransform& to);
};

namespace {

// Bullet's callbacks are plain functions without a context pointer, so the world they serve is
// found here. The last world constructed owns it.
PhysicsWorld::Impl* activeImpl = nullptr;

// Dynamics pairs never involve triggers (they are found by our own bookkeeping) and never join two objects
// that cannot move; the layer matrix and ignored pairs are read live in the near callback below.
struct PairCandidateFilter : btOverlapFilterCallback {
    // Bullet asks this as it is about to add a pair to its cache, so an accepted pair stays even
    // when the flags change later. That is why a switch between solid and trigger, or to kinematic
    // and back, takes the object out of the world and adds it again.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = static_cast<btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<btCollisionObject*>(p1->m_clientObject);
        if (a->getUserIndex() == kQueryObject || b->getUserIndex() == kQueryObject) return false;
        if (!a->hasContactResponse() || !b->hasContactResponse()) return false;
        if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return false;
        return true;
    }
};
PairCandidateFilter pairCandidateFilter;

// Layers are read live: a pair whose layers stop colliding loses its contacts at once.
void LayerAwareNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (activeImpl && !activeImpl->DynamicsPairAllowed(a, b)) {
        // Skipping the test alone would leave the old contact points in the manifold, where the
        // solver and the callbacks would still see them. The pair itself stays, so contact resumes
        // once the layers may collide again.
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
    // Index 0 stands for a whole body: its contacts use the material of the child with the lowest
    // id.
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
    // Bullet calls this when it creates a contact point. Using one shared default material means a
    // collider without a material behaves like one that carries an unchanged PhysicMaterial.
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

// ---- building ----

void PhysicsWorld::Impl::BuildShape(ColliderRec& rec) {
    Collider& c = *rec.collider;
    rec.desc = c.shape();
    // Shapes are sized with the absolute scale, so a mirrored object with scale -2 gets the same
    // size as one with 2.
    Vector3 scale = Abs(c.transform().lossyScale());
    rec.scale = scale;
    rec.triangles.reset();
    rec.heights.clear();
    rec.convex = false;
    const ColliderShape& d = rec.desc;
    std::unique_ptr<btCollisionShape> shape;
    switch (d.kind) {
        case ColliderShape::Kind::Box: {
            btVector3 half = ToBt(Vector3::Scale(Abs(d.size), scale) * 0.5f);
            // A flat box would have no volume and break the inertia and overlap maths, so each
            // half extent is at least 0.1 mm.
            half.setMax(btVector3(1e-4f, 1e-4f, 1e-4f));
            auto box = std::make_unique<btBoxShape>(half);
            // The margin lies inside the box and leaves its outer size alone, but it must stay
            // small against the thinnest side. Half extents (1, 0.5, 0.05) give 0.2 * 0.05 = 0.01;
            // a half extent of 0.2 or more on every axis gives the full 0.04.
            box->setMargin(std::min(0.04f, 0.2f * half[half.minAxis()]));
            shape = std::move(box);
            rec.convex = true;
            break;
        }
        case ColliderShape::Kind::Sphere: {
            // A sphere cannot be stretched, so the largest axis of the scale sets its radius:
            // radius 0.5 at scale (1, 3, 2) becomes 1.5.
            float s = std::max({scale.x, scale.y, scale.z});
            shape = std::make_unique<btSphereShape>(std::max(1e-4f, std::fabs(d.radius) * s));
            rec.convex = true;
            break;
        }
        case ColliderShape::Kind::Capsule: {
            int axis = std::clamp(d.direction, 0, 2);
            float axisScale = scale[axis];
            float radiusScale = 0;
            // The radius follows the larger scale of the two axes across the capsule, and the
            // height follows the scale along it.
            for (int i = 0; i < 3; ++i)
                if (i != axis) radiusScale = std::max(radiusScale, scale[i]);
            float r = std::max(1e-4f, std::fabs(d.radius) * radiusScale);
            // The height includes both caps while Bullet wants the distance between their centres:
            // height 2 with radius 0.5 gives 2 - 1 = 1. A height below twice the radius gives 0,
            // which is a sphere.
            float cylinder = std::max(0.0f, std::fabs(d.height) * axisScale - 2 * r);
            if (axis == 0)
                shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (axis == 2)
                shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            else
                shape = std::make_unique<btCapsuleShape>(r, cylinder);
            rec.convex = true;
            break;
        }
        case ColliderShape::Kind::ConvexMesh:
        case ColliderShape::Kind::TriangleMesh: {
            // A mesh without triangles leaves shape null and ends as the empty shape below.
            if (!d.mesh || d.mesh->triangles.empty()) break;
            // Compounds and triggers take the convex hull, because sweeps and Bullet's moving
            // bodies need convex shapes. rec.body and rec.isTrigger must therefore be set before
            // this method runs, as Rehome does.
            bool convex = d.kind == ColliderShape::Kind::ConvexMesh || rec.body || rec.isTrigger;
            if (d.kind == ColliderShape::Kind::TriangleMesh && convex && c.attachedRigidbody())
                Debug::LogError("A non-convex mesh collider on a moving body is treated as convex", &c);
            if (convex) {
                auto hull = std::make_unique<btConvexHullShape>();
                // The false puts off the bounds update for each point; one recalcLocalAabb after
                // the loop does it for all of them.
                for (const Vector3& v : d.mesh->vertices) hull->addPoint(ToBt(Vector3::Scale(v, scale)), false);
                hull->recalcLocalAabb();
                hull->setMargin(0.01f);
                shape = std::move(hull);
                rec.convex = true;
            } else {
                rec.triangles = std::make_unique<btTriangleMesh>();
                const auto& v = d.mesh->vertices;
                const auto& t = d.mesh->triangles;
                for (std::size_t i = 0; i + 2 < t.size(); i += 3)
                    rec.triangles->addTriangle(ToBt(Vector3::Scale(v[t[i]], scale)),
                                               ToBt(Vector3::Scale(v[t[i + 1]], scale)),
                                               ToBt(Vector3::Scale(v[t[i + 2]], scale)), false);
                shape = std::make_unique<btBvhTriangleMeshShape>(rec.triangles.get(), true);
            }
            break;
        }
        case ColliderShape::Kind::Terrain: {
            // A heightfield needs at least one cell, and Bullet reads rows * columns values
            // without checking, so a short list must not reach it.
            if (d.rows < 2 || d.columns < 2 || static_cast<int>(d.heights.size()) < d.rows * d.columns) break;
            rec.heights = d.heights;
            auto [lo, hi] = std::minmax_element(rec.heights.begin(), rec.heights.end());
            auto field = std::make_unique<btHeightfieldTerrainShape>(d.columns, d.rows, rec.heights.data(), 1.0f, *lo,
                                                                     *hi, 1, PHY_FLOAT, false);
            // Bullet spaces samples 1 apart, so the terrain size is divided by the number of cells
            // and not of samples: 5 columns across 100 m have 4 cells of 25 m each.
            field->setLocalScaling(btVector3(d.terrainSize.x * scale.x / static_cast<float>(d.columns - 1),
                                             d.terrainSize.y * scale.y,
                                             d.terrainSize.z * scale.z / static_cast<float>(d.rows - 1)));
            shape = std::move(field);
            break;
        }
        case ColliderShape::Kind::None:
            break;
    }
    // The shape is non-null after this, so bounds and compounds need no special case for a
    // collider with nothing to collide with.
    if (!shape) shape = std::make_unique<btEmptyShape>();
    // Resolve finds the collider of a compound's child through this pointer, so it must be set
    // again on each rebuilt shape.
    shape->setUserPointer(&rec);
    shape->setUserIndex(rec.id);
    rec.shape = std::move(shape);
    rec.shapeDirty = false;
}

void PhysicsWorld::Impl::AddOwnObject(ColliderRec& rec) {
    auto obj = std::make_unique<btCollisionObject>();
    obj->setUserPointer(&rec);
    obj->setUserIndex(kColliderObject);
    obj->setCollisionShape(rec.shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // A controller is moved by its transform and not by forces. As a kinematic object it can still
    // push against dynamic bodies, while two static or kinematic objects never form a dynamics
    // pair.
    if (rec.isController) flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    if (rec.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    obj->setCollisionFlags(flags);
    if (rec.isController) obj->setActivationState(DISABLE_DEACTIVATION);
    rec.object = std::move(obj);
    // Resetting the version makes the next call place the object before it joins the world, so its
    // first broadphase box is already at the right pose. rec.object must be set by then, since
    // SyncCollider writes to it.
    rec.version = ~0ull;  // placed at the next sync
    SyncCollider(rec);
    world.addCollisionObject(rec.object.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::Impl::RemoveOwnObject(ColliderRec& rec) {
    if (!rec.object) return;
    world.removeCollisionObject(rec.object.get());
    rec.object.reset();
}

// Puts each collider where it belongs: into the compound of the body it moves with (solid ones), or into an
// object of its own.
void PhysicsWorld::Impl::Rehome() {
    homesDirty = false;
    for (auto& owned : colliders) {
        ColliderRec& rec = *owned;
        Collider& c = *rec.collider;
        Rigidbody* rb = c.attachedRigidbody();
        BodyRec* target = rb ? Rec(*rb) : nullptr;
        // Triggers keep the body they move with here although they never join its compound.
        // Trigger pairs use it to tell what moves and what belongs to the same body.
        rec.attached = target ? rb : nullptr;
        bool trigger = c.isTrigger();
        // Triggers and controllers keep an object of their own even under a body: the body's shape
        // is for solid contact only.
        if (trigger || rec.isController) target = nullptr;
        // A solid collider is at home when it is already in this body's compound, others when they
        // own an object of the right kind. Colliders in place are left alone, so one changed
        // collider does not rebuild the rest.
        bool placed = target ? rec.body == target : (rec.object != nullptr && rec.isTrigger == trigger);
        if (placed) continue;
        if (rec.body) {
            // The body must let go of the shape before it is rebuilt below.
            BodyRec* old = rec.body;
            std::erase(old->children, &rec);
            rec.body = nullptr;
            // The compound holds a raw pointer to this shape, and BuildShape is about to free it.
            RebuildCompound(*old);
        }
        RemoveOwnObject(rec);
        // The count was taken when the collider joined; a later change of kind is added or
        // subtracted here, just once, because rec.isTrigger then follows.
        if (rec.isTrigger != trigger) {
            triggerCount += trigger ? 1 : -1;
            rec.isTrigger = trigger;
        }
        rec.shapeDirty = true;
        if (target) {
            // Set before BuildShape, which reads it to choose a convex hull over a triangle mesh.
            rec.body = target;
            // Keeps the children in id order. From here until the rebuild the list is longer than
            // the compound, so compoundDirty must be set in the same step.
            auto at = std::lower_bound(target->children.begin(), target->children.end(), &rec,
                                       [](ColliderRec* x, ColliderRec* y) { return x->id < y->id; });
            target->children.insert(at, &rec);
            target->compoundDirty = true;
            BuildShape(rec);
        } else {
            BuildShape(rec);
            AddOwnObject(rec);
        }
    }
}

void PhysicsWorld::Impl::ApplyBodySettings(BodyRec& b) {
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    b.kinematic = rb.isKinematic();
    int flags =
        body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    // Bullet would otherwise give the body the world's gravity when it is added, and bodies that
    // do not use gravity would fall.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (b.kinematic) {
        // Mass 0 means infinite mass to Bullet, so contacts cannot push a kinematic body. Its
        // velocity is cleared here and later derived by Bullet from its moves.
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setActivationState(DISABLE_DEACTIVATION);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        // Bullet derives the inertia from the current collision shape, so RebuildCompound sets
        // that shape first. A body without colliders gets the inertia of a solid cube with sides
        // of 1 m: 12 kg gives 12 / 6 = 2 on each axis.
        btVector3 inertia(0, 0, 0);
        if (b.compound->getNumChildShapes() > 0)
            body.getCollisionShape()->calculateLocalInertia(rb.mass(), inertia);
        else
            inertia = btVector3(1, 1, 1) * (rb.mass() / 6.0f);
        body.setMassProps(rb.mass(), inertia);
        // A body that was kinematic still carries the state that forbids sleep, and
        // setActivationState does not leave that state. Forcing it lets the body fall asleep
        // again.
        if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
    body.updateInertiaTensor();
    body.setGravity(rb.useGravity() && !b.kinematic ? ToBt(owner->gravity_) : btVector3(0, 0, 0));
    RigidbodyConstraints k = rb.constraints();
    // A factor of 0 on an axis drops all motion along it, including what the solver adds.
    body.setLinearFactor(btVector3(HasConstraint(k, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                                   HasConstraint(k, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                                   HasConstraint(k, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f));
    body.setAngularFactor(btVector3(HasConstraint(k, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                                    HasConstraint(k, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                                    HasConstraint(k, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f));
    // ApplyQueuedForces does the damping, so Bullet's own must be off or drag would count twice.
    body.setDamping(0, 0);
    if (rb.collisionDetectionMode() != CollisionDetectionMode::Discrete && b.compound->getNumChildShapes() > 0) {
        btVector3 lo, hi;
        body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        float size = (hi - lo)[(hi - lo).minAxis()];
        // Bullet sweeps the body as a small sphere once it moves more than the threshold in a
        // step. With a thinnest side of 1 m that is a move of 0.5 m and a sphere of radius 0.4 m;
        // without colliders or in discrete mode 0 turns it off.
        body.setCcdMotionThreshold(size * 0.5f);
        body.setCcdSweptSphereRadius(size * 0.4f);
    } else {
        body.setCcdMotionThreshold(0);
    }
}

void PhysicsWorld::Impl::RebuildCompound(BodyRec& b) {
    Rigidbody& rb = *b.rb;
    Transform& t = rb.transform();
    bool inWorld = b.body->isInWorld();
    // Shapes, mass and bounds are about to change. Leaving the world also throws away the cached
    // pairs and contacts that refer to the old shapes.
    if (inWorld) world.removeRigidBody(b.body.get());
    while (b.compound->getNumChildShapes() > 0)
        b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
    btTransform frame = Pose(t.position(), t.rotation());
    btTransform inverse = frame.inverse();
    std::uint64_t bodyVersion = t.poseVersion();
    std::vector<btScalar> masses;
    std::vector<btVector3> centres;  // each shape's middle in the body's frame (a hull's may lie off its origin)
    float volume = 0;
    for (ColliderRec* rec : b.children) {
        Transform& ct = rec->collider->transform();
        if (rec->shapeDirty || Abs(ct.lossyScale()) != rec->scale) BuildShape(*rec);
        rec->childLocal = inverse * Pose(ct.TransformPoint(rec->desc.center), ct.rotation());
        // Stored as a difference so that motion shared with the body does not show: body 10 and
        // collider 14 give 4, and 13 and 17 still give 4. When the collider moves by itself to 18
        // the difference is 5 and SyncBody rebuilds.
        rec->version = ct.poseVersion() - bodyVersion;
        btVector3 lo, hi;
        rec->shape->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 e = hi - lo;
        // The volume of the shape's bounding box stands in for its mass. The small floor keeps the
        // sum above zero, so the division below is valid even for degenerate shapes.
        float v = std::max(1e-6f, e.x() * e.y() * e.z());
        masses.push_back(v);
        centres.push_back(rec->childLocal((lo + hi) * 0.5f));
        volume += v;
        b.compound->addChildShape(rec->childLocal, rec->shape.get());
    }
    // The centre of mass sits where the colliders' volumes balance, unless the game set it.
    btTransform principal = btTransform::getIdentity();
    // The balance point is an average weighted by volume: volume 1 at x = 0 and volume 3 at x = 4
    // give 0 * 0.25 + 4 * 0.75 = 3. A body with neither a set centre nor colliders keeps the
    // origin of its transform.
    if (rb.centerOfMass_) {
        principal.setOrigin(ToBt(*rb.centerOfMass_));
    } else if (!b.children.empty()) {
        btVector3 com(0, 0, 0);
        for (std::size_t i = 0; i < b.children.size(); ++i) com += centres[i] * (masses[i] / volume);
        principal.setOrigin(com);
    }
    b.principal = principal;
    btTransform shift = principal.inverse();
    // The children were added in the frame of the transform; now that the centre of mass is known
    // they move to Bullet's frame. The false puts off the bounds update until all are in place.
    for (int i = 0; i < b.compound->getNumChildShapes(); ++i)
        b.compound->updateChildTransform(i, shift * b.children[static_cast<std::size_t>(i)]->childLocal, false);
    b.compound->recalculateLocalAabb();
    // A lone collider centred on the centre of mass is the body's shape itself: Bullet's compound adds a
    // layer of work to every contact for nothing then.
    bool lone = b.children.size() == 1 && b.compound->getChildTransform(0).getOrigin().length2() < 1e-12f &&
                b.compound->getChildTransform(0).getBasis() == btMatrix3x3::getIdentity();
    // Must come before ApplyBodySettings, which reads inertia and the sweep size from this shape.
    // It also replaces a pointer to a lone shape that BuildShape may just have freed.
    b.body->setCollisionShape(lone ? b.children.front()->shape.get() : b.compound.get());
    btTransform pose = frame * principal;
    b.body->setWorldTransform(pose);
    // Writing both poses leaves no motion between them. For a kinematic body Bullet turns such a
    // difference into velocity, so a rebuild would otherwise fling its neighbours.
    b.body->setInterpolationWorldTransform(pose);
    b.version = bodyVersion;
    ApplyBodySettings(b);
    b.compoundDirty = false;
    // Adds the body whether or not it was in the world before, which is how AddBody puts a new
    // body in for the first time.
    world.addRigidBody(b.body.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
}

// ---- syncing ----

void PhysicsWorld::Impl::SyncCollider(ColliderRec& rec) {
    Collider& c = *rec.collider;
    Transform& t = c.transform();
    std::uint64_t v = t.poseVersion();
    // The usual way out: the shape is current and the transform has not moved since the last copy.
    if (!rec.shapeDirty && v == rec.version) return;
    if (rec.shapeDirty || Abs(t.lossyScale()) != rec.scale) {
        BuildShape(rec);
        rec.object->setCollisionShape(rec.shape.get());
        // Bullet picked the collision algorithm of each cached pair by the old shape's type, so
        // those pairs are dropped and built anew. A new object has no broadphase handle yet and no
        // pairs to drop.
        if (rec.object->getBroadphaseHandle()) {
            world.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(rec.object->getBroadphaseHandle(),
                                                                                  &dispatcher);
        }
    }
    btTransform pose = Pose(t.TransformPoint(rec.desc.center), t.rotation());
    rec.object->setWorldTransform(pose);
    rec.object->setInterpolationWorldTransform(pose);
    // Bullet refreshes the boxes of active objects alone, and a static object is not active, so
    // its box must follow the pose here or queries would look in the old place.
    if (rec.object->getBroadphaseHandle()) world.updateSingleAabb(rec.object.get());
    // A swept move recorded right before this pose is a sweep; any other change is a teleport.
    if (c.sweepPending_) {
        // The recorded move counts only if no other write came after it, which the version shows,
        // and if the shape can be swept. The start pose is rebuilt from the old position and
        // rotation with the same centre offset as the end pose.
        if (c.sweepVersion_ == v && rec.convex && triggerCount > 0 && !rec.isTrigger) {
            btTransform start =
                Pose(c.sweepFromPosition_ + c.sweepFromRotation_ * Vector3::Scale(rec.desc.center, t.lossyScale()),
                     c.sweepFromRotation_);
            sweeps.push_back({&rec, start, pose});
        }
        // Cleared whether or not a sweep was queued, so an old move cannot be joined to a later
        // pose.
        c.sweepPending_ = false;
    }
    rec.version = v;
}

void PhysicsWorld::Impl::SyncBody(BodyRec& b) {
    Transform& t = b.rb->transform();
    std::uint64_t bodyVersion = t.poseVersion();
    // A child whose version difference changed has moved relative to the body, so its place in the
    // compound is out of date and a new pose for the body alone is not enough.
    if (!b.compoundDirty) {
        for (ColliderRec* rec : b.children)
            if (rec->shapeDirty || rec->collider->transform().poseVersion() - bodyVersion != rec->version) {
                b.compoundDirty = true;
                break;
            }
    }
    if (b.compoundDirty) {
        RebuildCompound(b);
        // The rebuild has already placed the body and stored its version.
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
    // A sleeping body would otherwise hang at its new place even with nothing under it.
    b.body->activate(true);
    world.updateSingleAabb(b.body.get());
    // Marks this pose as known; without it each sync would move and wake the body again.
    b.version = bodyVersion;
}

void PhysicsWorld::Impl::QueueBodySweeps(BodyRec& b, const btTransform& from, const btTransform& to) {
    // Sweeps serve only to find triggers crossed on the way, so without triggers there is nothing
    // to record.
    if (triggerCount == 0) return;
    for (ColliderRec* rec : b.children)
        if (rec->convex) {
            // The two poses are those of the centre of mass, so the child's pose is expressed from
            // there before it is carried along.
            btTransform local = b.principal.inverse() * rec->childLocal;
            sweeps.push_back({rec, from * local, to * local});
        }
}

// ---- the module ----

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    impl_->owner = this;
    // All bits set: at first every layer collides with every other.
    for (auto& row : layerMatrix_) row = ~0u;
    impl_->world.setGravity(ToBt(gravity_));
    // Bullet then updates the boxes of active objects only, which saves work on static scenery. In
    // return, code that moves an object by hand has to call updateSingleAabb.
    impl_->world.setForceUpdateAllAabbs(false);
    impl_->world.getPairCache()->setOverlapFilterCallback(&pairCandidateFilter);
    impl_->dispatcher.setNearCallback(&LayerAwareNearCallback);
    // One thread and a fixed solver order: the same inputs give the same steps.
    impl_->world.getSolverInfo().m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
    // These two are global to Bullet and not part of a world, as is activeImpl: constructing
    // another world takes them over.
    gCalculateCombinedFrictionCallback = &CombinedFriction;
    gCalculateCombinedRestitutionCallback = &CombinedRestitution;
    activeImpl = impl_.get();
}

PhysicsWorld::~PhysicsWorld() {
    // Everything has left by now (components leave as they are destroyed); drop what may remain.
    for (auto& rec : impl_->colliders) {
        impl_->RemoveOwnObject(*rec);
        // A collider that leaves after the world has gone then finds no record, and RemoveCollider
        // returns without touching freed memory.
        rec->collider->record_ = nullptr;
    }
    for (auto& b : impl_->bodies) {
        if (b->body->isInWorld()) impl_->world.removeRigidBody(b->body.get());
        b->rb->record_ = nullptr;
    }
    impl_->colliders.clear();
    impl_->bodies.clear();
    // A newer world may have taken over the callbacks; its pointer must not be cleared by the
    // older one going away.
    if (activeImpl == impl_.get()) activeImpl = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
    if (!Engine::HasCurrent()) return nullptr;
    return Engine::Current().GetModule<PhysicsWorld>();
}

void PhysicsWorld::set_gravity(Vector3 value) {
    gravity_ = value;
    impl_->world.setGravity(ToBt(value));
    // Each body carries its own gravity, so changing the world's alone would have no effect. This
    // also wakes the dynamic bodies; those with a dirty compound read the new value when they are
    // rebuilt.
    for (auto& b : impl_->bodies)
        if (!b->compoundDirty) impl_->ApplyBodySettings(*b);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Debug::LogWarning("IgnoreLayerCollision: layers must be between 0 and 31");
        return;
    }
    if (ignore) {
        // Writes the bit on both sides, so either row gives the same answer: layers 3 and 5 clear
        // bit 5 of row 3 and bit 3 of row 5. Contacts that already exist end at the next near
        // callback.
        layerMatrix_[a] &= ~(1u << b);
        layerMatrix_[b] &= ~(1u << a);
    } else {
        layerMatrix_[a] |= 1u << b;
        layerMatrix_[b] |= 1u << a;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    // A layer outside 0 to 31 is reported as not ignored, which also keeps the shift and the array
    // index in range.
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (layerMatrix_[a] & (1u << b)) == 0;
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    auto ia = a.GetInstanceID(), ib = b.GetInstanceID();
    // The same order as in Ignored, so the pair is found whichever way round it is asked for.
    auto key = ia < ib ? std::pair{ia, ib} : std::pair{ib, ia};
    if (ignore)
        impl_->ignoredPairs.insert(key);
    else
        impl_->ignoredPairs.erase(key);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const { return impl_->Ignored(a, b); }

bool PhysicsWorld::MayCollide(const Collider& a, const Collider& b) const {
    // The rule for triggers, query filters and character sweeps. Solid contacts go through
    // DynamicsPairAllowed, which judges whole bodies.
    return impl_->LayersCollide(a.gameObject().layer(), b.gameObject().layer()) && !impl_->Ignored(a, b);
}

// ---- membership ----

void PhysicsWorld::AddCollider(Collider& collider) {
    // The record pointer doubles as the mark of membership, so adding a collider twice does
    // nothing.
    if (collider.record_) return;
    // The id is given once and survives leaving and returning. This is why the insertion below
    // searches for its place: if 2 of 1, 2, 3 leaves and comes back, it goes between 1 and 3.
    if (collider.physicsId_ == 0) collider.physicsId_ = impl_->nextId++;
    auto rec = std::make_unique<ColliderRec>();
    rec->collider = &collider;
    rec->live = collider.liveness();
    rec->id = collider.physicsId_;
    rec->isController = dynamic_cast<CharacterController*>(&collider) != nullptr;
    rec->isTrigger = collider.isTrigger();
    if (rec->isTrigger) ++impl_->triggerCount;
    collider.record_ = rec.get();
    auto at = std::lower_bound(impl_->colliders.begin(), impl_->colliders.end(), rec->id,
                               [](const std::unique_ptr<ColliderRec>& r, int id) { return r->id < id; });
    impl_->colliders.insert(at, std::move(rec));
    // The record has neither shape nor object yet; Rehome builds both at the next sync, so code
    // that reads rec.shape must sync first.
    impl_->homesDirty = true;
    impl_->dirty = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderRec* rec = impl_->Rec(collider);
    if (!rec) return;
    // The pairs it is part of end at the next dispatch, for the other side only.
    for (PairMap* map : {&impl_->triggerPairs, &impl_->collisionPairs})
        for (auto& [key, pair] : *map) {
            // The pairs are kept with a mark and not erased, so that the next dispatch can still
            // tell the other side about the exit. If the collider returns before then, the mark
            // also makes the new touch count as a fresh enter.
            if (key.first == rec->id) pair.leftA = true;
            if (key.second == rec->id) pair.leftB = true;
        }
    std::erase_if(impl_->sweeps, [rec](const Sweep& s) { return s.mover == rec; });
    if (rec->body) {
        // The compound must not keep the shape that goes with the record.
        std::erase(rec->body->children, rec);
        // Runs while the record is still alive, because the compound has to release the shape the
        // record owns.
        impl_->RebuildCompound(*rec->body);
    }
    impl_->RemoveOwnObject(*rec);
    // Goes by the record's flag and not the collider's, which may have changed since the last
    // Rehome; the record's flag is the one that was counted.
    if (rec->isTrigger) --impl_->triggerCount;
    collider.record_ = nullptr;
    std::erase_if(impl_->colliders, [rec](const std::unique_ptr<ColliderRec>& r) { return r.get() == rec; });
    impl_->dirty = true;
}

void PhysicsWorld::ColliderShapeChanged(Collider& collider) {
    ColliderRec* rec = impl_->Rec(collider);
    if (!rec) return;
    rec->shapeDirty = true;
    if (rec->body) rec->body->compoundDirty = true;
    // A change between solid and trigger moves the collider between compound and own object, which
    // a rebuild of the shape alone would not do.
    if (rec->isTrigger != collider.isTrigger()) impl_->homesDirty = true;
    impl_->dirty = true;
}

void PhysicsWorld::ColliderMembershipChanged() {
    impl_->homesDirty = true;
    impl_->dirty = true;
}

void PhysicsWorld::AddBody(Rigidbody& rb) {
    if (rb.record_) return;
    auto b = std::make_unique<BodyRec>();
    b->rb = &rb;
    b->live = rb.liveness();
    b->order = impl_->nextBodyOrder++;
    b->compound = std::make_unique<btCompoundShape>(false, 0);
    // No motion state is passed, so Bullet keeps the pose in the body itself, and WriteBack reads
    // it from there.
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, b->compound.get());
    info.m_friction = 0.6f;
    b->body = std::make_unique<btRigidBody>(info);
    b->body->setUserPointer(b.get());
    b->body->setUserIndex(kBodyObject);
    rb.record_ = b.get();
    // With no children yet this adds an empty body at the transform's pose. The colliders move in
    // at the next sync, through homesDirty.
    impl_->RebuildCompound(*b);
    // Restores the velocities that RemoveBody saved, so a body that is switched off and on again
    // goes on moving.
    b->body->setLinearVelocity(ToBt(rb.velocity_));
    b->body->setAngularVelocity(ToBt(rb.angularVelocity_));
    impl_->bodies.push_back(std::move(b));
    impl_->homesDirty = true;
    impl_->dirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    BodyRec* b = impl_->Rec(rb);
    if (!b) return;
    // Read before the Bullet body is freed; BodyVelocity answers from these copies while the body
    // is outside the world.
    rb.velocity_ = FromBt(b->body->getLinearVelocity());
    rb.angularVelocity_ = FromBt(b->body->getAngularVelocity());
    if (b->body->isInWorld()) impl_->world.removeRigidBody(b->body.get());
    for (ColliderRec* rec : b->children) {
        // Without a body and without an object of their own, these colliders fail the placement
        // test in Rehome, which then makes them static objects.
        rec->body = nullptr;
        rec->attached = nullptr;
    }
    // Triggers are not among the body's children but also point at it, so all records are
    // searched.
    for (auto& rec : impl_->colliders)
        if (rec->attached == &rb) rec->attached = nullptr;
    rb.record_ = nullptr;
    std::erase_if(impl_->bodies, [b](const std::unique_ptr<BodyRec>& r) { return r.get() == b; });
    impl_->homesDirty = true;
    impl_->dirty = true;
}

void PhysicsWorld::BodySettingsChanged(Rigidbody& rb) {
    if (BodyRec* b = impl_->Rec(rb)) {
        // The coming rebuild applies the settings anyway, and until then the compound does not
        // match the children.
        if (b->compoundDirty) return;
        bool inWorld = b->body->isInWorld();
        // Bullet sorts bodies into moving and static ones, and filters their pairs, as they are
        // added. A switch to or from kinematic must therefore happen while the body is out of the
        // world.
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

void PhysicsWorld::AddWheel(WheelCollider& wheel) {
    for (auto& w : impl_->wheels)
        if (w.get() == &wheel) return;
    impl_->wheels.emplace_back(&wheel);
}
void PhysicsWorld::RemoveWheel(WheelCollider& wheel) {
    // Also drops refs whose wheel has been destroyed, so the list does not grow with dead entries.
    std::erase_if(impl_->wheels, [&](const Ref<WheelCollider>& w) { return !w || w.get() == &wheel; });
}
void PhysicsWorld::AddBuoyancy(Buoyancy& buoyancy) {
    for (auto& b : impl_->buoyancies)
        if (b.get() == &buoyancy) return;
    impl_->buoyancies.emplace_back(&buoyancy);
}
void PhysicsWorld::RemoveBuoyancy(Buoyancy& buoyancy) {
    std::erase_if(impl_->buoyancies, [&](const Ref<Buoyancy>& b) { return !b || b.get() == &buoyancy; });
}

// ---- body state ----

Vector3 PhysicsWorld::BodyVelocity(const Rigidbody& rb) const {
    BodyRec* b = impl_->Rec(rb);
    return b ? FromBt(b->body->getLinearVelocity()) : rb.velocity_;
}
void PhysicsWorld::SetBodyVelocity(Rigidbody& rb, Vector3 v) {
    BodyRec* b = impl_->Rec(rb);
    if (!b || b->kinematic) return;
    // Multiplied axis by axis, so frozen axes stay at rest: with Y frozen, (1, 2, 3) becomes (1,
    // 0, 3).
    b->body->setLinearVelocity(ToBt(v) * b->body->getLinearFactor());
    b->body->activate(true);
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
}
Vector3 PhysicsWorld::BodyWorldCenterOfMass(const Rigidbody& rb) const {
    BodyRec* b = impl_->Rec(rb);
    if (!b) return rb.transform().position();
    if (b->compoundDirty) impl_->RebuildCompound(*b);
    // Bullet's body origin is the centre of mass, so no offset is needed. A dirty compound is
    // rebuilt first, as its centre may have moved.
    return FromBt(b->body->getWorldTransform().getOrigin());
}
Vector3 PhysicsWorld::BodyLocalCenterOfMass(const Rigidbody& rb) const {
    BodyRec* b = impl_->Rec(rb);
    if (!b) return rb.centerOfMass_.value_or(Vector3::zero);
    // Colliders that wait for Rehome would still shift the centre, so the full sync runs here. The
    // cast is needed because the sync changes the records of a const world.
    if (b->compoundDirty || impl_->homesDirty) const_cast<PhysicsWorld*>(this)->SyncTransforms();
    return FromBt(b->principal.getOrigin());
}
bool PhysicsWorld::BodySleeping(const Rigidbody& rb) const {
    BodyRec* b = impl_->Rec(rb);
    return b && !b->kinematic && b->body->getActivationState() == ISLAND_SLEEPING;
}
void PhysicsWorld::WakeBody(Rigidbody& rb, bool awake) {
    BodyRec* b = impl_->Rec(rb);
    if (!b || b->kinematic) return;
    if (awake)
        b->body->activate(true);
    else
        b->body->setActivationState(ISLAND_SLEEPING);
}

// ---- syncing and stepping ----

void PhysicsWorld::SyncTransforms() {
    Impl& w = *impl_;
    // Queries call this each time, so the case where nothing changed has to be cheap: two flags
    // and one version are compared.
    if (!w.dirty && !w.homesDirty && w.syncedGlobalVersion == Transform::globalPoseVersion()) return;
    // Drop records of colliders or bodies destroyed without leaving (only possible in teardown).
    if (w.homesDirty) w.Rehome();
    // Bodies come after Rehome, which settles who their children are. Colliders with their own
    // objects follow, each read from its transform.
    for (auto& b : w.bodies) w.SyncBody(*b);
    for (auto& rec : w.colliders)
        if (rec->object) w.SyncCollider(*rec);
    w.dirty = false;
    w.syncedGlobalVersion = Transform::globalPoseVersion();
}

void PhysicsWorld::FixedStep(float dt) {
    if (dt <= 0) return;
    Impl& w = *impl_;
    SyncTransforms();
    // Kinematic moves asked for since the last step: the body reaches its target in this step, swept.
    for (auto& b : w.bodies) {
        Rigidbody& rb = *b->rb;
        if (!rb.movePosition_ && !rb.moveRotation_) continue;
        Transform& t = rb.transform();
        btTransform from = Pose(t.position(), t.rotation());
        // A part that was not asked for keeps its current value, so a pure rotation stays in
        // place. The requests are cleared right after, which makes each one last for one step.
        btTransform to = Pose(rb.movePosition_.value_or(t.position()), rb.moveRotation_.value_or(t.rotation()));
        rb.movePosition_.reset();
        rb.moveRotation_.reset();
        w.QueueBodySweeps(*b, from * b->principal, to * b->principal);
        b->body->setWorldTransform(to * b->principal);
        // For a kinematic body the old interpolation pose is left alone on purpose: Bullet derives
        // the body's velocity from the gap between the two poses, so it carries and pushes what it
        // touches. A dynamic body is simply put at the target and keeps its own velocity.
        if (!b->kinematic) b->body->setInterpolationWorldTransform(to * b->principal);
        b->body->activate(true);
        w.world.updateSingleAabb(b->body.get());
        b->moveTarget = to;
    }
    // Works on a copy, since a step may add or remove wheels and would invalidate the loop over
    // the live list. They run before ApplyQueuedForces, so forces they queue on a body count in
    // this same step.
    for (auto& wheel : std::vector<Ref<WheelCollider>>(w.wheels))
        if (WheelCollider* wc = wheel.get(); wc && wc->isActiveAndEnabled())
            Engine::Guard(wc, [&] { wc->PhysicsStep(dt); });
    for (auto& buoy : std::vector<Ref<Buoyancy>>(w.buoyancies))
        if (Buoyancy* b = buoy.get(); b && b->isActiveAndEnabled()) Engine::Guard(b, [&] { b->PhysicsStep(dt); });
    ApplyQueuedForces(dt);
    // With 0 substeps Bullet makes exactly one step of length dt and keeps no leftover time, so
    // one call here is one physics step.
    w.world.stepSimulation(dt, 0, dt);
    WriteBack(dt);
    // Triggers and other objects attached to the bodies take their poses from the transforms just
    // written, and the trigger tests below need them at the end of the step.
    SyncTransforms();
    DispatchCallbacks();
}

void PhysicsWorld::ApplyQueuedForces(float dt) {
    for (auto& owned : impl_->bodies) {
        BodyRec& b = *owned;
        Rigidbody& rb = *b.rb;
        btRigidBody& body = *b.body;
        if (b.kinematic) {
            // Forces do not act on kinematic bodies; dropping them here keeps them from acting
            // later if the body becomes dynamic.
            rb.queued_.clear();
            b.preStepVelocity = FromBt(body.getLinearVelocity());
            continue;
        }
        btVector3 v = body.getLinearVelocity();
        btVector3 w = body.getAngularVelocity();
        if (!rb.queued_.empty()) {
            float m = rb.mass();
            // The body may have been turned since the last step, and the world-space inertia below
            // must match its present rotation.
            body.updateInertiaTensor();
            const btMatrix3x3& invInertia = body.getInvInertiaTensorWorld();
            for (const Rigidbody::QueuedForce& f : rb.queued_) {
                btVector3 value = ToBt(f.value);
                if (!f.torque) {
                    switch (f.mode) {
                        case ForceMode::Force:
                            // Force and Impulse divide by the mass and the other two modes do not;
                            // Force and Acceleration scale with the step. A force of 10 on 2 kg
                            // with dt 0.02 adds 0.1 m/s, while an impulse of 10 adds 5 m/s.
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
                            // Torque goes through the inverse inertia in place of 1 / mass; the
                            // two modes that ignore mass skip it.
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
            // Wakes the body before the sleep test below; otherwise the velocity just computed
            // would be thrown away.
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
        // Scales the whole vector, so the axis of rotation stays: a spin of 14 with a limit of 7
        // is halved.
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
            // Writes the requested target itself and not Bullet's pose, so the transform lands
            // exactly where it was sent. A dynamic body goes on below and takes its simulated
            // pose.
            t.SetPositionAndRotation(FromBt(b.moveTarget->getOrigin()), FromBt(b.moveTarget->getRotation()));
            b.moveTarget.reset();
            b.version = t.poseVersion();
            if (b.kinematic) continue;
        }
        // The transforms of sleeping bodies are left alone, so their pose versions stand still and
        // the next sync stays cheap.
        if (b.kinematic || b.body->getActivationState() == ISLAND_SLEEPING) continue;
        btTransform before = Pose(t.position(), t.rotation()) * b.principal;
        btTransform pose = b.body->getWorldTransform();
        btTransform frame = pose * b.principal.inverse();
        t.SetPositionAndRotation(FromBt(frame.getOrigin()), FromBt(frame.getRotation()));
        // Records our own write as already known; SyncBody would otherwise take it for a teleport.
        b.version = t.poseVersion();
        // Body integration is swept against triggers when it moved far for its size in one step.
        if (w.triggerCount > 0 && !b.children.empty()) {
            btVector3 lo, hi;
            b.body->getAabb(lo, hi);
            btVector3 e = hi - lo;
            float smallest = e[e.minAxis()];
            // A trigger could be missed between two steps only by a longer move. A cube with sides
            // of 1 m at 30 m/s moves 0.6 m in a step of 0.02 s, which is over the 0.5 m limit, so
            // it is queued.
            if ((pose.getOrigin() - before.getOrigin()).length() > 0.5f * smallest) w.QueueBodySweeps(b, before, pose);
        }
    }
}

// ---- triggers and collisions ----

bool PhysicsWorld::Impl::CanPairTrigger(const ColliderRec& trigger, const ColliderRec& other) const {
    if (&trigger == &other || !trigger.alive() || !other.alive()) return false;
    // A trigger pair needs something that moves: a body (kinematic counts) or a controller.
    bool moving = trigger.attached || other.attached || trigger.isController || other.isController;
    if (!moving) return false;
    // Colliders of the same body move together, so a trigger on it does not fire for the body's
    // own parts.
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
        // Bullet may pass the two objects in either order, so the one that is not the tested
        // object is looked up.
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
        // Leaves the closest fraction unchanged, so the sweep is not cut short at the first
        // trigger and finds those behind it.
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
            // The broadphase gives candidates by bounding box alone; the exact tests below decide.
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
                    // Two triggers meet twice in this loop, once from each side. Of triggers 2 and
                    // 5, the pair is handled at 2 and skipped at 5.
                    if (c->isTrigger && c->id < t.id) continue;  // the lower trigger tested this pair
                    if (CanPairTrigger(t, *c) && (triggerListens || Listens(*c))) wanted.push_back(c);
                }
                if (wanted.empty()) continue;
                std::vector<ColliderRec*> touched;
                bool convex =
                    t.convex && std::all_of(wanted.begin(), wanted.end(), [](ColliderRec* c) { return c->convex; });
                if (convex) {
                    // Two convex shapes overlap unless GJK finds them apart: no penetration depth is needed.
                    btTransform tp = t.object->getWorldTransform();
                    for (ColliderRec* c : wanted) {
                        btGjkEpaSolver2::sResults r;
                        bool apart = btGjkEpaSolver2::Distance(static_cast<const btConvexShape*>(t.shape.get()), tp,
                                                               static_cast<const btConvexShape*>(c->shape.get()),
                                                               c->WorldPose(), btVector3(1, 0, 0), r);
                        if (!apart || r.distance <= kOverlapTolerance) touched.push_back(c);
                    }
                } else {
                    // With a shape that is not convex, Bullet's contact test runs against the
                    // whole object, and the result is then reduced to the colliders that were
                    // wanted.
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
    // Without any trigger that has a listener, only movers that listen themselves can give an
    // event, so the others are spared the sweep.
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
            // The mover still overlaps the trigger at the end of the step. That entry is the
            // stronger one and must not be marked transient, or its stay events would be lost.
            if (out.count(key)) continue;
            PairState& p = out[key];
            p.a = t->id < s.mover->id ? t->collider : s.mover->collider;
            p.b = t->id < s.mover->id ? s.mover->collider : t->collider;
            p.transient = true;
        }
    }
    // Each sweep counts for one dispatch; kept longer, it would report the same crossing again.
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
            // One manifold covers a whole pair of objects, so the child index on each point
            // decides which collider it belongs to. A single manifold can thus feed several pairs.
            ColliderRec* ca = Resolve(oa, pt.m_index0);
            ColliderRec* cb = Resolve(ob, pt.m_index1);
            if (!ca || !cb || ca == cb || !ca->alive() || !cb->alive()) continue;
            if (!Listens(*ca) && !Listens(*cb)) continue;
            PairKey key = KeyOf(ca->id, cb->id);
            auto [it, fresh] = out.try_emplace(key);
            PairState& p = it->second;
            ColliderRec* lo = ca->id < cb->id ? ca : cb;
            ColliderRec* hi = lo == ca ? cb : ca;
            // Refs and velocities are set once per pair, while the contacts and impulses below add
            // up over all its points.
            if (fresh) {
                p.a = lo->collider;
                p.b = hi->collider;
                Vector3 va = lo->body ? lo->body->preStepVelocity : Vector3::zero;
                Vector3 vb = hi->body ? hi->body->preStepVelocity : Vector3::zero;
                p.fromA.collider = hi->collider;
                p.fromA.rigidbody = hi->attached;
                // Each side gets the velocity as it sees it. If the lower id falls at (0, -5, 0)
                // onto a static floor, its side reads (0, -5, 0) and the floor's side reads (0, 5,
                // 0); a collider without a body counts as at rest.
                p.fromA.relativeVelocity = va - vb;
                p.fromB.collider = lo->collider;
                p.fromB.rigidbody = lo->attached;
                p.fromB.relativeVelocity = vb - va;
            }
            // Bullet's normal points from body 1 toward body 0.
            Vector3 towardA = FromBt(pt.m_normalWorldOnB);
            // The stored normal must point toward side a, the lower id. When Bullet's body 0 is
            // the higher id, the normal is turned round.
            if (lo != ca) towardA = -towardA;
            Vector3 point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            p.fromA.contacts.push_back({point, towardA, pt.getDistance(), lo->collider, hi->collider});
            p.fromB.contacts.push_back({point, -towardA, pt.getDistance(), hi->collider, lo->collider});
            // The same impulse with opposite signs on the two sides, summed over the points.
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
    // Holds refs because a callback may destroy a later listener in the list.
    std::vector<Ref<Behaviour>> out;
    for (Behaviour* b : c.gameObject().GetComponents<Behaviour>()) out.emplace_back(b);
    if (Rigidbody* rb = c.attachedRigidbody(); rb && &rb->gameObject() != &c.gameObject())
        for (Behaviour* b : rb->gameObject().GetComponents<Behaviour>()) out.emplace_back(b);
    return out;
}

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    // The result depends on the order of the values, so the same events in a different order give
    // a different digest.
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

}  // namespace

void PhysicsWorld::DispatchCallbacks() {
    Impl& w = *impl_;
    PairMap triggers, collisions;
    // Both maps are complete before the first callback runs, so callbacks that move or destroy
    // things do not change what this step found.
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
            // A side that has left the world hears nothing; the other side still gets its event.
            if (sideA ? !toA : !toB) return;
            CallbackEvent e{phase, trigger, sideA ? p.a : p.b, sideA ? p.b : p.a, {}};
            if (!trigger) e.collision = sideA ? p.fromA : p.fromB;
            // At an exit nothing touches any more, so the contacts of the previous step are not
            // handed on.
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
            // A pair ends when it is missing now, or when one side left in the meantime, even if
            // it touches again already. In that second case the exit is followed by a new enter in
            // the same dispatch.
            if (it == current.end() || left) emit(exits, Phase::Exit, trigger, prev, !prev.leftA, !prev.leftB);
        }
        for (auto& [key, cur] : current) {
            auto it = previous.find(key);
            bool fresh = it == previous.end() || it->second.leftA || it->second.leftB || !it->second.a || !it->second.b;
            // A crossing found by a sweep can give an enter but no stay, since the shapes do not
            // overlap at the end of the step.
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

    auto deliver = [&](CallbackEvent& e) {
        Collider* receiver = e.receiver.get();
        Collider* other = e.other.get();
        if (!receiver || !other) return;  // destroyed by an earlier callback of this dispatch
        // Counted before the listeners are looked up, so the digest covers the events themselves
        // and not who hears them.
        ++callbackCount_;
        // Phase and kind share one number: a trigger enter is 1 * 2 + 1 = 3, a collision stay is 2
        // * 2 = 4. The two ids follow, with the receiver's in the upper half.
        callbackDigest_ = Mix(callbackDigest_, static_cast<std::uint64_t>(e.phase) * 2 + (e.trigger ? 1 : 0));
        callbackDigest_ = Mix(callbackDigest_, static_cast<std::uint64_t>(receiver->physicsId()) << 32 |
                                                   static_cast<std::uint32_t>(other->physicsId()));
        for (Ref<Behaviour>& ref : Listeners(*receiver)) {
            Behaviour* b = ref.get();
            // Tested again for each listener, because the one before may have destroyed this
            // behaviour or the other collider.
            if (!b || !e.other) continue;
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
    };
    // All exits, then all enters, then all stays; trigger pairs before collision pairs, by ids.
    for (auto* list : {&exits, &enters, &stays}) {
        std::stable_partition(list->begin(), list->end(), [](const CallbackEvent& e) { return e.trigger; });
        for (CallbackEvent& e : *list) deliver(e);
    }
}

void PhysicsWorld::ColliderDestroyed(Collider& collider) {
    int id = collider.physicsId();
    // Id 0 means the collider never joined a world, so no pair can name it. The id is used here
    // because the record may already be gone.
    if (id == 0) return;
    // The other side of each pair hears the exit now, while the collider can still be handed over.
    for (bool trigger : {true, false}) {
        PairMap& map = trigger ? impl_->triggerPairs : impl_->collisionPairs;
        // The keys are copied first and looked up again one by one, since a callback may change
        // the map while this loop runs.
        std::vector<PairKey> keys;
        for (auto& [key, pair] : map)
            if (key.first == id || key.second == id) keys.push_back(key);
        for (const PairKey& key : keys) {
            auto it = map.find(key);
            if (it == map.end()) continue;
            PairState pair = std::move(it->second);
            // Erased before the callbacks, so the exit is given once and the next dispatch does
            // not see the pair.
            map.erase(it);
            bool destroyedIsA = key.first == id;
            bool otherLeft = destroyedIsA ? pair.leftB : pair.leftA;
            Collider* other = destroyedIsA ? pair.b.get() : pair.a.get();
            // Skips an other side that is destroyed or had left the world itself.
            if (!other || otherLeft) continue;
            ++callbackCount_;
            callbackDigest_ = Mix(callbackDigest_, 7);
            Collision c = destroyedIsA ? pair.fromB : pair.fromA;
            c.contacts.clear();
            // The stored data belongs to the other side's view, so the collider it names is the
            // one being destroyed.
            c.collider = &collider;
            for (Ref<Behaviour>& ref : Listeners(*other)) {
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

// ---- queries ----

bool PhysicsWorld::Impl::StartsInside(const ColliderRec& rec, const btVector3& point) const {
    // Works in the shape's own space, where boxes and capsules lie along the axes. Points exactly
    // on the surface are not inside, and shapes without a case here never count as containing the
    // start.
    btVector3 p = rec.WorldPose().invXform(point);
    const btCollisionShape* s = rec.shape.get();
    switch (s->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            btVector3 h = static_cast<const btBoxShape*>(s)->getHalfExtentsWithMargin();
            return std::fabs(p.x()) < h.x() && std::fabs(p.y()) < h.y() && std::fabs(p.z()) < h.z();
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            float r = static_cast<const btSphereShape*>(s)->getRadius();
            return p.length2() < r * r;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            auto* c = static_cast<const btCapsuleShape*>(s);
            int axis = c->getUpAxis();
            float half = c->getHalfHeight();
            btVector3 q = p;
            // Moves to the nearest point on the capsule's middle line and compares the distance
            // with the radius: with a half height of 0.5, a point at 2 along the axis is measured
            // from 0.5.
            q[axis] = std::clamp(static_cast<float>(p[axis]), -half, half);
            return (p - q).length2() < c->getRadius() * c->getRadius();
        }
        default:
            return false;
    }
}

namespace {

struct Found {
    ColliderRec* rec;
    float distance;
    Vector3 point, normal;
};

void AddNearest(std::vector<Found>& list, Found f) {
    // Keeps one hit per collider, the nearest. A mesh can be struck in several triangles, and each
    // of them reports here.
    for (Found& x : list)
        if (x.rec == f.rec) {
            if (f.distance < x.distance) x = f;
            return;
        }
    list.push_back(f);
}

struct RayCollector : btCollisionWorld::RayResultCallback {
    PhysicsWorld::Impl& impl;
    const QueryFilter& filter;
    bool nearestOnly;
    btVector3 from, to;
    float length;
    std::vector<Found> found;
    RayCollector(PhysicsWorld::Impl& i, const QueryFilter& f, bool nearest, btVector3 a, btVector3 b)
        : impl(i), filter(f), nearestOnly(nearest), from(a), to(b), length((b - a).length()) {
        // The exact convex cast: the default one is off by millimetres, which a stiff wheel spring feels.
        m_flags = 1u << 3;  // btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex() != kQueryObject;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRec* rec = PhysicsWorld::Impl::Resolve(r.m_collisionObject, child);
        if (!rec || !impl.PassesFilter(*rec, filter) || impl.StartsInside(*rec, from)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        Found f{rec, r.m_hitFraction * length, FromBt(from.lerp(to, r.m_hitFraction)), FromBt(n.normalized())};
        AddNearest(found, f);
        if (nearestOnly) {
            // Narrows the ray to this hit, so Bullet drops farther ones early. When all hits are
            // wanted, the fraction stays as it is.
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
        }
        return m_closestHitFraction;
    }
};

// Rays over the broadphase with exact answers: boxes and spheres analytically (Bullet's convex cast is an
// iteration, slower and off by a little), every other shape through Bullet's single-object ray test.
struct AnalyticRay : btBroadphaseRayCallback {
    PhysicsWorld::Impl& impl;
    const QueryFilter& filter;
    btVector3 from, to, dir;
    float length;
    RayCollector exact;  // collects every hit, analytic or not
    AnalyticRay(PhysicsWorld::Impl& i, const QueryFilter& f, bool nearest, btVector3 a, btVector3 b)
        : impl(i),
          filter(f),
          from(a),
          to(b),
          dir((b - a).normalized()),
          length((b - a).length()),
          exact(i, f, nearest, a, b) {
        for (int k = 0; k < 3; ++k) {
            // Bullet's box test reads these fields and does not fill them in itself. A zero
            // component gets a huge inverse, which avoids a division by zero.
            m_rayDirectionInverse[k] = dir[k] == 0 ? BT_LARGE_FLOAT : 1 / dir[k];
            m_signs[k] = m_rayDirectionInverse[k] < 0;
        }
        // The direction has length 1, so distances along the ray are in metres and the limit is
        // its plain length.
        m_lambda_max = length;
    }
    bool process(const btBroadphaseProxy* proxy) override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (obj->getUserIndex() == kColliderObject) {
            Test(*static_cast<ColliderRec*>(obj->getUserPointer()));
        } else if (obj->getUserIndex() == kBodyObject) {
            // Tests the children one by one and not the compound, so each hit already knows its
            // collider.
            for (ColliderRec* c : static_cast<BodyRec*>(obj->getUserPointer())->children) Test(*c);
        }
        return true;
    }
    void Test(ColliderRec& rec) {
        if (!impl.PassesFilter(rec, filter) || impl.StartsInside(rec, from)) return;
        btTransform pose = rec.WorldPose();
        const btCollisionShape* shape = rec.shape.get();
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
            btVector3 o = pose.invXform(from);
            btVector3 d = pose.getBasis().transpose() * dir;
            // Cuts the ray by the three pairs of parallel faces: enter is the last plane it goes
            // in through, leave the first it goes out of. For half extents of 1 at the origin and
            // a start at (-5, 0, 0) along +X, the x faces give 4 and 6, so it hits at 4 with
            // normal (-1, 0, 0).
            float enter = 0, leave = length;
            int axis = -1;
            for (int k = 0; k < 3; ++k) {
                if (std::fabs(d[k]) < 1e-12f) {
                    // Parallel to these faces the ray is either between them for its whole length
                    // or misses the box.
                    if (o[k] < -h[k] || o[k] > h[k]) return;
                    continue;
                }
                float t0 = (-h[k] - o[k]) / d[k], t1 = (h[k] - o[k]) / d[k];
                if (t0 > t1) std::swap(t0, t1);
                if (t0 > enter) enter = t0, axis = k;
                leave = std::min(leave, t1);
                if (enter > leave) return;
            }
            // No face was entered after the start, so the ray began on the surface, and that gives
            // no hit.
            if (axis < 0) return;
            btVector3 n(0, 0, 0);
            n[axis] = d[axis] > 0 ? -1.0f : 1.0f;
            Add(rec, enter, pose.getBasis() * n);
        } else if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
            float r = static_cast<const btSphereShape*>(shape)->getRadius();
            btVector3 oc = from - pose.getOrigin();
            // Solves the quadratic for a unit direction. From (-3, 0, 0) along +X at a sphere of
            // radius 1: b = -3, c = 8, disc = 1, so t = 3 - 1 = 2. The smaller root is the near
            // side; a negative one lies behind the start.
            float b = oc.dot(dir), c = oc.length2() - r * r;
            float disc = b * b - c;
            if (disc < 0) return;
            float t = -b - std::sqrt(disc);
            if (t < 0 || t > length) return;
            Add(rec, t, (from + dir * t - pose.getOrigin()).normalized());
        } else {
            // A temporary object that names this collider lets a single child of a body be tested
            // alone and still be resolved by the collector.
            btCollisionObject probe;
            probe.setCollisionShape(const_cast<btCollisionShape*>(shape));
            probe.setWorldTransform(pose);
            probe.setUserPointer(&rec);
            probe.setUserIndex(kColliderObject);
            btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                            btTransform(btQuaternion::getIdentity(), to), &probe, shape, pose, exact);
        }
    }
    void Add(ColliderRec& rec, float t, const btVector3& normal) {
        AddNearest(exact.found, {&rec, t, FromBt(from + dir * t), FromBt(normal)});
    }
};

struct ShapeSweepCollector : btCollisionWorld::ConvexResultCallback {
    PhysicsWorld::Impl& impl;
    const QueryFilter& filter;
    float length;
    std::vector<Found> found;
    const std::vector<ColliderRec*>& skip;
    const btCollisionObject* skipObject = nullptr;  // the mover's own object, never swept against
    ShapeSweepCollector(PhysicsWorld::Impl& i, const QueryFilter& f, float l, const std::vector<ColliderRec*>& s)
        : impl(i), filter(f), length(l), skip(s) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return obj != skipObject && obj->getUserIndex() != kQueryObject;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRec* rec = PhysicsWorld::Impl::Resolve(r.m_hitCollisionObject, child);
        if (!rec || !impl.PassesFilter(*rec, filter)) return m_closestHitFraction;
        // These colliders were already reported at distance 0 by the overlap test, and a second
        // entry would list them twice.
        if (std::find(skip.begin(), skip.end(), rec) != skip.end()) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        AddNearest(found, {rec, r.m_hitFraction * length, FromBt(r.m_hitPointLocal), FromBt(n.normalized())});
        return m_closestHitFraction;
    }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    PhysicsWorld::Impl& impl;
    const QueryFilter& filter;
    const btCollisionObject* probe;
    const btCollisionObject* skipObject = nullptr;
    std::vector<ColliderRec*> found;
    std::vector<std::pair<ColliderRec*, Vector3>> pushes;  // depenetration: normal × depth toward the probe
    OverlapCollector(PhysicsWorld::Impl& i, const QueryFilter& f, const btCollisionObject* p)
        : impl(i), filter(f), probe(p) {
        m_closestDistanceThreshold = kOverlapTolerance;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return obj != probe && obj != skipObject;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (cp.getDistance() > kOverlapTolerance) return 0;
        bool probeIsA = w0->getCollisionObject() == probe;
        ColliderRec* rec = PhysicsWorld::Impl::Resolve(probeIsA ? w1 : w0);
        if (!rec || !impl.PassesFilter(*rec, filter)) return 0;
        if (std::find(found.begin(), found.end(), rec) == found.end()) found.push_back(rec);
        // Bullet's normal points from its second object toward its first, so the sign turns when
        // the probe is the second.
        Vector3 towardProbe = FromBt(cp.m_normalWorldOnB) * (probeIsA ? 1.0f : -1.0f);
        // The distance is negative while the shapes overlap: -0.02 gives a push of 0.02 toward the
        // probe.
        pushes.emplace_back(rec, towardProbe * -cp.getDistance());
        return 0;
    }
};

RaycastHit ToHit(const Found& f) {
    RaycastHit h;
    h.collider = f.rec->collider;
    h.point = f.point;
    h.normal = f.normal;
    h.distance = f.distance;
    return h;
}

void SortHits(std::vector<Found>& found) {
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        // Equal distances go by id, and each collider occurs once, so the order is fully
        // determined and repeats from run to run.
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.rec->id < b.rec->id;
    });
}

// How far a ray may go before it leaves every collider's box (an infinite distance stops there).
float ClampToWorld(btBroadphaseInterface& broadphase, Vector3 origin, float maxDistance) {
    btVector3 lo, hi;
    broadphase.getBroadphaseAabb(lo, hi);
    if (lo.x() > hi.x()) return std::min(maxDistance, 1.0f);
    float reach = 0;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose low or high on each axis, which visits all 8 corners.
        // With bounds from 0 to 10 and the origin at 0, the farthest corner is 17.3 away, so an
        // endless ray is cut to about 18.3. The square of 1e30 would overflow a float.
        btVector3 corner((i & 1) ? hi.x() : lo.x(), (i & 2) ? hi.y() : lo.y(), (i & 4) ? hi.z() : lo.z());
        reach = std::max(reach, static_cast<float>((corner - ToBt(origin)).length()));
    }
    return std::min(maxDistance, reach + 1.0f);
}

}  // namespace

void PhysicsWorld::RaycastHits(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter,
                               bool nearestOnly, std::vector<RaycastHit>& out) {
    out.clear();
    // Written as a negated comparison so that a NaN distance is refused too. A zero direction has
    // no ray to follow.
    if (!(maxDistance > 0) || direction.sqrMagnitude() < 1e-12f || !std::isfinite(origin.x)) return;
    // Before the clamp, because the world's bounds depend on the poses just synced.
    SyncTransforms();
    Vector3 dir = direction.normalized();
    float distance = ClampToWorld(impl_->broadphase, origin, maxDistance);
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * distance);
    AnalyticRay ray(*impl_, filter, nearestOnly, from, to);
    impl_->broadphase.rayTest(from, to, ray);
    SortHits(ray.exact.found);
    // Analytic hits do not narrow the ray, so several can be in the list even when one is wanted;
    // after sorting, the first is the nearest.
    if (nearestOnly && ray.exact.found.size() > 1) ray.exact.found.resize(1);
    for (const Found& f : ray.exact.found) out.push_back(ToHit(f));
}

void PhysicsWorld::ShapeCastHits(Vector3 p0, Vector3 p1, float radius, Vector3 direction, float maxDistance,
                                 const QueryFilter& filter, std::vector<RaycastHit>& out) {
    out.clear();
    // Distance 0 is allowed here, unlike for rays, and gives just the colliders that overlap the
    // start shape.
    if (direction.sqrMagnitude() < 1e-12f || !(radius > 0) || !(maxDistance >= 0)) return;
    SyncTransforms();
    Vector3 dir = direction.normalized();
    float distance = ClampToWorld(impl_->broadphase, (p0 + p1) * 0.5f, maxDistance);
    Vector3 axis = p1 - p0;
    float segment = axis.magnitude();
    std::unique_ptr<btConvexShape> shape;
    btQuaternion orientation = btQuaternion::getIdentity();
    if (segment < 1e-5f) {
        shape = std::make_unique<btSphereShape>(radius);
    } else {
        shape = std::make_unique<btCapsuleShape>(radius, segment);
        // Bullet's capsule stands along Y, so it is turned from up onto the line between the two
        // cap centres.
        orientation = ToBt(Quaternion::FromToRotation(Vector3::up, axis / segment));
    }
    btTransform start(orientation, ToBt((p0 + p1) * 0.5f));
    // Colliders overlapping the start shape are hits at distance 0 (Bullet's sweep skips them).
    btCollisionObject probe;
    probe.setCollisionShape(shape.get());
    probe.setWorldTransform(start);
    probe.setUserIndex(kQueryObject);
    OverlapCollector overlap(*impl_, filter, &probe);
    impl_->world.contactTest(&probe, overlap);
    std::vector<Found> found;
    // A shape that starts in contact has no point of impact, so the point stays zero and the
    // normal faces against the motion.
    for (ColliderRec* rec : overlap.found) found.push_back({rec, 0, Vector3::zero, -dir});
    if (distance > 0) {
        btTransform end(orientation, start.getOrigin() + ToBt(dir * distance));
        ShapeSweepCollector sweep(*impl_, filter, distance, overlap.found);
        impl_->world.convexSweepTest(shape.get(), start, end, sweep, 0);
        found.insert(found.end(), sweep.found.begin(), sweep.found.end());
    }
    SortHits(found);
    for (const Found& f : found) out.push_back(ToHit(f));
}

void PhysicsWorld::OverlapHits(int kind, Vector3 p0, Vector3 p1, float radius, Vector3 halfExtents,
                               Quaternion orientation, const QueryFilter& filter, std::vector<Collider*>& out) {
    out.clear();
    SyncTransforms();
    std::unique_ptr<btConvexShape> shape;
    btTransform pose;
    // Kind 2 is the box, made from p0, the half extents and the orientation. For the others the
    // distance between the points decides between sphere and capsule.
    if (kind == 2) {
        btVector3 half = ToBt(Abs(halfExtents));
        // The same floor and margin rule as for box colliders, so a query box and a collider of
        // equal size behave alike.
        half.setMax(btVector3(1e-4f, 1e-4f, 1e-4f));
        auto box = std::make_unique<btBoxShape>(half);
        box->setMargin(std::min(0.04f, 0.2f * half[half.minAxis()]));
        shape = std::move(box);
        pose = btTransform(ToBt(orientation.normalized()), ToBt(p0));
    } else {
        if (!(radius > 0)) return;
        Vector3 axis = p1 - p0;
        float segment = axis.magnitude();
        if (segment < 1e-5f) {
            shape = std::make_unique<btSphereShape>(radius);
            pose = btTransform(btQuaternion::getIdentity(), ToBt(p0));
        } else {
            shape = std::make_unique<btCapsuleShape>(radius, segment);
            pose = btTransform(ToBt(Quaternion::FromToRotation(Vector3::up, axis / segment)), ToBt((p0 + p1) * 0.5f));
        }
    }
    btCollisionObject probe;
    probe.setCollisionShape(shape.get());
    probe.setWorldTransform(pose);
    probe.setUserIndex(kQueryObject);
    OverlapCollector overlap(*impl_, filter, &probe);
    impl_->world.contactTest(&probe, overlap);
    // Bullet reports contacts in its own order; sorting by id gives callers a stable one.
    std::sort(overlap.found.begin(), overlap.found.end(), [](ColliderRec* a, ColliderRec* b) { return a->id < b->id; });
    for (ColliderRec* rec : overlap.found) out.push_back(rec->collider);
}

bool PhysicsWorld::SweepCapsule(const Collider& mover, Vector3 a, Vector3 b, float radius, Vector3 displacement,
                                RaycastHit& hit) {
    float length = displacement.magnitude();
    // A move this short has no usable direction, and dividing by its length below would be
    // meaningless.
    if (length < 1e-7f) return false;
    QueryFilter filter;
    filter.triggers = QueryTriggerInteraction::Ignore;
    filter.ignoreCollider = &mover;
    // Applies the mover's own layer and its ignored pairs, so it is stopped by what it may collide
    // with and by nothing else.
    filter.collidesWith = &mover;
    Vector3 axis = b - a;
    float segment = axis.magnitude();
    btCapsuleShape shape(radius, segment);
    btQuaternion orientation =
        segment > 1e-5f ? ToBt(Quaternion::FromToRotation(Vector3::up, axis / segment)) : btQuaternion::getIdentity();
    btTransform start(orientation, ToBt((a + b) * 0.5f));
    btTransform end(orientation, ToBt((a + b) * 0.5f + displacement));
    // No overlap test goes first here, so there is nothing to skip. There is also no sync: the
    // sweep sees the poses of the last one.
    std::vector<ColliderRec*> none;
    ShapeSweepCollector sweep(*impl_, filter, length, none);
    if (ColliderRec* own = impl_->Rec(mover)) sweep.skipObject = own->object.get();
    impl_->world.convexSweepTest(&shape, start, end, sweep, 0);
    Vector3 dir = displacement / length;
    const Found* best = nullptr;
    for (const Found& f : sweep.found) {
        // A surface the motion leaves or slides along does not stop it.
        if (Vector3::Dot(f.normal, dir) > -1e-3f) continue;
        if (!best || f.distance < best->distance) best = &f;
    }
    if (!best) return false;
    hit = ToHit(*best);
    return true;
}

Vector3 PhysicsWorld::DepenetrateCapsule(const Collider& mover, Vector3 a, Vector3 b, float radius) {
    QueryFilter filter;
    filter.triggers = QueryTriggerInteraction::Ignore;
    filter.ignoreCollider = &mover;
    filter.collidesWith = &mover;
    Vector3 axis = b - a;
    float segment = axis.magnitude();
    btCapsuleShape shape(radius, segment);
    btQuaternion orientation =
        segment > 1e-5f ? ToBt(Quaternion::FromToRotation(Vector3::up, axis / segment)) : btQuaternion::getIdentity();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(orientation, ToBt((a + b) * 0.5f)));
    probe.setUserIndex(kQueryObject);
    OverlapCollector overlap(*impl_, filter, &probe);
    if (ColliderRec* own = impl_->Rec(mover)) overlap.skipObject = own->object.get();
    impl_->world.contactTest(&probe, overlap);
    Vector3 push = Vector3::zero;
    for (auto& [rec, p] : overlap.pushes)
        if (p.sqrMagnitude() > 1e-8f) {
            // Take the deepest push along each direction only once.
            float along = Vector3::Dot(push, p.normalized());
            if (along < p.magnitude()) push += p.normalized() * (p.magnitude() - std::max(0.0f, along));
        }
    return push;
}

// ---- static geometry and digest ----

std::vector<Collider*> PhysicsWorld::StaticColliders(int layerMask) {
    // Which colliders own an object and which move with a body is settled by the sync, so the test
    // below needs it first.
    SyncTransforms();
    std::vector<Collider*> out;
    for (auto& rec : impl_->colliders)
        if (rec->object && !rec->isTrigger && !rec->isController && !rec->attached && rec->alive() &&
            (layerMask & (1 << rec->collider->gameObject().layer())))
            out.push_back(rec->collider);
    return out;
}

int PhysicsWorld::CollectStaticGeometry(int layerMask, std::vector<Vector3>& vertices, std::vector<int>& triangles) {
    std::vector<Collider*> list = StaticColliders(layerMask);
    // Appends to both lists without clearing them, so geometry can be gathered over several calls.
    // The result counts colliders, not triangles.
    for (Collider* c : list) c->AppendWorldTriangles(vertices, triangles);
    return static_cast<int>(list.size());
}

std::uint64_t PhysicsWorld::Digest() const {
    std::uint64_t h = callbackDigest_;
    h = Mix(h, callbackCount_);
    for (auto& b : impl_->bodies) {
        const btTransform& t = b->body->getWorldTransform();
        const btVector3& p = t.getOrigin();
        btQuaternion q = t.getRotation();
        // Mixes the bits of each float, so the smallest difference in any pose changes the digest.
        // Two runs compare equal only if their callbacks and body poses match exactly.
        for (float f : {p.x(), p.y(), p.z(), q.x(), q.y(), q.z(), q.w()}) h = Mix(h, std::bit_cast<std::uint32_t>(f));
    }
    return h;
}

bool PhysicsWorld::ColliderBounds(const Collider& collider, Bounds& bounds) {
    ColliderRec* rec = impl_->Rec(collider);
    if (!rec) return false;
    // A collider that has just joined has no shape until this sync builds it.
    SyncTransforms();
    btVector3 lo, hi;
    rec->shape->getAabb(rec->WorldPose(), lo, hi);
    bounds.SetMinMax(FromBt(lo), FromBt(hi));
    return true;
}

bool PhysicsWorld::RaycastCollider(const Collider& collider, Vector3 origin, Vector3 direction, float maxDistance,
                                   RaycastHit& hit) {
    ColliderRec* rec = impl_->Rec(collider);
    if (!rec || !(maxDistance > 0) || direction.sqrMagnitude() < 1e-12f) return false;
    SyncTransforms();
    Vector3 dir = direction.normalized();
    // There is no clamp to the world's bounds here, so a fixed limit keeps an endless ray within
    // what floats can handle.
    float distance = std::min(maxDistance, 1e6f);
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * distance);
    QueryFilter all;
    all.triggers = QueryTriggerInteraction::Collide;
    // One collider is tested, so at most one entry is collected, and it is the nearest hit on it.
    // A ray that starts inside a box, sphere or capsule gives none.
    RayCollector collector(*impl_, all, false, from, to);
    btCollisionObject probe;
    probe.setCollisionShape(rec->shape.get());
    probe.setWorldTransform(rec->WorldPose());
    probe.setUserPointer(rec);
    probe.setUserIndex(kColliderObject);
    // Wrapping the shape in a temporary object tests it alone, at its current pose, without the
    // broadphase and without changing the world.
    btCollisionObjectWrapper wrap(nullptr, rec->shape.get(), &probe, probe.getWorldTransform(), -1, -1);
    btCollisionWorld::rayTestSingleInternal(btTransform(btQuaternion::getIdentity(), from),
                                            btTransform(btQuaternion::getIdentity(), to), &wrap, collector);
    if (collector.found.empty()) return false;
    hit = ToHit(collector.found.front());
    return true;
}

}  // namespace kvl
