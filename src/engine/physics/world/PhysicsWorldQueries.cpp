#include "engine/physics/world/PhysicsWorldImpl.h"

#include <bit>

namespace kvl {

ProbeShape MakeProbeShape(OverlapShape kind, Vector3 p0, Vector3 p1, float radius, Vector3 halfExtents,
                          Quaternion orientation) {
    if (kind == OverlapShape::Box)
        return {MakeBoxShape(ToBt(Abs(halfExtents))), btTransform(ToBt(orientation.normalized()), ToBt(p0))};
    Vector3 axis = p1 - p0;
    float segment = axis.magnitude();
    // A capsule over no length is the sphere.
    if (kind == OverlapShape::Sphere || segment < 1e-5f)
        return {std::make_unique<btSphereShape>(radius),
                btTransform(btQuaternion::getIdentity(), ToBt((p0 + p1) * 0.5f))};
    return {std::make_unique<btCapsuleShape>(radius, segment),
            btTransform(ToBt(Quaternion::FromToRotation(Vector3::up, axis / segment)), ToBt((p0 + p1) * 0.5f))};
}

void PhysicsWorld::Impl::RayThroughBroadphase(const btVector3& from, const btVector3& to,
                                              btBroadphaseRayCallback& ray) {
    struct Leaves : btDbvt::ICollide {
        explicit Leaves(btBroadphaseRayCallback& r) : ray(r) {}
        void Process(const btDbvtNode* leaf) override { ray.process(static_cast<btBroadphaseProxy*>(leaf->data)); }
        btBroadphaseRayCallback& ray;
    };
    Leaves leaves(ray);
    const btVector3 unwidened(0, 0, 0);
    for (const btDbvt& set : broadphase.m_sets)
        set.rayTestInternal(set.m_root, from, to, ray.m_rayDirectionInverse, ray.m_signs, ray.m_lambda_max, unwidened,
                            unwidened, rayStack, leaves);
}

bool PhysicsWorld::Impl::StartsInside(const ColliderRec& rec, const btVector3& point) const {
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
            // The nearest point of the capsule's inner segment, which lies on its axis.
            btVector3 q(0, 0, 0);
            q[axis] = std::clamp(static_cast<float>(p[axis]), -half, half);
            return (p - q).length2() < c->getRadius() * c->getRadius();
        }
        default:
            return false;
    }
}

