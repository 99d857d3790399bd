/*
 * Fills a display tile with a spell's picture and name, or hides the whole tile when there is no
 * spell. Interface sounds are set up once on waking.
 */
#include "screens/spells/SpellIconPanel.h"

#include <exception>
#include <string>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "rules/cards/GameCardSpell.h"
#include "scenes/framework/UIHelper.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(SpellIconPanel);

void SpellIconPanel::Awake() { UIHelper::InitComponentSfx(&gameObject()); }

void SpellIconPanel::SetCurrentSpell(std::shared_ptr<GameCardSpell> spell, int itemIdx) {
    try {
        Spell = std::move(spell);
        ItemIdx = itemIdx;
        if (!Spell) {
            gameObject().SetActive(false);
            return;
        }
        // An earlier call without a spell may have switched the tile off, so it is switched on
        // again here.
        gameObject().SetActive(true);
        if (imgSpell) imgSpell->sprite = LevelPrefabs::GetSpellIcon(*Spell);
        SetText(txtLevel.get(), std::to_string(Spell->SpellLevel));
        SetText(txtSpellName.get(), Spell->Name);
        // The lock, the unlock level and the level panel are switched off for every spell shown,
        // whatever its level.
        SetActive(imgLocked.get(), false);
        SetActive(pnlUnlockLevel.get(), false);
        SetActive(pnlLevel.get(), false);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

}  // namespace kvl
