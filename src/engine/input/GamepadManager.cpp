/*
 * Registers the gamepad component, which adds nothing to Behaviour itself.
 */
#include "engine/input/GamepadManager.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GamepadManager);

}  // namespace kvl
