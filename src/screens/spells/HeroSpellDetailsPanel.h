#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/dialogs/HeroSpellBindingsDialog.h"
#include "scenes/framework/BaseUI.h"
#include "scenes/widgets/StdButton.h"

namespace kvl {

class GameCardSpell;

// The selected spell of the spell tree: its texts, the learn button (or its locked twin saying why not) and,
// for a learned active spell, the action-button binding with its dialog.
class HeroSpellDetailsPanel : public BaseUI {
public:
    /// Raised with the card to learn: the tree's card of a spell not learned, the next level of a learned one.
    Event<std::shared_ptr<GameCardSpell>> OnButtonLearnClicked;
    /// Raised after the spell's binding changed, so that the tree shows it.
    Event<std::shared_ptr<GameCardSpell>> ReloadSpellsTree;
    std::shared_ptr<GameCardSpell> Spell;
    Ref<Text> txtHeaderTitle;
    Ref<Text> txtItemName;
    Ref<Text> txtLevel;
    Ref<Text> txtCooldown;
    Ref<Text> txtMagicCost;
    Ref<Text> txtPassiveLabel;
    Ref<Text> txtToggleLabel;
    Ref<Text> txtSpellDesc;
    Ref<Text> txtWeaponRequirements;
    Ref<Image> imgItemIcon;
    Ref<GameObject> titleWeaponRequirements;
    Ref<StdButton> btnLearn;
    Ref<StdButton> btnLearnLocked;
    Ref<StdButton> btnBinding;
    Ref<StdButton> btnLearnBinding;
    Ref<StdButton> btnLearnLockedBinding;
    Ref<HeroSpellBindingsDialog> bindingsDlg;

    /// Fills the panel; a null spell hides it.
    void SetSpell(std::shared_ptr<GameCardSpell> spell);
    /// Whether the shown spell can be learned now; the locked button gets the reason when it cannot.
    bool IsLearnEnabled(StdButton* lockedButton, bool& isRequirementOk, bool& isMaxReached,
                        bool& isPrevSpellRequired) const;
    /// The learn rules for a spell of the tree (owned when IsEquipped): the result, the three flags and the
    /// reason text a locked button shows (empty when none applies).
    static bool CheckLearn(const GameCardSpell& spell, std::string& reason, bool& isRequirementOk, bool& isMaxReached,
                           bool& isPrevSpellRequired);
    /// The card learning the spell would give: the spell itself when not learned, else its next level (null at
    /// the last).
    static std::shared_ptr<GameCardSpell> CardToLearn(const std::shared_ptr<GameCardSpell>& spell);
    void BtnLearnClick();
    void BtnBindingClick();
    void BindingsDlg_SpellBindingsDialogClosed();
    /// True while the bindings dialog shows.
    bool IsDialogOpen() const;

    void Awake() override;
    void OnDestroy() override;

private:
    std::string LearnLabel(int level) const;
    std::vector<EventToken> subscriptions_;
};

}  // namespace kvl
