#pragma once

#include <limits>
#include <vector>

#include "camera/controller/KVRayCastWithMags.h"
#include "camera/input/KVCameraInputFreeForm.h"
#include "characters/base/CharBaseController.h"
#include "core/consts/ZTConsts.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/RaycastHit.h"

namespace kvl {

class Camera;
class CameraFollow;
class CameraFreeForm;
class CameraLockOnTarget;
class CameraOverTheShoulder;
class CameraShaker;
class CharBaseController;
class Collider;
class Component;
class HeroVehicleController;
class Transform;

// The third-person camera of a location: it follows the hero on foot, a vehicle, a boat's own camera or a
// horse, turns the two touch camera axes into orbit input for its free-form part, widens the view for
// combat and ends it on its own once no enemy is active, slides over the shoulder while the hero aims, and
// shakes on hits through its shaker. After every other late update it places itself behind the followed
// point: in front of solid obstacles, through thin ones, easing back out when the view clears, and tilting
// on the spot instead of digging into the floor (the smart pivot).
class KVCameraController : public Behaviour {
public:
    KVCameraController();
    /// A copy for a cloned hierarchy (made where the rig parts are complete).
    KVCameraController(const KVCameraController& other);

    static constexpr float CHECK_ENEMIES_TIME_SEC = 1.0f;
    static constexpr float MIN_TIME_FOR_DEACTIVATION_SEC = 5.0f;
    static constexpr float kSolid = std::numeric_limits<float>::max();

    // What the scene tells the camera.
    Ref<Camera> RenderCamera;
    bool IsInputDisabled = false;
    ZTConsts::GameControlModes ControlsMode = ZTConsts::GameControlModes::Character;
    float HeroSpeed = 0;  // a fraction of the hero's top speed, written by the scene every frame
    Ref<CharBaseController> HeroCurrentTarget;

    // The rig.
    KVCameraInputFreeForm inputFreeForm;
    Ref<CameraFreeForm> freeForm;
    Ref<CameraLockOnTarget> lockOnTarget;
    Ref<CameraFollow> follow;
    Ref<CameraOverTheShoulder> overTheShoulder;
    float testShakerStrength = 0;
    Ref<CameraShaker> shakeComponent;
    Ref<Camera> referenceCamera;
    Vector2 rotationSensitivity{1, 1};
    Vector2 rotationSensitivityActual{1, 1};
    float cameraDistanceOffset = 0;
    Ref<Transform> target;
    Vector3 offsetVector{0, 1, 0};
    Vector3 cameraOffsetVector;
    float desiredDistance = 4;
    float baseDesiredDistanceChar = 3.8f;
    float baseDesiredDistanceCharCombat = 3.8f;
    float baseDesiredDistanceCharZoomDisabled = 3.8f;
    float baseDesiredDistanceHorse = 4;
    float baseDesiredDistanceVehicle = 5.5f;
    bool IsCombat = false;
    float collisionDistance = 0.5f;
    float zoomOutStepValuePerFrame = 0.1f;
    int collisionLayer = 1;
    int playerLayer = 0;
    bool occlusionCheck = true;
    bool smartPivot = true;
    bool thicknessCheck = true;
    bool smoothTargetMode = false;
    bool smoothTargetModeChar = false;
    bool smoothTargetModeVehicle = false;
    Vector3 smoothVelocity;
    float smoothFollowTimeChar = 0.15f;
    float smoothFollowTimeVehicle = 0.1f;
    float smoothFollowTime = 0.1f;
    float maxThickness = 0.3f;
    bool smartPivotOnlyGround = true;
    Vector3 floorNormalUp{0, 1, 0};
    float maxFloorDot = 0.95f;
    bool pivotRotationEnabled = false;
    bool smoothPivot = false;
    bool customPivot = false;
    Vector3 pivotAngles;
    int maxRaycastHitCount = 6;
    int maxThicknessRaycastHitCount = 6;

    // Placement state.
    bool cameraNormalMode = true;
    bool bGroundHit = false;
    float startingY = 0;
    Quaternion cameraRotation = Quaternion::identity;
    Quaternion pivotRotation = Quaternion::identity;
    Quaternion smartPivotRotation = Quaternion::identity;
    Quaternion currentPivotRotation = Quaternion::identity;
    bool initDone = false;
    Vector3 prevTargetPos;
    Vector3 prevPosition;
    float distance = 4;
    float thickness = kSolid;
    Vector3 localCameraOffsetVector;
    Vector3 dirToTarget;
    bool offsetTestNeeded = false;
    Vector3 targetPosition;
    Vector3 smoothedTargetPosition;
    float lastCheckEnemiesTime = 0;
    float deactivationTime = 0;

    /// The rig places itself after every other late update of the frame.
    int ExecutionOrder() const override { return 1000; }

