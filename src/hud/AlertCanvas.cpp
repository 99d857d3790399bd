/*
 * Registers AlertCanvas as a component; its star state is handled inline in the class.
 */
#include "hud/AlertCanvas.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(AlertCanvas);

}  // namespace kvl