namespace {

void AddNearest(std::vector<Found>& list, Found f) {
    for (Found& x : list)
        if (x.rec == f.rec) {
            if (f.distance < x.distance) x = f;
            return;
        }
    list.push_back(f);
}

// Whether a hit comes before another in the order rays report them: by distance, then by physics id.
bool Nearer(const Found& a, const Found& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.rec->id < b.rec->id;
}

struct RayCollector : btCollisionWorld::RayResultCallback {
    PhysicsWorld::Impl& impl;
    const QueryFilter& filter;
    bool nearestOnly;
    btVector3 from, to;
    float length;
    std::vector<Found> found;  // every collider's nearest hit, unless only the nearest one is asked for
    std::optional<Found> nearest;
    // Keeps a hit: a ray after the nearest hit keeps one, the first of the nearest, as sorting all would.
    void Keep(const Found& f) {
        if (!nearestOnly)
            AddNearest(found, f);
        else if (!nearest || Nearer(f, *nearest))
            nearest = f;
    }
    RayCollector(PhysicsWorld::Impl& i, const QueryFilter& f, bool nearest, btVector3 a, btVector3 b)
        : RayCollector(i, f, nearest, a, b, (b - a).length()) {}
    RayCollector(PhysicsWorld::Impl& i, const QueryFilter& f, bool nearest, btVector3 a, btVector3 b, float l)
        : impl(i), filter(f), nearestOnly(nearest), from(a), to(b), length(l) {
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
        Keep({rec, r.m_hitFraction * length, FromBt(from.lerp(to, r.m_hitFraction)), FromBt(n.normalized())});
        if (nearestOnly) {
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
        : AnalyticRay(i, f, nearest, a, b, (b - a).length()) {}
    // The direction is the span over its length, as normalising it gives, without taking the root twice.
    AnalyticRay(PhysicsWorld::Impl& i, const QueryFilter& f, bool nearest, btVector3 a, btVector3 b, float l)
        : impl(i), filter(f), from(a), to(b), dir((b - a) / l), length(l), exact(i, f, nearest, a, b, length) {
        for (int k = 0; k < 3; ++k) {
            m_rayDirectionInverse[k] = dir[k] == 0 ? BT_LARGE_FLOAT : 1 / dir[k];
            m_signs[k] = m_rayDirectionInverse[k] < 0;
        }
        m_lambda_max = length;
    }
    bool process(const btBroadphaseProxy* proxy) override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (obj->getUserIndex() == kColliderObject) {
            Test(*static_cast<ColliderRec*>(obj->getUserPointer()));
        } else if (obj->getUserIndex() == kBodyObject) {
            const BodyRec& body = *static_cast<BodyRec*>(obj->getUserPointer());
            // Every solid of an ignored body is left out by the filter: its compound is not walked.
            if (filter.ignoreBody && body.rb == filter.ignoreBody) return true;
            for (ColliderRec* c : body.children) Test(*c);
        }
        return true;
    }
    void Test(ColliderRec& rec) {
        if (!impl.PassesFilter(rec, filter)) return;
        const btCollisionShape* shape = rec.shape.get();
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            // The box's own frame serves both the started-inside test and the slab test.
            btTransform pose = rec.WorldPose();
            btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
            btVector3 o = pose.invXform(from);
            if (std::fabs(o.x()) < h.x() && std::fabs(o.y()) < h.y() && std::fabs(o.z()) < h.z()) return;
            btVector3 d = pose.getBasis().transpose() * dir;
            float enter = 0, leave = length;
            int axis = -1;
            for (int k = 0; k < 3; ++k) {
                if (std::fabs(d[k]) < 1e-12f) {
                    if (o[k] < -h[k] || o[k] > h[k]) return;
                    continue;
                }
                float t0 = (-h[k] - o[k]) / d[k], t1 = (h[k] - o[k]) / d[k];
                if (t0 > t1) std::swap(t0, t1);
                if (t0 > enter) enter = t0, axis = k;
                leave = std::min(leave, t1);
                if (enter > leave) return;
            }
            if (axis < 0) return;
            // The face's normal in the box's frame, built whole: a store to one of its lanes would hold up the
            // product that reads them all.
            const float face = d[axis] > 0 ? -1.0f : 1.0f;
            const btVector3 n(axis == 0 ? face : 0.0f, axis == 1 ? face : 0.0f, axis == 2 ? face : 0.0f);
            Add(rec, enter, pose.getBasis() * n);
            return;
        }
        if (impl.StartsInside(rec, from)) return;
        btTransform pose = rec.WorldPose();
        if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
            float r = static_cast<const btSphereShape*>(shape)->getRadius();
            btVector3 oc = from - pose.getOrigin();
            float b = oc.dot(dir), c = oc.length2() - r * r;
            float disc = b * b - c;
            if (disc < 0) return;
            float t = -b - std::sqrt(disc);
            if (t < 0 || t > length) return;
            Add(rec, t, (from + dir * t - pose.getOrigin()).normalized());
        } else if (shape->getShapeType() != CAPSULE_SHAPE_PROXYTYPE ||
                   MayMeet(static_cast<const btCapsuleShape&>(*shape), pose)) {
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
        exact.Keep({&rec, t, FromBt(from + dir * t), FromBt(normal)});
    }
    // Whether Bullet's cast could report a capsule. The cast stops within a millimetre of the surface, never
    // before a capsule widened by that much, so a ray that passes farther off, or that meets the widened capsule
    // only beyond the ray's end or beyond the nearest hit kept, is left out without the cast.
    bool MayMeet(const btCapsuleShape& capsule, const btTransform& pose) const {
        constexpr float slack = 0.002f;
        const float reach = capsule.getRadius() + slack;
        const btVector3 axis = pose.getBasis().getColumn(capsule.getUpAxis());
        const float half = capsule.getHalfHeight();
        const btVector3 m = from - pose.getOrigin();
        const float along = m.dot(axis);
        const float nearest = std::clamp(along, -half, half);
        if ((m - axis * nearest).length2() <= reach * reach) return true;
        // The first meeting of the widened capsule: its side, else either end's sphere.
        float enter = BT_LARGE_FLOAT;
        const float alongDir = dir.dot(axis);
        const btVector3 mAcross = m - axis * along, dAcross = dir - axis * alongDir;
        const float a = dAcross.length2(), b = mAcross.dot(dAcross), c = mAcross.length2() - reach * reach;
        if (a > 1e-12f && b * b - a * c >= 0) {
            float t = (-b - std::sqrt(b * b - a * c)) / a;
            if (t >= 0 && std::fabs(along + alongDir * t) <= half) enter = t;
        }
        for (float end : {-half, half}) {
            btVector3 offset = m - axis * end;
            float bb = offset.dot(dir), cc = offset.length2() - reach * reach;
            if (bb * bb - cc < 0) continue;
            float t = -bb - std::sqrt(bb * bb - cc);
            if (t >= 0) enter = std::min(enter, t);
        }
        if (enter > length + slack) return false;
        return !(exact.nearestOnly && exact.nearest && enter > exact.nearest->distance + slack);
    }
};

struct ShapeSweepCollector : btCollisionWorld::ConvexResultCallback {
    PhysicsWorld::Impl& impl;
    const QueryFilter& filter;
    float length;
    std::vector<Found>& found;  // appended to: each collider's nearest hit
    const std::vector<ColliderRec*>& skip;
    const btCollisionObject* skipObject = nullptr;  // the mover's own object, never swept against
    ShapeSweepCollector(PhysicsWorld::Impl& i, const QueryFilter& f, float l, const std::vector<ColliderRec*>& s,
                        std::vector<Found>& out)
        : impl(i), filter(f), length(l), found(out), skip(s) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return obj != skipObject && obj->getUserIndex() != kQueryObject && impl.MayPassFilter(obj, filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRec* rec = PhysicsWorld::Impl::Resolve(r.m_hitCollisionObject, child);
        if (!rec || !impl.PassesFilter(*rec, filter)) return m_closestHitFraction;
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
    bool keepPushes = true;
    OverlapCollector(PhysicsWorld::Impl& i, const QueryFilter& f, const btCollisionObject* p)
        : impl(i), filter(f), probe(p) {
        m_closestDistanceThreshold = kOverlapTolerance;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return obj != probe && obj != skipObject && impl.MayPassFilter(obj, filter);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (cp.getDistance() > kOverlapTolerance) return 0;
        bool probeIsA = w0->getCollisionObject() == probe;
        ColliderRec* rec = PhysicsWorld::Impl::Resolve(probeIsA ? w1 : w0);
        if (!rec || !impl.PassesFilter(*rec, filter)) return 0;
        if (std::find(found.begin(), found.end(), rec) == found.end()) found.push_back(rec);
        if (!keepPushes) return 0;
        Vector3 towardProbe = FromBt(cp.m_normalWorldOnB) * (probeIsA ? 1.0f : -1.0f);
        pushes.emplace_back(rec, towardProbe * -cp.getDistance());
        return 0;
    }
};

// What a sphere's closest-point test against a shape answers: apart, touching (within the overlap tolerance), or
// not worked out here (a mesh, a hull, a terrain), for Bullet's own test to decide.
enum class Meeting { Apart, Touching, Unknown };

// The sphere against a primitive as Bullet's closest-point tests measure it: a sphere by its centre, a capsule by
// its inner segment, a box by its inner box rounded by its margin. The same verdict, without the iterations.
Meeting SphereMeets(const btVector3& centre, float radius, const btCollisionShape& shape, const btTransform& pose) {
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            // Two spheres are measured without the tolerance: they meet once they reach each other.
            float reach = radius + static_cast<const btSphereShape&>(shape).getRadius();
            return (centre - pose.getOrigin()).length() > reach ? Meeting::Apart : Meeting::Touching;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            auto& capsule = static_cast<const btCapsuleShape&>(shape);
            btVector3 axis = pose.getBasis().getColumn(capsule.getUpAxis());
            float half = capsule.getHalfHeight();
            btVector3 offset = centre - pose.getOrigin();
            float along = std::clamp(static_cast<float>(offset.dot(axis)), -half, half);
            float distance = (offset - axis * along).length() - radius - capsule.getRadius();
            return distance > kOverlapTolerance ? Meeting::Apart : Meeting::Touching;
        }
        case BOX_SHAPE_PROXYTYPE: {
            auto& box = static_cast<const btBoxShape&>(shape);
            const btVector3& inner = box.getHalfExtentsWithoutMargin();
            btVector3 local = pose.invXform(centre);
            btVector3 nearest = local;
            nearest.setMax(-inner);
            nearest.setMin(inner);
            float distance = (local - nearest).length() - radius - box.getMargin();
            return distance > kOverlapTolerance ? Meeting::Apart : Meeting::Touching;
        }
        case EMPTY_SHAPE_PROXYTYPE:
            return Meeting::Apart;
        default:
            return Meeting::Unknown;
    }
}

