/*
 * Registers HeroHorseController as a component; its pause flag is handled in the header.
 */
#include "vehicles/HeroHorseController.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroHorseController);

}  // namespace kvl
