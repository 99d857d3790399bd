/*
 * Registers GameLocationPanel as a component; the last title is stored inline.
 */
#include "hud/GameLocationPanel.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameLocationPanel);

}  // namespace kvl
