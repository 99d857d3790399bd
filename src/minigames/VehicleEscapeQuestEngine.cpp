/*
 * Registers the component, whose class adds nothing to Behaviour.
 */
#include "minigames/VehicleEscapeQuestEngine.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(VehicleEscapeQuestEngine);

}  // namespace kvl
