#pragma once

#include "engine/render/trails/SmoothTrail.h"

namespace kvl {

// The smoke variant of the smooth trail: the same ribbon, drawn as smoke behind the blade.
class SmokeTrail : public SmoothTrail {};

}  // namespace kvl
