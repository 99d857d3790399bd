#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/colliders/Collider.h"

namespace kvl {

class AudioSource;
class CharTargetController;

// The perception of the characters: who is near, what can be seen or heard, whether a line is clear and
// which attack target is best. Every walk over a sphere overlap keeps the physics engine's order, so that
// ties go to the earlier collider; trigger colliders never count as targets (only the first-in-range
// query takes them).
class AIUtils {
public:
    AIUtils() = delete;

    // The angle and distance at which the last closest attack target was seen; 0 when it found none.
    static float LastAngle;
    static float LastDistance;

    /// Living characters whose colliders lie within distance of the query point, optionally nearest first;
    /// with includeHeroVehicle the hero driving a vehicle found is listed once, as the hero's record.
    static std::vector<std::shared_ptr<CharTargetController>> GetCharactersInRange(const Transform& transform,
                                                                                   Vector3 positionOffset,
                                                                                   float distance, int layerMask,
                                                                                   bool sortByDistance,
                                                                                   bool includeHeroVehicle);
    /// The object of the first collider in range, trigger or not, or none.
    static GameObject* GetFirstInRange(const Transform& transform, Vector3 positionOffset, float distance,
                                       int layerMask);
    /// The nearest component of kind T on a collider's object or its ancestors; targetDistance is 999999
    /// when none is found.
    template <typename T>
    static T* GetClosestTarget(const Transform& transform, Vector3 positionOffset, float distance, int includeMask,
                               float& targetDistance);
    /// The best target in view: a preferred target seen wins at once, then the lowest class, then the
    /// smaller angle (or angle + 15 x distance). Sets LastAngle and LastDistance.
    static GameObject* GetClosestAttackTarget(const Transform& charTransform, const Transform& cameraTransform,
                                              Vector3 positionOffset, float viewAngle, float viewDistance,
                                              int objectLayerMask, Vector3 targetOffset, int ignoreLayerMask,
                                              bool skipLinecast, GameObject* preferredTarget,
                                              bool preferAngleOverDistance, bool preferCharactersOverBreakables);
    /// The characters, living or dead, among the objects in sight.
    static std::vector<std::shared_ptr<CharTargetController>> GetCharactersInSight(
        const Transform& transform, Vector3 positionOffset, float fieldOfViewAngle, float viewDistance,
        int objectLayerMask, Vector3 targetOffset, int ignoreLayerMask, bool skipLinecast, bool seeCloseObjects,
        bool includeHeroVehicle);
    /// Whether the characters in sight, as GetCharactersInSight lists them, hold the target: the same sight
    /// queries, without the list.
    static bool IsCharacterInSight(const Transform& transform, Vector3 positionOffset, float fieldOfViewAngle,
                                   float viewDistance, int objectLayerMask, Vector3 targetOffset, int ignoreLayerMask,
                                   bool skipLinecast, bool seeCloseObjects, bool includeHeroVehicle,
                                   const CharTargetController& target);
    /// The objects of every seen collider in view distance, once per collider.
    static std::vector<GameObject*> GetObjectsInSight(const Transform& transform, Vector3 positionOffset,
                                                      float fieldOfViewAngle, float viewDistance, int objectLayerMask,
                                                      Vector3 targetOffset, int ignoreLayerMask, bool skipLinecast,
                                                      bool seeCloseObjects);
    /// The target when it lies within the view distance (after its radius is taken off) and the half view
    /// angle, both strictly, and the line to it is clear (or skipped, or the target has no collider).
    /// The character transform gives the distance, the camera transform the direction and the line's start.
    static GameObject* IsTargetInSight(const Transform& charTransform, const Transform& cameraTransform,
                                       Vector3 positionOffset, float fieldOfViewAngle, float viewDistance,
                                       GameObject* targetObject, Vector3 targetOffset, bool usePhysics2D,
                                       float& distance, float& angle, int ignoreLayerMask, bool skipLinecast,
                                       bool seeCloseObjects);
    static GameObject* IsTargetInSight(const Transform& charTransform, const Transform& cameraTransform,
                                       Vector3 positionOffset, float fieldOfViewAngle, float viewDistance,
                                       GameObject* targetObject, Vector3 targetOffset, int ignoreLayerMask,
                                       bool skipLinecast, bool seeCloseObjects);
    /// The target when the first thing the line meets is the target or one of its ancestors. A line that
    /// meets nothing counts as blocked.
    static GameObject* LineOfSight(const Transform& transform, Vector3 positionOffset, GameObject* targetObject,
                                   Vector3 targetOffset, int ignoreLayerMask, float maxDistance);
    /// The target when one of its playing audio sources is louder than the threshold at the caller.
    static GameObject* WithinHearingRange(const Transform& transform, Vector3 positionOffset, float audibilityThreshold,
                                          GameObject* targetObject, float& audibility);
    static GameObject* WithinHearingRange(const Transform& transform, Vector3 positionOffset, float audibilityThreshold,
                                          GameObject* targetObject);
    /// The loudest heard object within the hearing radius.
    static GameObject* WithinHearingRange(const Transform& transform, Vector3 positionOffset, float audibilityThreshold,
                                          float hearingRadius, int objectLayerMask);
    /// The area query over the 2D physics world. The game keeps no 2D colliders, so nothing is heard.
    static GameObject* WithinHearingRange2D(const Transform& transform, Vector3 positionOffset,
                                            float audibilityThreshold, float hearingRadius, int objectLayerMask);
    /// The audio sources on the object and its active descendants, read once per object.
    static std::vector<AudioSource*> GetAudioSources(GameObject& target);
    /// The centre of the object's first character capsule, capsule, box or sphere collider (itself, then
    /// active descendants) in the object's space, and its radius; else its position and 0.
    static Vector3 GetObjectCenterPosition(GameObject& obj, float& targetRadius);
    static Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles);
    /// A navigation-mesh point near a random point within range of center; 40 tries, else zero and false.
    static bool RandomPointInNavMesh(Vector3 center, float range, Vector3& result);
    // Debug-drawing hooks; they draw nothing in the game.
    static void DrawLineOfSight(const Transform&, Vector3, float, float, Color, bool) {}
    static void DrawDistance(const Transform&, Vector3, float, Color) {}

    /// Forgets the audio sources read so far (with the game state).
    static void ResetCaches();
};

template <typename T>
T* AIUtils::GetClosestTarget(const Transform& transform, Vector3 positionOffset, float distance, int includeMask,
                             float& targetDistance) {
    T* result = nullptr;
    float best = 999999.0f;
    for (Collider* collider : Physics::OverlapSphere(transform.TransformPoint(positionOffset), distance, includeMask)) {
        if (collider->isTrigger()) continue;
        float d = Vector3::Distance(transform.position(), collider->transform().position());
        if (d >= best) continue;
        if (T* found = collider->gameObject().GetComponentInParent<T>()) {
            result = found;
            best = d;
        }
    }
    targetDistance = best;
    return result;
}

}  // namespace kvl
