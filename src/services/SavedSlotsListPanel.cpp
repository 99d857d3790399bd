/*
 * Registers the slot list, whose behaviour lives in its header, as a component.
 */
#include "services/SavedSlotsListPanel.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(SavedSlotsListPanel);

}  // namespace kvl
