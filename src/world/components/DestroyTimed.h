#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// Destroys its object once it has been active for DestroyTime seconds of game time. A time of 0 never
// destroys: the count only runs while it is below the time.
class DestroyTimed : public Behaviour {
public:
    float DestroyTime = 5.0f;

    void Update() override;
    void ApplyDescription(const nlohmann::json& properties) override;

private:
    float currentTime_ = 0;
};

}  // namespace kvl
