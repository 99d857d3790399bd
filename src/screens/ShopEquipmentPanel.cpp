/*
 * Registers ShopEquipmentPanel as a component in the engine's component registry.
 */
#include "screens/ShopEquipmentPanel.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ShopEquipmentPanel);

}  // namespace kvl
