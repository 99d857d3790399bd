#include "engine/physics/colliders/WheelCollider.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/math/Mathf.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(WheelCollider);

float WheelFrictionCurve::Evaluate(float slip) const {
    slip = std::fabs(slip);
    if (extremumSlip <= 0) return extremumValue;
    if (slip <= extremumSlip) return slip / extremumSlip * extremumValue;
    if (slip >= asymptoteSlip || asymptoteSlip <= extremumSlip) return asymptoteValue;
    float t = (slip - extremumSlip) / (asymptoteSlip - extremumSlip);
    return extremumValue + (asymptoteValue - extremumValue) * t;
}

Rigidbody* WheelCollider::attachedRigidbody() const {
    // The objects up to the root and their components: a change of either can change the body.
    std::uint64_t stamp = 0;
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        stamp = (stamp ^ (reinterpret_cast<std::uintptr_t>(o) + o->componentsStamp())) * 1099511628211ull;
    if (stamp != bodyStamp_ || (bodyFound_ && !body_)) {
        bodyStamp_ = stamp;
        body_ = nullptr;
        for (GameObject* o = &gameObject(); o; o = o->parent())
            if (Rigidbody* rb = o->GetComponent<Rigidbody>()) {
                body_ = rb;
                break;
            }
        bodyFound_ = body_ != nullptr;
    }
    return body_.get();
}

// The body's mass split over its enabled wheels so that the split balances at the centre of mass in the
// horizontal plane: the smallest such split (m = Aᵀ(AAᵀ)⁻¹b with rows 1, x, z). The sums are taken while
// walking the body's active hierarchy, so that a vehicle asking every wheel every step allocates nothing.
float WheelCollider::sprungMass() const {
    Rigidbody* rb = attachedRigidbody();
    if (!rb) return 0;
    const Quaternion inverse = Quaternion::Inverse(rb->transform().rotation());
    const Vector3 origin = rb->transform().position();
    const Vector3 com = rb->centerOfMass();
    std::size_t count = 0;
    double sx = 0, sz = 0, sxx = 0, szz = 0, sxz = 0;
    double selfX = 0, selfZ = 0;  // this wheel's place, or the first wheel's when this one is not counted
    bool selfFound = false;
    rb->gameObject().VisitHierarchy(
        [&](GameObject& object) {
            for (const auto& component : object.components()) {
                auto* w = dynamic_cast<WheelCollider*>(component.get());
                // Active in the hierarchy counts, before the wheel's own OnEnable has run: a vehicle enabled
                // with its wheels fits its springs to the split of all of them.
                if (!w || !w->isEnabled() || w->attachedRigidbody() != rb) continue;
                Vector3 p = inverse * (w->transform().TransformPoint(w->center) - origin) - com;
                double x = p.x, z = p.z;
                sx += x, sz += z, sxx += x * x, szz += z * z, sxz += x * z;
                if (count == 0 || (!selfFound && w == this)) selfX = x, selfZ = z;
                if (w == this) selfFound = true;
                ++count;
            }
        },
        false);
    if (count == 0) return 0;
    double n = static_cast<double>(count);
    double M = rb->mass();
    // AAᵀ y = b with b = (M, 0, 0) in centre-of-mass coordinates; then m_i = y0 + y1·x_i + y2·z_i.
    double a[3][3] = {{n, sx, sz}, {sx, sxx, sxz}, {sz, sxz, szz}};
    double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                 a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    double y0 = M / n, y1 = 0, y2 = 0;
    if (std::fabs(det) > 1e-9) {
        // Cramer's rule for the first column of the inverse times M.
        y0 = M * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) / det;
        y1 = -M * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) / det;
        y2 = M * (a[1][0] * a[2][1] - a[1][1] * a[2][0]) / det;
    } else if (double d2 = n * sxx - sx * sx; std::fabs(d2) > 1e-9) {
        y0 = M * sxx / d2, y1 = -M * sx / d2;  // wheels in a line along x
    } else if (double d3 = n * szz - sz * sz; std::fabs(d3) > 1e-9) {
        y0 = M * szz / d3, y2 = -M * sz / d3;  // wheels in a line along z
    }
    return static_cast<float>(y0 + y1 * selfX + y2 * selfZ);
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    hit.collider = hitCollider_.get();
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform& t = transform();
    position = t.TransformPoint(center) - t.up() * (suspensionDistance - compression_);
    rotation = t.rotation() * Quaternion::AngleAxis(steerAngle, Vector3::up) *
               Quaternion::AngleAxis(spin_ * Mathf::Rad2Deg, Vector3::right);
}

