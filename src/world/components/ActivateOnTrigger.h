#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

// Switches groups of objects on and off when the hero first enters the Trigger object's area.
class ActivateOnTrigger : public Behaviour {
public:
    Ref<GameObject> Trigger;
    std::vector<Ref<GameObject>> ActivateObjects;
    std::vector<Ref<GameObject>> DeactivateObjects;

    void Start() override;
};

}  // namespace kvl
