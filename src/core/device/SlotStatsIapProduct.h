#pragma once

#include <string>

#include "core/saves/JsonMembers.h"

namespace kvl {

// How many packs of one store product were bought while this slot was played.
class SlotStatsIapProduct {
public:
    std::string ProductId;
    int Quantity = 0;

    KVL2_JSON_RECORD(SlotStatsIapProduct, KVL2_KEY(ProductId, "pid"), KVL2_KEY(Quantity, "pq"))
};

}  // namespace kvl
