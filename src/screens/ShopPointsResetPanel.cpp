/*
 * Registers ShopRespecPanel, an empty ScreenTabPanel subclass, as a component.
 */
#include "screens/ShopPointsResetPanel.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ShopRespecPanel);

}  // namespace kvl
