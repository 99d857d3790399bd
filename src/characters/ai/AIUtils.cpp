/*
 * Answers the questions characters ask about their surroundings: who is in range, who is in sight,
 * what is best to attack and what can be heard. The area queries share one pattern: a sphere
 * overlap gathers colliders, and a test per object then narrows them down. For sight that test is
 * IsTargetInSight, which checks distance and angle first and leaves the costlier linecast for
 * last; for hearing it is the single-target WithinHearingRange, fed by a cache of audio sources
 * per object. The queries reuse static lists, and the last attack search leaves its angle and
 * distance in static fields.
 */
#include "characters/ai/AIUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "characters/base/CharBaseController.h"
#include "characters/base/CharTargetController.h"
#include "characters/enemy/EnemyController.h"
#include "characters/hero/HeroController.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMesh.h"
#include "engine/object/Ref.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/CapsuleCollider.h"
#include "engine/physics/colliders/SphereCollider.h"
#include "engine/runtime/EngineStatics.h"
#include "engine/runtime/Random.h"
#include "rules/characters/Enemy.h"
#include "vehicles/cars/HeroVehicleController.h"

namespace kvl {

// The angle in degrees and the distance of the target that GetClosestAttackTarget last returned,
// or 0 for both when it found none. Each search overwrites them, so they must be read before the
// next one.
float AIUtils::LastAngle = 0;
float AIUtils::LastDistance = 0;

namespace {

// The audio sources read per object, keyed by the object's id and holding it weakly, so that a destroyed
// object's entry is dropped instead of outliving it.
struct AudioSourceEntry {
    Ref<GameObject> object;
    std::vector<Ref<AudioSource>> sources;
};
std::unordered_map<std::int64_t, AudioSourceEntry>& transformAudioSourceMap() {
    static std::unordered_map<std::int64_t, AudioSourceEntry> map;
    return map;
}

// Unity-style angle that reads 0 for vectors too short to have a direction.
float AngleBetween(Vector3 a, Vector3 b) {
    // Worked in double, since the product of two squared lengths could overflow or vanish in a
    // float.
    double denominator = std::sqrt(double(a.sqrMagnitude()) * double(b.sqrMagnitude()));
    if (denominator < 1e-15) return 0;
    // Rounding can push the quotient slightly past 1 for parallel vectors, and acos would then
    // return NaN.
    double dot = std::clamp(double(Vector3::Dot(a, b)) / denominator, -1.0, 1.0);
    return float(std::acos(dot) * 57.29577951308232);
}

// How much of the distance to a target its own body takes up.
float TargetRadius(const GameObject& target) {
    if (auto* chr = target.GetComponent<CharBaseController>()) return chr->ColliderRadius;
    if (auto* capsule = target.GetComponent<CapsuleCollider>()) return capsule->radius();
    if (auto* character = target.GetComponent<CharacterController>()) return character->radius();
    if (auto* box = target.GetComponent<BoxCollider>()) return box->size().x;
    return 0;
}

bool IsHeroController(const CharTargetController& record) {
    return record.Character && dynamic_cast<HeroController*>(record.Character.get()) != nullptr;
}

// Adds the hero's record once when the hero is not listed but a collider of the examined set belongs to the
// vehicle the hero drives.
template <typename Objects>
bool HoldsHeroVehicle(const Objects& examined) {
    return std::any_of(examined.begin(), examined.end(), [](GameObject* object) {
        return object && object->GetComponentInParent<HeroVehicleController>() != nullptr;
    });
}

template <typename Objects>
void AddHeroVehicle(std::vector<std::shared_ptr<CharTargetController>>& list, const Objects& examined) {
    // The scan of the list comes first, so the walk up the parents of the examined objects is made
    // only when the hero is absent.
    for (const auto& record : list)
        if (IsHeroController(*record)) return;
    if (HoldsHeroVehicle(examined)) list.push_back(std::make_shared<CharTargetController>());
}

// Each query below keeps its lists for their memory, as every character asks several a frame. None of their
// walks asks its own query again, so a list is never refilled under its walk.
struct QueryLists {
    std::vector<Collider*> colliders;
    std::vector<GameObject*> objects;
    std::vector<CharBaseController*> characters;
};

// The one transform serves as both body and eye, so range, angle and linecast are all measured
// from the same object. Triggers are skipped, because they are zones and not bodies. The results
// follow the order of the overlap, not distance.
void CollectObjectsInSight(const Transform& transform, Vector3 positionOffset, float fieldOfViewAngle,
                           float viewDistance, int objectLayerMask, Vector3 targetOffset, int ignoreLayerMask,
                           bool skipLinecast, bool seeCloseObjects, std::vector<Collider*>& colliders,
                           std::vector<GameObject*>& seen) {
    seen.clear();
    Physics::OverlapSphere(transform.TransformPoint(positionOffset), viewDistance, colliders, objectLayerMask);
    for (Collider* collider : colliders) {
        if (collider->isTrigger()) continue;
        if (GameObject* object = AIUtils::IsTargetInSight(transform, transform, positionOffset, fieldOfViewAngle,
                                                          viewDistance, &collider->gameObject(), targetOffset,
                                                          ignoreLayerMask, skipLinecast, seeCloseObjects))
            seen.push_back(object);
    }
}

}  // namespace

// Range only, with no test of angle or cover. Characters that are not playing are left out, yet
// every solid object goes into the examined set, as a vehicle's collider need not carry a
// character and would otherwise be missed by the hero check.
std::vector<std::shared_ptr<CharTargetController>> AIUtils::GetCharactersInRange(const Transform& transform,
                                                                                 Vector3 positionOffset, float distance,
                                                                                 int layerMask, bool sortByDistance,
                                                                                 bool includeHeroVehicle) {
    static QueryLists lists;
    std::vector<GameObject*>& examined = lists.objects;
    std::vector<CharBaseController*>& found = lists.characters;
    examined.clear();
    found.clear();
    Physics::OverlapSphere(transform.TransformPoint(positionOffset), distance, lists.colliders, layerMask);
    for (Collider* collider : lists.colliders) {
        if (collider->isTrigger()) continue;
        examined.push_back(&collider->gameObject());
        auto* chr = collider->gameObject().GetComponent<CharBaseController>();
        if (chr && chr->IsPlaying()) found.push_back(chr);
    }
    if (sortByDistance) {
        // Measured from the transform itself, not from the offset centre of the sphere. The stable
        // sort keeps characters at equal distance in overlap order.
        Vector3 from = transform.position();
        std::stable_sort(found.begin(), found.end(), [from](CharBaseController* a, CharBaseController* b) {
            return Vector3::Distance(from, a->transform().position()) <
                   Vector3::Distance(from, b->transform().position());
        });
    }
    std::vector<std::shared_ptr<CharTargetController>> list;
    list.reserve(found.size());
    // The records are made only after the sort, which therefore moves plain pointers.
    for (CharBaseController* chr : found) list.push_back(std::make_shared<CharTargetController>(chr));
    // Added after the sort, so the record for the hero's vehicle comes last whatever its distance.
    if (includeHeroVehicle) AddHeroVehicle(list, examined);
    return list;
}

// First means first in the overlap's order, not nearest. Unlike the other queries, this one asks
// for triggers too.
GameObject* AIUtils::GetFirstInRange(const Transform& transform, Vector3 positionOffset, float distance,
                                     int layerMask) {
    static QueryLists lists;
    Physics::OverlapSphere(transform.TransformPoint(positionOffset), distance, lists.colliders, layerMask,
                           QueryTriggerInteraction::Collide);
    return lists.colliders.empty() ? nullptr : &lists.colliders.front()->gameObject();
}

// Ranks what is in sight by class first, where a lower number wins, and only within a class by
// angle and distance. The body gives the distance and the camera the angle and the linecast. The
// preferred target skips the ranking, but it must still be in range and in sight.
GameObject* AIUtils::GetClosestAttackTarget(const Transform& charTransform, const Transform& cameraTransform,
                                            Vector3 positionOffset, float viewAngle, float viewDistance,
                                            int objectLayerMask, Vector3 targetOffset, int ignoreLayerMask,
                                            bool skipLinecast, GameObject* preferredTarget,
                                            bool preferAngleOverDistance, bool preferCharactersOverBreakables) {
    // When characters come first, a preferred target that is no enemy loses its privilege and
    // competes like the rest.
    if (preferCharactersOverBreakables && preferredTarget && !preferredTarget->GetComponent<EnemyController>())
        preferredTarget = nullptr;
    LastAngle = 0;
    LastDistance = 0;
    GameObject* result = nullptr;
    // Higher than any class given below, so the first object in sight is always taken and the
    // starting angle and distance are never compared.
    int bestClass = 99999;
    float bestAngle = 999;
    float bestDistance = 999;
    static QueryLists lists;
    Physics::OverlapSphere(charTransform.TransformPoint(positionOffset), viewDistance, lists.colliders,
                           objectLayerMask);
    for (Collider* collider : lists.colliders) {
        if (collider->isTrigger()) continue;
        GameObject* object = &collider->gameObject();
        float distance = 0;
        float angle = 0;
        if (!IsTargetInSight(charTransform, cameraTransform, positionOffset, viewAngle, viewDistance, object,
                             targetOffset, false, distance, angle, ignoreLayerMask, skipLinecast, true))
            continue;
        if (object == preferredTarget) {
            result = object;
            bestAngle = angle;
            bestDistance = distance;
            // Nothing can beat the preferred target, so the search ends here, even if a better
            // class was already found.
            break;
        }
        // Objects that are not enemies share class 10 with ordinary enemies. Passive and neutral
        // enemies drop to 20, so they are picked only when nothing else is in sight; aggressive
        // ones rise to 5 when characters are preferred.
        int targetClass = 10;
        if (auto* enemy = object->GetComponent<EnemyController>()) {
            auto record = enemy->Enemy();
            // An enemy without a record is ranked as one with default behaviour.
            auto behaviour = record ? record->CharBehaviour : ZTConsts::CharacterBehaviours::Default;
            if (behaviour == ZTConsts::CharacterBehaviours::Passive ||
                behaviour == ZTConsts::CharacterBehaviours::Neutral)
                targetClass = 20;
            else if (preferCharactersOverBreakables && behaviour == ZTConsts::CharacterBehaviours::Aggressive)
                targetClass = 5;
        }
        bool better = targetClass < bestClass;
        if (targetClass == bestClass)
            better =
                preferAngleOverDistance ? angle < bestAngle : angle + 15 * distance < bestAngle + 15 * bestDistance;
        if (better) {
            result = object;
            bestClass = targetClass;
            bestAngle = angle;
            bestDistance = distance;
        }
    }
    if (result) {
        LastAngle = bestAngle;
        LastDistance = bestDistance;
    }
    return result;
}

// Unlike GetCharactersInRange, this does not ask whether a character is playing. The vehicle check
// works on the objects in sight, so a vehicle behind cover does not reveal the hero.
std::vector<std::shared_ptr<CharTargetController>> AIUtils::GetCharactersInSight(
    const Transform& transform, Vector3 positionOffset, float fieldOfViewAngle, float viewDistance, int objectLayerMask,
    Vector3 targetOffset, int ignoreLayerMask, bool skipLinecast, bool seeCloseObjects, bool includeHeroVehicle) {
    static QueryLists lists;
    std::vector<GameObject*>& objects = lists.objects;
    CollectObjectsInSight(transform, positionOffset, fieldOfViewAngle, viewDistance, objectLayerMask, targetOffset,
                          ignoreLayerMask, skipLinecast, seeCloseObjects, lists.colliders, objects);
    std::vector<std::shared_ptr<CharTargetController>> list;
    for (GameObject* object : objects)
        if (auto* chr = object->GetComponent<CharBaseController>())
            list.push_back(std::make_shared<CharTargetController>(chr));
    if (includeHeroVehicle) AddHeroVehicle(list, objects);
    return list;
}

// Answers whether GetCharactersInSight would list the target, but without building a record for
// each character, and it stops at the first match. The two must keep the same rules: a change to
// how that list is filled belongs here too.
bool AIUtils::IsCharacterInSight(const Transform& transform, Vector3 positionOffset, float fieldOfViewAngle,
                                 float viewDistance, int objectLayerMask, Vector3 targetOffset, int ignoreLayerMask,
                                 bool skipLinecast, bool seeCloseObjects, bool includeHeroVehicle,
                                 const CharTargetController& target) {
    static QueryLists lists;
    std::vector<GameObject*>& objects = lists.objects;
    CollectObjectsInSight(transform, positionOffset, fieldOfViewAngle, viewDistance, objectLayerMask, targetOffset,
                          ignoreLayerMask, skipLinecast, seeCloseObjects, lists.colliders, objects);
    const CharBaseController* wanted = target.Character.get();
    bool heroListed = false;
    for (GameObject* object : objects)
        if (auto* chr = object->GetComponent<CharBaseController>()) {
            if (CharBaseController::Same(chr, wanted)) return true;
            // Mirrors AddHeroVehicle, which adds nothing when the hero is already listed.
            heroListed = heroListed || dynamic_cast<HeroController*>(chr) != nullptr;
        }
    // The hero's own record stands for the vehicle the hero drives, as the list adds it.
    return includeHeroVehicle && !heroListed && HoldsHeroVehicle(objects) && CharTargetController().Equals(&target);
}

std::vector<GameObject*> AIUtils::GetObjectsInSight(const Transform& transform, Vector3 positionOffset,
                                                    float fieldOfViewAngle, float viewDistance, int objectLayerMask,
                                                    Vector3 targetOffset, int ignoreLayerMask, bool skipLinecast,
                                                    bool seeCloseObjects) {
    static QueryLists lists;
    // A local list, not the static one, because it is handed to the caller and must survive the
    // next query.
    std::vector<GameObject*> seen;
    CollectObjectsInSight(transform, positionOffset, fieldOfViewAngle, viewDistance, objectLayerMask, targetOffset,
                          ignoreLayerMask, skipLinecast, seeCloseObjects, lists.colliders, seen);
    return seen;
}

// The distance and angle are written even when the target is rejected, except when there is no
// target object; then they keep what the caller put in. The distance has the target's radius taken
// off and so can be negative at close quarters.
GameObject* AIUtils::IsTargetInSight(const Transform& charTransform, const Transform& cameraTransform,
                                     Vector3 positionOffset, float fieldOfViewAngle, float viewDistance,
                                     GameObject* targetObject, Vector3 targetOffset, bool usePhysics2D, float& distance,
                                     float& angle, int ignoreLayerMask, bool skipLinecast, bool seeCloseObjects) {
    if (!targetObject) return nullptr;
    Vector3 target = targetObject->transform().position();
    Vector3 direction = target - cameraTransform.position();
    Vector3 from = charTransform.position();
    if (usePhysics2D) {
        direction.z = 0;
        // In 2D a character faces along its up axis, and depth is dropped from both angle and
        // distance.
        angle = AngleBetween(direction, cameraTransform.up());
        distance = Vector3::Distance(Vector3(from.x, from.y, 0), Vector3(target.x, target.y, 0));
    } else {
        // The angle is taken against the full forward, pitch included, as the aiming camera sees it.
        direction.y = 0;
        angle = AngleBetween(direction, cameraTransform.forward());
        distance = Vector3::Distance(Vector3(from.x, 0, from.z), Vector3(target.x, 0, target.z));
    }
    distance -= TargetRadius(*targetObject);
    float halfAngle = fieldOfViewAngle * 0.5f;
    // Close targets are noticed outside the normal cone, which is only ever widened: with a 90
    // degree field the half angle of 45 becomes 120 below 3 metres, 150 below 2 and 180 below 1. A
    // half angle that is already wider stays as it is.
    if (seeCloseObjects) {
        if (halfAngle < 180 && distance < 1)
            halfAngle = 180;
        else if (halfAngle < 150 && distance < 2)
            halfAngle = 150;
        else if (distance < 3 && halfAngle < 120)
            halfAngle = 120;
    }
    // Written as negated comparisons, so that a NaN distance or angle is rejected as well.
    if (!(distance < viewDistance) || !(angle < halfAngle)) return nullptr;
    if (skipLinecast) return targetObject;
    if (LineOfSight(cameraTransform, positionOffset, targetObject, targetOffset, ignoreLayerMask, viewDistance))
        return targetObject;
    // A linecast can never hit an object without a collider of its own, so such an object counts
    // as seen while it is active, whatever stands in between.
    if (!targetObject->GetComponent<Collider>() && targetObject->activeSelf()) return targetObject;
    return nullptr;
}

// For callers that need only the verdict: it measures in 3D and discards the distance and angle.
GameObject* AIUtils::IsTargetInSight(const Transform& charTransform, const Transform& cameraTransform,
                                     Vector3 positionOffset, float fieldOfViewAngle, float viewDistance,
                                     GameObject* targetObject, Vector3 targetOffset, int ignoreLayerMask,
                                     bool skipLinecast, bool seeCloseObjects) {
    float distance = 0;
    float angle = 0;
    return IsTargetInSight(charTransform, cameraTransform, positionOffset, fieldOfViewAngle, viewDistance, targetObject,
                           targetOffset, false, distance, angle, ignoreLayerMask, skipLinecast, seeCloseObjects);
}

// The line has to hit the target to prove sight: a line that meets nothing returns null, just as a
// blocked one does.
GameObject* AIUtils::LineOfSight(const Transform& transform, Vector3 positionOffset, GameObject* targetObject,
                                 Vector3 targetOffset, int ignoreLayerMask, float /*maxDistance*/) {
    if (!targetObject) return nullptr;
    RaycastHit hit;
    // The mask names layers to look through, so it is inverted for the cast: an ignore mask of 4,
    // bit 2, tests every layer except layer 2.
    if (!Physics::Linecast(transform.TransformPoint(positionOffset),
                           targetObject->transform().TransformPoint(targetOffset), hit, ~ignoreLayerMask))
        return nullptr;
    Transform* hitTransform = hit.transform();
    // The hit may be on the target itself or on one of its ancestors, as when the body's collider
    // sits on the root and the target is a part below it.
    if (hitTransform && targetObject->transform().IsChildOf(*hitTransform)) return targetObject;
    return nullptr;
}

// Stops at the first playing source above the threshold, so the audibility returned belongs to
// that source and need not be the loudest. On a null result it can still hold the value of a
// source that was too quiet, so the return value decides.
GameObject* AIUtils::WithinHearingRange(const Transform& transform, Vector3 /*positionOffset*/,
                                        float audibilityThreshold, GameObject* targetObject, float& audibility) {
    audibility = 0;
    if (!targetObject) return nullptr;
    for (AudioSource* source : GetAudioSources(*targetObject)) {
        if (!source->isPlaying()) continue;
        float r = Vector3::Distance(transform.position(), targetObject->transform().position());
        if (source->rolloffMode == AudioRolloffMode::Logarithmic)
            audibility = source->volume() / std::max(source->minDistance, r - source->minDistance);
        else
            audibility =
                source->volume() *
                std::clamp((r - source->minDistance) / (source->maxDistance - source->minDistance), 0.0f, 1.0f);
        if (audibility > audibilityThreshold) return targetObject;
    }
    return nullptr;
}

GameObject* AIUtils::WithinHearingRange(const Transform& transform, Vector3 positionOffset, float audibilityThreshold,
                                        GameObject* targetObject) {
    float audibility = 0;
    return WithinHearingRange(transform, positionOffset, audibilityThreshold, targetObject, audibility);
}

// The offset moves only the centre of the search sphere; loudness is still measured from the
// transform's position. On a tie the object met first is kept.
GameObject* AIUtils::WithinHearingRange(const Transform& transform, Vector3 positionOffset, float audibilityThreshold,
                                        float hearingRadius, int objectLayerMask) {
    GameObject* loudest = nullptr;
    float best = 0;
    static QueryLists lists;
    Physics::OverlapSphere(transform.TransformPoint(positionOffset), hearingRadius, lists.colliders, objectLayerMask);
    for (Collider* collider : lists.colliders) {
        if (collider->isTrigger()) continue;
        float audibility = 0;
        GameObject* heard =
            WithinHearingRange(transform, positionOffset, audibilityThreshold, &collider->gameObject(), audibility);
        if (heard && audibility > best) {
            best = audibility;
            loudest = heard;
        }
    }
    return loudest;
}

GameObject* AIUtils::WithinHearingRange2D(const Transform&, Vector3, float, float, int) {
    // A circle overlap in a 2D world without colliders finds nothing to listen to.
    return nullptr;
}

// The hierarchy is searched once per object and the result reused, so a source added later is not
// heard until the entry is rebuilt. The caller gets a fresh list of the sources still alive.
std::vector<AudioSource*> AIUtils::GetAudioSources(GameObject& target) {
    auto& map = transformAudioSourceMap();
    auto it = map.find(target.GetInstanceID());
    // The id alone is not enough: an entry whose object is gone is read anew.
    if (it == map.end() || !it->second.object) {
        // A miss is the moment to let go of objects destroyed since they were read.
        std::erase_if(map, [](const auto& entry) { return !entry.second.object; });
        AudioSourceEntry entry;
        entry.object = &target;
        for (AudioSource* source : target.GetComponentsInChildren<AudioSource>()) entry.sources.emplace_back(source);
        it = map.insert_or_assign(target.GetInstanceID(), std::move(entry)).first;
    }
    std::vector<AudioSource*> sources;
    for (const auto& source : it->second.sources)
        if (source) sources.push_back(source.get());
    return sources;
}

// The first shape found decides, in the order character controller, capsule, box, sphere. With
// none of them the object's pivot is returned with a radius of 0.
Vector3 AIUtils::GetObjectCenterPosition(GameObject& obj, float& targetRadius) {
    if (auto* character = obj.GetComponentInChildren<CharacterController>()) {
        targetRadius = character->radius();
        return obj.transform().TransformPoint(character->center());
    }
    if (auto* capsule = obj.GetComponentInChildren<CapsuleCollider>()) {
        targetRadius = capsule->radius();
        return obj.transform().TransformPoint(capsule->center());
    }
    if (auto* box = obj.GetComponentInChildren<BoxCollider>()) {
        targetRadius = box->size().x;
        return obj.transform().TransformPoint(box->center());
    }
    if (auto* sphere = obj.GetComponentInChildren<SphereCollider>()) {
        targetRadius = sphere->radius();
        return obj.transform().TransformPoint(sphere->center());
    }
    targetRadius = 0;
    return obj.transform().position();
}

// Turns the offset from the pivot and adds it back: the point (6, 0, 0) turned by (0, 180, 0)
// around (5, 0, 0) lands on (4, 0, 0).
Vector3 AIUtils::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles) {
    return pivot + Quaternion::Euler(angles) * (point - pivot);
}

// A false return leaves the result at the world origin, which is no usable point, so callers must
// check it.
bool AIUtils::RandomPointInNavMesh(Vector3 center, float range, Vector3& result) {
    for (int attempt = 0; attempt < 40; ++attempt) {
        NavMeshHit hit;
        // The draw fills a whole sphere but must fall within 1 metre of the mesh. Over flat ground
        // with a range of 10, a point 4 metres up is a miss, which is why it tries many times.
        if (NavMesh::SamplePosition(center + Random::insideUnitSphere() * range, hit, 1.0f, NavMesh::AllAreas)) {
            result = hit.position;
            return true;
        }
    }
    result = Vector3::zero;
    return false;
}

// The queries' static lists need no reset here, since each call refills them before reading.
void AIUtils::ResetCaches() {
    LastAngle = 0;
    LastDistance = 0;
    transformAudioSourceMap().clear();
}

KVL2_RESET_WITH_ENGINE([] { AIUtils::ResetCaches(); })

}  // namespace kvl
