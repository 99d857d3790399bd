#pragma once

#include <memory>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "scenes/dialogs/ConfirmDialog.h"
#include "scenes/dialogs/HollowLevelUpDialog.h"
#include "scenes/widgets/StdButton.h"
#include "screens/hollows/HollowDetailsPanel.h"
#include "screens/stages/AlliesDisplayEnv.h"
#include "screens/widgets/ScreenTabPanel.h"

namespace kvl {

class Ally;
class HeroManagementScene;

// The allies tab of hero management: the two hired allies on the stage, a pick button per slot, the picked
// ally's details, and its level-up to the hero's level, paid in gold, kelvars and gems. Nothing is saved here.
class ManageAlliesPanel : public ScreenTabPanel {
public:
    /// Kept; this tab does not fill it.
    std::vector<std::shared_ptr<Ally>> hollows;
    std::shared_ptr<Ally> selectedAlly;
    int selectedSlotIdx = -1;
    Ref<HeroManagementScene> parentScene;
    Ref<HollowDetailsPanel> hollowDetailsPanel;
    Ref<AlliesDisplayEnv> hollowDisplayEnv;
    Ref<StdButton> btnSelectAlly1;
    Ref<StdButton> btnSelectAlly2;
    /// Kept for a release confirmation, which nothing opens.
    Ref<ConfirmDialog> confirmDlg;
    std::shared_ptr<Ally> confirmingAlly;
    Ref<HollowLevelUpDialog> hollowLevelUpDialog;

    void LoadData() override;
    /// True while the spell popup, the level-up dialog or the confirmation is open.
    bool IsDialogOpen() const override;
    void BtnSelectAlly1Clicked() { SelectSlot(0); }
    void BtnSelectAlly2Clicked() { SelectSlot(1); }
    void HollowDetailsPanel_OnButtonLevelUpClicked(const std::shared_ptr<Ally>& ally);
    /// Releasing an ally is not offered: both release handlers do nothing.
    void HollowDetailsPanel_OnButtonReleaseClicked(const std::shared_ptr<Ally>&) {}
    void ConfirmDlg_ReleaseClosed(ConfirmDialog&, bool) {}
    /// Pays the next level and raises the selected ally, when confirmed and still affordable.
    void HollowLevelUpDialog_Closed(HollowLevelUpDialog& dialog, bool result, const std::shared_ptr<Ally>& next);

    void Awake() override;
    void OnDestroy() override;

private:
    void SelectSlot(int slotIdx);
    void UpdateSelectedAlly();
    std::vector<EventToken> subscriptions_;
};

}  // namespace kvl
