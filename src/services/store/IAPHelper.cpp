/*
 * Ties each pack id to its gold, kelvars and gems in one table, from which registration, lookups
 * and crediting all work. An id outside the table counts as zero of everything, so crediting it
 * changes nothing. ApplyConsumableProduct is the one method that changes game state: it works on
 * the slot and purchase record held by ZTContext, and puts the old amounts back if a step throws.
 * Titles and descriptions come from the game's texts first, then from the store's metadata.
 */
#include "services/store/IAPHelper.h"

#include <array>

#include <stdexcept>

#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "core/helpers/ZTHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZIAPRes.h"

namespace kvl {

namespace {

// The id is a view, not a copy, so it must point to text that lives as long as the table, as the
// constants do.
struct Pack {
    std::string_view id;
    int gold;
    int kelvars;
    int gems;
};

using Products = ZTConsts::StoreProducts;
using Attrs = ZTConsts::StoreProductsAttrs;

// In the order the packs are registered with the store and listed.
constexpr std::array<Pack, 6> kPacks = {{
    {Products::ConsumablesPackStd1, Attrs::ConsumablesPackStd1Gold, Attrs::ConsumablesPackStd1Kelvars,
     Attrs::ConsumablesPackStd1Gems},
    {Products::ConsumablesPackStd2, Attrs::ConsumablesPackStd2Gold, Attrs::ConsumablesPackStd2Kelvars,
     Attrs::ConsumablesPackStd2Gems},
    {Products::ConsumablesPackStd3, Attrs::ConsumablesPackStd3Gold, Attrs::ConsumablesPackStd3Kelvars,
     Attrs::ConsumablesPackStd3Gems},
    {Products::ConsumablesPackStd4, Attrs::ConsumablesPackStd4Gold, Attrs::ConsumablesPackStd4Kelvars,
     Attrs::ConsumablesPackStd4Gems},
    {Products::ConsumablesPackStd5, Attrs::ConsumablesPackStd5Gold, Attrs::ConsumablesPackStd5Kelvars,
     Attrs::ConsumablesPackStd5Gems},
    {Products::ConsumablesPackStd6, Attrs::ConsumablesPackStd6Gold, Attrs::ConsumablesPackStd6Kelvars,
     Attrs::ConsumablesPackStd6Gems},
}};

// The result points into the static table and stays valid for the whole run; callers must check
// for null, which means an unknown id.
const Pack* FindPack(std::string_view productId) {
    for (const Pack& pack : kPacks)
        if (pack.id == productId) return &pack;
    return nullptr;
}

std::vector<std::string> AllIds() {
    std::vector<std::string> ids;
    for (const Pack& pack : kPacks) ids.emplace_back(pack.id);
    return ids;
}

std::string Trim(std::string_view text) {
    const char* space = " \t\r\n\v\f";
    std::size_t start = text.find_first_not_of(space);
    // Empty or all-blank text ends here; going on would call substr with npos, which throws.
    if (start == std::string_view::npos) return {};
    std::size_t end = text.find_last_not_of(space);
    // The end is the index of the last kept character, hence the + 1: "  Gold pack " has start 2
    // and end 10, giving 9 characters.
    return std::string(text.substr(start, end - start + 1));
}

// "0.##": at most two decimals, no trailing zeros, no separator without decimals.
std::string FormatUpToTwoDecimals(double value) {
    // Two decimals are always written, so the zero stripping stops at the separator at the latest
    // and can't reach the whole part: "10.00" becomes "10." and then "10", "4.50" becomes "4.5",
    // and "4.99" stays.
    std::string text = ZTHelper::FormatString("{0:F2}", {value});
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == '0') --end;
    if (end > 0 && (text[end - 1] < '0' || text[end - 1] > '9')) {
        // The decimal separator, which may take several bytes in some cultures.
        while (end > 0 && (text[end - 1] < '0' || text[end - 1] > '9')) --end;
    }
    return text.substr(0, end);
}

}  // namespace

ConfigurationBuilder IAPHelper::GetBuilder() {
    ConfigurationBuilder builder = ConfigurationBuilder::Instance(PurchasingModule::Standard());
    for (const Pack& pack : kPacks) {
        std::string id(pack.id);
        // Both stores use the catalogue id itself, so the id that comes back with a purchase can
        // be looked up in kPacks unchanged.
        builder.AddProduct(
            id, ProductType::Consumable,
            {{id, std::string(StoreNames::AndroidStore)}, {id, std::string(StoreNames::AppleDesktopStore)}});
    }
    return builder;
}

std::vector<std::string> IAPHelper::GetProductsGoldConsumable(bool) { return AllIds(); }

std::vector<std::string> IAPHelper::GetProductsConsumable(bool) { return AllIds(); }

std::vector<std::string> IAPHelper::GetAllProducts(bool) { return AllIds(); }

std::vector<std::string> IAPHelper::GetProductsCustom() { return {}; }

bool IAPHelper::IsProductCustom(std::string_view) { return false; }

bool IAPHelper::IsProductConsumable(std::string_view productId) { return FindPack(productId) != nullptr; }

