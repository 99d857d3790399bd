/*
 * Turns an item card's type into its built-in numbers, writing them straight into the card.
 * InitItem looks for a potion row first and stops there if it finds one; gold, kelvar and quest
 * types then go through one shared reset before an amount is filled in. The type must already be
 * set on the card, since the lookup reads nothing else from it.
 */
#include "data/cards/GameCardItemHelper.h"

#include <string>

#include "rules/cards/GameCardItem.h"

namespace kvl {

namespace {

using Types = ZTConsts::ItemCardTypes;
using Categories = ZTConsts::ItemCardCategories;

struct PotionRow {
    int goldCost;
    float lifePct;
    float magicPct;
    int minLevelPct;
    int maxLevelPct;
    const char* sfxName;
};

// Potions are the only kind with a price, an effect and a drop weight.
bool FindPotion(Types type, PotionRow& row) {
    switch (type) {
        case Types::PotionHP01:
            row = {300, 20, 0, 40, 10, "PotionHp"};
            return true;
        case Types::PotionHP02:
            row = {500, 25, 0, 30, 30, "PotionHp"};
            return true;
        case Types::PotionHP03:
            row = {800, 30, 0, 15, 30, "PotionHp"};
            return true;
        case Types::PotionHP04:
            row = {1350, 40, 0, 10, 15, "PotionHp"};
            return true;
        case Types::PotionMP01:
            row = {270, 0, 20, 30, 10, "PotionMp"};
            return true;
        case Types::PotionMP02:
            row = {430, 0, 30, 20, 20, "PotionMp"};
            return true;
        case Types::PotionMP03:
            row = {700, 0, 40, 10, 20, "PotionMp"};
            return true;
        case Types::PotionMP04:
            row = {1250, 0, 50, 5, 5, "PotionMp"};
            return true;
        default:
            return false;
    }
}

// Gold, kelvars and quest items: no price, no effect, never dropped by weight, never traded.
void SetUntradable(GameCardItem& item, Categories category) {
    // IncreaseGold and IncreaseKelvars are left alone here, which is why InitItem writes the
    // amount itself after this call.
    item.ItemCategory = category;
    item.SetGoldCost(0);
    item.IncreaseLifePointsPct = 0;
    item.IncreaseMagicPointsPct = 0;
    item.MinLevelPct = 0;
    item.MaxLevelPct = 0;
    item.SfxName.clear();
    item.IsSellable = false;
    item.IsPurchasable = false;
}

}  // namespace

void GameCardItemHelper::InitItem(GameCardItem& item, int goldAmount, int kelvarsAmount) {
    PotionRow row{};
    // PotionMP01, for example, gets a price of 270, no life, 20 magic and the weights 30 and 10;
    // both amount arguments are ignored for potions.
    if (FindPotion(item.ItemType, row)) {
        item.ItemCategory = Categories::potion;
        item.SetGoldCost(row.goldCost);
        item.IncreaseLifePointsPct = row.lifePct;
        item.IncreaseMagicPointsPct = row.magicPct;
        item.MinLevelPct = row.minLevelPct;
        item.MaxLevelPct = row.maxLevelPct;
        item.SfxName = row.sfxName;
        return;
    }
    if (item.ItemType == Types::GoldCoins) {
        SetUntradable(item, Categories::gold);
        item.IncreaseGold = goldAmount;
    } else if (item.ItemType == Types::KelvarStone) {
        SetUntradable(item, Categories::kelvar);
        item.IncreaseKelvars = kelvarsAmount;
    } else if (IsQuestItem(item.ItemType)) {
        SetUntradable(item, Categories::quest);
    } else if (goldAmount >= 1) {
        // A type outside the table keeps its other fields: an amount of 0 or less changes nothing,
        // and 50 sets only IncreaseGold.
        item.IncreaseGold = goldAmount;
    }
}

bool GameCardItemHelper::IsQuestItem(ZTConsts::ItemCardTypes type) {
    const int value = static_cast<int>(type);
    // Relies on the enum listing the quest items in one unbroken run from QuestKey01 to
    // QuestArtifact.
    return value >= static_cast<int>(Types::QuestKey01) && value <= static_cast<int>(Types::QuestArtifact);
}

}  // namespace kvl
