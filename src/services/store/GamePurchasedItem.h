#pragma once

#include <string>

#include "core/saves/JsonMembers.h"

namespace kvl {

// One bought currency pack, as the purchase record keeps it.
struct GamePurchasedItem {
    std::string ProductId;
    int GoldQuantity = 0;
    int KelvarsQuantity = 0;

    KVL2_JSON_RECORD(GamePurchasedItem, KVL2_KEY(ProductId, "dor"), KVL2_KEY(GoldQuantity, "ytt"),
                     KVL2_KEY(KelvarsQuantity, "jgg"))
};

}  // namespace kvl