void WheelCollider::ConfigureVehicleSubsteps(float, int, int) {}

void WheelCollider::ReadWorldPose() {
    const Transform& t = transform();
    bool sameCenter = center.x == poseCenter_.x && center.y == poseCenter_.y && center.z == poseCenter_.z;
    if (sameCenter && poseStamp_.Holds(t)) return;
    worldCenter_ = t.TransformPoint(center);
    worldRotation_ = t.rotation();
    poseCenter_ = center;
    poseStamp_.Take(t);
}

Quaternion WheelCollider::SteerRotation(Vector3 up) {
    if (!steerTaken_ || std::bit_cast<std::uint32_t>(steerAngle) != std::bit_cast<std::uint32_t>(steerFor_)) {
        float half = steerAngle * Mathf::Deg2Rad * 0.5f;
        steerSin_ = Mathf::Sin(half);
        steerCos_ = Mathf::Cos(half);
        steerFor_ = steerAngle;
        steerTaken_ = true;
    }
    // Quaternion::AngleAxis with the kept sine and cosine.
    float mag = up.magnitude();
    if (mag <= Vector3::kEpsilon) return Quaternion::identity;
    float s = steerSin_ / mag;
    return {up.x * s, up.y * s, up.z * s, steerCos_};
}

void WheelCollider::PhysicsStep(float dt) {
    Rigidbody* rb = attachedRigidbody();
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!rb || !world || dt <= 0) return;
    const Transform& t = transform();
    const PhysicsWorld::BodyReading* body = nullptr;
    if (t.parent() == &rb->transform()) {
        // A wheel right under its body: the body's frame, read once for all its wheels, carries it.
        body = &world->ReadBody(*rb);
        worldCenter_ = (body->frame * Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale()))
                           .MultiplyPoint3x4(center);
        worldRotation_ = body->rotation * t.localRotation();
        poseStamp_.Clear();
    } else {
        ReadWorldPose();
    }
    const Vector3 origin = worldCenter_;
    const Quaternion rotation = worldRotation_;
    Vector3 up = rotation * Vector3::up;
    QueryFilter filter;
    filter.layerMask = Physics::DefaultRaycastLayers;
    filter.triggers = QueryTriggerInteraction::Ignore;
    filter.ignoreBody = rb;
    std::vector<RaycastHit>& hits = hits_;
    world->RaycastHits(origin, -up, suspensionDistance + radius, filter, true, hits);
    if (motorTorque != 0) rb->WakeUp();  // a driven vehicle never sleeps
    float inertia = std::max(1e-3f, 0.5f * mass * radius * radius);
    if (hits.empty()) {
        grounded_ = false;
        compression_ = 0;
        hadCompression_ = false;
        hit_ = WheelHit{};
        hitCollider_ = nullptr;
        angularVelocity_ += motorTorque / inertia * dt;
        rpm_ = angularVelocity_ * 60.0f / (2 * Mathf::PI);
        spin_ += angularVelocity_ * dt;
        return;
    }
    const RaycastHit h = hits.front();
    hits.clear();  // its collider pointer is not kept past the step
    float c = std::clamp(suspensionDistance + radius - h.distance, 0.0f, suspensionDistance);
    // The compression rate is the wheel centre's speed toward the ground, read from the body at this instant
    // (a difference of two steps' compressions lags half a step and lets a stiff spring ring on).
    // The body's motion is read once: the wheel's own forces only queue for the solver, so it holds for the step.
    // Read after the ray, whose sync may have moved the centre of mass.
    body = &world->ReadBody(*rb);
    const Vector3 velocity = body->velocity, spin = body->angularVelocity, centre = body->worldCenterOfMass;
    auto pointVelocity = [&](Vector3 p) { return velocity + Vector3::Cross(spin, p - centre); };
    auto forceAt = [&](Vector3 f, Vector3 p) {
        rb->AddForce(f);
        rb->AddTorque(Vector3::Cross(p - centre, f));
    };
    float rate = c > 0 ? -Vector3::Dot(pointVelocity(origin), up) : 0.0f;
    lastCompression_ = c;
    hadCompression_ = true;
    compression_ = c;
    float force = std::max(0.0f, suspensionSpring.spring * c + suspensionSpring.damper * rate);
    forceAt(up * force, h.point + up * forceAppPointDistance);

    Vector3 forward = SteerRotation(up) * (rotation * Vector3::forward);
    forward = Vector3::ProjectOnPlane(forward, h.normal).normalized();
    Vector3 sideways = Vector3::Cross(h.normal, forward).normalized();
    const Vector3 contactVelocity = pointVelocity(h.point);
    float vf = Vector3::Dot(contactVelocity, forward);
    float vs = Vector3::Dot(contactVelocity, sideways);
    if (forwardFriction.stiffness > 0) {
        // The engine's own tyre: drive and brake up to the grip of the curve's peak; the wheel rolls.
        float drive = (motorTorque - (vf > 0 ? 1.0f : vf < 0 ? -1.0f : 0.0f) * brakeTorque) / std::max(radius, 1e-3f);
        float grip = force * forwardFriction.extremumValue * forwardFriction.stiffness;
        drive = std::clamp(drive, -grip, grip);
        if (drive != 0) forceAt(forward * drive, h.point);
        angularVelocity_ = vf / std::max(radius, 1e-3f);
    } else {
        // No tyre force: the wheel spins with its torques, the game's model reads the slip.
        angularVelocity_ += motorTorque / inertia * dt;
        float brake = brakeTorque / inertia * dt;
        angularVelocity_ =
            std::fabs(angularVelocity_) <= brake ? 0.0f : angularVelocity_ - std::copysign(brake, angularVelocity_);
    }
    if (sidewaysFriction.stiffness > 0 && vs != 0) {
        float lateral = sidewaysFriction.Evaluate(vs) * sidewaysFriction.stiffness * force;
        // Never more than stops the slide within the step.
        lateral = std::min(lateral, std::max(0.0f, sprungMass()) * std::fabs(vs) / dt);
        forceAt(sideways * (vs > 0 ? -lateral : lateral), h.point);
    }
    grounded_ = true;
    rpm_ = angularVelocity_ * 60.0f / (2 * Mathf::PI);
    spin_ += angularVelocity_ * dt;
    hit_.collider = nullptr;  // handed out through hitCollider_
    if (hitCollider_.get() != h.collider) hitCollider_ = h.collider;
    hit_.point = h.point;
    hit_.normal = h.normal;
    hit_.forwardDir = forward;
    hit_.sidewaysDir = sideways;
    hit_.force = force;
    hit_.forwardSlip = angularVelocity_ * radius - vf;
    hit_.sidewaysSlip = vs;
}

