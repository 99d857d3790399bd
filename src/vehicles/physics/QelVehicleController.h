#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/WheelHit.h"
#include "vehicles/body/GroundMaterialManager.h"
#include "vehicles/physics/CommonTools.h"
#include "vehicles/physics/GroundMaterial.h"
#include "vehicles/physics/Wheel.h"
#include "vehicles/physics/WheelData.h"

namespace kvl {
class Collision;
class PhysicMaterial;
class Vehicle;
}  // namespace kvl

namespace kvl::Torvan {

// The game's own vehicle physics on a rigid body with one wheel collider per wheel. The wheel colliders give
// only suspension and ground contact; this controller computes per wheel the contact-plane velocities, a
// holding force for standing still, drive and brake forces with their slip and friction limits, and applies
// them with aerodynamic drag and downforce. Each frame it places the visible wheels, and it turns collisions
// into batched impacts (`onImpact`) and smoothed drags.
class QelVehicleController : public Behaviour {
public:
    enum class CenterOfMassMode { Transform = 0, Parametric = 1 };
    enum class BrakeMode { Slip = 0, Ratio = 1 };
    enum class UpdateRate { OnUpdate = 0, OnFixedUpdate = 1, Disabled = 2 };
    enum class PositionMode { Accurate = 0, Fast = 1 };

    /// The wheels' places in the vehicle's own space, measured from the wheel colliders' centres.
    struct VehicleFrame {
        float frontPosition = 0;
        float rearPosition = 0;
        float baseHeight = 0;
        float frontWidth = 0;
        float rearWidth = 0;
        float middlePoint = 0;
    };

    /// A wheel's brake for one step: the input it brakes with, the slip it allows and its ratio.
    struct WheelBrake {
        float input = 0;
        float slip = 0;
        float ratio = 0;
    };

    using OnImpact = Event<>;
    using ShouldProcessContactDelegate = std::function<bool(const Collision&)>;

    // ---- settings ----
    std::vector<Wheel> wheels;
    CenterOfMassMode centerOfMassMode = CenterOfMassMode::Parametric;
    float centerOfMassPosition = 0.5f;
    float centerOfMassHeightOffset = 0;
    Ref<Transform> centerOfMassTransform;
    float maxSpeedForward = 27.78f;
    float maxSpeedReverse = 12;
    float tireFriction = 1;
    float rollingResistance = 0.05f;
    float antiRoll = 0.2f;
    float maxSteerAngle = 35;
    float aeroDrag = 0;
    float aeroDownforce = 1;
    float driveBalance = 0.5f;
    float brakeBalance = 0.5f;
    float tireFrictionBalance = 0.5f;
    float aeroBalance = 0.5f;
    float handlingBias = 0.5f;
    float maxDriveForce = 2000;
    float forceCurveShape = 0.5f;
    float maxDriveSlip = 4;
    float driveForceToMaxSlip = 1000;
    float maxBrakeForce = 3000;
    float brakeForceToMaxSlip = 1000;
    BrakeMode brakeMode = BrakeMode::Slip;
    float maxBrakeSlip = 2;
    float maxBrakeRatio = 0.5f;
    BrakeMode handbrakeMode = BrakeMode::Slip;
    float maxHandbrakeSlip = 10;
    float maxHandbrakeRatio = 1;
    bool tractionControl = false;
    float tractionControlRatio = 1;
    bool brakeAssist = false;
    float brakeAssistRatio = 1;
    bool steeringLimit = false;
    float steeringLimitRatio = 0.5f;
    bool steeringAssist = true;
    float steeringAssistRatio = 0.5f;
    float steerInput = 0;
    float throttleInput = 0;
    float brakeInput = 0;
    float handbrakeInput = 0;
    UpdateRate wheelUpdateRate = UpdateRate::OnUpdate;
    PositionMode wheelPositionMode = PositionMode::Accurate;
    float sleepVelocity = 0.2f;
    float defaultGroundGrip = 1;
    float defaultGroundDrag = 0;
    bool disallowRuntimeChanges = false;
    bool disableSteerAngleCorrection = false;
    // Debug lines have nowhere to be drawn headless: the flag is kept, nothing is drawn.
    bool showCollisionGizmos = false;
    bool processContacts = false;
    float impactThreeshold = 0.6f;
    float impactInterval = 0.2f;
    float impactIntervalRandom = 0.4f;
    float impactMinSpeed = 2;
    bool computeExtendedTireData = false;
    /// Raised for each accepted impact; `current` is this controller meanwhile.
    OnImpact onImpact;
    /// When set, a contact is processed only when it returns true.
    ShouldProcessContactDelegate ShouldProcessContact;
    /// The vehicle record this physics drives, or none.
    std::shared_ptr<kvl::Vehicle> Vehicle;
    /// Spins the visible wheels the other way.
    bool invertVisualWheelSpinDirection = false;

