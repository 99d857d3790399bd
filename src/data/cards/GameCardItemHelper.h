#pragma once

// The consumable catalogue: the built-in item table by type. Keeps nothing.

#include "core/consts/ZTConsts.h"

namespace kvl {

class GameCardItem;

class GameCardItemHelper {
public:
    GameCardItemHelper() = delete;

    /// Writes the table row of the card's type (category, gold price, restored health or mana, drop weights,
    /// sound, whether it can be traded) and the amount a gold or kelvar card is worth. A type without a row
    /// only takes a gold amount of 1 or more.
    static void InitItem(GameCardItem& item, int goldAmount, int kelvarsAmount);
    /// Whether the type is one of the quest items.
    static bool IsQuestItem(ZTConsts::ItemCardTypes type);
};

}  // namespace kvl
