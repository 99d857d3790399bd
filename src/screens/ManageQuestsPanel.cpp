/*
 * Registers ManageQuestsPanel as a component in the engine's component registry.
 */
#include "screens/ManageQuestsPanel.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ManageQuestsPanel);

}  // namespace kvl
