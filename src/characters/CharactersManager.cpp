/*
 * Registers CharactersManager as a component; its methods are inline in the header.
 */
#include "characters/CharactersManager.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CharactersManager);

}  // namespace kvl
