#pragma once

#include <memory>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUIWindow.h"
#include "screens/gems/HollowSlotSelectableIconPanel.h"
#include "screens/hollows/HollowSelectionStatsPanel.h"
#include "screens/widgets/DetailsCostPanel.h"

namespace kvl {

class Ally;

// Before a hire: the ally offered with its costs, the two ally slots with whoever holds them, a warning
// when the chosen slot is taken, and the confirmed (ally, slot). The owner hides the window after hiring.
class HollowSlotSelectionWindow : public BaseUIWindow {
public:
    static constexpr int kSlotCount = 2;

    Event<std::shared_ptr<Ally>, int> OnPurchaseConfirmClicked;
    std::vector<Ref<HollowSlotSelectableIconPanel>> Slots;
    std::vector<Ref<HollowSelectionStatsPanel>> StatsPanels;
    Ref<GameObject> SlotsContainer;
    Ref<Text> txtHollowName;
    Ref<Text> txtHollowLevel;
    Ref<DetailsCostPanel> CostPanel;
    Ref<Text> txtWarningReplace;
    std::shared_ptr<Ally> Hollow;

    /// Fills the window for the ally and shows it; a failure of the fill reaches the caller.
    void Show(const std::shared_ptr<Ally>& hollow);
    using BaseUIWindow::Show;
    void BtnConfirmClicked();
    void BtnCloseClicked() { Hide(); }
    void Slot_OnSlotButtonClicked(const std::shared_ptr<Ally>& hollow, int slotIdx);
    void CheckWarning();
    /// The first selected slot icon among the two slots, or -1.
    int SelectedSlot() const;

    void Awake() override;

private:
    void LoadData();
    HollowSlotSelectableIconPanel* SlotAt(int index) const;
};

}  // namespace kvl
