/*
 * Registers the ManageAlliesPanel class with the engine's component registry.
 */
#include "screens/ManageAlliesPanel.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ManageAlliesPanel);

}  // namespace kvl
