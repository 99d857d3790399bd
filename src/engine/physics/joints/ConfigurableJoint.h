#pragma once

#include "engine/physics/joints/Joint.h"

namespace kvl {

// A joint with per-axis settings (settings only).
class ConfigurableJoint : public Joint {};

}  // namespace kvl
