/*
 * Registers GameRespecWindow as a component; the class has no other code.
 */
#include "hud/windows/GamePointsResetWindow.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameRespecWindow);

}  // namespace kvl
