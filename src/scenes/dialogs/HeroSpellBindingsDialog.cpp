/*
 * Lets the player pick a binding number for a spell. Show keeps the spell and sizes the row of
 * buttons, a button click passes spell and number to the hero, and both ways of closing set Result
 * before hiding.
 */
#include "scenes/dialogs/HeroSpellBindingsDialog.h"

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/characters/Hero.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroSpellBindingsDialog);

void HeroSpellBindingsDialog::Awake() {
    BaseUIWindow::Awake();
    onTransitionComplete += [this](UIWindow&, VisualState state) {
        if (state == VisualState::Hidden && TakeCloseReport()) SpellBindingsDialogClosed.Invoke();
    };
}

void HeroSpellBindingsDialog::Show(const std::shared_ptr<GameCardSpell>& spell) {
    try {
        auto hero = ZTContext::Hero();
        if (!hero) throw std::runtime_error("no hero for the spell bindings");
        Spell = spell;
        Result = false;
        // With five spells of which two are passive, active is 3 and buttons 0 to 2 are shown.
        // Null entries are not counted, and active spells beyond the number of buttons get none.
        std::size_t active = 0;
        for (const auto& each : hero->Spells)
            if (each && !each->IsPassive) ++active;
        for (std::size_t i = 0; i < btnBindings.size(); ++i) SetActive(btnBindings[i].get(), i < active);
        // Picks the window's own overload, kept visible by the using-declaration in the class.
        Show(false);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void HeroSpellBindingsDialog::ButtonBindingClicked(int bindingNumber) {
    try {
        if (auto hero = ZTContext::Hero()) hero->ReplaceSpellBinding(Spell, bindingNumber);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
    Result = true;
    Hide();
}

void HeroSpellBindingsDialog::ButtonCloseClicked() {
    Result = false;
    Hide();
}

}  // namespace kvl
