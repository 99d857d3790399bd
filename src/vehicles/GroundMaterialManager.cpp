/*
 * Registers GroundMaterialManager as a component; the class adds nothing to Behaviour.
 */
#include "vehicles/GroundMaterialManager.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GroundMaterialManager);

}  // namespace kvl
