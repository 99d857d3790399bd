#pragma once

#include <memory>

#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUIWindow.h"

namespace kvl {

class GameCardSpell;

// A read-only popup of a spell (an ally's, say): name, icon, passive, toggle or cooldown, and its plain
// description.
class SpellDetailsPanel : public BaseUIWindow {
public:
    std::shared_ptr<GameCardSpell> Item;
    Ref<Text> txtHeaderTitle;
    Ref<Text> txtItemName;
    Ref<Image> imgItemIcon;
    Ref<Text> txtCooldown;
    Ref<Text> txtPassiveLabel;
    Ref<Text> txtToggleLabel;
    Ref<Text> txtSpellDesc;

    /// Fills the popup and shows it; nothing for no spell.
    void Show(const std::shared_ptr<GameCardSpell>& spell);
    using BaseUIWindow::Show;
    void ButtonCloseClicked();

    /// Binds the "btnClose" button below the window to ButtonCloseClicked.
    void Awake() override;
};

}  // namespace kvl
