/*
 * Registers the panel and describes its timer text; the counting is inherited.
 */
#include "hud/alerts/AutoReturnToRealWorldPanel.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(AutoReturnToRealWorldPanel);

KVL2_DESCRIBED_FIELDS(AutoReturnToRealWorldPanel, fields) {
    // The cast turns the base class's member pointer into one of this type.
    fields.Field("txtTimer", static_cast<Ref<Text> AutoReturnToRealWorldPanel::*>(&ReturnCountdownPanel::txtTimer));
}

}  // namespace kvl
