/*
 * Registers FacebookRewardPanel as a component; the class only declares its click event.
 */
#include "hud/FacebookRewardPanel.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(FacebookRewardPanel);

}  // namespace kvl
