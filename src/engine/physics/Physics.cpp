/*
 * Forwards physics settings and queries from static calls to the physics world of the running
 * engine. Calls look the world up through one helper; when there is none they log a warning and
 * answer with a harmless default, so callers need no check of their own. Rays and swept shapes
 * come back sorted by distance, and the single-hit and buffer forms are cut from that order.
 * Sphere casts are capsule casts of zero length, and the short overloads hand over to the full
 * ones, so a change in one of those base calls reaches its relatives too.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/colliders/Collider.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/runtime/Debug.h"

namespace kvl {

namespace {

// The world is looked up on each call and not kept, so it may be null at one call and present at
// the next. Callers must test the result; the warning here is the one sign that a setting was
// dropped or a query answered with nothing.
PhysicsWorld* World() {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) Debug::LogWarning("Physics used with no running engine");
    return w;
}

QueryFilter Filter(int layerMask, QueryTriggerInteraction qti) {
    QueryFilter f;
    f.layerMask = layerMask;
    f.triggers = qti;
    return f;
}

// Copies the nearest hits into a buffer; a full buffer keeps the nearest.
int CopyHits(const std::vector<RaycastHit>& hits, std::span<RaycastHit> results) {
    // The hits arrive sorted by distance, so cutting at the buffer's size drops the farthest: 7
    // hits into a buffer of 4 copy the 4 nearest and return 4. An empty buffer copies nothing and
    // returns 0.
    std::size_t n = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), n, results.begin());
    return static_cast<int>(n);
}

}  // namespace

Vector3 Physics::gravity() {
    PhysicsWorld* w = World();
    // Without a world the answer is the starting gravity the header names, so a caller that
    // computes with it still gets a usable vector.
    return w ? w->gravity() : Vector3(0, -9.81f, 0);
}
void Physics::set_gravity(Vector3 value) {
    if (PhysicsWorld* w = World()) w->set_gravity(value);
}
bool Physics::queriesHitTriggers() {
    PhysicsWorld* w = World();
    return !w || w->queriesHitTriggers;
}
void Physics::set_queriesHitTriggers(bool value) {
    // Without a world the value is dropped and not remembered for a world that starts later.
    if (PhysicsWorld* w = World()) w->queriesHitTriggers = value;
}
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (PhysicsWorld* w = World()) w->IgnoreLayerCollision(a, b, ignore);
}
bool Physics::GetIgnoreLayerCollision(int a, int b) {
    PhysicsWorld* w = World();
    return w && w->GetIgnoreLayerCollision(a, b);
}
void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (PhysicsWorld* w = World()) w->IgnoreCollision(a, b, ignore);
}
bool Physics::GetIgnoreCollision(Collider& a, Collider& b) {
    PhysicsWorld* w = World();
    return w && w->GetIgnoreCollision(a, b);
}
void Physics::SyncTransforms() {
    if (PhysicsWorld* w = World()) w->SyncTransforms();
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction qti) {
    // Reset before anything can fail, so a miss or a missing world leaves an empty hit and not the
    // result of the caller's previous ray.
    hit = RaycastHit{};
    PhysicsWorld* w = World();
    if (!w) return false;
    // The nearest hit passes through a list kept for its memory: sight checks cast many rays a frame.
    static thread_local std::vector<RaycastHit> hits;
    // The world clears the list at the start of its call and, with the nearest-only flag, leaves
    // at most one hit in it. Hits of this thread's previous ray therefore do not show up here,
    // while the vector's memory is reused.
    w->RaycastHits(origin, direction, maxDistance, Filter(layerMask, qti), true, hits);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}
bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction qti) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, qti);
}
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction qti) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, qti);
}
std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction qti) {
    std::vector<RaycastHit> hits;
    if (PhysicsWorld* w = World())
        w->RaycastHits(ray.origin, ray.direction, maxDistance, Filter(layerMask, qti), false, hits);
    return hits;
}
int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggerInteraction qti) {
    // Collects every hit first and then cuts, since the nearest ones are known only after the
    // sort. The temporary vector of RaycastAll is still allocated on the way.
    return CopyHits(RaycastAll(ray, maxDistance, layerMask, qti), results);
}
bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask, QueryTriggerInteraction qti) {
    Vector3 d = end - start;
    // The direction goes in unnormalised because the world normalises it, while its length sets
    // the reach: from (0, 0, 0) to (0, 0, 5) is a ray of 5. Two equal points give length 0, which
    // the world answers with no hit.
    return Raycast(start, d, hit, d.magnitude(), layerMask, qti);
}
bool Physics::Linecast(Vector3 start, Vector3 end, int layerMask, QueryTriggerInteraction qti) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, qti);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction qti) {
    // Both cap centres are the same point, so the world sees a segment of length 0 and sweeps a
    // sphere.
    return CapsuleCast(origin, origin, radius, direction, hit, maxDistance, layerMask, qti);
}
std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               int layerMask, QueryTriggerInteraction qti) {
    return CapsuleCastAll(origin, origin, radius, direction, maxDistance, layerMask, qti);
}
int Physics::SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                                float maxDistance, int layerMask, QueryTriggerInteraction qti) {
    return CopyHits(SphereCastAll(origin, radius, direction, maxDistance, layerMask, qti), results);
}
bool Physics::CapsuleCast(Vector3 p1, Vector3 p2, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                          int layerMask, QueryTriggerInteraction qti) {
    hit = RaycastHit{};
    // All hits are gathered and sorted before the first is taken. Colliders that already overlap
    // the start shape come back at distance 0, so they win over anything met further along the
    // sweep.
    std::vector<RaycastHit> hits = CapsuleCastAll(p1, p2, radius, direction, maxDistance, layerMask, qti);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}
std::vector<RaycastHit> Physics::CapsuleCastAll(Vector3 p1, Vector3 p2, float radius, Vector3 direction,
                                                float maxDistance, int layerMask, QueryTriggerInteraction qti) {
    std::vector<RaycastHit> hits;
    if (PhysicsWorld* w = World())
        w->ShapeCastHits(p1, p2, radius, direction, maxDistance, Filter(layerMask, qti), hits);
    return hits;
}
int Physics::CapsuleCastNonAlloc(Vector3 p1, Vector3 p2, float radius, Vector3 direction, std::span<RaycastHit> results,
                                 float maxDistance, int layerMask, QueryTriggerInteraction qti) {
    return CopyHits(CapsuleCastAll(p1, p2, radius, direction, maxDistance, layerMask, qti), results);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction qti) {
    // The three overlap shapes share one world call. A sphere passes its centre as both end points
    // and zero half extents, a capsule passes its two cap centres, and a box passes its centre
    // twice with radius 0.
    std::vector<Collider*> out;
    if (PhysicsWorld* w = World())
        w->OverlapHits(OverlapShape::Sphere, position, position, radius, Vector3::zero, Quaternion::identity,
                       Filter(layerMask, qti), out);
    return out;
}
void Physics::OverlapSphere(Vector3 position, float radius, std::vector<Collider*>& results, int layerMask,
                            QueryTriggerInteraction qti) {
    // Cleared before the world is asked for, so with no engine running the caller finds an empty
    // list and not the colliders of its last call.
    results.clear();
    if (PhysicsWorld* w = World())
        w->OverlapHits(OverlapShape::Sphere, position, position, radius, Vector3::zero, Quaternion::identity,
                       Filter(layerMask, qti), results);
}
int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction qti) {
    PhysicsWorld* w = World();
    if (!w) return 0;
    std::size_t all = w->OverlapInto(OverlapShape::Sphere, position, position, radius, Vector3::zero,
                                     Quaternion::identity, Filter(layerMask, qti), results);
    // The world's count can be larger than the buffer, so it is cut to what was written: 9
    // overlaps with room for 4 return 4.
    return static_cast<int>(std::min(all, results.size()));
}
std::vector<Collider*> Physics::OverlapCapsule(Vector3 p0, Vector3 p1, float radius, int layerMask,
                                               QueryTriggerInteraction qti) {
    std::vector<Collider*> out;
    if (PhysicsWorld* w = World())
        w->OverlapHits(OverlapShape::Capsule, p0, p1, radius, Vector3::zero, Quaternion::identity,
                       Filter(layerMask, qti), out);
    return out;
}
std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                                           QueryTriggerInteraction qti) {
    std::vector<Collider*> out;
    if (PhysicsWorld* w = World())
        w->OverlapHits(OverlapShape::Box, center, center, 0, halfExtents, orientation, Filter(layerMask, qti), out);
    return out;
}
bool Physics::CheckSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction qti) {
    PhysicsWorld* w = World();
    // The empty buffer means no collider is stored; the returned count alone tells whether
    // something overlaps.
    return w && w->OverlapInto(OverlapShape::Sphere, position, position, radius, Vector3::zero, Quaternion::identity,
                               Filter(layerMask, qti), {}) > 0;
}
bool Physics::CheckCapsule(Vector3 start, Vector3 end, float radius, int layerMask, QueryTriggerInteraction qti) {
    PhysicsWorld* w = World();
    return w && w->OverlapInto(OverlapShape::Capsule, start, end, radius, Vector3::zero, Quaternion::identity,
                               Filter(layerMask, qti), {}) > 0;
}
bool Physics::CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                       QueryTriggerInteraction qti) {
    PhysicsWorld* w = World();
    return w && w->OverlapInto(OverlapShape::Box, center, center, 0, halfExtents, orientation, Filter(layerMask, qti),
                               {}) > 0;
}

}  // namespace kvl
