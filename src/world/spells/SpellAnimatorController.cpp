/*
 * Registers the component; the event forwarding itself is inline in its header.
 */
#include "world/spells/SpellAnimatorController.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(SpellAnimatorController);

}  // namespace kvl
