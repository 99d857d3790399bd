#pragma once

#include "engine/physics/joints/Joint.h"

namespace kvl {

// A joint that pulls two bodies together like a spring (settings only).
class SpringJoint : public Joint {
public:
    /// Spring strength.
    float spring = 10;
    /// Damping of the spring.
    float damper = 0.2f;
};

}  // namespace kvl
