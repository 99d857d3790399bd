/*
 * Registers the closing screen's component; its behaviour sits in the header.
 */
#include "game/locations/FinalGameScene.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(FinalGameScene);

}  // namespace kvl
