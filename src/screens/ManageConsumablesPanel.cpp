/*
 * Registers the ManageConsumablesPanel class with the engine's component registry.
 */
#include "screens/ManageConsumablesPanel.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ManageConsumablesPanel);

}  // namespace kvl
