#pragma once

#include "engine/physics/joints/Joint.h"

namespace kvl {

// A joint that holds two bodies together (settings only).
class FixedJoint : public Joint {};

}  // namespace kvl
