/*
 * Registers the help window as a component; its behaviour is in the header.
 */
#include "services/dialogs/HelpDialog.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HelpDialog);

}  // namespace kvl
