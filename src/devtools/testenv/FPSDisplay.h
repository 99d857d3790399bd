#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// The frame-rate display of test scenes. It removes itself (the component, its object stays) as soon as it
// is created, so no build shows it; its steps draw nothing.
class FPSDisplay : public Behaviour {
public:
    void Awake() override;
    void Update() override {}
    void OnGUI() override {}
};

}  // namespace kvl
