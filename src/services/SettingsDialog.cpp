/*
 * Registers the settings window, whose behaviour lives in its header, as a component.
 */
#include "services/SettingsDialog.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(SettingsDialog);

}  // namespace kvl
