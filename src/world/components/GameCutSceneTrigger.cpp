/*
 * Registers the component type; its behaviour is inline in the header.
 */
#include "world/components/GameCutSceneTrigger.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameCutSceneTrigger);

}  // namespace kvl
