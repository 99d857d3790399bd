/*
 * Registers ShopEquipmentEnchantPanel as a component in the engine's component registry.
 */
#include "screens/ShopEquipmentEnchantPanel.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ShopEquipmentEnchantPanel);

}  // namespace kvl
