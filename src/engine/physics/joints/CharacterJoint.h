#pragma once

#include "engine/physics/joints/Joint.h"

namespace kvl {

// A ball joint with limits, as used between ragdoll bones (settings only).
class CharacterJoint : public Joint {};

}  // namespace kvl
