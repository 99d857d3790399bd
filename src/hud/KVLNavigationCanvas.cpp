/*
 * Registers KVLNavigationCanvas as a component; the class only declares its shared instance
 * reference.
 */
#include "hud/KVLNavigationCanvas.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(KVLNavigationCanvas);

}  // namespace kvl
