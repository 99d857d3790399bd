#pragma once

#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

class HeroVehicleController;

// A numbered marker of a vehicle task that the hero's vehicle must pass through: its trigger reports the first
// entry of the hero's vehicle after each Init, and nothing else.
class VehicleCheckpoint : public Behaviour {
public:
    Event<VehicleCheckpoint&, HeroVehicleController&> TriggerEntered;
    std::int32_t CheckpointNum = 0;
    Ref<GameObject> Placeholder;  // the editing marker, gone in play
    Ref<GameObject> Effect;       // may be absent
    bool isTriggered = false;

    /// Stores the number, makes the checkpoint untriggered and hides its effect.
    void Init(std::int32_t checkpointNum);
    /// Shows or hides the effect.
    void SetEffectActive(bool active);

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kvl
