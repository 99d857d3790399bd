#include "vehicles/HeroVehicleController.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroVehicleController);

}  // namespace kvl
