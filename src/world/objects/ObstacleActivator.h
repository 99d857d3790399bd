#pragma once

#include "characters/population/RegionTriggerController.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

// Holds a group of physics bodies frozen until the hero first enters its area, then lets them fall and roll.
class ObstacleActivator : public Behaviour {
public:
    Ref<RegionTriggerController> ActivateTrigger;
    Ref<AudioSource> obstacleAudio;
    bool isActivated = false;  // kept in the data, never set

    void Awake() override;
    /// Releases the obstacle's bodies and plays its sound.
    void ActivateObstacle();
};

}  // namespace kvl