bool Primitive(const btCollisionShape& shape) {
    int type = shape.getShapeType();
    return type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE || type == BOX_SHAPE_PROXYTYPE ||
           type == EMPTY_SHAPE_PROXYTYPE;
}

// The colliders a sphere overlaps, from the broadphase's candidates for its box, as a contact test of the sphere
// would find them: the filter first, then each primitive worked out at once; only an object holding another kind
// of shape goes through Bullet's pair test. Found colliders are appended once each, in no order.
struct SphereOverlap : btBroadphaseAabbCallback {
    PhysicsWorld::Impl& impl;
    const QueryFilter& filter;
    btSphereShape sphere;
    btCollisionObject probe;
    btVector3 centre;
    float radius;
    const btCollisionObject* skipObject = nullptr;
    std::vector<ColliderRec*>& found;
    SphereOverlap(PhysicsWorld::Impl& i, const QueryFilter& f, btVector3 c, float r, std::vector<ColliderRec*>& out)
        : impl(i), filter(f), sphere(r), centre(c), radius(r), found(out) {
        probe.setCollisionShape(&sphere);
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), c));
        probe.setUserIndex(kQueryObject);
    }
    void Run() {
        btVector3 lo, hi;
        sphere.getAabb(probe.getWorldTransform(), lo, hi);
        impl.broadphase.aabbTest(lo, hi, *this);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (obj == skipObject || obj->getUserIndex() == kQueryObject) return true;
        const btCollisionShape* shape = obj->getCollisionShape();
        if (obj->getUserIndex() == kColliderObject) {
            auto* rec = static_cast<ColliderRec*>(obj->getUserPointer());
            if (!impl.PassesFilter(*rec, filter)) return true;
            Decide(rec, *shape, obj);
            return true;
        }
        if (obj->getUserIndex() != kBodyObject) return true;
        if (!shape->isCompound()) {
            auto* rec = static_cast<ColliderRec*>(shape->getUserPointer());
            if (!rec) rec = PhysicsWorld::Impl::Resolve(obj, -1);
            if (!rec || !impl.PassesFilter(*rec, filter)) return true;
            Decide(rec, *shape, obj);
            return true;
        }
        // A body's compound: each child at the pose its compound gives it, as Bullet's compound test places it.
        auto* compound = static_cast<const btCompoundShape*>(shape);
        for (int i = 0; i < compound->getNumChildShapes(); ++i)
            if (!Primitive(*compound->getChildShape(i))) {
                if (impl.MayPassFilter(obj, filter)) Exact(obj);
                return true;
            }
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            const btCollisionShape* child = compound->getChildShape(i);
            auto* rec = static_cast<ColliderRec*>(child->getUserPointer());
            if (!rec) rec = PhysicsWorld::Impl::Resolve(obj, i);
            if (!rec || !impl.PassesFilter(*rec, filter)) continue;
            if (SphereMeets(centre, radius, *child, obj->getWorldTransform() * compound->getChildTransform(i)) ==
                Meeting::Touching)
                Add(rec);
        }
        return true;
    }
    // A collider whose shape is the object's own: a primitive decided here, any other shape by Bullet's test.
    void Decide(ColliderRec* rec, const btCollisionShape& shape, const btCollisionObject* obj) {
        switch (SphereMeets(centre, radius, shape, obj->getWorldTransform())) {
            case Meeting::Touching:
                Add(rec);
                break;
            case Meeting::Unknown:
                Exact(obj);
                break;
            case Meeting::Apart:
                break;
        }
    }
    void Add(ColliderRec* rec) {
        if (std::find(found.begin(), found.end(), rec) == found.end()) found.push_back(rec);
    }
    // Bullet's own closest-point test of the sphere against one object, read as a contact test reads it.
    void Exact(const btCollisionObject* obj) {
        OverlapCollector pair(impl, filter, &probe);
        pair.keepPushes = false;
        pair.found.swap(found);
        impl.world.contactPairTest(&probe, const_cast<btCollisionObject*>(obj), pair);
        pair.found.swap(found);
    }
};

