#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/PurchaseService.h"

namespace kvl {

// The catalogue of the six currency packs: their ids, contents and texts, and the crediting of a bought pack.
class IAPHelper {
public:
    IAPHelper() = delete;

    /// The purchase service's configuration with every pack registered, in catalogue order.
    static ConfigurationBuilder GetBuilder();
    /// The six pack ids in catalogue order (the flag has no effect).
    static std::vector<std::string> GetProductsGoldConsumable(bool includeCustom = false);
    /// The six pack ids in catalogue order (the flag has no effect).
    static std::vector<std::string> GetProductsConsumable(bool includeCustom = false);
    /// The six pack ids in catalogue order (the flag has no effect).
    static std::vector<std::string> GetAllProducts(bool includeCustom = false);
    /// No custom products are sold: an empty list.
    static std::vector<std::string> GetProductsCustom();
    /// Whether the id is a custom product (never).
    static bool IsProductCustom(std::string_view productId);
    /// Whether the id is one of the six packs (exact comparison).
    static bool IsProductConsumable(std::string_view productId);
    /// Gold in the pack; 0 for another id.
    static int GetGoldByProduct(std::string_view productId);
    /// Kelvars in the pack; 0 for another id.
    static int GetKelvarsByProduct(std::string_view productId);
    /// Gems in the pack; 0 for another id.
    static int GetGemsByProduct(std::string_view productId);
    /// Credits the pack to the current slot and the purchase record and saves once; nothing for another id.
    /// Throws when a pack is credited without a current slot, and when the save fails, having then taken back
    /// what it added: a pack is credited and written, or not credited at all.
    static void ApplyConsumableProduct(std::string_view productId);

    /// The game's own name of the pack, else the store's title.
    static std::string GetProductTitle(const Product& product);
    /// The game's own name of the pack ("<id>_name" in the store texts); empty when the lookup fails.
    static std::string GetProductTitle(std::string_view productId);
    /// The store's title without the bracketed app name that stores append; "???" when empty.
    static std::string GetOriginalProductTitle(const Product& product);
    /// The game's own description of the pack, else the store's.
    static std::string GetProductDescription(const Product& product);
    /// The store's description; "???" when empty.
    static std::string GetOriginalProductDesc(const Product& product);
    /// The store's price text, else the price as "0.##" in the device culture followed by the currency code.
    static std::string GetProductPrice(const Product& product);
};

}  // namespace kvl
