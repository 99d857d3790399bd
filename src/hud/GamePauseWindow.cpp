/*
 * Registers GamePauseWindow as a component; its close reports the choice from inline code.
 */
#include "hud/GamePauseWindow.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GamePauseWindow);

}  // namespace kvl
