/*
 * Registers the ManageHeroSpellsPanel class with the engine's component registry.
 */
#include "screens/ManageHeroSpellsPanel.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ManageHeroSpellsPanel);

}  // namespace kvl
