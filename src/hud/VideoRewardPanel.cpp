/*
 * Registers VideoRewardPanel as a component; the class only declares its click event.
 */
#include "hud/VideoRewardPanel.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(VideoRewardPanel);

}  // namespace kvl
