/*
 * Registers the panel and describes the txtTimer it inherits; the count-down itself runs in the
 * base class.
 */
#include "hud/alerts/AutoReturnToBasePanel.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(AutoReturnToBasePanel);

KVL2_DESCRIBED_FIELDS(AutoReturnToBasePanel, fields) {
    fields.Field("txtTimer", static_cast<Ref<Text> AutoReturnToBasePanel::*>(&ReturnCountdownPanel::txtTimer));
}

}  // namespace kvl
