/*
 * Registers GameInventoryWindow as a component; its open state and load counter are kept inline.
 */
#include "hud/GameInventoryWindow.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameInventoryWindow);

}  // namespace kvl
