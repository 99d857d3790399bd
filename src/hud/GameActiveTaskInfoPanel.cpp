#include "hud/GameActiveTaskInfoPanel.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameActiveTaskInfoPanel);

}  // namespace kvl
