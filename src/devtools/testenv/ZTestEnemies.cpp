#include "devtools/testenv/ZTestEnemies.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ZTestEnemies);

}  // namespace kvl
