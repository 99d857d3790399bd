/*
 * Registers ShopVehiclesPanel as a component; its own behaviour is inline in the header.
 */
#include "screens/shop/ShopVehiclesPanel.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ShopVehiclesPanel);

}  // namespace kvl
