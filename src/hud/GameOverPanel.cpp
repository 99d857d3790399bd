/*
 * Registers GameOverPanel as a component; its message, totals and open state are set inline.
 */
#include "hud/GameOverPanel.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameOverPanel);

}  // namespace kvl