// The colliders a probe shape overlaps, appended once each in no order: a sphere (a capsule over no length
// included) from the broadphase's candidates, any other shape by Bullet's contact test.
void OverlapsOf(PhysicsWorld::Impl& impl, const QueryFilter& filter, const btConvexShape& shape,
                const btTransform& pose, std::vector<ColliderRec*>& found) {
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        SphereOverlap(impl, filter, pose.getOrigin(), static_cast<const btSphereShape&>(shape).getRadius(), found)
            .Run();
        return;
    }
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
    probe.setWorldTransform(pose);
    probe.setUserIndex(kQueryObject);
    OverlapCollector overlap(impl, filter, &probe);
    overlap.keepPushes = false;
    overlap.found.swap(found);
    impl.world.contactTest(&probe, overlap);
    overlap.found.swap(found);
}

RaycastHit ToHit(const Found& f) {
    RaycastHit h;
    h.collider = f.rec->collider;
    h.point = f.point;
    h.normal = f.normal;
    h.distance = f.distance;
    return h;
}

void SortHits(std::vector<Found>& found) { std::sort(found.begin(), found.end(), Nearer); }

// How far a ray may go before it leaves every collider's box (an infinite distance stops there).
float ClampToWorld(btBroadphaseInterface& broadphase, Vector3 origin, float maxDistance) {
    // A ray of a metre or less keeps its length whatever the world's box.
    if (maxDistance <= 1.0f) return maxDistance;
    btVector3 lo, hi;
    broadphase.getBroadphaseAabb(lo, hi);
    if (lo.x() > hi.x()) return std::min(maxDistance, 1.0f);
    // The farthest corner is the farther bound on each axis.
    btVector3 o = ToBt(origin);
    btVector3 far((o - lo).absolute());
    far.setMax((hi - o).absolute());
    // A ray well inside that reach keeps its length: the root is only taken where it could decide.
    float reach2 = far.length2();
    if ((maxDistance - 1.0f) * (maxDistance - 1.0f) * 1.001f < reach2) return maxDistance;
    float reach = far.length();
    return std::min(maxDistance, reach + 1.0f);
}

}  // namespace

