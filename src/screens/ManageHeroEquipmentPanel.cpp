/*
 * Registers ManageHeroEquipmentPanel as a component; its loading code is in the header.
 */
#include "screens/ManageHeroEquipmentPanel.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ManageHeroEquipmentPanel);

}  // namespace kvl
