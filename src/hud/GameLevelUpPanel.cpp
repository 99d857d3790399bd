/*
 * Registers GameLevelUpPanel as a component; the announced level is recorded inline.
 */
#include "hud/GameLevelUpPanel.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameLevelUpPanel);

}  // namespace kvl
