/*
 * Applies a potion to a character's health or magic and reports whether it was used; health comes
 * first, and a potion that raises it does not touch magic.
 */
#include "rules/items/ItemHandler.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "rules/cards/GameCardItem.h"
#include "rules/characters/LevelCharacter.h"
#include "rules/items/CardsHelper.h"

namespace kvl {

ItemHandler::PotionEffect ItemHandler::ApplyPotion(LevelCharacter& target, const GameCardItem& item) {
    PotionEffect effect;
    // Only potions act here; anything else would be used up for nothing.
    if (!CardsHelper::IsPotion(item.ItemType)) return effect;
    if (item.IncreaseLifePointsPct > 0) {
        int max = target.GetMaxHealthPoints();
        if (max > 0 && target.GetCurrentHealthPct() >= 100) return effect;
        // The share is taken from the maximum, not from what is missing. At 190 of 200 points, a
        // 25 percent potion has an amount of 50: HPCurrent stops at 200, while healed reports the
        // 50.
        int amount = Mathf::RoundToInt(item.IncreaseLifePointsPct * static_cast<float>(max) / 100.0f);
        target.HPCurrent = std::min(max, target.HPCurrent + amount);
        effect.healed = amount;
    } else if (item.IncreaseMagicPointsPct > 0) {
        int max = target.GetMaxMagicPoints();
        if (max > 0 && target.GetCurrentMagicPct() >= 100) return effect;
        int amount = Mathf::RoundToInt(item.IncreaseMagicPointsPct * static_cast<float>(max) / 100.0f);
        target.MPCurrent = std::min(max, target.MPCurrent + amount);
        effect.restored = amount;
    }
    effect.result = ItemHandlerResults::ItemUsed;
    return effect;
}

}  // namespace kvl
