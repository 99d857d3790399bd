#pragma once

#include "scenes/framework/BaseUI.h"

namespace kvl {

// A product tile of a store list; no screen places one, and it has no behaviour of its own.
class IAPProductListItem : public BaseUI {};

// A list of product tiles; no screen places one, and it has no behaviour of its own.
class IAPProductsListPanel : public BaseUI {};

}  // namespace kvl
