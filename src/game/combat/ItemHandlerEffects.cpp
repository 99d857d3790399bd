// The potion on a scene character: the rule on its rules state, then the heal or mana feedback.

#include "characters/base/CharBaseController.h"
#include "rules/cards/GameCardItem.h"
#include "rules/characters/LevelCharacter.h"
#include "rules/items/ItemHandler.h"

namespace kvl {

ItemHandler::ItemHandlerResults ItemHandler::HandleItemEffects(CharBaseController* targetController,
                                                               const GameCardItem& item) {
    if (!targetController || !targetController->Char) return ItemHandlerResults::NotUsed;
    PotionEffect effect = ApplyPotion(*targetController->Char, item);
    if (item.IncreaseLifePointsPct > 0 && effect.result == ItemHandlerResults::ItemUsed)
        targetController->CreateHealEffect(effect.healed, true, false);
    else if (item.IncreaseMagicPointsPct > 0 && effect.result == ItemHandlerResults::ItemUsed)
        targetController->CreateManaEffect(effect.restored, true);
    return effect.result;
}

}  // namespace kvl
