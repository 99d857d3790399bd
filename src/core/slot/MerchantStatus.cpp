#include "core/slot/MerchantStatus.h"

#include <algorithm>

#include "platform/libraries/Guid.h"

namespace kvl {

MerchantStatus::MerchantStatus() : MerchantId(Guid::NewGuidText()) {}

// A list read from a file may hold nulls (a null written in place of a card); those are left alone.
void MerchantStatus::Init() {
    for (const auto& equipment : Equipments)
        if (equipment) equipment->Init();
    for (const auto& item : Items)
        if (item) item->Init();
}

void MerchantStatus::RemoveItem(const std::shared_ptr<GameCardItem>& item) {
    auto it = std::find_if(Items.begin(), Items.end(),
                           [&](const auto& stocked) { return CardEquals(stocked.get(), item.get()); });
    if (it == Items.end() || !*it) return;
    (*it)->InventoryQuantity -= 1;
    if ((*it)->InventoryQuantity <= 0) Items.erase(it);
}

bool MerchantStatus::Equals(const std::shared_ptr<MerchantStatus>& a, const std::shared_ptr<MerchantStatus>& b) {
    if (!a || !b) return !a && !b;
    return a->Equals(*b);
}

}  // namespace kvl
