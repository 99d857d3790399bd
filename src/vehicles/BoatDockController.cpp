#include "vehicles/BoatDockController.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(BoatDockController);

}  // namespace kvl
