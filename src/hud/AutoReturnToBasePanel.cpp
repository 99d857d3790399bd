/*
 * Registers AutoReturnToBasePanel as a component; the class itself only declares its expiry event.
 */
#include "hud/AutoReturnToBasePanel.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(AutoReturnToBasePanel);

}  // namespace kvl