    /// Finds the rendering camera and the rig parts, sets the parts up and applies the player's settings.
    void Initialize();
    /// Applies the player's camera settings; isUpdate re-applies the follow switch and the combat distance.
    void InitSettings(bool isUpdate);
    /// Aims over the left shoulder with a bow, over the right with anything else.
    void UpdateWeapon();
    /// Follows a character on foot, snapping behind it when asked.
    void SetModeCharacter(CharBaseController* character, bool resetToTarget);
    /// Follows the hero's vehicle.
    void SetModeVehicle(HeroVehicleController* vehicle);
    /// Rides the boat's own camera; the far clip is the scene's business.
    void SetModeBoat(Camera* boatCamera, float additionaFarClipDistance);
    /// Follows a horse (any component of it).
    void SetModeHorse(Component* horse);
    /// Turns the combat view on or off (off whatever is asked while the player disabled combat zoom).
    void SetCombatMode(bool combatMode);
    /// The hero attacks in melee and cannot act.
    void SetAttackingMelee(bool attacking) { isAttackingMelee_ = attacking; }
    /// The hero's combat stance and current target; the shoulder part hears only of stance changes.
    void SetAiming(bool aiming, CharBaseController* heroCurrentTarget);
    /// Shakes the view by the strength table (none does nothing); a critical hit, a killed enemy or a
    /// destroyed vehicle strengthens a short shake.
    void Shake(ZTConsts::CameraShakeStrength shakeStrength, bool isCriticalHit, bool isEnemyDead,
               bool isVehicleDestroyed);
    /// Shake with the strength by its number.
    void Shake(int shakeStrength, bool isCriticalHit, bool isEnemyDead, bool isVehicleDestroyed) {
        Shake(static_cast<ZTConsts::CameraShakeStrength>(shakeStrength), isCriticalHit, isEnemyDead,
              isVehicleDestroyed);
    }
    /// Ends every running shake.
    void StopShake();
    /// Snaps behind the target through the follow part.
    void ResetToTarget();
    /// The current camera distance.
    float Distance() const { return distance; }

    /// The rendering camera: the one set, else the first among the children, inactive ones included.
    Camera* GetCamera() const;
    /// Where the view looks, in world space (the rendering camera's forward, the rig's without one).
    Vector3 Forward() const;
    /// The view's heading in degrees about the vertical axis, from 0 to 360; turns stick input into world
    /// directions.
    float Yaw() const;
    /// The point in the rendering camera's viewport: x and y from 0 to 1 inside the view, z the depth.
    Vector3 WorldToViewportPoint(Vector3 position) const;
    /// Whether the point lies inside the rendering camera's view and in front of it (false without one).
    bool IsInView(Vector3 position) const;

    /// What the camera was last told.
    bool IsAttackingMelee() const { return isAttackingMelee_; }
    bool IsAiming() const { return isAiming_; }
    CharBaseController* AimTarget() const { return HeroCurrentTarget.get(); }
    CharBaseController* FollowedCharacter() const { return followed_.get(); }
    int Initializations() const { return initializations_; }

    // Placement.
    /// The thickness of what lies between two points; the largest float when it is met from one side only.
    float GetThicknessFromCollider(Vector3 start, Vector3 end);
    /// Sets the pivot offset; one too short raises the current offset instead.
    void UpdateOffsetVector(Vector3 newOffset);
    /// Sets the view offset in the camera's frame.
    void UpdateCameraOffsetVector(Vector3 newOffset);
    /// The camera stops orbiting and tilts on the spot.
    void InitSmartPivot();
    /// The camera orbits again, keeping the tilt.
    void DisableSmartPivot();
    /// The rotation without its roll.
    static Quaternion StabilizeRotation(const Quaternion& rotation);
    /// The spherical interpolation, without its roll.
    static Quaternion StabilizeSlerpRotation(const Quaternion& from, const Quaternion& to, float timeModifier);
    /// Turns the orbit rotation toward a rotation.
    void RotateTo(const Quaternion& targetRotation, float timeModifier);
    /// The angle from a to b around n, degrees.
    static float AngleSigned(Vector3 a, Vector3 b, Vector3 n);
    /// One step out, not beyond the distance.
    void IncrementDistance(float targetDistance);
    /// One step in, not below the distance.
    void DecrementDistance(float targetDistance);
    /// One step toward the distance.
    void AdjustDistance(float targetDistance);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    struct ThicknessCheckList {
        bool marked = false;
        Collider* collider = nullptr;  // read only within the measurement
        Vector3 point;
        int linkedIndex = -1;
    };

    void SetTarget(Transform* newTarget);
    void WarnAboutColliders(Transform& newTarget) const;
    void ApplyRig(bool freeFormOn, bool followOn, bool shoulderAndLockOn);
    void CombatCheck();
    void Place();
    bool ChooseOcclusionHit(Vector3 viewPoint, Vector3 wanted, int count, RaycastHit& chosen);
    void GroundTest();
    static bool SameVector(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }
    static bool BeganInside(const RaycastHit& hit, Vector3 castDirection) {
        return SameVector(hit.point, Vector3::zero) && SameVector(hit.normal, -castDirection);
    }

    bool isAttackingMelee_ = false;
    bool isAiming_ = false;
    Ref<CharBaseController> followed_;
    int initializations_ = 0;
    bool initialized_ = false;

    // Scratch of one placement: the casts write into these buffers so that a frame allocates nothing;
    // their colliders are read only within the placement that filled them.
    std::vector<RaycastHit> hits;
    std::vector<RaycastHit> startHits;
    std::vector<RaycastHit> endHits;
    std::vector<KVRayCastWithMags> rcms;
    std::vector<KVRayCastWithMags> sortList;
    std::vector<ThicknessCheckList> startEntries_, endEntries_;
    std::vector<Collider*> thicknessColliders_;
    KVSortRayCastsTarget sortMethodTarget;
    KVSortRayCastsDot sortMethodFinalDistance;
    KVSortDistance sortMethodHitDistance;
    RaycastHit offsetTest;
};

}  // namespace kvl
