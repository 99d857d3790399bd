/*
 * Fills one row of the saved-slot list and reports clicks on it. Awake finds the row's parts,
 * hooks its button and hides the frame; SetCurrentItem then writes the slot's texts and difficulty
 * colour. A click does not select the row by itself: it raises OnItemButtonClicked, and the list
 * panel answers by calling set_IsSelected.
 */
#include "services/dialogs/SavedSlotsListItem.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <exception>
#include <utility>

#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/helpers/ZTHelper.h"
#include "core/texts/ZRes.h"
#include "core/texts/ZUIRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "engine/ui/widgets/Button.h"
#include "scenes/framework/UIHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(SavedSlotsListItem);

KVL2_DESCRIBED_FIELDS(SavedSlotsListItem, fields) {
    using W = SavedSlotsListItem;
    fields.Field("txtHeroName", &W::txtHeroName)
        .Field("txtHeroLevel", &W::txtHeroLevel)
        .Field("txtSaveTime", &W::txtSaveTime)
        .Field("txtDifficulty", &W::txtDifficulty)
        .Field("imgHolderSelected", &W::imgHolderSelected);
}

namespace {

std::string UpperCase(const std::string& text) {
    // The culture decides the capitals: under Turkish rules "i" becomes a dotted capital, under
    // English rules a plain "I". With no culture set, English is used.
    const icu::Locale locale(ZTContext::CurrentCulture.empty() ? "en" : ZTContext::CurrentCulture.c_str());
    std::string out;
    icu::UnicodeString::fromUTF8(text).toUpper(locale).toUTF8String(out);
    return out;
}

}  // namespace

// The returned views point at string literals, so they stay valid after the call.
SavedSlotsListItem::DifficultyLabel SavedSlotsListItem::LabelOf(int difficulty) {
    using D = ZTConsts::GameDifficulties;
    switch (difficulty) {
        case D::HARDCORE:
            return {"herocreationbtndiffhard", "#d30a0a"};
        case D::NIGHTMARE:
            return {"herocreationbtndiffnightmare", "#d48723"};
        case D::EASY:
            return {"herocreationbtndiffeasy", "#f1ff0e"};
        default:
            return {"herocreationbtndiffnormal", "#57b78c"};
    }
}

void SavedSlotsListItem::Awake() {
    GameObject& root = gameObject();
    SceneObjectExtensions::FindOnce(txtHeroName, root, "txtHeroName");
    SceneObjectExtensions::FindOnce(txtHeroLevel, root, "txtHeroLevel");
    SceneObjectExtensions::FindOnce(txtSaveTime, root, "txtSaveTime");
    SceneObjectExtensions::FindOnce(txtDifficulty, root, "txtDifficulty");
    SceneObjectExtensions::FindOnce(imgHolderSelected, root, "imgHolderSelected");
    // The handler captures a Ref it can test before the call, which a bare this would not allow.
    Ref<SavedSlotsListItem> self(this);
    AddButtonOnClickListener(root.GetComponentInChildren<Button>(true), [self] {
        if (self) self->OnButtonClick();
    });
    InitGUI();
}

bool SavedSlotsListItem::HandleMessage(std::string_view message, const std::any& argument) {
    if (message == "OnButtonClick") {
        OnButtonClick();
        return true;
    }
    return BaseUI::HandleMessage(message, argument);
}

void SavedSlotsListItem::InitGUI() {
    try {
        // Hides the frame without touching isSelected_; UpdateSelected brings the two back
        // together.
        SetActive(imgHolderSelected.get(), false);
        UIHelper::InitComponentSfx(&gameObject());
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void SavedSlotsListItem::SetCurrentItem(std::shared_ptr<SaveSlotInfo> slotInfo, int index) {
    try {
        // The parameter is empty after this move, so everything below reads Item.
        Item = std::move(slotInfo);
        ItemIdx = index;
        // A slot without a hero is still stored with its index and passed on by a click, but the
        // row's texts are left as they were.
        if (Item && Item->Hero) {
            // A name typed before names were cleaned may still hold markup: it shows as its characters.
            SetText(txtHeroName.get(), Text::StripRichText(Item->Hero->HeroName));
            // A hero of level 12 shows the level word, a space and "12".
            SetText(txtHeroLevel.get(), ZRes::GetString("stdLevel") + " " + std::to_string(Item->Hero->CharLevel));
            SetText(txtSaveTime.get(), GetSaveTimeString(Item->SaveTime));
            const DifficultyLabel label = LabelOf(Item->GameDifficulty);
            SetText(txtDifficulty.get(), UpperCase(ZUIRes::GetString(label.textKey)));
            if (txtDifficulty) {
                // ParseColor takes a string, hence the copy of the view; a missing label skips the
                // colour and the activation.
                txtDifficulty->set_color(UIHelper::ParseColor(std::string(label.colour)));
                txtDifficulty->gameObject().SetActive(true);
            }
        }
        UpdateSelected();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

std::string SavedSlotsListItem::GetSaveTimeString(const DateTime& saveTime) {
    return ZTHelper::DateToShortDateString(saveTime) + " " + ZTHelper::DateToShortTimeString(saveTime);
}

void SavedSlotsListItem::set_IsSelected(bool value) {
    // Setting the same value again does no work, so callers need not check first.
    if (isSelected_ == value) return;
    isSelected_ = value;
    UpdateSelected();
}

void SavedSlotsListItem::UpdateSelected() { SetActive(imgHolderSelected.get(), isSelected_); }

void SavedSlotsListItem::OnButtonClick() {
    if (!OnItemButtonClicked.empty()) OnItemButtonClicked.Invoke(Item, ItemIdx);
}

}  // namespace kvl
