/*
 * Presents one ally slot, either with the portrait, level and class of the ally in it or with a
 * text and mark that it is available. Filling the slot stores the ally and index, switches between
 * the two sets of widgets and refreshes the selection frame. Selection is a flag kept here but
 * changed from outside: a click only reports the slot, and the slot window decides which icon
 * becomes selected.
 */
#include "screens/gems/HollowSlotSelectableIconPanel.h"

#include <exception>
#include <string>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/ui/widgets/Button.h"
#include "rules/characters/Ally.h"
#include "rules/items/CardsHelper.h"
#include "scenes/framework/UIHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HollowSlotSelectableIconPanel);

void HollowSlotSelectableIconPanel::Awake() {
    Ref<HollowSlotSelectableIconPanel> self(this);
    // The handler goes to the first Button found in this object or its children and tests its Ref
    // before calling.
    AddButtonOnClickListener(gameObject().GetComponentInChildren<Button>(true), [self] {
        if (self) self->OnButtonClick();
    });
}

void HollowSlotSelectableIconPanel::set_IsSelected(bool value) {
    // An unchanged value skips the frame update, so code that needs the frames redrawn regardless
    // must call UpdateSelected itself, as SetCurrentSlot does.
    if (isSelected_ == value) return;
    isSelected_ = value;
    UpdateSelected();
}

void HollowSlotSelectableIconPanel::UpdateSelected() {
    // The two frames are always switched as opposites, so one replaces the other.
    SetActive(imgFrameSelected.get(), isSelected_);
    SetActive(imgFrame.get(), !isSelected_);
}

void HollowSlotSelectableIconPanel::SetCurrentSlot(std::shared_ptr<Ally> hollow, int slotIdx) {
    try {
        Hollow = std::move(hollow);
        SlotIdx = slotIdx;
        // The ally and index are stored even when the slot is hidden; a later call with an index
        // of 0 or more turns the object on again.
        if (SlotIdx < 0) {
            gameObject().SetActive(false);
            return;
        }
        gameObject().SetActive(true);
        if (Hollow) {
            SetActive(txtAvailable.get(), false);
            SetActive(imgAvailable.get(), false);
            SetActive(imgHollowIcon.get(), true);
            SetActive(pnlLevel.get(), true);
            const std::string level = ZRes::GetString("stdLevel") + " " + std::to_string(Hollow->CharLevel);
            // An ally without BuildStats is looked up as class none instead of dereferencing null.
            const std::string charClass = CardsHelper::GetAllyClassName(
                Hollow->BuildStats ? Hollow->BuildStats->CharClass : ZTConsts::CharacterClasses::none);
            SetText(txtLevel.get(), level);
            SetActive(txtLevel.get(), !level.empty());
            SetText(txtClass.get(), charClass);
            // An empty class name hides its text widget.
            SetActive(txtClass.get(), !charClass.empty());
            LoadCharPortrait();
        } else {
            SetText(txtAvailable.get(), ZRes::GetString("charAvailable"));
            SetActive(txtAvailable.get(), true);
            SetActive(imgAvailable.get(), true);
            SetActive(imgHollowIcon.get(), false);
            SetActive(pnlLevel.get(), false);
        }
        // The selection flag is not changed by a new ally; this only brings the frames in line
        // with it.
        UpdateSelected();
        UIHelper::InitComponentSfx(&gameObject());
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void HollowSlotSelectableIconPanel::LoadCharPortrait() {
    if (imgHollowIcon) imgHollowIcon->sprite = ZTHelper::GetCharacterIcon(Hollow);
}

void HollowSlotSelectableIconPanel::OnButtonClick() {
    // For a free slot the ally passed on is null, and the index alone tells which slot was
    // clicked.
    if (!OnSlotButtonClicked.empty()) OnSlotButtonClicked.Invoke(Hollow, SlotIdx);
}

}  // namespace kvl
