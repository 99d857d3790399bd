/*
 * Registers the frame-rate component and has it destroy itself on waking.
 */
#include "devtools/testenv/FPSDisplay.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Engine.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(FPSDisplay);

void FPSDisplay::Awake() { Destroy(this); }

}  // namespace kvl
