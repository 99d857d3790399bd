#include "vehicles/HeroBoatController.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroBoatController);

}  // namespace kvl
