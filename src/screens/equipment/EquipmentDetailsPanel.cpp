/*
 * Fills a panel from one equipment card and turns its three action buttons into events or into
 * opening and closing the compare window. SetEquipment is the centre: it looks up the widgets,
 * writes the card's texts and icons, settles the buttons by DetailsMode and then brings the
 * compare window into line. Opening that window, and the end of its hiding, lead back through
 * SetEquipment, so the compare button's label follows isCompareOpen. The compare window holds a
 * panel of this same class in EquipCompare mode, whose refill ends before buttons and windows.
 */
#include "screens/equipment/EquipmentDetailsPanel.h"

#include <exception>
#include <initializer_list>
#include <utility>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/texts/ZRes.h"
#include "core/texts/ZUIRes.h"
#include "engine/object/ComponentRegistry.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/characters/CharEquipmentSlots.h"
#include "rules/characters/Hero.h"
#include "rules/items/CardsHelper.h"
#include "scenes/framework/UIHelper.h"
#include "screens/equipment/EquipmentCompareWindow.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(EquipmentDetailsPanel);

namespace {

using Modes = ZTConsts::DetailsModes;
using Categories = ZTConsts::EquipCategories;

// Null when there is no slot, so callers have to test the result before they reach for the
// equipment slots.
std::shared_ptr<Hero> CurrentHero() { return ZTContext::Slot ? ZTContext::Hero() : nullptr; }

bool HeroWeaponIsTwoHanded(const std::shared_ptr<Hero>& hero) {
    if (!hero || !hero->EquipmentSlots) return false;
    auto weapon = hero->EquipmentSlots->Get(Categories::Weapon);
    return weapon && weapon->IsTwoHanded;
}

}  // namespace

void EquipmentDetailsPanel::Awake() {
    Bind();
    BindActionButtons();
    InitGUI();
}

// Runs from Awake and again on every SetEquipment. Only empty references are looked up, so parts
// assigned beforehand stay as they are.
void EquipmentDetailsPanel::Bind() {
    FindActionButtons();
    GameObject& root = gameObject();
    auto find = [&root]<typename T>(Ref<T>& field, const char* name) {
        if (!field) field = SceneObjectExtensions::FindByName<T>(&root, name, true);
    };
    if (!pnlContent) pnlContent = SceneObjectExtensions::FindByName(&root, "pnlContent", true);
    if (!pnlWeaponDamage) pnlWeaponDamage = SceneObjectExtensions::FindByName(&root, "pnlWeaponDamage", true);
    if (!pnlEquipAttribute) pnlEquipAttribute = SceneObjectExtensions::FindByName(&root, "pnlEquipAttribute", true);
    find(imgOpacity, "imgOpacity");
    find(txtWeaponName, "txtWeaponName");
    find(txtWeaponCategory, "txtWeaponCategory");
    find(imgRarityBar, "imgRarityBar");
    find(txtRarity, "txtRarity");
    find(CostPanel, "CostPanel");
    find(txtLevel, "txtLevel");
    find(imgWeaponRarity, "imgWeaponRarity");
    find(imgWeaponIcon, "imgWeaponIcon");
    find(damageTypeIcon, "damageTypeIcon");
    find(weaponTypeIcon, "weaponTypeIcon");
    find(imgShieldAllowed, "imgShieldAllowed");
    find(txtDamage, "txtDamage");
    find(txtDamagePerSecond, "txtDamagePerSecond");
    find(txtEquipAttribute, "txtEquipAttribute");
    find(txtAttributes, "txtAttributes");
    find(affixesPanel, "affixesPanel");
    find(btnAction1Locked, "btnAction1Locked");
    find(btnAction2Locked, "btnAction2Locked");
    find(btnAction3Locked, "btnAction3Locked");
    // The compare window stands beside the panel in the screen's layout, never inside it.
    if (!compareDlg && DetailsMode != Modes::EquipCompare)
        if (Transform* parent = transform().parent())
            compareDlg = SceneObjectExtensions::FindByName<EquipmentCompareWindow>(&parent->gameObject(),
                                                                                   "EquipmentCompareWindow", true);
    // Bind runs on every refill, so the flag keeps the handler to a single registration; without
    // it each card shown would add another, and one hiding of the window would refill the panel
    // many times.
    if (compareDlg && !compareBound_) {
        compareBound_ = true;
        // The handler tests a Ref on each call instead of using a bare this, because the window is
        // an object of its own with its own lifetime.
        Ref<EquipmentDetailsPanel> self(this);
        compareDlg->onTransitionComplete += [self](UIWindow& window, UIWindow::VisualState state) {
            if (self) self->CompareWindowClosed(window, state);
        };
    }
}

