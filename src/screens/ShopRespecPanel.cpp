/*
 * Registers ShopRespecPanel as a component in the engine's component registry.
 */
#include "screens/ShopRespecPanel.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ShopRespecPanel);

}  // namespace kvl
