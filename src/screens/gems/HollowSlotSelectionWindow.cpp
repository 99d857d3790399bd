/*
 * Lets the player choose which ally slot a newly hired ally will take. Showing the window copies
 * the ally's name, level and costs into the widgets, matches the saved allies to the slots and
 * preselects one slot. The selection itself lives in the slot icons, so clicks change their flags,
 * and both the warning and the confirmation read it back from there. Confirming only raises an
 * event with the ally and slot; no ally data is changed here.
 */
#include "screens/gems/HollowSlotSelectionWindow.h"

#include <stdexcept>
#include <string>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "rules/characters/Ally.h"
#include "scenes/widgets/StdButton.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HollowSlotSelectionWindow);

void HollowSlotSelectionWindow::Awake() {
    BaseUIWindow::Awake();
    Ref<HollowSlotSelectionWindow> self(this);
    // Only icons already in Slots at this point are subscribed; one added later would not report
    // its clicks.
    for (const auto& slot : Slots)
        if (slot)
            slot->OnSlotButtonClicked += [self](std::shared_ptr<Ally> hollow, int slotIdx) {
                if (self) self->Slot_OnSlotButtonClicked(hollow, slotIdx);
            };
    if (auto* confirm = SceneObjectExtensions::FindByName<StdButton>(&gameObject(), "btnConfirm", true))
        confirm->OnClick += [self] {
            if (self) self->BtnConfirmClicked();
        };
    if (auto* close = SceneObjectExtensions::FindByName<StdButton>(&gameObject(), "btnClose", true))
        close->OnClick += [self] {
            if (self) self->BtnCloseClicked();
        };
}

HollowSlotSelectableIconPanel* HollowSlotSelectionWindow::SlotAt(int index) const {
    // Bounded by the constant and by the real list size: with one icon in Slots, index 1 gives
    // null instead of reading past the end.
    if (index < 0 || index >= kSlotCount || index >= static_cast<int>(Slots.size())) return nullptr;
    return Slots[static_cast<std::size_t>(index)].get();
}

void HollowSlotSelectionWindow::Show(const std::shared_ptr<Ally>& hollow) {
    Hollow = hollow;
    // Data is loaded first, so an exception from it leaves before the window is shown. The call
    // below picks the base class's overload through its bool argument.
    LoadData();
    Show(false);
}

void HollowSlotSelectionWindow::LoadData() {
    if (!Hollow) throw std::invalid_argument("no ally to hire");
    SetText(txtHollowName.get(), Hollow->Name);
    SetText(txtHollowLevel.get(),
            "<size=80%>" + ZRes::GetString("stdLevel") + "</size> " + std::to_string(Hollow->CharLevel));
    if (CostPanel) CostPanel->SetCosts(Hollow->GetGemsCost(), Hollow->GetGoldCost(), Hollow->GetKelvarsCost());
    const auto& allies = ZTContext::RequireSlot().Allies;
    int firstFree = -1;
    for (int index = 0; index < kSlotCount; ++index) {
        HollowSlotSelectableIconPanel* icon = SlotAt(index);
        if (!icon) {
            LogHelper::LogDebugError("ERROR Not enough slots icons!", this);
            // A slot without an icon is skipped entirely, so it can never become the preselected
            // free slot.
            continue;
        }
        std::shared_ptr<Ally> holder;
        // The first ally in list order with this slot index is taken as the holder; holder stays
        // null for a free slot.
        for (const auto& ally : allies)
            if (ally && ally->EquippedSlotIndex == index) {
                holder = ally;
                break;
            }
        icon->SetCurrentSlot(holder, index);
        // Every icon is cleared while filling, so a selection from an earlier showing does not
        // survive beside the new one.
        icon->set_IsSelected(false);
        if (index < static_cast<int>(StatsPanels.size()) && StatsPanels[static_cast<std::size_t>(index)])
            StatsPanels[static_cast<std::size_t>(index)]->SetHollow(holder);
        if (firstFree < 0 && !holder) firstFree = index;
    }
    // Prefers the first free slot. With slot 0 held and slot 1 free, slot 1 is selected; with both
    // held, firstFree stays -1, slot 0 is selected and the replace warning appears.
    if (HollowSlotSelectableIconPanel* icon = SlotAt(firstFree >= 0 ? firstFree : 0)) icon->set_IsSelected(true);
    CheckWarning();
}

int HollowSlotSelectionWindow::SelectedSlot() const {
    for (int index = 0; index < kSlotCount; ++index)
        if (HollowSlotSelectableIconPanel* icon = SlotAt(index); icon && icon->IsSelected()) return index;
    return -1;
}

void HollowSlotSelectionWindow::CheckWarning() {
    const int selected = SelectedSlot();
    // SelectedSlot returns an index only for an existing icon, so SlotAt cannot give null once the
    // first test has passed.
    SetActive(txtWarningReplace.get(), selected >= 0 && SlotAt(selected)->Hollow != nullptr);
}

void HollowSlotSelectionWindow::Slot_OnSlotButtonClicked(const std::shared_ptr<Ally>&, int slotIdx) {
    // All icons are cleared before the clicked one is set, which keeps a single selection. The
    // ally argument is ignored because the warning reads the holder from the icon.
    for (const auto& slot : Slots)
        if (slot) slot->set_IsSelected(false);
    if (HollowSlotSelectableIconPanel* icon = SlotAt(slotIdx)) icon->set_IsSelected(true);
    CheckWarning();
}

void HollowSlotSelectionWindow::BtnConfirmClicked() {
    if (OnPurchaseConfirmClicked.empty()) return;
    const int selected = SelectedSlot();
    // With nothing selected, slot 0 is reported, so subscribers do not receive -1.
    OnPurchaseConfirmClicked.Invoke(Hollow, selected >= 0 ? selected : 0);
}

}  // namespace kvl