void WheelCollider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddBeforeSolverStep(*this);
}

void WheelCollider::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->RemoveBeforeSolverStep(*this);
    grounded_ = false;
    hitCollider_ = Ref<Collider>();
}

void WheelCollider::set_enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    RefreshEnabledState();
}

namespace {

void ReadCurve(const nlohmann::json& p, const char* key, WheelFrictionCurve& curve) {
    if (!description::Has(p, key)) return;
    const auto& c = description::At(p, key);
    using description::Read;
    Read(c, "extremumSlip", curve.extremumSlip);
    Read(c, "extremumValue", curve.extremumValue);
    Read(c, "asymptoteSlip", curve.asymptoteSlip);
    Read(c, "asymptoteValue", curve.asymptoteValue);
    Read(c, "stiffness", curve.stiffness);
}

}  // namespace

void WheelCollider::ApplyDescription(const nlohmann::json& p) {
    using description::Read;
    Read(p, "center", center);
    Read(p, "radius", radius);
    Read(p, "suspensionDistance", suspensionDistance);
    Read(p, "forceAppPointDistance", forceAppPointDistance);
    Read(p, "mass", mass);
    Read(p, "motorTorque", motorTorque);
    Read(p, "brakeTorque", brakeTorque);
    Read(p, "steerAngle", steerAngle);
    if (description::Has(p, "suspensionSpring")) {
        const auto& s = description::At(p, "suspensionSpring");
        Read(s, "spring", suspensionSpring.spring);
        Read(s, "damper", suspensionSpring.damper);
        Read(s, "targetPosition", suspensionSpring.targetPosition);
    }
    ReadCurve(p, "forwardFriction", forwardFriction);
    ReadCurve(p, "sidewaysFriction", sidewaysFriction);
}

}  // namespace kvl
