#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// A placeholder of performance test scenes; it does nothing.
class GraphicsPerformanceLogger : public Behaviour {};

}  // namespace kvl
