/*
 * Registers the count-down as a component; its behaviour comes from IntroCountdownCanvas.
 */
#include "minigames/horse/HorseGameIntroCanvas.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HorseGameIntroCanvas);

}  // namespace kvl
