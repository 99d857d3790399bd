// The parts of the vehicle physics that are not the tire model: the visible wheels, contacts turned into
// impacts and drags, pausing, the reset, casts that ignore the vehicle itself, and the set-up tools.
#include <cmath>

#include "core/context/ZTContext.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "vehicles/body/GroundMaterialManager.h"
#include "vehicles/physics/QelVehicleController.h"

namespace kvl::Torvan {

// ---- pausing ----

void QelVehicleController::set_paused(bool value) {
    // Setting the same state again leaves a requested single step pending.
    if (value == m_paused) return;
    m_paused = value;
    m_singleFixedStep = false;
    m_singleUpdateStep = false;
}

void QelVehicleController::SingleStep() {
    // A request is ignored while either half of the last one is pending, so steps do not queue up.
    if (!m_paused || m_singleFixedStep || m_singleUpdateStep) return;
    m_singleFixedStep = true;
    m_singleUpdateStep = true;
}

// ---- frame update ----

void QelVehicleController::Update() {
    if (m_paused) {
        // The frame of a single step runs only after its physics step.
        if (!m_singleUpdateStep || m_singleFixedStep) return;
        m_singleUpdateStep = false;
    }
    if (!m_rigidbody || !WheelCollidersPresent()) return;
    // Disabled still steers. Fast placement with OnFixedUpdate does neither job here, while
    // accurate placement runs here every frame even with OnFixedUpdate.
    if (wheelUpdateRate == UpdateRate::Disabled) {
        ComputeSteerAngle();
        for (WheelData& wd : m_wheelData) SteerWheel(wd);
    } else if (!(wheelUpdateRate == UpdateRate::OnFixedUpdate && wheelPositionMode == PositionMode::Fast)) {
        // An interpolated body's own colliders could stand in the wheels' rays.
        bool hideOwn =
            m_rigidbody->interpolation() != RigidbodyInterpolation::None && wheelPositionMode == PositionMode::Accurate;
        // The accurate rays mask out this layer, so they pass through the vehicle's own colliders.
        // The layers must be put back before this method ends.
        if (hideOwn) SetOwnCollidersLayer(ZTContext::Layers::IgnoreRaycast);
        ComputeSteerAngle();
        // A paused frame follows exactly one physics step, so the wheels turn by that step's
        // length.
        float dt = m_paused ? Time::fixedDeltaTime() : Time::deltaTime();
        for (WheelData& wd : m_wheelData) {
            SteerWheel(wd);
            UpdateVisualWheel(wd, dt);
        }
        if (hideOwn) RestoreOwnCollidersLayer();
    }
    // The zero velocity makes the scrape fade every frame, so it dies out by itself once contacts
    // stop.
    if (processContacts) UpdateDrag(Vector3::zero, Vector3::zero, m_localDragHardness);
}

// Advances the spin angle, finds how far below the collider's centre the wheel hangs, then places
// caliper and wheel there. On the way it fills `rayHit`, either from `hit` or from a ray of its
// own.
void QelVehicleController::UpdateVisualWheel(WheelData& wd, float dt) {
    WheelCollider& wc = *wd.collider;
    Transform* wheel = wd.wheel.wheelTransform.get();
    Transform* caliper = wd.wheel.caliperTransform.get();
    if (!wheel && !caliper) {
        wd.rayHit.point = wd.hit.point;
        wd.rayHit.normal = wd.hit.normal;
        return;
    }
    if (!wc.gameObject().activeInHierarchy()) {
        if (wheel) wheel->gameObject().SetActive(false);
        if (caliper) caliper->gameObject().SetActive(false);
        return;
    }
    const float turn = 2 * Mathf::PI;
    float spin = wd.angularVelocity * dt;
    // Wrapping keeps the angle from growing and losing precision; fmod keeps the sign, so it may
    // be negative. From 6.2 rad, a spin of 0.2 gives 6.4, stored as about 0.117.
    wd.angularPosition =
        std::fmod(invertVisualWheelSpinDirection ? wd.angularPosition - spin : wd.angularPosition + spin, turn);

    const Transform& ct = wc.transform();
    const Vector3 up = ct.up();
    const Vector3 origin = ct.TransformPoint(wc.center);
    // With a travel of 0.2, a compression of 0.25 and a radius of 0.3 this is 0.15 + 0.015 = 0.165
    // below the centre. The extra 5% of the radius matches the ray case, where the wheel sinks
    // that far into the ground.
    const float fastOffset = wc.suspensionDistance * (1 - wd.suspensionCompression) + wc.radius * 0.05f;
    float offset;
    if (wheelPositionMode == PositionMode::Fast) {
        offset = fastOffset;
        wd.rayHit.point = wd.hit.point;
        wd.rayHit.normal = wd.hit.normal;
    } else {
        RaycastHit hit;
        int mask = ~(1 << ZTContext::Layers::IgnoreRaycast);
        if (Physics::Raycast(origin, -up, hit, wc.suspensionDistance + wc.radius, mask,
                             QueryTriggerInteraction::Ignore)) {
            wd.rayHit.collider = hit.collider;
            wd.rayHit.point = hit.point;
            wd.rayHit.normal = hit.normal;
            wd.rayHit.distance = hit.distance;
            // The ray may hit a layer the wheel does not collide with; the wheel must not rest on
            // that, so the compression decides instead. Otherwise a hit at 0.4 with a radius of
            // 0.3 gives 0.4 - 0.285 = 0.115.
            bool collides =
                !Physics::GetIgnoreLayerCollision(hit.collider->gameObject().layer(), wc.gameObject().layer());
            offset = collides ? hit.distance - wc.radius * 0.95f : fastOffset;
        } else {
            // Without ground in reach the wheel hangs fully extended. The hit formula gives the
            // same value at the ray's full length, so the wheel does not jump when it leaves the
            // ground.
            offset = wc.suspensionDistance + wc.radius * 0.05f;
        }
    }
    const Vector3 position = origin - up * offset;
    const Quaternion rotation = ct.rotation();
    const float pitch = wd.angularPosition * Mathf::Rad2Deg;
    if (caliper) {
        caliper->gameObject().SetActive(true);
        caliper->SetPositionAndRotation(position, rotation * Quaternion::Euler(0, wd.steerAngle, 0));
    }
    if (wheel) {
        wheel->gameObject().SetActive(true);
        // A wheel under the caliper inherits its position and steering, so it gets only the spin;
        // steering it again would double the angle. The caliper is therefore placed first.
        if (wd.isWheelChildOfCaliper && caliper)
            wheel->set_localRotation(Quaternion::Euler(pitch, 0, 0));
        else
            wheel->SetPositionAndRotation(position, rotation * Quaternion::Euler(pitch, wd.steerAngle, 0));
    }
}

// ---- contacts, impacts and drags ----

void QelVehicleController::OnCollisionEnter(const Collision& collision) {
    // The time is noted even when contacts are not processed.
    if (collision.relativeVelocity.magnitude() > 4) m_lastStrongImpactTime = Time::time();
    if (processContacts) ProcessContacts(collision, true);
}

void QelVehicleController::OnCollisionStay(const Collision& collision) {
    if (processContacts) ProcessContacts(collision, false);
}

// Sorts each contact point into impact, drag or neither and averages both groups in the vehicle's
// space. Impacts join the batch that HandleImpacts empties, drags go to UpdateDrag, and one call
// can yield both.
void QelVehicleController::ProcessContacts(const Collision& collision, bool forceImpact) {
    if (ShouldProcessContact && !ShouldProcessContact(collision)) return;
    Rigidbody* rb = m_rigidbody.get();
    if (!rb) return;
    // The engine's relative velocity is this body's minus the other's; an impact's velocity is the other's
    // minus this one's, so that a car driving into a wall reports a velocity pointing into itself.
    const Vector3 impactVelocity = -collision.relativeVelocity;
    const bool fastEnough = collision.relativeVelocity.sqrMagnitude() > impactMinSpeed * impactMinSpeed;
    int impacts = 0, drags = 0, impactHardness = 0, dragHardness = 0;
    Vector3 impactPoint, impactSum, dragPoint, dragSum;
    for (const ContactPoint& contact : collision.contacts) {
        Collider* other = contact.otherCollider ? contact.otherCollider : collision.collider;
        std::shared_ptr<const PhysicMaterial> material = other ? other->sharedMaterial() : nullptr;
        // The ground lookup runs only when the material changes. The member starts as a material
        // object of its own, so even a first contact with a null material differs and is looked
        // up.
        if (material != m_lastImpactedMaterial) {
            m_lastImpactedMaterial = material;
            GroundMaterialManager* manager = m_groundMaterialManager.get();
            m_impactedGroundMaterial = manager ? manager->GetGroundMaterial(material) : nullptr;
        }
        // The sums act as a vote: two hard points and one soft give 1 + 1 - 1 = 1, hard. A tie or
        // only unknown surfaces give 0, which the accessors also report as hard.
        int hardness = !m_impactedGroundMaterial                                                    ? 0
                       : m_impactedGroundMaterial->surfaceType == GroundMaterial::SurfaceType::Hard ? 1
                                                                                                    : -1;
        Vector3 v = rb->GetPointVelocity(contact.point);
        if (collision.rigidbody) v -= collision.rigidbody->GetPointVelocity(contact.point);
        float closing = Vector3::Dot(v, contact.normal);
        // With a threshold of 0.6, a closing of -1 is an impact and -0.3 or 0.3 a drag. At 0.8 the
        // surfaces part and the point counts as neither, unless a fast new contact forces an
        // impact.
        if (closing < -impactThreeshold || (forceImpact && fastEnough)) {
            ++impacts;
            impactPoint += contact.point;
            impactSum += impactVelocity;
            impactHardness += hardness;
        } else if (closing < impactThreeshold) {
            ++drags;
            dragPoint += contact.point;
            dragSum += v;
            dragHardness += hardness;
        }
    }
    const Transform& t = transform();
    if (impacts > 0) {
        // One impact per collision call, however many points it touches.
        float n = static_cast<float>(impacts);
        ++m_sumImpactCount;
        m_sumImpactPosition += t.InverseTransformPoint(impactPoint / n);
        m_sumImpactVelocity += t.InverseTransformDirection(impactSum / n);
        m_sumImpactHardness += impactHardness;
    }
    if (drags > 0) {
        float n = static_cast<float>(drags);
        UpdateDrag(t.InverseTransformPoint(dragPoint / n), t.InverseTransformDirection(dragSum / n), dragHardness);
    }
}

// At a dt of 0.02 a scrape pulls the position 20% and the velocity 40% toward the new values;
// without one the velocity fades by 20%, while position and hardness stay. The clamp keeps a long
// frame from overshooting.
void QelVehicleController::UpdateDrag(Vector3 position, Vector3 velocity, int hardness) {
    float dt = Time::deltaTime();
    if (velocity.sqrMagnitude() > 0.001f) {
        m_localDragPosition = Vector3::Lerp(m_localDragPosition, position, Mathf::Clamp01(dt * 10));
        m_localDragHardness = hardness;
        m_localDragVelocity = Vector3::Lerp(m_localDragVelocity, velocity, Mathf::Clamp01(dt * 20));
    } else {
        m_localDragVelocity = Vector3::Lerp(m_localDragVelocity, Vector3::zero, Mathf::Clamp01(dt * 10));
    }
}

// Raises one event for all impacts gathered; a batch that comes too early waits and keeps growing.
void QelVehicleController::HandleImpacts() {
    const float now = Time::time();
    if (now - m_lastImpactTime < impactInterval || m_sumImpactCount == 0) return;
    float n = static_cast<float>(m_sumImpactCount);
    // Averaged in place because listeners read these members through the accessors; they are
    // cleared only after the event.
    m_sumImpactPosition /= n;
    m_sumImpactVelocity /= n;
    // Shifting the stored time varies the gap to the next event: an interval of 0.2 with a random
    // share of 0.4 shifts it by up to 0.08, so the gap is 0.12 to 0.28 s.
    m_lastImpactTime = now + impactInterval * Random::Range(-impactIntervalRandom, impactIntervalRandom);
    if (!onImpact.empty()) {
        // `current` names this controller only while its listeners run, whatever they do.
        struct CurrentScope {
            explicit CurrentScope(QelVehicleController* c) { current_ = c; }
            ~CurrentScope() { current_ = nullptr; }
        } scope(this);
        Ref<QelVehicleController> self(this);
        onImpact.Invoke();
        // A listener may have destroyed the vehicle at once: then nothing of it is touched again.
        if (!self) return;
    }
    m_sumImpactCount = 0;
    m_sumImpactPosition = Vector3::zero;
    m_sumImpactVelocity = Vector3::zero;
    m_sumImpactHardness = 0;
}

// ---- reset and casts ----

void QelVehicleController::ResetVehicle() {
    // The cached body exists only once the controller was enabled, hence the lookup.
    Rigidbody* rb = m_rigidbody ? m_rigidbody.get() : GetComponent<Rigidbody>();
    if (!rb) return;
    rb->MoveRotation(Quaternion::Euler(0, transform().localEulerAngles().y, 0));
    rb->MovePosition(rb->position() + Vector3::up * 1.6f);
    rb->set_velocity(Vector3::zero);
    rb->set_angularVelocity(Vector3::zero);
}

void QelVehicleController::FindColliders() {
    m_colliders.clear();
    m_colliderLayers.clear();
    for (Collider* c : gameObject().GetComponentsInChildren<Collider>())
        if (!c->isTrigger() && c->enabled()) m_colliders.emplace_back(c);
    m_colliderLayers.assign(m_colliders.size(), 0);
    m_collidersFound = true;
}

void QelVehicleController::ClearColliders() {
    m_colliders.clear();
    m_colliderLayers.clear();
    m_collidersFound = true;
}

// Needs RestoreOwnCollidersLayer before the next call, or the temporary layer would be saved as
// the original. Colliders destroyed meanwhile are skipped.
void QelVehicleController::SetOwnCollidersLayer(int layer) {
    for (std::size_t i = 0; i < m_colliders.size(); ++i)
        if (Collider* c = m_colliders[i].get()) {
            m_colliderLayers[i] = c->gameObject().layer();
            c->gameObject().set_layer(layer);
        }
}

void QelVehicleController::RestoreOwnCollidersLayer() {
    // Backwards, so that two colliders on one object give it back its first layer.
    for (std::size_t i = m_colliders.size(); i-- > 0;)
        if (Collider* c = m_colliders[i].get()) c->gameObject().set_layer(m_colliderLayers[i]);
}

Vector3 QelVehicleController::RaycastOthers(Vector3 from, Vector3 to, int layerMask) {
    Vector3 path = to - from;
    float distance = path.magnitude();
    // A zero length would divide by zero below.
    if (distance <= 0) return to;
    // This hides the vehicle only if `layerMask` leaves out the IgnoreRaycast layer.
    SetOwnCollidersLayer(ZTContext::Layers::IgnoreRaycast);
    RaycastHit hit;
    bool found = Physics::Raycast(from, path / distance, hit, distance, layerMask, QueryTriggerInteraction::Ignore);
    RestoreOwnCollidersLayer();
    return found ? hit.point : to;
}

float QelVehicleController::SphereRaycastOthers(Vector3 origin, Vector3 direction, float radius, float maxDistance,
                                                int layerMask) {
    SetOwnCollidersLayer(ZTContext::Layers::IgnoreRaycast);
    RaycastHit hit;
    bool found =
        Physics::SphereCast(origin, radius, direction, hit, maxDistance, layerMask, QueryTriggerInteraction::Ignore);
    RestoreOwnCollidersLayer();
    return found ? hit.distance : maxDistance;
}

// ---- set-up tools ----

void QelVehicleController::AdjustWheelColliders() {
    for (const Wheel& w : wheels)
        if (WheelCollider* wc = w.wheelCollider.get()) AdjustColliderToWheelMesh(*wc, w.wheelTransform.get());
}

void QelVehicleController::AdjustColliderToWheelMesh(WheelCollider& wheelCollider, Transform* wheelTransform) {
    if (!wheelTransform) {
        Debug::LogError(name() + ": A Wheel transform is required", this);
        return;
    }
    // Half the travel above the wheel puts the wheel at mid-travel: a distance of 0.2 lifts the
    // collider by 0.1.
    wheelCollider.transform().SetPositionAndRotation(
        wheelTransform->position() + wheelTransform->up() * wheelCollider.suspensionDistance * 0.5f,
        wheelTransform->rotation());
    bool any = false;
    Bounds all;
    for (MeshFilter* filter : wheelTransform->gameObject().GetComponentsInChildren<MeshFilter>()) {
        if (!filter->sharedMesh()) continue;
        Bounds b = filter->sharedMesh()->bounds();
        Vector3 scale = filter->transform().lossyScale();
        b.center = Vector3::Scale(b.center, scale);
        // A mirrored mesh has a negative scale, which would turn the extents negative; the centre
        // keeps its sign.
        b.extents = Vector3::Scale(b.extents, Vector3(std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)));
        if (!any) {
            all = b;
            any = true;
        } else {
            all.Encapsulate(b);
        }
    }
    if (!any) {
        Debug::LogWarning(
            name() + ": Couldn't calculate radius. There are no meshes in the Wheel transform or its children", this);
        // The radius stays as it was, but the collider has already been moved.
        return;
    }
    // This only warns: extents of 0.34 up and 0.36 forward still give a radius of 0.34.
    if (std::fabs(all.extents.y - all.extents.z) > 0.01f)
        Debug::LogWarning(name() +
                              ": The Wheel mesh might not be a correct wheel. The calculated radius is different along "
                              "forward and vertical axis.",
                          this);
    wheelCollider.radius = all.extents.y;
}

}  // namespace kvl::Torvan
