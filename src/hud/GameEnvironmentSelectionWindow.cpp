/*
 * Registers GameEnvironmentSelectionWindow as a component; opening and closing are inline in the
 * class.
 */
#include "hud/GameEnvironmentSelectionWindow.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameEnvironmentSelectionWindow);

}  // namespace kvl
