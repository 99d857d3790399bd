#pragma once

#include <memory>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "scenes/framework/BaseUIWindow.h"
#include "scenes/widgets/StdButton.h"

namespace kvl {

class GameCardSpell;

// Choosing the action button of a spell: one binding button per active spell of the hero.
class HeroSpellBindingsDialog : public BaseUIWindow {
public:
    /// The window has hidden.
    Event<> SpellBindingsDialogClosed;
    std::shared_ptr<GameCardSpell> Spell;
    std::vector<Ref<StdButton>> btnBindings;
    Ref<StdButton> btnHidden;
    Ref<StdButton> btnClose;
    bool Result = false;

    /// Shows as many binding buttons as the hero has active spells.
    void Show(const std::shared_ptr<GameCardSpell>& spell);
    using BaseUIWindow::Show;
    /// Binds the spell to the button number and closes.
    void ButtonBindingClicked(int bindingNumber);
    void ButtonCloseClicked();
    void Awake() override;
};

}  // namespace kvl
