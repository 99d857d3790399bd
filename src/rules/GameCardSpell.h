#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/JsonMembers.h"
#include "core/ZTConsts.h"
#include "rules/GameCard.h"
#include "rules/GameCardSpellEffect.h"
#include "rules/GameCardSpellTypes.h"

namespace kvl {

// A spell a character knows: its type and level, the button it sits on and the effects it produces. This
// holds the identity and what the equipment figures read (passive flag, weapon kinds, effects); casting
// data, the catalogue initialisation and the spell's own equality join it with the spell rules.
class GameCardSpell : public GameCard, public GameCardSpellTypes {
public:
    ZTConsts::SpellCardTypes SpellType{};
    int SpellLevel = 0;
    int ButtonBinding = 0;  // action button 1 to 8; 0 or less when unbound
    bool IsPassive = false;
    std::vector<ZTConsts::EquipSubCategories> RequiredWeaponCategories;  // empty means any weapon
    std::vector<std::shared_ptr<GameCardSpellEffect>> Effects;           // in catalogue order

    /// The spell type's name, under which the icon is found.
    std::string GetImageFileNameNoPath() const override;

    KVL2_JSON_DERIVED(GameCardSpell, GameCard, KVL2_KEY(SpellType, "st"), KVL2_KEY(SpellLevel, "sl"),
                      KVL2_KEY(ButtonBinding, "bb"), KVL2_IGNORE(IsPassive))
};

}  // namespace kvl
