#pragma once

#include <vector>

#include "characters/CharBaseController.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class Camera;

// The game camera. Until its rig and the engine's camera shake land, it answers where a world point lies
// in its view from its own placement, and keeps the shakes and modes asked of it.
class KVCameraController : public Behaviour {
public:
    // One shake asked of the camera.
    struct ShakeRequest {
        int strength;
        bool isCriticalHit, isEnemyDead, isVehicleDestroyed;
    };

    float fieldOfView = 60.0f;  // vertical, degrees
    float aspect = 16.0f / 9.0f;
    float HeroSpeed = 0;  // the hero's speed, set each frame by the game scene

    /// The camera places itself after every other after-update step of the frame (the game scene's first).
    int ExecutionOrder() const override { return 1000; }

    /// Prepares the rig and its engine camera (one is added when the rig has none).
    void Initialize();
    /// Re-applies the camera settings of the player's settings record.
    void InitSettings(bool onUpdate);
    /// Follows a character on foot, snapping to it when asked.
    void SetModeCharacter(CharBaseController* character, bool resetToTarget);
    /// The hero attacks in melee (closer view).
    void SetAttackingMelee(bool attacking) { isAttackingMelee_ = attacking; }
    /// The hero aims at the target (or stops aiming).
    void SetAiming(bool aiming, CharBaseController* target);
    /// The engine camera the rig drives.
    Camera* GetCamera() const;
    /// Where the view looks, in world space (the rendering camera's forward, the rig's without one).
    Vector3 Forward() const;
    /// The view's heading in degrees about the vertical axis, from 0 to 360; turns stick input into world
    /// directions.
    float Yaw() const;

    /// What the camera was last told.
    bool IsAttackingMelee() const { return isAttackingMelee_; }
    bool IsAiming() const { return isAiming_; }
    CharBaseController* AimTarget() const { return aimTarget_.get(); }
    CharBaseController* FollowedCharacter() const { return followed_.get(); }
    int Initializations() const { return initializations_; }
    int SettingsApplied() const { return settingsApplied_; }

    /// Shakes the camera with the preset of the strength (none does nothing), stronger for a critical hit,
    /// more for a killed enemy and most for a destroyed vehicle.
    void Shake(int shakeStrength, bool isCriticalHit, bool isEnemyDead, bool isVehicleDestroyed);
    /// The point in viewport coordinates: x and y from 0 to 1 inside the view, z the distance in front.
    Vector3 WorldToViewportPoint(Vector3 position) const;
    /// Whether the point lies inside the view and in front of the camera.
    bool IsInView(Vector3 position) const;

    /// The shakes asked so far.
    const std::vector<ShakeRequest>& Shakes() const { return shakes_; }

private:
    std::vector<ShakeRequest> shakes_;
    bool isAttackingMelee_ = false;
    bool isAiming_ = false;
    Ref<CharBaseController> aimTarget_;
    Ref<CharBaseController> followed_;
    int initializations_ = 0;
    int settingsApplied_ = 0;
};

}  // namespace kvl
