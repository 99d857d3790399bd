/*
 * Registers BoatVisualController as a component; its small methods are in the header.
 */
#include "vehicles/BoatVisualController.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(BoatVisualController);

}  // namespace kvl
