/*
 * Registers ManageVehiclesPanel as a component and adds no behaviour.
 */
#include "screens/manage/ManageVehiclesPanel.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ManageVehiclesPanel);

}  // namespace kvl
