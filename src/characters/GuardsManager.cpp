#include "characters/GuardsManager.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GuardsManager);

}  // namespace kvl
