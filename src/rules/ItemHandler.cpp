/*
 * Applies a potion by adding a rounded percentage of the target's maximum health or mana to the
 * current value, capped at that maximum. Health is tested first and every path there returns, so a
 * potion carrying both percentages never restores mana.
 */
#include "rules/ItemHandler.h"

#include <algorithm>

#include "characters/CharBaseController.h"
#include "engine/math/Mathf.h"
#include "rules/CardsHelper.h"
#include "rules/GameCardItem.h"
#include "rules/LevelCharacter.h"

namespace kvl {

ItemHandler::ItemHandlerResults ItemHandler::HandleItemEffects(CharBaseController* targetController,
                                                               const GameCardItem& item) {
    // Only potions act here; anything else would be used up for nothing.
    if (!targetController || !targetController->Char || !CardsHelper::IsPotion(item.ItemType))
        return ItemHandlerResults::NotUsed;
    LevelCharacter& target = *targetController->Char;
    if (item.IncreaseLifePointsPct > 0) {
        int max = target.GetMaxHealthPoints();
        if (max > 0 && target.GetCurrentHealthPct() >= 100) return ItemHandlerResults::NotUsed;
        int amount = Mathf::RoundToInt(item.IncreaseLifePointsPct * static_cast<float>(max) / 100.0f);
        // 25 percent of a maximum of 120 gives 30. A target at 110 stops at 120, while the heal
        // effect below still receives the full 30.
        target.HPCurrent = std::min(max, target.HPCurrent + amount);
        targetController->CreateHealEffect(amount, true, false);
        return ItemHandlerResults::ItemUsed;
    }
    if (item.IncreaseMagicPointsPct > 0) {
        int max = target.GetMaxMagicPoints();
        if (max > 0 && target.GetCurrentMagicPct() >= 100) return ItemHandlerResults::NotUsed;
        int amount = Mathf::RoundToInt(item.IncreaseMagicPointsPct * static_cast<float>(max) / 100.0f);
        target.MPCurrent = std::min(max, target.MPCurrent + amount);
        targetController->CreateManaEffect(amount, true);
        return ItemHandlerResults::ItemUsed;
    }
    return ItemHandlerResults::ItemUsed;
}

}  // namespace kvl
