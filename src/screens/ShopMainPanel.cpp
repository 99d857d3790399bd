/*
 * Registers ShopMainPanel as a component and describes its btnHollows field by name.
 */
#include "screens/ShopMainPanel.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ShopMainPanel);

KVL2_DESCRIBED_FIELDS(ShopMainPanel, fields) { fields.Field("btnHollows", &ShopMainPanel::btnHollows); }

}  // namespace kvl
