/*
 * Registers DamageHudCanvas as a component; its counting and record keeping are inline.
 */
#include "hud/DamageHudCanvas.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(DamageHudCanvas);

}  // namespace kvl
