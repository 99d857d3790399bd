/*
 * Runs the allies tab of hero management: it picks an equipped ally by slot, shows its details and
 * pays for its level-up. Awake wires the buttons and events once, and LoadData chooses the
 * selection afresh from the save slot. The selected ally and slot index are shared state;
 * UpdateSelectedAlly passes them to the details panel and the display. A level-up runs from the
 * details panel's event to the dialog, and its closing event makes the payment and raises the
 * ally.
 */
#include "screens/manage/ManageAlliesPanel.h"

#include <exception>
#include <string>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Resources.h"
#include "engine/ui/widgets/UiParts.h"
#include "rules/characters/Ally.h"
#include "scenes/shells/HeroManagementScene.h"
#include "screens/allies/AllyWidgetParts.h"
#include "screens/widgets/WidgetParts.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ManageAlliesPanel);

KVL2_DESCRIBED_FIELDS(ManageAlliesPanel, fields) {
    using P = ManageAlliesPanel;
    fields.Field("hollowDetailsPanel", &P::hollowDetailsPanel)
        .Field("hollowDisplayEnv", &P::hollowDisplayEnv)
        .Field("btnSelectAlly1", &P::btnSelectAlly1)
        .Field("btnSelectAlly2", &P::btnSelectAlly2)
        .Field("hollowLevelUpDialog", &P::hollowLevelUpDialog);
}

namespace {

// Returns the first ally equipped in the slot, or null when the slot is free. Null entries in the
// list are skipped.
std::shared_ptr<Ally> AllyInSlot(int slotIdx) {
    for (const auto& ally : ZTContext::RequireSlot().Allies)
        if (ally && ally->EquippedSlotIndex == slotIdx) return ally;
    return nullptr;
}

}  // namespace

