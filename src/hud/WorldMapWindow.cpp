/*
 * Registers WorldMapWindow as a component; opening and closing are inline in the class.
 */
#include "hud/WorldMapWindow.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(WorldMapWindow);

}  // namespace kvl