// Looks in the slot of the shown card's category, so the result is the shown card itself when the
// hero wears it. Null without a card, a hero or his slots.
std::shared_ptr<GameCardEquipment> EquipmentDetailsPanel::WornCard() const {
    auto hero = CurrentHero();
    if (!Equipment || !hero || !hero->EquipmentSlots) return nullptr;
    return hero->EquipmentSlots->Get(Equipment->EquipmentCategory);
}

// The card comes by value, so the panel may be refilled with its own Equipment, as
// OpenCompareWindow and CompareWindowClosed do. An exception on the way is logged and leaves the
// panel filled up to that point.
void EquipmentDetailsPanel::SetEquipment(std::shared_ptr<GameCardEquipment> card) {
    try {
        Bind();
        Equipment = std::move(card);
        // Without a pnlContent the panel's whole object is switched instead.
        SetActive(pnlContent ? pnlContent.get() : &gameObject(), Equipment != nullptr);
        if (!Equipment) {
            UpdateCompareWindow();
            return;
        }
        const GameCardEquipment& equip = *Equipment;
        SetText(txtWeaponName.get(), equip.Name);
        SetText(txtWeaponCategory.get(), equip.EquipmentSubCategory != ZTConsts::EquipSubCategories::None
                                             ? CardsHelper::GetEquipmentSubCategoryName(equip.EquipmentSubCategory)
                                             : CardsHelper::GetEquipmentCategoryName(equip.EquipmentCategory));
        const Color background = CardsHelper::GetRarityBackgroundColor(equip.Rarity);
        if (imgRarityBar) imgRarityBar->set_color(background);
        if (imgWeaponRarity) imgWeaponRarity->set_color(background);
        if (txtRarity) txtRarity->set_color(CardsHelper::GetRarityForegroundColor(equip.Rarity));
        SetText(txtRarity.get(), CardsHelper::GetEquipRarityName(equip.Rarity));
        if (imgWeaponIcon) imgWeaponIcon->sprite = LevelPrefabs::GetEquipmentIcon(Equipment.get());
        // A card without a picture hides the image rather than keeping an empty one on screen.
        SetActive(imgWeaponIcon.get(), imgWeaponIcon && imgWeaponIcon->sprite);

        // Firearms are tested apart from the category, so they get the damage block too. The
        // damage block and the plain attribute block exclude each other, and both are set each
        // time because the previous card may have been of the other kind.
        const bool weapon = equip.EquipmentCategory == Categories::Weapon || equip.IsFirearm();
        SetActive(pnlWeaponDamage.get(), weapon);
        SetActive(pnlEquipAttribute.get(), !weapon);
        SetActive(damageTypeIcon.get(), weapon);
        SetActive(weaponTypeIcon.get(), weapon);
        if (weapon) {
            SetTextAndActive(txtDamage.get(), CardsHelper::GetEquipAttributeDesc(equip, 75));
            SetTextAndActive(txtDamagePerSecond.get(), CardsHelper::GetWeaponDamagePerSecondDesc(equip, 75));
            // Lit for weapons that leave a hand free; the other branch switches it off for
            // everything that is no weapon.
            SetActive(imgShieldAllowed.get(), !equip.IsTwoHanded);
            if (damageTypeIcon) damageTypeIcon->SetDamageType(equip.DamageType);
            if (weaponTypeIcon) weaponTypeIcon->SetWeaponType(equip.ProfiencyCategory);
        } else {
            SetText(txtEquipAttribute.get(), CardsHelper::GetEquipAttributeDesc(equip, 75));
            SetActive(imgShieldAllowed.get(), false);
        }
        if (CostPanel) CostPanel->SetCosts(equip.GemsCost(), equip.GoldCost(), equip.KelvarsCost());
        if (affixesPanel) affixesPanel->SetCurrentItem(Equipment);
        SetTextAndActive(txtAttributes.get(), CardsHelper::GetEquipAffixesDesc(equip));
        // The panel inside the compare window ends here: settling buttons or a further compare
        // window is the business of the outer panel only.
        if (DetailsMode == Modes::EquipCompare) return;
        SettleButtons(equip);
        UpdateCompareWindow();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

// Hides all six buttons first and then shows those the mode calls for, so nothing is left from the
// previous card. Example: in HeroManagement, an unworn weapon while another is worn gives button 1
// to equip and button 2 to compare. The click methods branch on the same modes, so a change to a
// button's meaning here has to be made there as well.
void EquipmentDetailsPanel::SettleButtons(const GameCardEquipment& card) {
    for (StdButton* button : {btnAction1.get(), btnAction2.get(), btnAction3.get(), btnAction1Locked.get(),
                              btnAction2Locked.get(), btnAction3Locked.get()})
        SetActive(button, false);
    for (StdButton* locked : {btnAction1Locked.get(), btnAction2Locked.get(), btnAction3Locked.get()})
        if (locked) locked->SetEnabled(false);

    auto hero = CurrentHero();
    auto worn = WornCard();
    // Differs from worn, which may be another card in the same slot: this one asks whether the
    // shown card itself is on the hero.
    const bool wearsThis = hero && hero->EquipmentSlots && hero->EquipmentSlots->Contains(Equipment);
    auto show = [this](StdButton* button, const std::string& label) {
        if (!button) return;
        SetActive(button, true);
        button->SetText(label);
    };
    const std::string compareLabel = isCompareOpen ? ZUIRes::GetString("stdClose") : ZRes::GetString("weaponCompare");
    switch (DetailsMode) {
        case Modes::HeroManagement:
            if (wearsThis) {
                // Only a worn shield or firearm can be taken off; other worn cards get no button
                // at all, not even compare, as they would be compared with themselves.
                if (card.EquipmentCategory == Categories::Shield || card.IsFirearm()) {
                    show(btnAction3.get(), ZRes::GetString("weaponUnequip"));
                    btnAction3->SetEnabled(true);
                }
                break;
            }
            show(btnAction1.get(), ZRes::GetString("weaponEquip"));
            // A card the hero can't wear keeps its equip button on view, but disabled.
            if (btnAction1) btnAction1->SetEnabled(ZTContext::IsEquippable(Equipment, hero));
            if (worn) show(btnAction2.get(), compareLabel);
            break;
        case Modes::EquipUpgrade:
            // With 0 available slots there is nothing to enchant and the button stays hidden. A
            // worn card can't be disassembled.
            if (card.AvailableSlots() > 0) show(btnAction2.get(), ZRes::GetString("weaponEnchant"));
            if (!wearsThis) show(btnAction3.get(), ZRes::GetString("equipmentDisassemble"));
            break;
        case Modes::ShopPurchase:
            // A shield bought while the hero holds a two-handed weapon is labelled as a plain
            // purchase, any other card as buy and equip. Only the label differs; the click raises
            // the same purchase event.
            show(btnAction1.get(),
                 ZRes::GetString(card.EquipmentCategory == Categories::Shield && HeroWeaponIsTwoHanded(hero)
                                     ? "itemBuy"
                                     : "itemBuyAndEquip"));
            if (worn) show(btnAction2.get(), compareLabel);
            break;
        case Modes::EquipCompare:
            break;
    }
}

// Compares card pointers so that a refill doesn't show the window again for a card it already
// holds. Example: going from one weapon to another keeps the same worn weapon and leaves the
// window alone; going on to a shield shows the worn shield, or closes the window if none is worn.
void EquipmentDetailsPanel::UpdateCompareWindow() {
    if (!compareDlg || !isCompareOpen) return;
    auto worn = WornCard();
    if (Equipment && worn) {
        const auto& panel = compareDlg->DetailsPanel;
        if (!panel || !panel->Equipment || panel->Equipment != worn) compareDlg->Show(worn);
        return;
    }
    CloseCompareWindow(true);
}

void EquipmentDetailsPanel::OpenCompareWindow() {
    auto worn = WornCard();
    if (!compareDlg || !worn) return;
    // Has to precede the refill, which reads it for the button's "close" label and without it
    // would skip the compare window.
    isCompareOpen = true;
    SetEquipment(Equipment);
    // The window may still hold the worn card from an earlier opening, which the refill leaves alone.
    if (isCompareOpen && !compareDlg->IsOpen()) compareDlg->Show(worn);
}

void EquipmentDetailsPanel::CloseCompareWindow(bool instant) {
    // Cleared before Hide: when the hiding ends and the panel is refilled, UpdateCompareWindow
    // sees a closed window and returns, instead of closing it once more.
    isCompareOpen = false;
    if (compareDlg) compareDlg->Hide(instant);
}

void EquipmentDetailsPanel::CompareWindowClosed(UIWindow&, UIWindow::VisualState state) {
    // Other states are ignored, or the end of the opening transition would already mark the window
    // as closed. The flag is cleared here too for a window hidden by other means than
    // CloseCompareWindow.
    if (state != UIWindow::VisualState::Hidden) return;
    isCompareOpen = false;
    if (Equipment) SetEquipment(Equipment);
}

bool EquipmentDetailsPanel::IsDialogOpen() {
    // Either sign is enough, since the flag is cleared before an animated hiding has ended.
    if (compareDlg && (isCompareOpen || compareDlg->IsOpen())) CloseCompareWindow(true);
    return false;
}

void EquipmentDetailsPanel::BtnAction1Clicked() {
    if (!Equipment) return;
    // The local copy keeps the card alive and unchanged during the event, even if a handler gives
    // the panel another one.
    auto card = Equipment;
    if (DetailsMode == Modes::HeroManagement) {
        if (!OnButtonEquipClicked.empty()) OnButtonEquipClicked.Invoke(card);
    } else if (DetailsMode == Modes::ShopPurchase) {
        if (!OnButtonPurchaseClicked.empty()) OnButtonPurchaseClicked.Invoke(card);
    } else {
        return;
    }
    // Tested after the event, as a handler may have closed the window by then through
    // SetEquipment.
    if (isCompareOpen) CloseCompareWindow(false);
}

void EquipmentDetailsPanel::BtnAction2Clicked() {
    if (!Equipment) return;
    // In these two modes the button toggles the compare window and raises no event.
    if (DetailsMode == Modes::HeroManagement || DetailsMode == Modes::ShopPurchase) {
        if (isCompareOpen)
            CloseCompareWindow(false);
        else
            OpenCompareWindow();
    } else if (DetailsMode == Modes::EquipUpgrade) {
        if (!OnButtonEnchantClicked.empty()) OnButtonEnchantClicked.Invoke(Equipment);
    }
}

void EquipmentDetailsPanel::BtnAction3Clicked() {
    if (!Equipment) return;
    if (DetailsMode == Modes::HeroManagement) {
        if (!OnButtonUnEquipClicked.empty()) OnButtonUnEquipClicked.Invoke(Equipment);
    } else if (DetailsMode == Modes::EquipUpgrade) {
        if (!OnButtonDisassembleClicked.empty()) OnButtonDisassembleClicked.Invoke(Equipment);
    }
}

}  // namespace kvl
