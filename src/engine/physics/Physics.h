#pragma once

#include <span>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/physics/RaycastHit.h"

namespace kvl {

class Collider;

// The queries and settings of the running engine's physics world. Hits hold collider pointers valid for the
// frame. Queries see current transforms. The default mask skips "Ignore Raycast".
class Physics {
public:
    /// Every layer but "Ignore Raycast".
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    /// Every layer.
    static constexpr int AllLayers = -1;
    /// Largest query distance ("infinity", clamped to the world's bounds).
    static constexpr float Infinity = 1e30f;

    /// Gravity, m/s² ((0, −9.81, 0) at first).
    static Vector3 gravity();
    /// Sets gravity.
    static void set_gravity(Vector3 value);
    /// Whether queries report triggers by default (true at first).
    static bool queriesHitTriggers();
    /// Sets whether queries report triggers by default.
    static void set_queriesHitTriggers(bool value);
    /// Keeps two layers apart, or lets them collide again.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    /// Whether two layers are kept apart.
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    /// Keeps two colliders apart, or lets them collide again.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    /// Whether two colliders are kept apart.
    static bool GetIgnoreCollision(Collider& a, Collider& b);
    /// Brings the world in line with moved colliders now (queries do it themselves).
    static void SyncTransforms();

    /// The nearest surface along a ray; a collider the ray starts inside is not reported.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    /// Whether a ray hits anything.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    /// The nearest surface along a ray.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    /// Every collider along a ray, sorted by distance, ties by physics id.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    /// As RaycastAll into a buffer; a full buffer keeps the nearest. Returns the count written.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Infinity,
                               int layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    /// Raycast from a toward b over their distance.
    static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    /// Whether anything lies between a and b.
    static bool Linecast(Vector3 start, Vector3 end, int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);

    /// The nearest collider a swept sphere meets.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    /// Every collider a swept sphere meets, sorted.
    static std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                 float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                                 QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    /// As SphereCastAll into a buffer; a full buffer keeps the nearest.
    static int SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                                  float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                  QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    /// The nearest collider a swept capsule (between the centres of its caps) meets.
    static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
                            float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    /// Every collider a swept capsule meets, sorted.
    static std::vector<RaycastHit> CapsuleCastAll(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                                  float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                                  QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    /// As CapsuleCastAll into a buffer.
    static int CapsuleCastNonAlloc(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                   std::span<RaycastHit> results, float maxDistance = Infinity,
                                   int layerMask = DefaultRaycastLayers,
                                   QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);

    /// Colliders overlapping a sphere, in ascending physics id.
    static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    /// As OverlapSphere into a list the caller keeps, refilled in the memory it already has.
    static void OverlapSphere(Vector3 position, float radius, std::vector<Collider*>& results,
                              int layerMask = AllLayers,
                              QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    /// As OverlapSphere into a buffer (the lowest ids when full); returns the count.
    static int OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results,
                                     int layerMask = AllLayers,
                                     QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    /// Colliders overlapping a capsule, in ascending physics id.
    static std::vector<Collider*> OverlapCapsule(Vector3 point0, Vector3 point1, float radius,
                                                 int layerMask = AllLayers,
                                                 QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    /// Colliders overlapping a box, in ascending physics id.
    static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                             Quaternion orientation = Quaternion::identity, int layerMask = AllLayers,
                                             QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    /// Whether anything overlaps a sphere.
    static bool CheckSphere(Vector3 position, float radius, int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    /// Whether anything overlaps a capsule.
    static bool CheckCapsule(Vector3 start, Vector3 end, float radius, int layerMask = DefaultRaycastLayers,
                             QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    /// Whether anything overlaps a box.
    static bool CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion::identity,
                         int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
};

}  // namespace kvl
