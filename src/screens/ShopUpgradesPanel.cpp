/*
 * Registers ShopUpgradesPanel as a component in the engine's component registry.
 */
#include "screens/ShopUpgradesPanel.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ShopUpgradesPanel);

}  // namespace kvl
