#include "core/SaveSlotStatus.h"

namespace kvl {

int SaveSlotStatus::GetInGameInventoryQuantity(ZTConsts::ItemCardTypes) const {
    int quantity = 0;
    for (const auto& item : Items)
        if (item) quantity += item->InventoryQuantity;
    return quantity;
}

}  // namespace kvl
