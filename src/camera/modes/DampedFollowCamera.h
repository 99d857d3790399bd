#pragma once

#include "camera/modes/DampedFollowCameraVehicle.h"
#include "core/consts/ZTConsts.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "scenes/framework/CoroutineBehavior.h"

namespace kvl {

class Camera;
class CameraShaker;
class CharBaseController;
class Component;
class Transform;

// A self-contained follow camera with damped turn, height and distance: behind a character or a horse, or
// at a fixed angle; the vehicle follower drives it in vehicle mode and a boat's camera in boat mode.
class DampedFollowCamera : public CoroutineBehavior {
public:
    DampedFollowCamera() = default;
    /// A copy for a cloned hierarchy (made where the referenced classes are complete).
    DampedFollowCamera(const DampedFollowCamera& other);
    Ref<Camera> RenderCamera;
    bool IsInputDisabled = false;
    ZTConsts::GameControlModes ControlsMode = ZTConsts::GameControlModes::Character;
    DampedFollowCameraVehicle vehicleCamera;
    float userRotationDamping = 3;
    Vector2 userRotationBehind;
    Vector2 userRotationFixed;
    float manualShakerStrength = 0;
    Ref<CameraShaker> shakeComponent;
    bool useFixedCamera = false;
    float height = 5;
    Vector3 targetOffset;
    float distance = 10;
    Ref<Transform> target;
    Vector3 defaultTargetOffset{0, 1, 0};
    float defaultDistance = 10;
    float defaultHeight = 5;
    float currentDistance = 0;
    float distanceDamping = 2, heightDamping = 2, rotationDamping = 3;
    float fixedCamAngleY = 45, fixedCamDistance = 10, fixedCamHeight = 6;
    bool skipSoftTracking = false;
    bool IsZoomedIn = false;
    float ZoomedInHeight = -0.5f, ZoomedInDistance = -0.5f;
    float HeroSpeed = 0;
    bool LockRotation = false;
    float vehicleCameraDistance = 10, vehicleCameraHeight = 5, vehicleCameraRotationSmoothness = 3;
    Vector3 vehicleCameraTargetOffset;
    Ref<Camera> referenceCamera;
    float originalFarClipDistance = 0;

    void Awake() override;
    /// Activates the camera and makes the vehicle follower.
    void Initialize();
    /// Follows a character (sized by its collider height).
    void SetTarget(CharBaseController* character);
    /// Follows a horse (any component of it).
    void SetTargetHorse(Component* horse);
    /// Follows a plain transform with the default sizes.
    void SetTarget(Transform* plain);
    /// Boat mode and the like: rides the reference camera with the far clip raised once.
    void SetMode(ZTConsts::GameControlModes mode, Camera* reference, float additionaFarClipDistance);
    /// Follows a transform in a mode, with a look offset for vehicles and boats.
    void SetMode(ZTConsts::GameControlModes mode, Transform* newTarget, Vector3 offset);
    /// Follows a transform in a mode without an offset.
    void SetMode(ZTConsts::GameControlModes mode, Transform* newTarget) { SetMode(mode, newTarget, Vector3::zero); }
    /// Follows a character in a mode.
    void SetMode(ZTConsts::GameControlModes mode, CharBaseController* character);
    /// Follows a horse in a mode.
    void SetModeHorse(ZTConsts::GameControlModes mode, Component* horse);
    /// Takes the target's yaw and snaps for one frame.
    void ResetToTarget();
    /// Shakes as the game camera does, with its own short-shake strengths.
    void Shake(ZTConsts::CameraShakeStrength shakeStrength, bool isCriticalHit, bool isEnemyDead);
    /// Ends every running shake.
    void StopShake();

    void Update() override;
    void LateUpdate() override;

private:
    void RestoreFarClip();
    void PlaceFixed();
    void PlaceBehind();
};

}  // namespace kvl
