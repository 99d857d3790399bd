/*
 * Registers ManageHeroStatsPanel as a component; its point handling is in the header.
 */
#include "screens/ManageHeroStatsPanel.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ManageHeroStatsPanel);

}  // namespace kvl