    /// The controller whose impact event is being raised, else null.
    static QelVehicleController* current() { return current_; }
    static constexpr float RpmToW = 0.1047198f;
    static constexpr float WToRpm = 9.549296f;

    // ---- state ----
    /// The vehicle's transform, cached when enabled.
    Transform* cachedTransform() const { return m_transform.get(); }
    /// The vehicle's rigid body, cached when enabled.
    Rigidbody* cachedRigidbody() const { return m_rigidbody.get(); }
    /// One record per wheel, made when enabled.
    const std::vector<WheelData>& wheelData() const { return m_wheelData; }
    /// Speed along the vehicle's forward axis, m/s (relative to the body it rides on).
    float speed() const { return m_speed; }
    /// Degrees between the velocity and the forward axis, negative to the left.
    float speedAngle() const { return m_speedAngle; }
    /// The steering angle of the front wheels, degrees.
    float steerAngle() const { return m_steerAngle; }
    /// The wheels' frame in the vehicle's own space.
    const VehicleFrame& vehicleFrame() const { return m_vehicleFrame; }
    /// Where the batched impact hit, in the vehicle's space (averaged while onImpact runs).
    Vector3 localImpactPosition() const { return m_sumImpactPosition; }
    /// The batched impact's velocity, pointing into the vehicle, in its space (averaged while onImpact runs).
    Vector3 localImpactVelocity() const { return m_sumImpactVelocity; }
    /// Whether the batched impact was against hard surfaces rather than soft ones.
    bool isHardImpact() const { return m_sumImpactHardness >= 0; }
    /// Where the vehicle scrapes, in its space, smoothed.
    Vector3 localDragPosition() const { return m_localDragPosition; }
    /// The scraping velocity in the vehicle's space, smoothed (zero when nothing scrapes).
    Vector3 localDragVelocity() const { return m_localDragVelocity; }
    /// Whether the scraped surface is hard.
    bool isHardDrag() const { return m_localDragHardness >= 0; }
    /// Impacts gathered since the last accepted one.
    int pendingImpactCount() const { return m_sumImpactCount; }
    /// Whether the controller stands still (only single steps run).
    bool paused() const { return m_paused; }
    /// Pauses or resumes; a change clears any pending single step.
    void set_paused(bool value);

    // ---- operations ----
    /// When paused, runs exactly one physics step and then one frame update.
    void SingleStep();
    /// Turns the vehicle upright keeping its yaw, lifts it by 1.6 m and stops it.
    void ResetVehicle();
    /// A ray from `from` toward `to` that ignores the vehicle's own colliders; the hit point, else `to`.
    Vector3 RaycastOthers(Vector3 from, Vector3 to, int layerMask);
    /// A sphere cast that ignores the vehicle's own colliders; the hit distance, else maxDistance.
    float SphereRaycastOthers(Vector3 origin, Vector3 direction, float radius, float maxDistance, int layerMask);
    /// Forgets the vehicle's own colliders (after the vehicle's placeholder colliders were removed).
    void ClearColliders();
    /// The vehicle's own colliders found when it was first enabled.
    const std::vector<Ref<Collider>>& ownColliders() const { return m_colliders; }
    /// Set-up tool: fits every wheel collider to its visible wheel.
    void AdjustWheelColliders();
    /// Set-up tool: places a wheel collider at its wheel and sizes it to the wheel's meshes.
    void AdjustColliderToWheelMesh(WheelCollider& wheelCollider, Transform* wheelTransform);

