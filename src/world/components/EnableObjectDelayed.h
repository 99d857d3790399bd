#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

class GameObject;

// Activates Target once it has been active for DelayTime seconds; without a target, or with a time of 0, it
// never does.
class EnableObjectDelayed : public Behaviour {
public:
    float DelayTime = 1.0f;
    Ref<GameObject> Target;

    void Update() override;
    /// Whether the target was activated.
    bool completed() const { return completed_; }

private:
    float currentTime_ = 0;
    bool completed_ = false;
};

}  // namespace kvl
