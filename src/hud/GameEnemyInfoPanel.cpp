/*
 * Registers GameEnemyInfoPanel as a component; its three enemy slots are set inline.
 */
#include "hud/GameEnemyInfoPanel.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameEnemyInfoPanel);

}  // namespace kvl
