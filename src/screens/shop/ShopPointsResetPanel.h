#pragma once

#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "scenes/dialogs/ConfirmDialog.h"
#include "screens/shop/PointsResetOfferPanel.h"
#include "screens/widgets/ScreenTabPanel.h"

namespace kvl {

class ShopScene;

// The shop's tab where the hero buys back his spent stat points, spell points or both for gold, after a
// confirmation. The offers are filled once per visit; the gold is checked again when one is pressed and
// when it is confirmed. Nothing is saved here.
class ShopRespecPanel : public ScreenTabPanel {
public:
    Ref<RespecPanel> statsPanel;
    Ref<RespecPanel> spellsPanel;
    Ref<RespecPanel> statsSpellsPanel;
    Ref<ShopScene> parentScene;
    bool confirmingStats = false;
    bool confirmingSpells = false;
    bool confirmingStatsAndSpells = false;
    /// The open confirmation, if any.
    Ref<ConfirmDialog> respecConfirmWindow;

    /// True while the confirmation is open.
    bool IsDialogOpen() const override;
    /// Asks to confirm the offer when the gold pays for it; nothing while a confirmation is open.
    void RespecHeroClicked(bool isStats, bool isSpells, bool isStatsAndSpells);
    /// Respecs the hero when confirmed and the gold still pays for it; the dialog goes in every case.
    void RespecConfirmWindow_ConfirmDialogClosed(ConfirmDialog& dialog, bool result);

    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<EventToken> subscriptions_;
};

}  // namespace kvl