void PhysicsWorld::RaycastHits(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter,
                               bool nearestOnly, std::vector<RaycastHit>& out) {
    out.clear();
    if (!(maxDistance > 0) || direction.sqrMagnitude() < 1e-12f || !std::isfinite(origin.x)) return;
    SyncTransforms();
    Vector3 dir = direction.normalized();
    float distance = ClampToWorld(impl_->broadphase, origin, maxDistance);
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * distance);
    AnalyticRay ray(*impl_, filter, nearestOnly, from, to);
    impl_->RayThroughBroadphase(from, to, ray);
    if (nearestOnly) {
        if (ray.exact.nearest) out.push_back(ToHit(*ray.exact.nearest));
        return;
    }
    SortHits(ray.exact.found);
    out.reserve(ray.exact.found.size());
    for (const Found& f : ray.exact.found) out.push_back(ToHit(f));
}

void PhysicsWorld::ShapeCastHits(Vector3 p0, Vector3 p1, float radius, Vector3 direction, float maxDistance,
                                 const QueryFilter& filter, std::vector<RaycastHit>& out) {
    out.clear();
    if (direction.sqrMagnitude() < 1e-12f || !(radius > 0) || !(maxDistance >= 0)) return;
    SyncTransforms();
    Vector3 dir = direction.normalized();
    float distance = ClampToWorld(impl_->broadphase, (p0 + p1) * 0.5f, maxDistance);
    // A capsule over no length is the sphere; a sphere needs no shape on the heap.
    const bool sphere = (p1 - p0).magnitude() < 1e-5f;
    std::optional<btSphereShape> sphereShape;
    ProbeShape probeShape;
    if (sphere) {
        sphereShape.emplace(radius);
        probeShape.pose = btTransform(btQuaternion::getIdentity(), ToBt((p0 + p1) * 0.5f));
    } else {
        probeShape = MakeProbeShape(OverlapShape::Capsule, p0, p1, radius);
    }
    const btConvexShape* shape = sphere ? &*sphereShape : probeShape.shape.get();
    const btTransform& start = probeShape.pose;
    // Colliders overlapping the start shape are hits at distance 0 (Bullet's sweep skips them).
    std::vector<ColliderRec*>& overlapping = impl_->overlapScratch;
    overlapping.clear();
    OverlapsOf(*impl_, filter, *shape, start, overlapping);
    // The hits pass through a list kept for its memory: a cast is asked many times a frame.
    std::vector<Found>& found = impl_->castScratch;
    found.clear();
    for (ColliderRec* rec : overlapping) found.push_back({rec, 0, Vector3::zero, -dir});
    if (distance > 0) {
        btTransform end(start.getBasis(), start.getOrigin() + ToBt(dir * distance));
        ShapeSweepCollector sweep(*impl_, filter, distance, overlapping, found);
        impl_->world.convexSweepTest(shape, start, end, sweep, 0);
    }
    SortHits(found);
    out.reserve(found.size());
    for (const Found& f : found) out.push_back(ToHit(f));
}

