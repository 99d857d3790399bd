/*
 * Registers ShopConsumablesPanel as a component in the engine's component registry.
 */
#include "screens/ShopConsumablesPanel.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ShopConsumablesPanel);

}  // namespace kvl
