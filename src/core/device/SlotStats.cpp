/*
 * Keeps one entry per store product by searching before appending, and sums quantities on demand;
 * neither method saves the record.
 */
#include "core/device/SlotStats.h"

#include <string>

namespace kvl {

void SlotStats::AddPurchasedIap(std::string_view productId) {
    for (const auto& product : PurchasedIap) {
        if (product && product->ProductId == productId) {
            product->Quantity += 1;
            return;
        }
    }
    auto product = std::make_shared<SlotStatsIapProduct>();
    product->ProductId = std::string(productId);
    product->Quantity = 1;
    PurchasedIap.push_back(product);
}

int SlotStats::GetIapTotalCount() const {
    int total = 0;
    // Null entries add nothing: quantities 2 and 3 around a null give 5.
    for (const auto& product : PurchasedIap)
        if (product) total += product->Quantity;
    return total;
}

}  // namespace kvl
