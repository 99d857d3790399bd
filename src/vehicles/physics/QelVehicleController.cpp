/*
 * Moves a wheeled rigid body with its own tire model in place of the friction of the wheel
 * colliders. OnEnable measures where the wheels sit, places the center of mass and builds one
 * WheelData per wheel; a failed check there disables the component. FixedUpdate then takes each
 * wheel through contact, local velocity, ground material, tire force and force application, and
 * adds the aerodynamic forces last. The spin computed at the end of a wheel's step feeds the slip
 * of its next step, so the order inside the loop matters. Speeds are taken relative to a reference
 * body, so a vehicle standing on a moving platform counts as at rest.
 */
#include "vehicles/physics/QelVehicleController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescribedFields.h"
#include "vehicles/body/GroundMaterialManager.h"

namespace kvl::Torvan {

KVL2_REGISTER_COMPONENT(QelVehicleController);

namespace {
using C = QelVehicleController;
// These tables give the enum fields below their names. The array sizes are written out, so a new
// enum value needs both an entry and a larger size.
const std::array<std::pair<const char*, C::CenterOfMassMode>, 2> kCenterOfMassModeNames{
    {{"Transform", C::CenterOfMassMode::Transform}, {"Parametric", C::CenterOfMassMode::Parametric}}};
const std::array<std::pair<const char*, C::BrakeMode>, 2> kBrakeModeNames{
    {{"Slip", C::BrakeMode::Slip}, {"Ratio", C::BrakeMode::Ratio}}};
const std::array<std::pair<const char*, C::UpdateRate>, 3> kUpdateRateNames{
    {{"OnUpdate", C::UpdateRate::OnUpdate},
     {"OnFixedUpdate", C::UpdateRate::OnFixedUpdate},
     {"Disabled", C::UpdateRate::Disabled}}};
const std::array<std::pair<const char*, C::PositionMode>, 2> kPositionModeNames{
    {{"Accurate", C::PositionMode::Accurate}, {"Fast", C::PositionMode::Fast}}};
}  // namespace

// Lists settings and inputs only; state worked out while running, such as the wheel data, the
// speed and the vehicle frame, is left out.
KVL2_DESCRIBED_FIELDS(QelVehicleController, fields) {
    fields.Enum("centerOfMassMode", &C::centerOfMassMode, kCenterOfMassModeNames)
        .Field("centerOfMassPosition", &C::centerOfMassPosition)
        .Field("centerOfMassHeightOffset", &C::centerOfMassHeightOffset)
        .Field("centerOfMassTransform", &C::centerOfMassTransform)
        .Field("maxSpeedForward", &C::maxSpeedForward)
        .Field("maxSpeedReverse", &C::maxSpeedReverse)
        .Field("tireFriction", &C::tireFriction)
        .Field("rollingResistance", &C::rollingResistance)
        .Field("antiRoll", &C::antiRoll)
        .Field("maxSteerAngle", &C::maxSteerAngle)
        .Field("aeroDrag", &C::aeroDrag)
        .Field("aeroDownforce", &C::aeroDownforce)
        .Field("driveBalance", &C::driveBalance)
        .Field("brakeBalance", &C::brakeBalance)
        .Field("tireFrictionBalance", &C::tireFrictionBalance)
        .Field("aeroBalance", &C::aeroBalance)
        .Field("handlingBias", &C::handlingBias)
        .Field("maxDriveForce", &C::maxDriveForce)
        .Field("forceCurveShape", &C::forceCurveShape)
        .Field("maxDriveSlip", &C::maxDriveSlip)
        .Field("driveForceToMaxSlip", &C::driveForceToMaxSlip)
        .Field("maxBrakeForce", &C::maxBrakeForce)
        .Field("brakeForceToMaxSlip", &C::brakeForceToMaxSlip)
        .Enum("brakeMode", &C::brakeMode, kBrakeModeNames)
        .Field("maxBrakeSlip", &C::maxBrakeSlip)
        .Field("maxBrakeRatio", &C::maxBrakeRatio)
        .Enum("handbrakeMode", &C::handbrakeMode, kBrakeModeNames)
        .Field("maxHandbrakeSlip", &C::maxHandbrakeSlip)
        .Field("maxHandbrakeRatio", &C::maxHandbrakeRatio)
        .Field("tractionControl", &C::tractionControl)
        .Field("tractionControlRatio", &C::tractionControlRatio)
        .Field("brakeAssist", &C::brakeAssist)
        .Field("brakeAssistRatio", &C::brakeAssistRatio)
        .Field("steeringLimit", &C::steeringLimit)
        .Field("steeringLimitRatio", &C::steeringLimitRatio)
        .Field("steeringAssist", &C::steeringAssist)
        .Field("steeringAssistRatio", &C::steeringAssistRatio)
        .Field("steerInput", &C::steerInput)
        .Field("throttleInput", &C::throttleInput)
        .Field("brakeInput", &C::brakeInput)
        .Field("handbrakeInput", &C::handbrakeInput)
        .Enum("wheelUpdateRate", &C::wheelUpdateRate, kUpdateRateNames)
        .Enum("wheelPositionMode", &C::wheelPositionMode, kPositionModeNames)
        .Field("sleepVelocity", &C::sleepVelocity)
        .Field("defaultGroundGrip", &C::defaultGroundGrip)
        .Field("defaultGroundDrag", &C::defaultGroundDrag)
        .Field("disallowRuntimeChanges", &C::disallowRuntimeChanges)
        .Field("disableSteerAngleCorrection", &C::disableSteerAngleCorrection)
        .Field("showCollisionGizmos", &C::showCollisionGizmos)
        .Field("processContacts", &C::processContacts)
        .Field("impactThreeshold", &C::impactThreeshold)
        .Field("impactInterval", &C::impactInterval)
        .Field("impactIntervalRandom", &C::impactIntervalRandom)
        .Field("impactMinSpeed", &C::impactMinSpeed)
        .Field("computeExtendedTireData", &C::computeExtendedTireData);
}

namespace {

// -1 for negative values, else 1 (zero counts as positive).
float Sgn(float x) { return x < 0 ? -1.0f : 1.0f; }

// The engine keeps a sleeping body still only when no wheel drives it; this torque keeps it awake.
constexpr float kAwakeTorque = 0.00001f;

}  // namespace

// ---- helpers ----

float QelVehicleController::GetBalancedValue(float value, float bias, float positionRatio) {
    // A position ratio of 1 is a front wheel, 0 a rear one. With value 1 and bias 0.6 the front
    // gets 1.2 and the rear 0.8: the two sum to twice the value whatever the bias.
    return value * 2 * (bias * positionRatio + (1 - bias) * (1 - positionRatio));
}

float QelVehicleController::GetRampBalancedValue(float value, float bias, float positionRatio) {
    // Unlike GetBalancedValue, neither end gets more than the full value. At bias 0.5 both get all
    // of it; at 0.75 the front keeps 1 and the rear drops to 0.5.
    return value * (positionRatio * Mathf::Clamp01(2 * bias) + (1 - positionRatio) * Mathf::Clamp01(2 * (1 - bias)));
}

float QelVehicleController::ComputeSlipAngle(Vector2 localVelocity) {
    // Near standstill the direction of the velocity is noise, so the angle is given as 0. Beyond
    // that the absolute forward speed makes driving backward read like driving forward and keeps
    // the result within a quarter turn to either side.
    if (localVelocity.magnitude() <= 0.01f) return 0;
    return Mathf::Atan2(localVelocity.x, std::fabs(localVelocity.y));
}

float QelVehicleController::ComputeCombinedSlip(Vector2 localVelocity, Vector2 tireSlip) {
    float speed = localVelocity.magnitude();
    if (speed <= 0.01f) return tireSlip.magnitude();
    // Sideways slip counts only by the share of the motion that is sideways. For a local velocity
    // of (3, 4) and a slip of (3, 1) it is 3 * 3 / 5 = 1.8, and the combined slip is about 2.06.
    float lateral = localVelocity.x * tireSlip.x / speed;
    return Mathf::Sqrt(tireSlip.y * tireSlip.y + lateral * lateral);
}

void QelVehicleController::ValidateSettings() {
    // Negative limits would turn the clamps built on them inside out, so they are raised to 0.
    for (float* f : {&maxDriveSlip, &maxBrakeForce, &maxBrakeSlip, &maxHandbrakeSlip, &maxDriveForce, &maxSpeedForward,
                     &maxSpeedReverse, &aeroDrag})
        *f = std::max(*f, 0.0f);
    // Both values divide the surplus force in UpdateTireForces, hence a floor of 1 and not 0.
    driveForceToMaxSlip = std::max(driveForceToMaxSlip, 1.0f);
    brakeForceToMaxSlip = std::max(brakeForceToMaxSlip, 1.0f);
}

// ---- set-up ----

QelVehicleController::VehicleFrame QelVehicleController::ComputeVehicleFrame() const {
    // Every position is measured in the vehicle's local space, so the result doesn't depend on
    // where the vehicle stands or how it is turned.
    VehicleFrame frame;
    const Transform& vehicle = transform();
    std::vector<Vector3> places;  // set-up only, never in a step
    places.reserve(wheels.size());
    for (const Wheel& w : wheels)
        if (WheelCollider* wc = w.wheelCollider.get())
            places.push_back(vehicle.InverseTransformPoint(wc->transform().TransformPoint(wc->center)));
    if (places.empty()) return frame;
    float sumZ = 0, sumY = 0;
    for (const Vector3& p : places) sumZ += p.z, sumY += p.y;
    // Wheels at z 1.5, 1.5, -1.1 and -1.1 put the middle at 0.2. It is the mean of all wheels, so
    // with more wheels at one end it moves toward that end and may split three axles unevenly.
    frame.middlePoint = sumZ / static_cast<float>(places.size());
    frame.baseHeight = sumY / static_cast<float>(places.size());
    float frontZ = 0, frontX = 0, rearZ = 0, rearX = 0;
    int front = 0, rear = 0;
    for (const Vector3& p : places) {
        if (p.z >= frame.middlePoint) {
            frontZ += p.z, frontX += std::fabs(p.x), ++front;
        } else {
            rearZ += p.z, rearX += std::fabs(p.x), ++rear;
        }
    }
    frame.frontPosition = frontZ / static_cast<float>(front);  // the mean is never below every wheel
    frame.frontWidth = frontX / static_cast<float>(front);
    // When all wheels share one z there is no rear group. The rear then falls on the front, the
    // distance between them is 0, and code dividing by it has to check.
    frame.rearPosition = rear > 0 ? rearZ / static_cast<float>(rear) : frame.frontPosition;
    frame.rearWidth = rear > 0 ? rearX / static_cast<float>(rear) : frame.frontWidth;
    return frame;
}

void QelVehicleController::ConfigureCenterOfMass() {
    Rigidbody* rb = m_rigidbody.get();
    if (!rb) return;
    Vector3 target;
    if (centerOfMassMode == CenterOfMassMode::Parametric) {
        const VehicleFrame& f = m_vehicleFrame;
        // Position 0 is the rear axle and 1 the front: with axles at -1.1 and 1.5, a position of
        // 0.5 gives z = 0.2. The height offset counts from the mean height of the wheel centers,
        // and x stays on the center line.
        target = Vector3(0, f.baseHeight + centerOfMassHeightOffset,
                         f.rearPosition + (f.frontPosition - f.rearPosition) * Mathf::Clamp01(centerOfMassPosition));
    } else if (Transform* t = centerOfMassTransform.get()) {
        target = transform().InverseTransformPoint(t->position());
    } else {
        return;
    }
    // This may run in every physics step, so the body is written to only when the point has moved
    // by at least 0.00001 units.
    if ((rb->centerOfMass() - target).sqrMagnitude() >= 1e-10f) rb->set_centerOfMass(target);
}

void QelVehicleController::FromTransformToParametricCoM() {
    Transform* t = centerOfMassTransform.get();
    if (!t) return;
    // Uses a frame computed on the spot, so the conversion works before OnEnable has filled
    // m_vehicleFrame.
    VehicleFrame f = ComputeVehicleFrame();
    Vector3 local = transform().InverseTransformPoint(t->position());
    centerOfMassMode = CenterOfMassMode::Parametric;
    float span = f.frontPosition - f.rearPosition;
    // The inverse of the parametric case in ConfigureCenterOfMass. A point beyond either axle is
    // pulled back to that axle, and a sideways offset is dropped, so for such points the center of
    // mass moves.
    centerOfMassPosition = span == 0 ? 0 : Mathf::Clamp01((local.z - f.rearPosition) / span);
    centerOfMassHeightOffset = local.y - f.baseHeight;
}

void QelVehicleController::AdjustSuspension(WheelData& wd, float sprungMass) {
    WheelCollider* wc = wd.collider.get();
    if (!wc || !wc->gameObject().activeInHierarchy()) return;
    float distance = wc->suspensionDistance;
    if (distance <= 0) return;  // no travel to fit a spring to
    // Gravity points down, so the sign is flipped to get a positive weight. 300 kg at 9.81 weigh
    // 2943 N; a spring of 30000 with 0.2 of travel then gets a target of 2943 / 30000 / 0.2, about
    // 0.49.
    float weight = sprungMass * -Physics::gravity().y;
    JointSpring spring = wc->suspensionSpring;
    // A spring of 0 is fully compressed under any weight (and at rest under none).
    spring.targetPosition =
        spring.spring > 0 ? Mathf::Clamp01(weight / spring.spring / distance) : (weight > 0 ? 1.0f : 0.0f);
    // The stiffness is only ever raised, to the least that carries the weight within the travel. A
    // spring of 10000 under 2943 N and 0.2 of travel becomes 14715, which matches the target of 1
    // already chosen above. When the load falls again the raised value stays.
    spring.spring = std::max(spring.spring, weight / distance);
    wc->suspensionSpring = spring;
}

float QelVehicleController::ComputeForceDistance(const WheelData& wd) const {
    const WheelCollider* wc = wd.collider.get();
    const Rigidbody* rb = m_rigidbody.get();
    if (!wc || !rb) return 0;
    float wheelHeight = transform().InverseTransformPoint(wc->transform().TransformPoint(wc->center)).y;
    // The height of the center of mass above the contact point when the suspension rests at its
    // target. It reads targetPosition, so AdjustSuspension has to run first. With the center of
    // mass 0.2 above the wheel center, radius 0.35, travel 0.2 and target 0.49, it is about 0.65.
    return rb->centerOfMass().y - wheelHeight + wc->radius +
           wc->suspensionDistance * (1 - wc->suspensionSpring.targetPosition);
}

void QelVehicleController::OnEnable() {
    m_transform = &transform();
    m_rigidbody = GetComponent<Rigidbody>();
    auto managers = GameObject::FindObjectsOfType<GroundMaterialManager>();
    // With several managers in the scene the first one found is used; with none, the wheels fall
    // back on the default grip and drag.
    m_groundMaterialManager = managers.empty() ? nullptr : managers.front();
    if (!m_collidersFound) FindColliders();
    Rigidbody* rb = m_rigidbody.get();
    if (!rb) {
        Debug::LogError("A Rigidbody is required on the vehicle. Component is disabled.", this);
        set_enabled(false);
        return;
    }
    rb->set_maxAngularVelocity(14);
    rb->set_maxDepenetrationVelocity(8);
    if (wheels.empty()) {
        Debug::LogWarning(
            "The wheels property is empty. You must configure wheels and WheelColliders first. Component is disabled.",
            this);
        set_enabled(false);
        return;
    }
    ValidateSettings();
    // The frame comes first: the parametric center of mass and the front or rear role of each
    // wheel are both derived from it.
    m_vehicleFrame = ComputeVehicleFrame();
    ConfigureCenterOfMass();

    // The wheel data is rebuilt on every enable, so spin, slip and remembered ground from an
    // earlier run don't carry over.
    m_wheelData.clear();
    m_wheelData.reserve(wheels.size());
    m_usesHandbrake = false;
    for (const Wheel& w : wheels) {
        WheelCollider* wc = w.wheelCollider.get();
        if (!wc) {
            Debug::LogError("A WheelCollider is missing in the list of wheels for this vehicle: " + name(), this);
            // A single missing collider drops the whole list, so no step can run on part of the
            // wheels.
            m_wheelData.clear();
            set_enabled(false);
            return;
        }
        WheelData wd;
        wd.wheel = w;
        wd.collider = wc;
        wd.transform = &wc->transform();
        Transform* wheel = w.wheelTransform.get();
        Transform* caliper = w.caliperTransform.get();
        if (wheel && caliper) {
            if (caliper != wheel && caliper->IsChildOf(*wheel))
                Debug::LogWarning(name() + " (QelVehicleController): caliper (" + caliper->gameObject().name() +
                                      ") should not be child of wheel (" + wheel->gameObject().name() +
                                      ").\nVisual issues will surely appear. Either make wheel child of caliper, or "
                                      "put both at the same level (siblings).",
                                  this);
            wd.isWheelChildOfCaliper = wheel != caliper && wheel->IsChildOf(*caliper);
        }
        // One handbrake wheel is enough: the flag then lets the handbrake put every wheel to sleep
        // in UpdateWheelSleep.
        if (w.handbrake) m_usesHandbrake = true;
        // Must precede ComputeForceDistance, which depends on the spring target set here.
        AdjustSuspension(wd, wc->sprungMass());
        wd.forceDistance = ComputeForceDistance(wd);
        float localZ = transform().InverseTransformPoint(wc->transform().TransformPoint(wc->center)).z;
        // The same comparison as in ComputeVehicleFrame, so a wheel counted into the front axle
        // there is also treated as a front wheel by the balances.
        wd.positionRatio = localZ >= m_vehicleFrame.middlePoint ? 1.0f : 0.0f;
        m_wheelData.push_back(std::move(wd));
    }
    // The engine's own tire force is switched off: this controller applies every force.
    m_colliderFriction.stiffness = 0;
    // Reached only when every wheel has a collider, so a set-up that fails above leaves the
    // colliders' friction and torque as they were.
    for (WheelData& wd : m_wheelData) {
        WheelCollider& wc = *wd.collider;
        wc.forwardFriction = m_colliderFriction;
        wc.sidewaysFriction = m_colliderFriction;
        wc.motorTorque = kAwakeTorque;
        AdjustSuspension(wd, wc.sprungMass());
        // One substep on either side of the speed threshold, so the colliders are solved once per
        // physics step at any speed.
        wc.ConfigureVehicleSubsteps(1000, 1, 1);
    }
}

bool QelVehicleController::WheelCollidersPresent() {
    // Runs before each physics step because a collider can be destroyed at any time; the rest of
    // the step dereferences the colliders without further checks.
    for (const WheelData& wd : m_wheelData)
        if (!wd.collider) {
            Debug::LogError("A WheelCollider is missing in the list of wheels for this vehicle: " + name() +
                                ". Component is disabled.",
                            this);
            set_enabled(false);
            return false;
        }
    return true;
}

// ---- physics step ----

void QelVehicleController::FixedUpdate() {
    // While paused, a step runs only on request, and the request is used up by it.
    if (m_paused) {
        if (!m_singleFixedStep) return;
        m_singleFixedStep = false;
    }
    Rigidbody* rb = m_rigidbody.get();
    if (!rb || !WheelCollidersPresent()) return;
    if (!disallowRuntimeChanges) ConfigureCenterOfMass();
    // The inputs are writable from outside, so they are brought into range before any force uses
    // them. The steering input isn't clamped here; ComputeSteerAngle limits the resulting angle
    // instead.
    throttleInput = Mathf::Clamp(throttleInput, -1.0f, 1.0f);
    brakeInput = Mathf::Clamp01(brakeInput);
    handbrakeInput = Mathf::Clamp01(handbrakeInput);

    const int wheelCount = static_cast<int>(m_wheelData.size());
    // Uses the count of the previous step, so it must come before the reset below. More than half
    // of the wheels must stand on a body other than the current reference: with four wheels,
    // three. Wheels on ground without a rigidbody vote for null, which ends the ride on a
    // platform, while wheels in the air don't vote, so a jump keeps the reference.
    if (m_referenceCandidateCount > wheelCount / 2) m_referenceBody = m_referenceCandidate;
    const Transform& t = transform();
    const Vector3 forward = t.forward();
    Vector3 v = rb->velocity();
    if (Rigidbody* reference = m_referenceBody.get()) v -= reference->velocity();
    m_speed = Vector3::Dot(v, forward);
    // The angle in degrees between the heading and the actual motion, positive when the vehicle
    // drifts to its right. The steering limit and the steering assist both build on it.
    m_speedAngle = Vector3::Angle(forward, v) * Sgn(Vector3::Dot(v, t.right()));

    // An even share of the weight per wheel, about 2943 N for 1200 kg on four wheels, so a
    // downforce ratio of 1 means a wheel carrying just that share.
    const float referenceLoad =
        computeExtendedTireData ? rb->mass() * Physics::gravity().magnitude() / static_cast<float>(wheelCount) : 1.0f;
    m_referenceCandidateCount = 0;

    // Only with this combination does the loop below also steer and pose the wheels. The angle is
    // computed once up front because all wheels share it.
    const bool stepsVisuals = wheelUpdateRate == UpdateRate::OnFixedUpdate && wheelPositionMode == PositionMode::Fast;
    if (stepsVisuals) ComputeSteerAngle();
    const float dt = Time::deltaTime();
    int grounded = 0;
    for (WheelData& wd : m_wheelData) {
        WheelCollider& wc = *wd.collider;
        float sprungMass = wc.sprungMass();
        if (!disallowRuntimeChanges) AdjustSuspension(wd, sprungMass);
        if (stepsVisuals) SteerWheel(wd);
        // The order from here to UpdateWheelSleep is fixed: the contact gives the local velocities
        // and the holding force, the material gives the grip, and both go into the tire forces
        // that are then applied and judged for sleep.
        UpdateSuspension(wd, dt);
        UpdateLocalFrame(wd, sprungMass, dt);
        UpdateGroundMaterial(wd);
        UpdateTireForces(wd, wc.radius);
        ApplyTireForces(wd);
        UpdateWheelSleep(wd);
        if (stepsVisuals) UpdateVisualWheel(wd, dt);
        if (computeExtendedTireData) {
            wd.combinedTireSlip = ComputeCombinedSlip(wd.localVelocity, wd.tireSlip);
            wd.downforceRatio = referenceLoad > 0 ? wd.hit.force / referenceLoad : 0;
        }
        if (wd.grounded) ++grounded;
    }
    // Comes after the loop because the downforce depends on whether any wheel touched the ground.
    UpdateAerodynamics(grounded);
    if (processContacts) HandleImpacts();
}

void QelVehicleController::UpdateSuspension(WheelData& wd, float frameTime) {
    WheelCollider& wc = *wd.collider;
    WheelHit hit;
    // A wheel collider switched off touches nothing, whatever its last step found.
    wd.grounded = wc.gameObject().activeInHierarchy() && wc.GetGroundHit(hit);
    wd.hit.collider = hit.collider;
    // The contact is the last step's: carried along with the body to where it is now.
    wd.hit.point = hit.point + m_rigidbody->velocity() * frameTime;
    wd.hit.normal = hit.normal;
    wd.hit.forwardDir = hit.forwardDir;
    wd.hit.sidewaysDir = hit.sidewaysDir;
    wd.hit.force = hit.force;
    const Transform& ct = wc.transform();
    wd.origin = ct.TransformPoint(wc.center);
    if (wd.grounded) {
        // The height of the contact relative to the wheel center, negative when below it. With
        // radius 0.35 and travel 0.2, a contact at -0.45 gives 1 - 0.1 / 0.2 = 0.5, at -0.55 it
        // gives 0 and at -0.35 it gives 1. The result isn't clamped, so a deeper contact exceeds
        // 1.
        float y = ct.InverseTransformPoint(wd.hit.point).y - wc.center.y;
        float distance = wc.suspensionDistance;
        wd.suspensionCompression = distance > 0 ? 1 - (-y - wc.radius) / distance : 1.0f;
        // A pulling contact must not reach the friction limit, which is proportional to this force
        // and would turn negative.
        if (wd.hit.force < 0) wd.hit.force = 0;
        wd.downforce = wd.hit.force;
    } else {
        wd.suspensionCompression = 0;
        wd.downforce = 0;
    }
}

void QelVehicleController::UpdateLocalFrame(WheelData& wd, float sprungMass, float frameTime) {
    WheelCollider& wc = *wd.collider;
    const Vector3 up = wc.transform().up();
    if (!wd.grounded) {
        // In the air the contact is placed at the bottom of the fully extended wheel, so the
        // velocity below still has a point to be measured at. Clearing the collider keeps the
        // ground code from running.
        wd.hit.point = wd.origin - up * (wc.suspensionDistance + wc.radius);
        wd.hit.normal = up;
        wd.hit.collider = nullptr;
    }
    Vector3 v = m_rigidbody->GetPointVelocity(wd.hit.point);
    if (Collider* ground = wd.hit.collider.get()) {
        Rigidbody* groundBody = ground->attachedRigidbody();
        // Subtracting the motion of the ground at the same point makes standing on a moving or
        // turning body count as no sliding.
        if (groundBody) v -= groundBody->GetPointVelocity(wd.hit.point);
        // A vote for the reference body, counted at the start of the next step. Only wheels that
        // disagree with the current one vote, and the last of them names the candidate.
        if (groundBody != m_referenceBody.get()) {
            m_referenceCandidate = groundBody;
            ++m_referenceCandidateCount;
        }
    }
    // Only motion along the surface is sliding; the part along the normal belongs to the
    // suspension. From here on y is forward and x sideways.
    wd.velocity = v - Vector3::Project(v, wd.hit.normal);
    wd.localVelocity.y = Vector3::Dot(wd.velocity, wd.hit.forwardDir);
    wd.localVelocity.x = Vector3::Dot(wd.velocity, wd.hit.sidewaysDir);
    if (!wd.grounded) {
        wd.localRigForce = Vector2::zero;
        return;
    }
    // Below 0.5 m/s the wheel holds against the slope, above 1 m/s it only cancels its own sliding. The
    // slope part is what the ground's normal force leaves along the slope of a vertical load: the pull of
    // gravity down the slope that the tire must hold back.
    float k = Mathf::Clamp01((wd.velocity.sqrMagnitude() - 1) / -0.75f);
    Vector2 slope = Vector2::zero;
    if (k > 0) {
        float c = Vector3::Dot(Vector3::up, wd.hit.normal);
        // The vertical load whose part along the normal equals the contact force. On a 30 degree
        // slope a force of 2549 N means a load of about 2943 N, of which about 1470 N along the
        // slope is left to hold. On a vertical or overhanging surface the division would fail, so
        // a fixed large load stands in.
        Vector3 g = c > 0.000001f ? Vector3::up * wd.hit.force / c : Vector3::up * 100000.0f;
        Vector3 s = g - Vector3::Project(g, wd.hit.normal);
        slope = Vector2(Vector3::Dot(s, wd.hit.sidewaysDir), Vector3::Dot(s, wd.hit.forwardDir)) * k;
    }
    float gravity = -Physics::gravity().y;
    // The mass the contact force carries, capped at the sprung mass so that a hard landing doesn't
    // inflate it. It is halved, so one step asks for half of the force that would stop that mass
    // outright: 300 kg sliding at 0.1 m/s with a step of 0.02 s gives 750 N, not 1500.
    float load = gravity > 0 ? Mathf::Clamp(wd.hit.force / gravity, 0.0f, std::max(sprungMass, 0.0f)) * 0.5f
                             : std::max(sprungMass, 0.0f) * 0.5f;
    wd.localRigForce = frameTime > 0 ? slope - wd.localVelocity * load / frameTime : slope;
}

void QelVehicleController::UpdateGroundMaterial(WheelData& wd) {
    if (!wd.grounded) return;
    GroundMaterialManager* manager = m_groundMaterialManager.get();
    Collider* ground = wd.hit.collider.get();
    if (!manager || !ground) return;
    const std::shared_ptr<const PhysicMaterial>& material = ground->sharedMaterial();
    // The manager is asked only when the material changes, not in every step. A wheel that leaves
    // the ground keeps its last material until it lands on another.
    if (material == wd.lastPhysicMaterial) return;
    wd.lastPhysicMaterial = material;
    wd.groundMaterial = manager->GetGroundMaterial(material);
}

QelVehicleController::WheelBrake QelVehicleController::ComputeBrake(const WheelData& wd) const {
    const Wheel& w = wd.wheel;
    bool useHandbrake;
    WheelBrake brake;
    if (w.brake && w.handbrake) {
        // A wheel with both brakes follows the stronger input instead of adding them up. On a tie
        // the handbrake's mode and limits apply.
        brake.input = std::max(brakeInput, handbrakeInput);
        useHandbrake = handbrakeInput >= brakeInput;
    } else if (w.brake) {
        brake.input = brakeInput;
        useHandbrake = false;
    } else if (w.handbrake) {
        brake.input = handbrakeInput;
        useHandbrake = true;
    } else {
        return brake;
    }
    BrakeMode mode = useHandbrake ? handbrakeMode : brakeMode;
    // Slip mode caps the slip at a fixed speed, ratio mode at a share of the rolling speed. For a
    // wheel fully overpowered at 10 m/s, a maximum slip of 2 leaves it turning at 8 m/s, while a
    // ratio of 0.5 leaves it at 5.
    if (mode == BrakeMode::Slip) {
        brake.slip = useHandbrake ? maxHandbrakeSlip : maxBrakeSlip;
        brake.ratio = 1;
    } else {
        brake.slip = std::fabs(wd.localVelocity.y);
        brake.ratio = useHandbrake ? maxHandbrakeRatio : maxBrakeRatio;
    }
    return brake;
}

float QelVehicleController::ComputeDemand(const WheelData& wd, const WheelBrake& brake) const {
    float throttle = wd.wheel.drive ? throttleInput : 0;
    // The sign decides between driving and braking. With a rolling resistance of 0.05, full
    // throttle gives 1, no input gives -0.05 (a light braking while coasting), a full brake gives
    // -1, and full throttle against a full brake gives 0.05. For resistances from 0 to 1 the
    // result stays between -1 and 1.
    return std::fabs(throttle) * (1 + rollingResistance) - rollingResistance - brake.input * (1 - rollingResistance);
}

float QelVehicleController::ComputeDriveForce(float demandedForce, float maxForce) {
    float top = m_speed >= 0 ? maxSpeedForward : maxSpeedReverse;
    // A demand against the motion isn't weakened by the force curve, so turning from reverse to
    // forward has the full force available.
    bool opposing = (demandedForce > 0 && m_speed < 0) || (demandedForce < 0 && m_speed > 0);
    float speed = std::fabs(m_speed);
    if (speed < top) {
        // The available force falls from all of it at rest to none at the top speed. With the
        // straight shape of 0.5, half the top speed leaves half the force.
        if (!opposing)
            maxForce = CommonTools::BiasedLerp(1 - speed / top, forceCurveShape, m_forceBiasContext) * maxForce;
        return Mathf::Clamp(demandedForce, -maxForce, maxForce);
    }
    // At or above the top speed. A top speed of 0 or less counts as exceeded by any motion (and met at rest).
    float over = top > 0 ? speed / top : (speed > 0 ? std::numeric_limits<float>::infinity() : 1.0f);
    // Past the top speed the force turns against the motion: 10 percent over gives a tenth of the
    // maximum, and the whole of it is reached at twice the top speed.
    float limiter = std::max(1 - over, -1.0f) * maxForce;
    if (m_speed < 0) limiter = -limiter;
    // At or over the top speed, a demand that would speed the vehicle up is ignored, while one
    // against the motion adds to the limiter.
    return opposing ? Mathf::Clamp(limiter + demandedForce, -maxForce, maxForce) : limiter;
}

void QelVehicleController::UpdateTireForces(WheelData& wd, float radius) {
    const float throttle = wd.wheel.drive ? throttleInput : 0;
    // Negative when the throttle works against the rolling direction, otherwise 0. At -3 m/s with
    // forward throttle it is -3, which widens the drive slip below by 3, so the wheel can turn
    // forward while the vehicle still rolls back.
    const float reverse = Sgn(throttle) == Sgn(wd.localVelocity.y) ? 0 : wd.localVelocity.y * Sgn(throttle);
    WheelBrake brake = ComputeBrake(wd);
    const float demand = ComputeDemand(wd, brake);
    float force;
    if (demand >= 0) {
        wd.isBraking = false;
        // When driving, the final input carries the direction of the throttle; when braking it is
        // a plain strength from 0 up.
        wd.finalInput = Sgn(throttle) * demand;
        float maxForce = GetRampBalancedValue(maxDriveForce, driveBalance, wd.positionRatio);
        force = ComputeDriveForce(wd.finalInput * maxForce, maxForce);
    } else {
        wd.isBraking = true;
        wd.finalInput = -demand;
        // A magnitude without direction. The direction of the braking comes later from
        // localRigForce, which opposes the sliding.
        force = GetRampBalancedValue(maxBrakeForce, brakeBalance, wd.positionRatio) * -demand;
    }
    float driveSlip = maxDriveSlip - reverse;

    if (wd.grounded) {
        // Moves the allowed slip toward 0.1 by the ratio: a slip of 4 with a ratio of 0.5 becomes
        // 2.05.
        if (tractionControl) driveSlip += (0.1f - driveSlip) * Mathf::Clamp01(tractionControlRatio);
        // The assist yields to the handbrake: once that is pulled at least as hard as the brake,
        // the wheels may lock.
        if (brakeAssist && brakeInput > handbrakeInput) {
            float q = Mathf::Clamp01(brakeAssistRatio);
            brake.ratio += (0.1f * brake.ratio - brake.ratio) * q;
            brake.slip += (0.1f - brake.slip) * q;
        }
        // The spin is the one left by the previous step, since it is updated only at the end of
        // this method. A wheel turning faster than the ground passes gives a negative y.
        wd.tireSlip = Vector2(wd.localVelocity.x, wd.localVelocity.y - wd.angularVelocity * radius);
        float grip = wd.groundMaterial ? wd.groundMaterial->grip : defaultGroundGrip;
        float drag = wd.groundMaterial ? wd.groundMaterial->drag : defaultGroundDrag;
        // The total force the tire can pass on in any direction, shared below between the forward
        // and sideways axes.
        float limit = grip * GetBalancedValue(tireFriction, tireFrictionBalance, wd.positionRatio) * wd.downforce;
        // Without grip or load no force passes the tire: any demand meets the slip's bound at once.
        float lateralLoad = std::fabs(force * wd.tireSlip.x);
        float ratioToLimit =
            limit > 0 ? lateralLoad / limit : (lateralLoad > 0 ? std::numeric_limits<float>::infinity() : 0.0f);
        // The forward slip needed to give the demanded force its share of the limit. A force of
        // 1000 against a limit of 4000 at a sideways slip of 2 needs 0.5, which opens about 970
        // forward. The brake and drive slips cap it, so that heavy demands don't use up all of the
        // sideways grip.
        float minSlip;
        if (wd.isBraking) {
            minSlip =
                Mathf::Clamp(ratioToLimit, 0.0f, std::max(std::fabs(brake.ratio * wd.localVelocity.y), brake.slip));
        } else {
            minSlip = std::min(ratioToLimit, driveSlip);
            // Without this floor a driven wheel rolling straight without slip would have a slip of
            // zero length, no direction to share the limit by, and so no force to start with.
            if (minSlip < 0.1f && force != 0) minSlip = 0.1f;
        }
        if (std::fabs(wd.tireSlip.y) < minSlip) wd.tireSlip.y = minSlip * Sgn(wd.tireSlip.y);
        Vector2 n = wd.tireSlip.normalized();
        // Splits the limit by the direction of the slip, so the two shares together never exceed
        // it: more forward slip means less sideways hold.
        wd.rawTireForce = Vector2(std::fabs(limit * n.x), std::fabs(limit * n.y));
        wd.tireForce.x = Mathf::Clamp(wd.localRigForce.x, -wd.rawTireForce.x, wd.rawTireForce.x);
        if (wd.isBraking) {
            float bound = std::min(wd.rawTireForce.y, force);
            // Braking asks for the force that cancels the motion, up to what brake and grip allow.
            // At rest only the slope's pull is left to hold, so a brake doesn't push the vehicle
            // backward.
            wd.tireForce.y = Mathf::Clamp(wd.localRigForce.y, -bound, bound);
        } else {
            wd.tireForce.y = Mathf::Clamp(force, -wd.rawTireForce.y, wd.rawTireForce.y);
        }
        // Opposes the motion and grows with the square of the speed: a limit of 4000 and a drag of
        // 0.1 give 40 N at 10 m/s. It is kept apart from the tire force and added only on
        // application.
        wd.dragForce = wd.localVelocity * (limit * wd.localVelocity.magnitude() * drag * -0.001f);
    } else {
        wd.tireSlip = Vector2::zero;
        wd.tireForce = Vector2::zero;
        wd.dragForce = Vector2::zero;
    }

    // The wheel spins with the part of the force the tire could not pass on.
    float toMaxSlip = std::max(wd.isBraking ? brakeForceToMaxSlip : driveForceToMaxSlip, 1.0f);
    // A force of 3000 of which 2000 passes, with 2000 to maximum slip, gives 0.5, so a drive slip
    // of 4 adds 2 m/s to the wheel's surface speed. In the air nothing passes, and the whole force
    // goes into the spin.
    float g = Mathf::Clamp01((std::fabs(force) - std::fabs(wd.tireForce.y)) / toMaxSlip);
    float slipSpeed;
    if (wd.isBraking)
        slipSpeed = Mathf::Clamp(-g * wd.localVelocity.y * brake.ratio, -brake.slip, brake.slip);
    else
        slipSpeed = force < 0 ? -driveSlip * g : driveSlip * g;
    // Slip is a surface speed on top of the rolling speed, so with no surplus force the wheel
    // turns exactly with the ground.
    wd.angularVelocity = radius > 0 ? (slipSpeed + wd.localVelocity.y) / radius : 0.0f;
}

void QelVehicleController::ApplyTireForces(WheelData& wd) {
    if (!wd.grounded) return;
    // The center of mass and the spring target may have changed earlier in this step.
    if (!disallowRuntimeChanges) wd.forceDistance = ComputeForceDistance(wd);
    const Transform& ct = wd.collider->transform();
    // An antiRoll of 0 applies the sideways force at the contact, where it tips the body the most;
    // 1 raises it to about the height of the center of mass, where it hardly rolls the body.
    Vector3 sidePoint = wd.hit.point + ct.up() * antiRoll * wd.forceDistance;
    // Only while the steering and the sideways slip have opposite signs. The sideways force is
    // then moved along the wheel by a share of the wheelbase: a wheelbase of 2.6 and a bias of 0.6
    // move it 0.26 forward, and 0.5 leaves it in place.
    if (wd.wheel.steer && wd.steerAngle != 0 && Sgn(wd.steerAngle) != Sgn(wd.tireSlip.x))
        sidePoint +=
            ct.forward() * (m_vehicleFrame.frontPosition - m_vehicleFrame.rearPosition) * (handlingBias - 0.5f);
    Vector3 longitudinal = wd.hit.forwardDir * (wd.tireForce.y + wd.dragForce.y);
    Vector3 lateral = wd.hit.sidewaysDir * (wd.tireForce.x + wd.dragForce.x);
    m_rigidbody->AddForceAtPosition(longitudinal, wd.hit.point);
    m_rigidbody->AddForceAtPosition(lateral, sidePoint);
    if (Collider* ground = wd.hit.collider.get())
        if (Rigidbody* other = ground->attachedRigidbody(); other && !other->isKinematic()) {
            other->AddForceAtPosition(-longitudinal, wd.hit.point);
            other->AddForceAtPosition(-lateral, sidePoint);
        }
}

void QelVehicleController::UpdateWheelSleep(WheelData& wd) {
    // The tire can supply all of the force needed to stand still, both along and across the wheel.
    bool holding = wd.isBraking && wd.rawTireForce.x >= std::fabs(wd.localRigForce.x) &&
                   wd.rawTireForce.y >= std::fabs(wd.localRigForce.y);
    // A wheel may sleep only when slow and not shortly after a strong impact. Then either the
    // brake holds it, or the handbrake is pulled on a vehicle that has one.
    bool canSleep = wd.localVelocity.magnitude() < sleepVelocity && Time::time() - m_lastStrongImpactTime > 0.2f &&
                    (holding || (m_usesHandbrake && handbrakeInput > 0.1f));
    wd.collider->motorTorque = canSleep ? 0.0f : kAwakeTorque;
}

void QelVehicleController::UpdateAerodynamics(int groundedWheels) {
    Rigidbody& rb = *m_rigidbody;
    const Transform& t = transform();
    Vector3 u = rb.velocity();
    float speed = u.magnitude();
    // Near standstill the direction is set to zero instead of dividing by a tiny speed; drag and
    // downforce then vanish with it.
    Vector3 direction = speed > 1e-5f ? u / speed : Vector3::zero;
    const VehicleFrame& f = m_vehicleFrame;
    // Both forces act at the height of the center of mass, between the axles: a balance of 0 is at
    // the rear axle, 1 at the front. Moving the point shifts the load from one axle to the other.
    Vector3 point = t.TransformPoint(Vector3(
        0, rb.centerOfMass().y, f.rearPosition + (f.frontPosition - f.rearPosition) * Mathf::Clamp01(aeroBalance)));
    float speed2 = speed * speed;
    // Grows with the square of the body's own speed, not the speed relative to the reference body:
    // a drag of 2 gives 1800 N at 30 m/s.
    if (aeroDrag != 0) rb.AddForceAtPosition(-aeroDrag * speed2 * direction, point);
    // Pushes down when moving forward and lifts when moving backward.
    if (groundedWheels > 0 && aeroDownforce != 0)
        rb.AddForceAtPosition(-t.up() * aeroDownforce * speed2 * Vector3::Dot(direction, t.forward()), point);
}

// ---- steering ----

void QelVehicleController::ComputeSteerAngle() {
    // Fades the speed-dependent parts in: 0 up to 0.1 m/s and when backing up, 0.5 at 1.55 m/s,
    // and 1 from 3 m/s on.
    float f = Mathf::Clamp01((m_speed - 0.1f) / 2.9f);
    float angle = maxSteerAngle * steerInput;
    if (steeringLimit) {
        // The limit narrows with speed: at 20 m/s with a ratio of 0.5 it is asin(3 / 10), about 17
        // degrees. Wherever the factor f is 0 so is this product, and maxSteerAngle alone bounds
        // the wheel.
        float denominator = f * m_speed * steeringLimitRatio;
        // Standing still there is no limit; backing up the limit is 0 (then the speed angle).
        float q = denominator == 0 ? std::numeric_limits<float>::infinity() : 3 / denominator;
        float limit = Mathf::Asin(Mathf::Clamp01(q)) * Mathf::Rad2Deg;
        // The limit doesn't fall below the current drift angle, so the driver can still steer into
        // a slide, up to the mechanical maximum.
        limit = std::min(maxSteerAngle, std::max(limit, std::fabs(m_speedAngle)));
        angle = Mathf::Clamp(angle, -limit, limit);
    }
    // Turns the wheels toward the actual motion to catch a slide. Drifts of up to 2 degrees are
    // left alone and the help is complete from 3: at 10 degrees with a ratio of 0.5 and full f it
    // adds 5.
    if (steeringAssist) angle += f * m_speedAngle * steeringAssistRatio * Mathf::Clamp01(std::fabs(m_speedAngle) - 2);
    // Clamped last because the assist, or an input beyond 1, can exceed the maximum.
    m_steerAngle = Mathf::Clamp(angle, -maxSteerAngle, maxSteerAngle);
}

void QelVehicleController::SteerWheel(WheelData& wd) {
    WheelCollider* wc = wd.collider.get();
    if (!wc) return;
    // Steered rear wheels turn the opposite way from the front ones. Wheels that don't steer still
    // go on with 0, so the correction below applies to them too.
    float angle = wd.wheel.steer ? (wd.positionRatio < 0.5f ? -m_steerAngle : m_steerAngle) : 0.0f;
    if (!disableSteerAngleCorrection) {
        // The angle is meant in the vehicle's frame: a collider turned or tilted on the body gets it corrected.
        const Transform& ct = wc->transform();
        const Transform& vt = transform();
        Vector3 up = vt.up();
        Vector3 direction = Quaternion::AngleAxis(angle, ct.up()) * ct.forward();
        // Flattened onto the vehicle's own ground plane before measuring, so that a tilted
        // collider adds no tilt to the angle. Vector3::Angle carries no sign, so the side is taken
        // from the right axis.
        direction = Vector3::ProjectOnPlane(direction, up);
        float signedAngle = Vector3::Angle(vt.forward(), direction);
        angle = Vector3::Dot(direction, vt.right()) < 0 ? -signedAngle : signedAngle;
    }
    // Kept for ApplyTireForces, which compares its sign with that of the sideways slip.
    wd.steerAngle = angle;
    wc->steerAngle = angle;
}

}  // namespace kvl::Torvan
