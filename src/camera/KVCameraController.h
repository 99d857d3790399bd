#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

namespace kvl {

// The game camera. Until its rig and the engine's camera shake land, it answers where a world point lies
// in its view from its own placement, and keeps the shakes asked of it.
class KVCameraController : public Behaviour {
public:
    // One shake asked of the camera.
    struct ShakeRequest {
        int strength;
        bool isCriticalHit, isEnemyDead, isVehicleDestroyed;
    };

    float fieldOfView = 60.0f;  // vertical, degrees
    float aspect = 16.0f / 9.0f;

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
};

}  // namespace kvl
