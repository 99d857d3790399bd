/*
 * Registers ShopAlliesPanel as a component and describes its three help targets, pairing each
 * field with its name.
 */
#include "screens/ShopAlliesPanel.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ShopAlliesPanel);

KVL2_DESCRIBED_FIELDS(ShopAlliesPanel, fields) {
    fields.Field("classesListPanel", &ShopAlliesPanel::classesListPanel)
        .Field("allyListPanel", &ShopAlliesPanel::allyListPanel)
        .Field("btnPurchase", &ShopAlliesPanel::btnPurchase);
}

}  // namespace kvl
