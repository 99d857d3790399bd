/*
 * Places the camera in each late update: the target gives the pivot, a sphere is swept from the
 * view point to the wanted place behind it, and the obstacle chosen from the hits decides how far
 * back the camera sits. The steps share distance, thickness, dirToTarget and the hit buffers, so
 * the sweep must come before choosing and measuring. The smart pivot calls and the offset setters
 * change only state, which takes effect at the next placement.
 */
#include <algorithm>
#include <cmath>
#include <span>

#include "camera/controller/KVCameraController.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Time.h"

namespace kvl {

namespace {

constexpr QueryTriggerInteraction kNoTriggers = QueryTriggerInteraction::Ignore;

template <typename T, typename Comparer>
void SortBy(std::span<T> items, const Comparer& comparer) {
    std::sort(items.begin(), items.end(), [&](const T& a, const T& b) { return comparer.Compare(a, b) < 0; });
}

}  // namespace

void KVCameraController::LateUpdate() { Place(); }

void KVCameraController::Place() {
    if (ControlsMode == ZTConsts::GameControlModes::Boat || !target || !initDone) return;
    const float dt = Time::deltaTime();
    if (distance < 0) distance = 0;
    localCameraOffsetVector = Vector3::Slerp(localCameraOffsetVector, cameraOffsetVector, 3 * dt);
    const Quaternion& R = cameraRotation;
    const Vector3 O = target->rotation() * offsetVector;
    Vector3 C = R * localCameraOffsetVector;
    Vector3 P = target->position();
    if (smoothTargetMode) {
        smoothedTargetPosition = Vector3::SmoothDamp(smoothedTargetPosition, P, smoothVelocity, smoothFollowTime, dt);
        P = smoothedTargetPosition;
    }
    targetPosition = P;
    const Vector3 pivot = P + O;
    Vector3 S = pivot + C;
    const Vector3 L3 = localCameraOffsetVector;
    const Vector3 F = R * Vector3(L3.x, L3.y, L3.z - desiredDistance);

    if (offsetTestNeeded) {
        Vector3 toView = S - pivot;
        float length = toView.magnitude();
        // Keeps the offset view point from landing behind geometry near the pivot: a hit at 0.3 of
        // an offset 1 long leaves 0.3 of it. The shortened offset is stored, so later frames ease
        // out from there.
        if (length > 0 && Physics::SphereCast(pivot, 1.01f * collisionDistance, toView / length, offsetTest, length,
                                              collisionLayer, kNoTriggers)) {
            Vector3 pulled = Vector3::Slerp(C, Vector3::zero, 1 - offsetTest.distance / length);
            localCameraOffsetVector = Quaternion::Inverse(R) * pulled;
            S = pivot + pulled;
        }
    }

    const Vector3 T = pivot + F;
    dirToTarget = (T - S).magnitude() > 1e-5f ? (T - S).normalized() : Vector3::zero;

    int count = Physics::SphereCastNonAlloc(S, collisionDistance, dirToTarget, hits, desiredDistance, collisionLayer,
                                            kNoTriggers);
    SortBy(std::span<RaycastHit>(hits.data(), static_cast<std::size_t>(count)), sortMethodHitDistance);
    RaycastHit obstacle;
    const bool hasObstacle = count > 0 && ChooseOcclusionHit(S, T, count, obstacle);

    // The measurement starts one radius before the view point, so a surface touching the sphere
    // there can still be met from outside. With thicknessCheck off, kSolid makes the obstacle
    // block.
    if (thicknessCheck && hasObstacle) {
        if (!obstacle.collider->IsTerrain())
            thickness = GetThicknessFromCollider(S - dirToTarget * collisionDistance, T);
    } else {
        thickness = kSolid;
    }

    // A standing bGroundHit is tested again even without an obstacle; otherwise it could not clear
    // once the camera has left the surface.
    if (bGroundHit || (smartPivot && hasObstacle)) GroundTest();

    const Vector3 L = localCameraOffsetVector;
    auto behind = [&](float d) { return pivot + R * Vector3(L.x, L.y, L.z - d); };
    if (occlusionCheck && hasObstacle && thickness > maxThickness) {
        // contact is the centre of a sphere resting on the obstacle, K its straight distance from
        // the view point. With step 0.1 and collisionDistance 0.5: K 2 at distance 4 sets distance
        // to 2 at once; K 3 at distance 1 eases out to 1.1; K 1.4 at distance 1 also counts up to
        // 1.1, but the camera already stands at contact.
        const Vector3 contact = obstacle.point + obstacle.normal * collisionDistance;
        const float K = (S - contact).magnitude();
        if (K > desiredDistance) {
            AdjustDistance(desiredDistance);
            transform().set_position(behind(desiredDistance));
        } else if (K > distance + collisionDistance) {
            AdjustDistance(K);
            transform().set_position(behind(distance));
        } else {
            // Never lag inside a wall: closer obstacles take the camera in at once.
            if (K < distance || K - distance <= zoomOutStepValuePerFrame)
                distance = K;
            else
                IncrementDistance(K);
            transform().set_position(contact);
        }
    } else if (occlusionCheck && hasObstacle) {
        if (cameraNormalMode) AdjustDistance(desiredDistance);
        transform().set_position(behind(distance));
    } else if (!cameraNormalMode) {
        // The pivoting camera is only carried along by the target's movement since the last
        // placement, so prevTargetPos must be refreshed at the end of each one.
        transform().set_position(transform().position() + (targetPosition - prevTargetPos));
    } else {
        thickness = kSolid;
        AdjustDistance(desiredDistance);
        transform().set_position(behind(distance));
    }

    Quaternion rotation = cameraNormalMode ? R : R * smartPivotRotation;
    if (pivotRotationEnabled) {
        if (customPivot)
            currentPivotRotation = Quaternion::Slerp(currentPivotRotation, Quaternion::Euler(pivotAngles), dt);
        else if (smoothPivot)
            currentPivotRotation = Quaternion::Slerp(currentPivotRotation, pivotRotation, dt);
        else
            currentPivotRotation = pivotRotation;
        rotation = rotation * currentPivotRotation;
    }
    transform().set_rotation(StabilizeRotation(rotation));
    prevTargetPos = targetPosition;
    prevPosition = transform().position();
}

// Picks the obstacle that limits the camera; false if no usable hit remains. Among candidates
// within 2 * collisionDistance of the nearest, the one least far along the view direction wins.
// With collisionDistance 0.5, distances 1, 1.8 and 2.5 keep the first two; with dots 0.9 and 0.6,
// the one at 1.8 is chosen.
bool KVCameraController::ChooseOcclusionHit(Vector3 viewPoint, Vector3 wanted, int count, RaycastHit& chosen) {
    rcms.clear();
    auto consider = [&](const RaycastHit& hit) {
        // A sweep that starts inside a collider reports a zero point and a normal against the
        // cast, so no contact place can be computed from it.
        if (BeganInside(hit, dirToTarget)) return;
        Vector3 touching = hit.point + hit.normal * collisionDistance;
        rcms.push_back({hit, (touching - viewPoint).magnitude(), Vector3::Dot(touching - viewPoint, dirToTarget), 0});
    };
    for (int i = 0; i < count; ++i) consider(hits[static_cast<std::size_t>(i)]);
    // A wanted place inside geometry: the ray finds surfaces the sweep started past.
    if (Physics::CheckSphere(wanted, collisionDistance, collisionLayer, kNoTriggers)) {
        RaycastHit rayHit;
        if (Physics::Raycast(viewPoint, dirToTarget, rayHit, desiredDistance + collisionDistance, collisionLayer,
                             kNoTriggers))
            consider(rayHit);
    }
    sortList = rcms;
    if (sortList.empty()) return false;
    SortBy(std::span<KVRayCastWithMags>(sortList), sortMethodTarget);
    const float nearest = sortList.front().distanceFromTarget;
    for (std::size_t i = sortList.size(); i-- > 0;)
        if (sortList[i].distanceFromTarget > nearest + 2 * collisionDistance)
            sortList.erase(sortList.begin() + static_cast<std::ptrdiff_t>(i));
    SortBy(std::span<KVRayCastWithMags>(sortList), sortMethodFinalDistance);
    chosen = sortList.front().hit;
    return true;
}

void KVCameraController::GroundTest() {
    if (!Physics::CheckSphere(prevPosition, collisionDistance, collisionLayer, kNoTriggers)) {
        bGroundHit = false;
        return;
    }
    if (!smartPivotOnlyGround) {
        bGroundHit = true;
        return;
    }
    // The default 0.95 accepts slopes up to about 18 degrees. A miss or a steeper surface leaves
    // bGroundHit as it was; here only a sphere check that touches nothing clears it.
    RaycastHit ground;
    if (Physics::Raycast(prevPosition, -target->up(), ground, 2 * collisionDistance, collisionLayer, kNoTriggers) &&
        Vector3::Dot(ground.normal, floorNormalUp) > maxFloorDot)
        bGroundHit = true;
}

// Sweeps the stretch from both ends and pairs each collider's entry and exit. A wall entered at
// 2.0 and left at 2.5 adds 0.5; one 0.2 thick, under the default maxThickness 0.3, adds nothing,
// so several thin walls in a row still sum to 0.
float KVCameraController::GetThicknessFromCollider(Vector3 start, Vector3 end) {
    const Vector3 D = end - start;
    const float length = D.magnitude();
    const Vector3 n = length > 1e-5f ? D / length : Vector3::zero;
    int a = Physics::SphereCastNonAlloc(start, collisionDistance, n, startHits, length, collisionLayer, kNoTriggers);
    int b = Physics::SphereCastNonAlloc(end, collisionDistance, -n, endHits, length, collisionLayer, kNoTriggers);
    SortBy(std::span<RaycastHit>(startHits.data(), static_cast<std::size_t>(a)), sortMethodHitDistance);
    SortBy(std::span<RaycastHit>(endHits.data(), static_cast<std::size_t>(b)), sortMethodHitDistance);
    if (a == 0 || b == 0) return kSolid;

    startEntries_.clear();
    endEntries_.clear();
    thicknessColliders_.clear();
    const bool pivoting = smartPivot && !cameraNormalMode;
    for (int i = 0; i < a; ++i) {
        const RaycastHit& hit = startHits[static_cast<std::size_t>(i)];
        if (pivoting && Vector3::Dot(hit.normal, floorNormalUp) >= maxFloorDot) continue;  // floors are ignored
        // A hit that began inside has no real point, so one is set maxThickness before start: with
        // 0.3, an exit 0.1 past start measures 0.4 and counts.
        Vector3 point = BeganInside(hit, n) ? start - n * maxThickness : hit.point;
        startEntries_.push_back({false, hit.collider, point, -1});
    }
    for (int i = 0; i < b; ++i) {
        const RaycastHit& hit = endHits[static_cast<std::size_t>(i)];
        Vector3 point = BeganInside(hit, -n) ? end + n * maxThickness : hit.point;
        endEntries_.push_back({false, hit.collider, point, -1});
    }
    auto list = [&](Collider* collider) {
        if (std::find(thicknessColliders_.begin(), thicknessColliders_.end(), collider) == thicknessColliders_.end())
            thicknessColliders_.push_back(collider);
    };
    for (const ThicknessCheckList& e : startEntries_) list(e.collider);
    for (const ThicknessCheckList& e : endEntries_) list(e.collider);

    float sum = 0;
    for (Collider* collider : thicknessColliders_) {
        int paired = -1;
        for (std::size_t s = 0; s < startEntries_.size() && paired < 0; ++s) {
            ThicknessCheckList& start = startEntries_[s];
            if (start.marked || start.collider != collider) continue;
            // End hits are sorted by distance from end, so going backwards pairs the entry with
            // the exit closest to start.
            for (std::size_t e = endEntries_.size(); e-- > 0;) {
                ThicknessCheckList& endEntry = endEntries_[e];
                if (endEntry.marked || endEntry.collider != collider) continue;
                start.marked = endEntry.marked = true;
                start.linkedIndex = static_cast<int>(e);
                endEntry.linkedIndex = static_cast<int>(s);
                paired = static_cast<int>(s);
            }
            // Only the collider's first unmarked start entry is tried.
            break;
        }
        if (paired < 0) return kSolid;  // met from one side only: counts as solid
        const ThicknessCheckList& start = startEntries_[static_cast<std::size_t>(paired)];
        float h = (start.point - endEntries_[static_cast<std::size_t>(start.linkedIndex)].point).magnitude();
        if (h > maxThickness) sum += h;
    }
    return sum;
}

// The squared length is compared: with collisionDistance 0.5, (0, 0.6, 0) gives 0.36 and only
// lifts the current offset by 0.51.
void KVCameraController::UpdateOffsetVector(Vector3 newOffset) {
    if (newOffset.sqrMagnitude() > collisionDistance) {
        offsetVector = newOffset;
        return;
    }
    // A pivot this short would put the camera inside its own collision sphere: the offset in use is lifted
    // clear of it instead, and the short one is dropped.
    offsetVector += Vector3::up * (collisionDistance + 0.01f);
}

// Place eases toward the new offset instead of jumping. A nonzero one switches on the sweep from
// pivot to view point; zero leaves that switch unchanged.
void KVCameraController::UpdateCameraOffsetVector(Vector3 newOffset) {
    cameraOffsetVector = newOffset;
    if (newOffset != Vector3::zero) offsetTestNeeded = true;
}

void KVCameraController::InitSmartPivot() {
    cameraNormalMode = false;
    smartPivotRotation = Quaternion::identity;
    startingY = cameraRotation.eulerAngles().x;
}

// The angles are added axis by axis, so pitch 10 plus tilt 15 gives 25. Call it once per pivot:
// smartPivotRotation is not cleared, and a second call would add the tilt again.
void KVCameraController::DisableSmartPivot() {
    cameraNormalMode = true;
    cameraRotation = Quaternion::Euler(cameraRotation.eulerAngles() + smartPivotRotation.eulerAngles());
}

Quaternion KVCameraController::StabilizeRotation(const Quaternion& rotation) {
    Vector3 e = rotation.eulerAngles();
    return Quaternion::Euler(e.x, e.y, 0);
}

Quaternion KVCameraController::StabilizeSlerpRotation(const Quaternion& from, const Quaternion& to,
                                                      float timeModifier) {
    return StabilizeRotation(Quaternion::Slerp(from, to, timeModifier));
}

void KVCameraController::RotateTo(const Quaternion& targetRotation, float timeModifier) {
    cameraRotation = StabilizeSlerpRotation(cameraRotation, targetRotation, timeModifier);
}

// atan2 keeps the sign, from -180 to 180: with n up, (0, 0, 1) to (1, 0, 0) is +90 and the reverse
// -90. n must have unit length.
float KVCameraController::AngleSigned(Vector3 a, Vector3 b, Vector3 n) {
    return std::atan2(Vector3::Dot(n, Vector3::Cross(a, b)), Vector3::Dot(a, b)) * Mathf::Rad2Deg;
}

void KVCameraController::IncrementDistance(float targetDistance) {
    distance = std::min(targetDistance, distance + zoomOutStepValuePerFrame);
}

void KVCameraController::DecrementDistance(float targetDistance) {
    distance = std::max(targetDistance, distance - zoomOutStepValuePerFrame);
}

// Snapping within one step prevents swinging around the target: with step 0.1, 3.95 goes to 4,
// while 3.5 goes to 3.6. The step is per call, not per second.
void KVCameraController::AdjustDistance(float targetDistance) {
    if (std::abs(distance - targetDistance) < zoomOutStepValuePerFrame)
        distance = targetDistance;
    else
        distance += distance < targetDistance ? zoomOutStepValuePerFrame : -zoomOutStepValuePerFrame;
}

}  // namespace kvl
