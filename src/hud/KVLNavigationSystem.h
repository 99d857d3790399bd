#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class Camera;
class Transform;

// The HUD navigation kit of a location: radar, compass bar, indicators and minimap markers. Until the kit
// lands it is a stand-in that keeps what it is told.
class KVLNavigationSystem : public Behaviour {
public:
    /// The running location's kit.
    static inline Ref<KVLNavigationSystem> Instance;

    std::string minimapProfile;  // empty: no minimap
    bool useMinimap = false;
    float minimapScale = 1;

    /// Starts following the player as seen by the camera.
    void Initialize(Transform* player, Camera* camera);
    /// Follows another player or camera.
    void UpdateTarget(Transform* player, Camera* camera);

    /// Whom the kit follows.
    Ref<Transform> Player;
    Ref<Camera> PlayerCamera;
    /// How often Initialize ran.
    int Initializations = 0;
};

}  // namespace kvl
