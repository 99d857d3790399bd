/*
 * Registers the fight's count-down canvas as a component.
 */
#include "minigames/fighting/FightingGameIntroCanvas.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(FightingGameIntroCanvas);

}  // namespace kvl
