/*
 * Makes KeepBonesEmptyScript known to the component registry, with no behaviour of its own.
 */
#include "characters/looks/KeepBonesEmptyScript.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(KeepBonesEmptyScript);

}  // namespace kvl
