/*
 * Registers TrafficSystem as a component; its counters are kept in the header.
 */
#include "vehicles/TrafficSystem.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(TrafficSystem);

}  // namespace kvl
