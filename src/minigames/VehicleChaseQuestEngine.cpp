/*
 * Registers the component, whose class adds nothing to Behaviour.
 */
#include "minigames/VehicleChaseQuestEngine.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(VehicleChaseQuestEngine);

}  // namespace kvl
