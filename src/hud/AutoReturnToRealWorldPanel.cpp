/*
 * Registers AutoReturnToRealWorldPanel as a component; its activation is inline in the class.
 */
#include "hud/AutoReturnToRealWorldPanel.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(AutoReturnToRealWorldPanel);

}  // namespace kvl
