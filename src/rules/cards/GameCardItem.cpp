/*
 * Builds an item card from its type and two amounts, and derives its texts and its sell price. The
 * constructors that take a type end in Init, which sets the trade flags, lets the item table fill
 * the card and then composes the texts from the result. A default-constructed card skips all this
 * until Init is called. Failed text lookups are logged and replaced by a fallback, so they don't
 * stop a card from being built.
 */
#include "rules/cards/GameCardItem.h"

#include <exception>
#include <utility>

#include "core/saves/JsonCodec.h"
#include "core/texts/ZCardsRes.h"
#include "data/cards/GameCardItemHelper.h"
#include "engine/runtime/Debug.h"
#include "rules/items/CardsHelper.h"

namespace kvl {

KVL2_REGISTER_RECORD(GameCardItem, GameCard);

GameCardItem::GameCardItem() = default;

GameCardItem::GameCardItem(ZTConsts::ItemCardTypes type) : GameCardItem(type, 0, 0) {}

GameCardItem::GameCardItem(ZTConsts::ItemCardTypes type, int goldAmount, int kelvarsAmount) : ItemType(type) {
    Init(goldAmount, kelvarsAmount);
}

GameCardItem::GameCardItem(ZTConsts::ItemCardTypes type, int goldAmount, int kelvarsAmount, std::string assignedCardId)
    : ItemType(type) {
    AssignedCardId = std::move(assignedCardId);
    Init(goldAmount, kelvarsAmount);
}

// ---- initialisation ----

void GameCardItem::Init(int goldAmount, int kelvarsAmount) {
    // The table takes these back for the kinds that cannot be traded.
    IsSellable = true;
    IsPurchasable = true;
    // Must come before the description, which is chosen by the percentages held in the card at
    // that moment.
    InitStats(goldAmount, kelvarsAmount);
    Name = GetCardName();
    Description = GetCardDescription(false);
}

void GameCardItem::Init() { Init(IncreaseGold, IncreaseKelvars); }

void GameCardItem::InitStats(int goldAmount, int kelvarsAmount) {
    GameCardItemHelper::InitItem(*this, goldAmount, kelvarsAmount);
}

// ---- texts ----

std::string GameCardItem::GetImageFileNameNoPath() const { return EnumName(ItemType); }

std::string GameCardItem::GetCardName() const {
    const std::string typeName = EnumName(ItemType);
    try {
        const std::string key = "item" + typeName;
        const std::string text = ZCardsRes::GetString(key);
        // The card texts answer a key they do not hold with the key itself: that is no name either.
        if (!text.empty() && text != key) return text;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error getting item name: ") + e.what());
    }
    return typeName;
}

// Life is tested before magic, so a card with both percentages above 0 describes only the life
// part. An exception during lookup or formatting is logged and gives the empty string.
std::string GameCardItem::GetCardDescription(bool /*forMerchant*/) const {
    try {
        if (IncreaseLifePointsPct > 0)
            return CardsHelper::FormatString(ZCardsRes::GetString("itemEffectIncreaseLifePointsPct"),
                                             {IncreaseLifePointsPct});
        if (IncreaseMagicPointsPct > 0)
            return CardsHelper::FormatString(ZCardsRes::GetString("itemEffectIncreaseMagicPointsPct"),
                                             {IncreaseMagicPointsPct});
    } catch (const std::exception& e) {
        Debug::Log(std::string("Error getting item description: ") + e.what());
    }
    return {};
}

// ---- prices ----

int GameCardItem::SellGoldCost() const {
    // The cast drops the fraction and the integer division rounds down to a multiple of 5: a share
    // of 37.8 becomes 37, then 35. A share below 5 pays 0.
    const int share = static_cast<int>(static_cast<float>(GoldCost()) * ZTConsts::EquipParams::ITEMS_SELL_FACTOR);
    return share / 5 * 5;
}

}  // namespace kvl
