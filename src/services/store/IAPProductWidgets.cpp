/*
 * Registers the two store list widgets with the component registry.
 */
#include "services/store/IAPProductWidgets.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(IAPProductListItem);
KVL2_REGISTER_COMPONENT(IAPProductsListPanel);

}  // namespace kvl