void PhysicsWorld::OverlapHits(OverlapShape kind, Vector3 p0, Vector3 p1, float radius, Vector3 halfExtents,
                               Quaternion orientation, const QueryFilter& filter, std::vector<Collider*>& out) {
    out.clear();
    const std::vector<ColliderRec*>& found = Overlapping(kind, p0, p1, radius, halfExtents, orientation, filter);
    out.reserve(found.size());
    for (ColliderRec* rec : found) out.push_back(rec->collider);
}

std::size_t PhysicsWorld::OverlapInto(OverlapShape kind, Vector3 p0, Vector3 p1, float radius, Vector3 halfExtents,
                                      Quaternion orientation, const QueryFilter& filter, std::span<Collider*> results) {
    const std::vector<ColliderRec*>& found = Overlapping(kind, p0, p1, radius, halfExtents, orientation, filter);
    const std::size_t n = std::min(found.size(), results.size());
    for (std::size_t i = 0; i < n; ++i) results[i] = found[i]->collider;
    return found.size();
}

// The overlaps in ascending id, gathered into the world's own buffer (valid until the next query): a sphere,
// the most asked, is worked out from the broadphase's candidates without Bullet's contact test.
const std::vector<ColliderRec*>& PhysicsWorld::Overlapping(OverlapShape kind, Vector3 p0, Vector3 p1, float radius,
                                                           Vector3 halfExtents, Quaternion orientation,
                                                           const QueryFilter& filter) {
    std::vector<ColliderRec*>& found = impl_->overlapScratch;
    found.clear();
    if (kind != OverlapShape::Box && !(radius > 0)) return found;
    SyncTransforms();
    if (kind == OverlapShape::Sphere) {
        SphereOverlap(*impl_, filter, ToBt(p0), radius, found).Run();
    } else {
        ProbeShape probeShape = MakeProbeShape(kind, p0, p1, radius, halfExtents, orientation);
        OverlapsOf(*impl_, filter, *probeShape.shape, probeShape.pose, found);
    }
    std::sort(found.begin(), found.end(), [](ColliderRec* a, ColliderRec* b) { return a->id < b->id; });
    return found;
}

