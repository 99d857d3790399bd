#pragma once

#include <string>

#include "characters/base/CharAnimatedController.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

// Sets an animation trigger and a bool of a scripted character when the hero enters the area: once, or at
// every entry with CanBeTriggeredMultipleTimes.
class AreaAnimatorTrigger : public Behaviour {
public:
    Ref<CharAnimatedController> TargetNpc;
    std::string TriggerName;
    std::string BoolName;
    bool CanBeTriggeredMultipleTimes = false;

    void Awake() override;
};

}  // namespace kvl
