/*
 * Registers HeroCreationPartsPanel as a component; its methods are inline in the header.
 */
#include "screens/HeroCreationPartsPanel.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroCreationPartsPanel);

}  // namespace kvl
