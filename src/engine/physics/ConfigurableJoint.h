#pragma once

#include "engine/physics/Joint.h"

namespace kvl {

// A joint with per-axis settings (settings only).
class ConfigurableJoint : public Joint {};

}  // namespace kvl
