#include "characters/CharsRegionSpawner.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CharsRegionSpawner);

}  // namespace kvl