void ManageAlliesPanel::Awake() {
    try {
        ZTContext::Initialize();
        // The parent scene has to be found first, because the display may be looked up through it
        // on the next line.
        parentScene = GetComponentInParent<HeroManagementScene>(true);
        if (!hollowDisplayEnv && parentScene && parentScene->alliesDisplay)
            hollowDisplayEnv = parentScene->alliesDisplay->GetComponentInChildren<AlliesDisplayEnv>(true);
        Ref<ManageAlliesPanel> self(this);
        // Each listener holds a Ref to the panel and tests it at click time, as no token is kept
        // here with which to remove it.
        const auto bind = [&self](StdButton* button, void (ManageAlliesPanel::*action)()) {
            if (button)
                button->OnClick += [self, action] {
                    if (self) (self.get()->*action)();
                };
        };
        bind(btnSelectAlly1.get(), &ManageAlliesPanel::BtnSelectAlly1Clicked);
        bind(btnSelectAlly2.get(), &ManageAlliesPanel::BtnSelectAlly2Clicked);
        if (hollowDetailsPanel) {
            // Set before the first SetHollow, which chooses the buttons by this mode.
            hollowDetailsPanel->DetailsMode = HollowDetailsPanel::DetailsModes::HeroManagement;
            // These handlers capture a plain this, so their tokens are kept and OnDestroy ends the
            // subscriptions. A new subscription of this kind has to be added to the same list.
            subscriptions_.push_back(hollowDetailsPanel->OnButtonReleaseClicked.Subscribe(
                [this](AllyPtr ally) { HollowDetailsPanel_OnButtonReleaseClicked(ally); }));
            subscriptions_.push_back(hollowDetailsPanel->OnButtonLevelUpClicked.Subscribe(
                [this](AllyPtr ally) { HollowDetailsPanel_OnButtonLevelUpClicked(ally); }));
        }
        if (hollowLevelUpDialog) {
            subscriptions_.push_back(hollowLevelUpDialog->HollowLevelUpDialogClosed.Subscribe(
                [this](HollowLevelUpDialog& dialog, bool result, const AllyPtr& next) {
                    HollowLevelUpDialog_Closed(dialog, result, next);
                }));
            // The dialog leaves its buttons to the layout's owner.
            Ref<HollowLevelUpDialog> dialog = hollowLevelUpDialog;
            // The listeners hold the dialog and not this panel, so they test the dialog's own Ref
            // before calling it.
            if (auto* confirm = SceneObjectExtensions::FindByName<StdButton>(&dialog->gameObject(), "btnConfirm", true))
                confirm->OnClick += [dialog] {
                    if (dialog) dialog->ButtonConfirmClicked();
                };
            if (auto* cancel = SceneObjectExtensions::FindByName<StdButton>(&dialog->gameObject(), "btnCancel", true))
                cancel->OnClick += [dialog] {
                    if (dialog) dialog->ButtonCancelClicked();
                };
        }
        // Starts with nothing selected: the details panel hides itself and the display gets no
        // allies until LoadData runs.
        if (hollowDetailsPanel) hollowDetailsPanel->SetHollow(nullptr);
        if (hollowDisplayEnv) hollowDisplayEnv->SetAllies(nullptr, false);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void ManageAlliesPanel::OnDestroy() {
    // Without this the events could call handlers on a destroyed panel, since those handlers hold
    // a plain pointer to it.
    for (EventToken& token : subscriptions_) token.Unsubscribe();
    subscriptions_.clear();
}

bool ManageAlliesPanel::IsDialogOpen() const {
    return (hollowDetailsPanel && hollowDetailsPanel->IsDialogOpen()) || IsWindowOpen(hollowLevelUpDialog.get()) ||
           IsWindowOpen(confirmDlg.get());
}

void ManageAlliesPanel::LoadData() {
    ScreenTabPanel::LoadData();
    try {
        const auto& allies = ZTContext::RequireSlot().Allies;
        if (hollowDisplayEnv) hollowDisplayEnv->SetAllies(&allies, false);
        // The old selection is dropped first, so an ally no longer in a slot does not stay
        // selected after a reload.
        selectedAlly = nullptr;
        selectedSlotIdx = -1;
        if (allies.empty()) {
            SetActive(btnSelectAlly1.get(), false);
            SetActive(btnSelectAlly2.get(), false);
        } else {
            // Slot 1 is looked at before slot 0 so that slot 0 wins when both are filled. With
            // only slot 1 filled, that ally stays selected and the first button is hidden.
            if (auto second = AllyInSlot(1)) {
                selectedAlly = second;
                selectedSlotIdx = 1;
                SetActive(btnSelectAlly2.get(), true);
            } else {
                SetActive(btnSelectAlly2.get(), false);
            }
            if (auto first = AllyInSlot(0)) {
                selectedAlly = first;
                selectedSlotIdx = 0;
                SetActive(btnSelectAlly1.get(), true);
            } else {
                SetActive(btnSelectAlly1.get(), false);
            }
        }
        // Runs for an empty list too, where the null selection hides the details panel.
        UpdateSelectedAlly();
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ManageAlliesPanel::UpdateSelectedAlly() {
    if (hollowDetailsPanel) hollowDetailsPanel->SetHollow(selectedAlly);
    if (!hollowDisplayEnv) return;
    // Every ally's mark is set again, not only the new one's, so the previously selected ally
    // loses its mark.
    for (const auto& ally : ZTContext::RequireSlot().Allies)
        if (ally)
            hollowDisplayEnv->SetAllySelected(ally->EquippedSlotIndex, ally->EquippedSlotIndex == selectedSlotIdx);
}

void ManageAlliesPanel::SelectSlot(int slotIdx) {
    try {
        selectedSlotIdx = slotIdx;
        // For a free slot this is null, which hides the details panel.
        selectedAlly = AllyInSlot(slotIdx);
        UpdateSelectedAlly();
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ManageAlliesPanel::HollowDetailsPanel_OnButtonLevelUpClicked(const std::shared_ptr<Ally>& ally) {
    try {
        if (hollowLevelUpDialog) hollowLevelUpDialog->Show(ally);
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

// Finishes the level-up when the dialog closes. The ally in next supplies the price and the level
// to reach, while selectedAlly is the one that is raised. A refused dialog, no selection or no
// next ally changes nothing.
void ManageAlliesPanel::HollowLevelUpDialog_Closed(HollowLevelUpDialog&, bool result,
                                                   const std::shared_ptr<Ally>& next) {
    try {
        if (!result || !selectedAlly || !next) return;
        SaveSlotStatus& slot = ZTContext::RequireSlot();
        const int gems = next->GetGemsCost();
        const int gold = next->GetGoldCost();
        const int kelvars = next->GetKelvarsCost();
        // All three balances are tested before any is touched, so a payment is never left half
        // made. With 500 gold for a cost of 300 but 10 kelvars for a cost of 20, the method
        // returns and the gold stays at 500.
        if (ZTContext::PlayerGems() < gems || slot.PlayerGold < gold || slot.PlayerKelvars < kelvars) return;
        slot.AddPlayerGold(-gold);
        slot.AddPlayerKelvars(-kelvars);
        ZTContext::AddPlayerGems(-gems, false);
        // Raises the ally to the level of next instead of adding one, so a jump of several levels
        // is paid for and applied together.
        selectedAlly->IncreaseLevel(next->CharLevel);
        // Draws the details again with the new level, which may also lock the button: an ally
        // going from 4 to 5 under a level 5 hero can rise no further.
        if (hollowDetailsPanel) hollowDetailsPanel->SetHollow(selectedAlly);
        if (hollowDisplayEnv) {
            hollowDisplayEnv->ReloadWeapon(selectedAlly);
            hollowDisplayEnv->PlayLevelUp(selectedAlly);
        }
        // Each flag tells whether that currency was part of the price, so one with a cost of 0 is
        // passed as false.
        if (parentScene) parentScene->UpdateCurrentGold(gold > 0, kelvars > 0, gems > 0);
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

// Builds the panel with its details part, slot buttons and level-up dialog. The ally display is
// not set here, so Awake looks for it through the parent scene.
KVL2_TEMPLATE("HeroManagementScene/ManageAlliesPanel", [](GameObject& root) {
    ui_parts::Stretched(root);
    auto& panel = root.AddComponent<ManageAlliesPanel>();
    panel.hollowDetailsPanel = &widget_parts::HollowDetailsPart(root);
    panel.btnSelectAlly1 = &widget_parts::StdButtonPart(root, "btnSelectAlly1");
    panel.btnSelectAlly2 = &widget_parts::StdButtonPart(root, "btnSelectAlly2");
    panel.hollowLevelUpDialog = &widget_parts::HollowLevelUpDialogPart(root);
});

}  // namespace kvl
