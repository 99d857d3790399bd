/*
 * Fills a popup with a spell's details and opens it; the close button hides it again. One window
 * serves different spells in turn, so each fill resets what the last one may have left.
 */
#include "screens/spells/SpellDetailsPanel.h"

#include <exception>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/helpers/ZTHelper.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/ui/widgets/Button.h"
#include "rules/cards/GameCardSpell.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(SpellDetailsPanel);

void SpellDetailsPanel::Show(const std::shared_ptr<GameCardSpell>& spell) {
    if (!spell) return;
    try {
        Item = spell;
        SetText(txtHeaderTitle.get(), ZRes::GetString("spellDetailsTitle"));
        SetText(txtItemName.get(), spell->Name);
        // All three are hidden first, since only one is turned on below. Passive is tested before
        // toggle, so a spell with both flags shows as passive.
        for (Text* text : {txtPassiveLabel.get(), txtToggleLabel.get(), txtCooldown.get()}) SetActive(text, false);
        if (spell->IsPassive)
            SetActive(txtPassiveLabel.get(), true);
        else if (spell->IsToggle)
            SetActive(txtToggleLabel.get(), true);
        else
            SetTextAndActive(txtCooldown.get(),
                             "<size=20>" + ZRes::GetString("spellCooldown") + "</size> <color=#f1d852><i>" +
                                 ZTHelper::FormatString("{0}", {spell->CooldownTime}) + "s</i></color>");
        if (imgItemIcon) imgItemIcon->sprite = LevelPrefabs::GetSpellIcon(*spell);
        SetText(txtSpellDesc.get(), spell->Description);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
    // The bool argument selects the BaseUIWindow overload, so this does not call itself. It stands
    // outside the try block, so the window opens even when filling it threw a standard exception.
    Show(false);
}

void SpellDetailsPanel::ButtonCloseClicked() { Hide(); }

void SpellDetailsPanel::Awake() {
    BaseUIWindow::Awake();
    auto* close = SceneObjectExtensions::FindByName<Button>(&gameObject(), "btnClose", true);
    if (!close) return;
    Ref<SpellDetailsPanel> self(this);
    close->onClick.AddListener([self] {
        if (self) self->ButtonCloseClicked();
    });
}

}  // namespace kvl
