/*
 * Registers the logger component, which has no behaviour of its own.
 */
#include "devtools/testenv/GraphicsPerformanceLogger.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GraphicsPerformanceLogger);

}  // namespace kvl
