#pragma once

#include <memory>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUIWindow.h"
#include "scenes/widgets/StdButton.h"
#include "screens/widgets/DetailsCostPanel.h"

namespace kvl {

class Ally;

// The offer to raise an ally's level: its stats now and at the next level, and the cost; confirm only when
// the player can pay. The caller pays and applies the level-up on a confirmed close.
class HollowLevelUpDialog : public BaseUIWindow {
public:
    /// The window has hidden: the dialog, whether confirmed, and the next-level ally.
    Event<HollowLevelUpDialog&, bool, const std::shared_ptr<Ally>&> HollowLevelUpDialogClosed;
    Ref<Text> txtDialogTitle, txtHollowName, txtHollowLevel, txtHollowNewLevel, txtAttack, txtAttackNew, txtDefense,
        txtDefenseNew, txtHP, txtHPNew;
    Ref<DetailsCostPanel> CostPanel;
    Ref<StdButton> btnConfirm;
    std::shared_ptr<Ally> Ally_;
    std::shared_ptr<Ally> NextLevelAlly;
    bool Result = false;

    /// Fills the offer for the ally and shows the window.
    void Show(const std::shared_ptr<Ally>& ally);
    using BaseUIWindow::Show;
    void ButtonConfirmClicked();
    void ButtonCancelClicked();
    /// Whether the player's gems, gold and kelvars cover the next level's costs.
    bool CanAfford() const;

    void Awake() override;
};

}  // namespace kvl
