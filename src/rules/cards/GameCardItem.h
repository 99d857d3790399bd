#pragma once

#include <string>

#include "core/consts/ZTConsts.h"
#include "core/saves/JsonMembers.h"
#include "rules/cards/GameCard.h"

namespace kvl {

// A potion, a heap of gold coins, a kelvar stone or a quest item. Only the type, the quantity and the two
// amounts are saved; everything else comes from the item table on every initialisation, so a change of the
// table changes loaded cards.
class GameCardItem : public GameCard {
public:
    // ---- saved ----
    ZTConsts::ItemCardTypes ItemType = ZTConsts::ItemCardTypes::None;
    int InventoryQuantity = 0;  // units held in the slot's list, or in stock at a merchant
    int IncreaseGold = 0;       // gold the card is worth (gold coins)
    int IncreaseKelvars = 0;    // kelvars the card is worth (kelvar stone)

    // ---- item table values, rebuilt by Init ----
    ZTConsts::ItemCardCategories ItemCategory = ZTConsts::ItemCardCategories::potion;
    int PurchaseQuantity = 0;  // the table sets none: a purchase gives one unit
    int DropQuantity = 0;      // the table sets none: a pickup gives one unit
    std::string SfxName;       // sound played on use
    int MinLevelPct = 0;       // weight in random consumable choices at the lowest hero level
    int MaxLevelPct = 0;       // weight in random consumable choices at the highest hero level
    float IncreaseLifePointsPct = 0;
    float IncreaseMagicPointsPct = 0;

    /// Only the card id: the JSON reader fills the saved members, then Init rebuilds the rest.
    GameCardItem();
    /// A card of the type with no gold or kelvars.
    explicit GameCardItem(ZTConsts::ItemCardTypes type);
    /// A card of the type worth the given gold or kelvars (used by gold coins and kelvar stones).
    GameCardItem(ZTConsts::ItemCardTypes type, int goldAmount, int kelvarsAmount);
    /// The same, keeping the given card id instead of a new one.
    GameCardItem(ZTConsts::ItemCardTypes type, int goldAmount, int kelvarsAmount, std::string assignedCardId);

    // ---- initialisation ----
    /// Sellable and purchasable, then the item table with the amounts, then the name and description.
    void Init(int goldAmount, int kelvarsAmount);
    /// Init with the saved amounts, so that a loaded heap keeps what it is worth.
    void Init();
    /// The item table alone.
    void InitStats(int goldAmount, int kelvarsAmount);

    // ---- texts ----
    /// The type's name, under which the icon is found.
    std::string GetImageFileNameNoPath() const override;
    /// The card text "item" + the type's name; the type's name when there is none.
    std::string GetCardName() const;
    /// The restored health or mana percentage in words; empty for cards that restore nothing.
    std::string GetCardDescription(bool forMerchant) const;

    // ---- prices ----
    /// Gold paid for one unit by a merchant: a share of the price, down to a multiple of 5.
    int SellGoldCost() const;

    // The table values are listed as ignored so that the developer tools still see them.
    KVL2_JSON_DERIVED(GameCardItem, GameCard, KVL2_KEY(ItemType, "it"), KVL2_KEY(InventoryQuantity, "q"),
                      KVL2_KEY(IncreaseGold, "g"), KVL2_KEY(IncreaseKelvars, "y"), KVL2_IGNORE(ItemCategory),
                      KVL2_IGNORE(PurchaseQuantity), KVL2_IGNORE(DropQuantity), KVL2_IGNORE(SfxName),
                      KVL2_IGNORE(MinLevelPct), KVL2_IGNORE(MaxLevelPct), KVL2_IGNORE(IncreaseLifePointsPct),
                      KVL2_IGNORE(IncreaseMagicPointsPct))
};

}  // namespace kvl