int IAPHelper::GetGoldByProduct(std::string_view productId) {
    const Pack* pack = FindPack(productId);
    return pack ? pack->gold : 0;
}

int IAPHelper::GetKelvarsByProduct(std::string_view productId) {
    const Pack* pack = FindPack(productId);
    return pack ? pack->kelvars : 0;
}

int IAPHelper::GetGemsByProduct(std::string_view productId) {
    const Pack* pack = FindPack(productId);
    return pack ? pack->gems : 0;
}

// The order matters: amounts are looked up, a missing slot is refused, the old values are noted,
// and only then is anything added and saved. A throw before the additions therefore leaves nothing
// to undo.
void IAPHelper::ApplyConsumableProduct(std::string_view productId) {
    const std::shared_ptr<SaveSlotStatus>& slot = ZTContext::Slot;
    int gold = GetGoldByProduct(productId);
    int kelvars = GetKelvarsByProduct(productId);
    int gems = GetGemsByProduct(productId);
    // Gold and kelvars need a slot; without one the store answers the purchase Pending and delivers it
    // again later.
    if (!slot && (gold != 0 || kelvars != 0))
        throw std::runtime_error("no current slot to credit " + std::string(productId) + " to");
    // An unknown id reaches this line even without a slot, since its amounts are all 0, and
    // returns without a save.
    if (gold == 0 && kelvars == 0 && gems == 0) return;
    // A pack answered Complete but never written would be lost with the next start, and one left in memory
    // after a failed write would be credited again when the store delivers the purchase once more.
    const int goldBefore = slot ? slot->PlayerGold : 0;
    const int kelvarsBefore = slot ? slot->PlayerKelvars : 0;
    // Holding a shared_ptr copy keeps this record alive until the catch block may need to restore
    // it.
    const std::shared_ptr<GamePurchasedItems> record = ZTContext::PurchasedItems;
    const int gemsBefore = record ? record->IAPGems : 0;
    // The mark is restored too; otherwise the next save would treat the unchanged record as
    // changed.
    const bool markedBefore = record ? record->IsMarkedForSaving : false;
    try {
        if (gold != 0) slot->AddPlayerGold(gold);
        if (kelvars != 0) slot->AddPlayerKelvars(kelvars);
        if (gems != 0) ZTContext::AddPlayerGems(gems, false);
        // One save writes the slot and, marked by the gems, the purchase record, then starts the cloud backup.
        if (slot && !ZTContext::SaveCurrentSlot(slot->SaveType, true, 0))
            throw std::runtime_error("the save folder could not take " + std::string(productId));
    } catch (...) {
        // The old values are assigned, not subtracted, because the failing step is unknown here.
        // With 500 gold before a pack of 100, the result is 500 whether the throw came before or
        // after the gold was added.
        if (slot) {
            slot->PlayerGold = goldBefore;
            slot->PlayerKelvars = kelvarsBefore;
        }
        if (record) {
            record->IAPGems = gemsBefore;
            record->IsMarkedForSaving = markedBefore;
        }
        // Passes on the original exception, so the caller learns that the pack was not credited.
        throw;
    }
}

std::string IAPHelper::GetProductTitle(std::string_view productId) {
    try {
        return ZIAPRes::GetString(std::string(productId) + "_name");
    } catch (const std::exception&) {
        // A failed lookup becomes an empty title, which the overload taking a Product reads as the
        // signal to use the store's title.
        return {};
    }
}

std::string IAPHelper::GetProductTitle(const Product& product) {
    std::string title = GetProductTitle(product.definition.id);
    return title.empty() ? GetOriginalProductTitle(product) : title;
}

std::string IAPHelper::GetOriginalProductTitle(const Product& product) {
    const std::string& title = product.metadata.localizedTitle;
    if (title.empty()) return "???";
    std::size_t bracket = title.find('(');
    // Cuts at the first bracket: "Gold pack (My Game)" has it at 10, and the space left before it
    // is trimmed. A title that begins with a bracket is returned whole, since cutting at 0 would
    // leave nothing.
    if (bracket != std::string::npos && bracket > 0) return Trim(std::string_view(title).substr(0, bracket));
    return title;
}

std::string IAPHelper::GetProductDescription(const Product& product) {
    std::string description;
    try {
        description = ZIAPRes::GetString(product.definition.id + "_desc");
    } catch (const std::exception&) {
        description.clear();
    }
    // An empty text in the game's resources falls back to the store's description just as a failed
    // lookup does.
    return description.empty() ? GetOriginalProductDesc(product) : description;
}

std::string IAPHelper::GetOriginalProductDesc(const Product& product) {
    return product.metadata.localizedDescription.empty() ? "???" : product.metadata.localizedDescription;
}

std::string IAPHelper::GetProductPrice(const Product& product) {
    if (!product.metadata.localizedPriceString.empty()) return product.metadata.localizedPriceString;
    // The code follows the number without a space: 4.5 with USD gives "4.5USD" where the decimal
    // separator is a point.
    return FormatUpToTwoDecimals(product.metadata.localizedPrice) + product.metadata.isoCurrencyCode;
}

}  // namespace kvl