    /// Writes the rigid body's centre of mass from the mode and the vehicle frame.
    void ConfigureCenterOfMass();
    /// The vehicle frame of the current wheels.
    VehicleFrame ComputeVehicleFrame() const;
    /// Set-up tool: turns the centre-of-mass transform into the parametric position and height.
    void FromTransformToParametricCoM();
    /// Applies the settings' lower bounds.
    void ValidateSettings();

    /// value × 2 × (bias × position + (1 − bias) × (1 − position)): front 1, rear 0.
    static float GetBalancedValue(float value, float bias, float positionRatio);
    /// value ramped by the bias toward the front (position 1) or the rear (0).
    static float GetRampBalancedValue(float value, float bias, float positionRatio);
    /// The slip angle of a contact-plane velocity, radians (0 when nearly still).
    static float ComputeSlipAngle(Vector2 localVelocity);
    /// The slip combined over both axes.
    static float ComputeCombinedSlip(Vector2 localVelocity, Vector2 tireSlip);

    // ---- hooks ----
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

protected:
    // The steps of the physics step and of the frame update, each on its own so that its rules read alone.
    void ComputeSteerAngle();
    void SteerWheel(WheelData& wd);
    void AdjustSuspension(WheelData& wd, float sprungMass);
    float ComputeForceDistance(const WheelData& wd) const;
    void UpdateSuspension(WheelData& wd, float frameTime);
    void UpdateLocalFrame(WheelData& wd, float sprungMass, float frameTime);
    void UpdateGroundMaterial(WheelData& wd);
    WheelBrake ComputeBrake(const WheelData& wd) const;
    float ComputeDemand(const WheelData& wd, const WheelBrake& brake) const;
    void UpdateTireForces(WheelData& wd, float radius);
    float ComputeDriveForce(float demandedForce, float maxForce);
    void ApplyTireForces(WheelData& wd);
    void UpdateWheelSleep(WheelData& wd);
    void UpdateAerodynamics(int groundedWheels);
    void UpdateVisualWheel(WheelData& wd, float dt);
    void ProcessContacts(const Collision& collision, bool forceImpact);
    void UpdateDrag(Vector3 position, Vector3 velocity, int hardness);
    void HandleImpacts();
    void FindColliders();
    void SetOwnCollidersLayer(int layer);
    void RestoreOwnCollidersLayer();
    // Whether every wheel still has its collider; logs and disables the controller when one is gone.
    bool WheelCollidersPresent();

    Ref<Transform> m_transform;
    Ref<Rigidbody> m_rigidbody;
    Ref<GroundMaterialManager> m_groundMaterialManager;
    Ref<Rigidbody> m_referenceBody;
    Ref<Rigidbody> m_referenceCandidate;
    int m_referenceCandidateCount = 0;
    std::vector<WheelData> m_wheelData;
    float m_speed = 0;
    float m_speedAngle = 0;
    float m_steerAngle = 0;
    bool m_usesHandbrake = false;
    CommonTools::BiasLerpContext m_forceBiasContext;
    VehicleFrame m_vehicleFrame;
    bool m_paused = false;
    bool m_singleFixedStep = false;
    bool m_singleUpdateStep = false;
    bool m_collidersFound = false;
    std::vector<Ref<Collider>> m_colliders;
    std::vector<int> m_colliderLayers;

    WheelFrictionCurve m_colliderFriction;
    int m_sumImpactCount = 0;
    Vector3 m_sumImpactPosition;
    Vector3 m_sumImpactVelocity;
    int m_sumImpactHardness = 0;
    float m_lastImpactTime = 0;
    Vector3 m_localDragPosition;
    Vector3 m_localDragVelocity;
    int m_localDragHardness = 0;
    float m_lastStrongImpactTime = 0;
    std::shared_ptr<const PhysicMaterial> m_lastImpactedMaterial = std::make_shared<PhysicMaterial>();
    std::shared_ptr<GroundMaterial> m_impactedGroundMaterial;

private:
    static inline QelVehicleController* current_ = nullptr;
};

}  // namespace kvl::Torvan