bool PhysicsWorld::SweepCapsule(const Collider& mover, Vector3 a, Vector3 b, float radius, Vector3 displacement,
                                RaycastHit& hit) {
    float length = displacement.magnitude();
    if (length < 1e-7f) return false;
    QueryFilter filter;
    filter.triggers = QueryTriggerInteraction::Ignore;
    filter.ignoreCollider = &mover;
    filter.collidesWith = &mover;
    ProbeShape shape = MakeProbeShape(OverlapShape::Capsule, a, b, radius);
    btTransform end(shape.pose.getBasis(), shape.pose.getOrigin() + ToBt(displacement));
    std::vector<ColliderRec*> none;
    std::vector<Found> found;
    ShapeSweepCollector sweep(*impl_, filter, length, none, found);
    if (ColliderRec* own = impl_->Rec(mover)) sweep.skipObject = own->object.get();
    impl_->world.convexSweepTest(shape.shape.get(), shape.pose, end, sweep, 0);
    Vector3 dir = displacement / length;
    const Found* best = nullptr;
    for (const Found& f : found) {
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
    ProbeShape shape = MakeProbeShape(OverlapShape::Capsule, a, b, radius);
    btCollisionObject probe;
    probe.setCollisionShape(shape.shape.get());
    probe.setWorldTransform(shape.pose);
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
    for (Collider* c : list) c->AppendWorldTriangles(vertices, triangles);
    return static_cast<int>(list.size());
}

std::uint64_t PhysicsWorld::Digest() const {
    std::uint64_t h = callbackDigest_;
    h = MixDigest(h, callbackCount_);
    for (auto& b : impl_->bodies) {
        const btTransform& t = b->body->getWorldTransform();
        const btVector3& p = t.getOrigin();
        btQuaternion q = t.getRotation();
        for (float f : {p.x(), p.y(), p.z(), q.x(), q.y(), q.z(), q.w()})
            h = MixDigest(h, std::bit_cast<std::uint32_t>(f));
    }
    return h;
}

bool PhysicsWorld::ColliderBounds(const Collider& collider, Bounds& bounds) {
    ColliderRec* rec = impl_->Rec(collider);
    if (!rec) return false;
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
    float distance = std::min(maxDistance, 1e6f);
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * distance);
    QueryFilter all;
    all.triggers = QueryTriggerInteraction::Collide;
    RayCollector collector(*impl_, all, false, from, to);
    btCollisionObject probe;
    probe.setCollisionShape(rec->shape.get());
    probe.setWorldTransform(rec->WorldPose());
    probe.setUserPointer(rec);
    probe.setUserIndex(kColliderObject);
    btCollisionObjectWrapper wrap(nullptr, rec->shape.get(), &probe, probe.getWorldTransform(), -1, -1);
    btCollisionWorld::rayTestSingleInternal(btTransform(btQuaternion::getIdentity(), from),
                                            btTransform(btQuaternion::getIdentity(), to), &wrap, collector);
    if (collector.found.empty()) return false;
    hit = ToHit(collector.found.front());
    return true;
}

}  // namespace kvl
