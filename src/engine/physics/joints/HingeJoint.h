#pragma once

#include "engine/physics/joints/Joint.h"

namespace kvl {

// A joint that turns about its axis (settings only).
class HingeJoint : public Joint {};

}  // namespace kvl
