/*
 * Registers GameQuestCompleted as a component; showing and closing are inline in the class.
 */
#include "hud/GameQuestCompleted.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameQuestCompleted);

}  // namespace kvl
