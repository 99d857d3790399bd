#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class Transform;

// The HUD's marks of where hits come from: each report makes an entry with the attacker's direction as an
// angle on the screen (0 ahead, 90 to the right, -90 to the left), measured from the camera's yaw, or from
// the player's heading when there is no camera. Entries last 1.5 s of scaled time.
class DamageIndicator : public Behaviour {
public:
    /// One mark.
    struct Entry {
        float angle = 0;  // degrees, -180..180, clockwise seen from above
        Vector3 attackerPoint;
        float age = 0;
        float lifetime = 1.5f;
    };

    /// The player the marks are about.
    Ref<Transform> localPlayer;
    /// The view the angles turn with (the main camera when unset and one exists).
    Ref<Transform> viewTransform;
    /// Scaled seconds a mark is shown for.
    float lifetime = 1.5f;

    /// Adds a mark for a hit from a point; nothing without a player.
    void ReportDamage(Vector3 attackerPoint);
    /// The marks shown now, oldest first.
    const std::vector<Entry>& entries() const { return entries_; }
    /// Ages the marks and drops the finished ones (called by the engine).
    void Step(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Entry> entries_;
};

}  // namespace kvl
