/*
 * Runs the equip loop for the hero: LoadData puts the hero on the stage, lists the slots and
 * selects one, the slot handler lists the cards for it, and the card handler fills the details.
 * The two details buttons change the hero and then call LoadData again for the same slot. Awake
 * must come first, since its subscriptions carry each selection onward. The handlers share
 * selectedCategory and selectedEquipment, which each reload clears, and lastSelectedSlot, which
 * spares the stage needless updates.
 */
#include "screens/manage/ManageHeroEquipmentPanel.h"

#include <exception>
#include <string>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Resources.h"
#include "engine/ui/widgets/UiParts.h"
#include "rules/characters/Hero.h"
#include "rules/items/CardsHelper.h"
#include "scenes/shells/HeroManagementScene.h"
#include "screens/widgets/WidgetParts.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ManageHeroEquipmentPanel);

KVL2_DESCRIBED_FIELDS(ManageHeroEquipmentPanel, fields) {
    using P = ManageHeroEquipmentPanel;
    fields.Field("categoriesListPanel", &P::categoriesListPanel)
        .Field("equipmentListPanel", &P::equipmentListPanel)
        .Field("equipmentDetailsPanel", &P::equipmentDetailsPanel)
        .Field("heroDisplayEnv", &P::heroDisplayEnv);
}

namespace {
using Cat = ZTConsts::EquipCategories;
using Modes = ZTConsts::DetailsModes;

// Two nulls are the same choice, and a null never matches a card. Two cards match by
// AssignedCardId, so separate objects for one card are equal.
bool SameCard(const std::shared_ptr<GameCardEquipment>& a, const std::shared_ptr<GameCardEquipment>& b) {
    if (!a || !b) return !a && !b;
    return a->AssignedCardId == b->AssignedCardId;
}
}  // namespace

void ManageHeroEquipmentPanel::Awake() {
    try {
        ZTContext::Initialize();
        auto* parentScene = GetComponentInParent<HeroManagementScene>(true);
        // The hero's stage is looked up under the scene's hollowDisplay, and only when no stage
        // has been assigned already.
        if (!heroDisplayEnv && parentScene && parentScene->hollowDisplay)
            heroDisplayEnv = parentScene->hollowDisplay->GetComponentInChildren<HeroDisplayEnv>(true);
        if (equipmentDetailsPanel) {
            equipmentDetailsPanel->DetailsMode = Modes::HeroManagement;
            subscriptions_.push_back(equipmentDetailsPanel->OnButtonEquipClicked.Subscribe(
                [this](std::shared_ptr<GameCardEquipment> card) { EquipmentDetailsPanel_OnButtonEquipClicked(card); }));
            subscriptions_.push_back(equipmentDetailsPanel->OnButtonUnEquipClicked.Subscribe(
                [this](std::shared_ptr<GameCardEquipment> card) {
                    EquipmentDetailsPanel_OnButtonUnEquipClicked(card);
                }));
        }
        if (categoriesListPanel) {
            subscriptions_.push_back(categoriesListPanel->OnEquipCategorySelected.Subscribe(
                [this](std::shared_ptr<EquipmentSlotCategory> category, int index) {
                    CategoriesListPanel_OnEquipCategorySelected(std::move(category), index);
                }));
            categoriesListPanel->SetItems({});
        }
        if (equipmentListPanel) {
            subscriptions_.push_back(equipmentListPanel->OnEquipmentSelected.Subscribe(
                [this](std::shared_ptr<GameCardEquipment> card, int index) {
                    EquipmentListPanel_OnEquipmentSelected(std::move(card), index);
                }));
            equipmentListPanel->SetItems(Modes::HeroManagement, nullptr, {}, true, true);
        }
        if (equipmentDetailsPanel) equipmentDetailsPanel->SetEquipment(nullptr);
        // Matches the default slot of the parameterless LoadData, which also shows the hero
        // without the firearm flag.
        lastSelectedSlot = Cat::Weapon;
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void ManageHeroEquipmentPanel::OnDestroy() {
    // The callbacks made in Awake capture a raw this, so they must be dropped here; a widget
    // firing afterwards would call into a destroyed panel.
    for (EventToken& token : subscriptions_) token.Unsubscribe();
    subscriptions_.clear();
}

bool ManageHeroEquipmentPanel::IsDialogOpen() const {
    return equipmentDetailsPanel && equipmentDetailsPanel->IsDialogOpen();
}

// slotToSelect sets the stage's firearm flag even when selectSlot is false; it picks a row in the
// slot list only when selectSlot is true.
void ManageHeroEquipmentPanel::LoadData(Cat slotToSelect, bool selectSlot, bool playParticles) {
    ScreenTabPanel::LoadData();
    try {
        selectedCategory = nullptr;
        // Without this reset, the reload after equipping would find the same card still selected,
        // and EquipmentListPanel_OnEquipmentSelected would return before refreshing its details.
        selectedEquipment = nullptr;
        if (heroDisplayEnv)
            heroDisplayEnv->SetHero(ZTContext::Hero(), slotToSelect == Cat::Firearm, playParticles, false, false);
        categories.clear();
        // Each slot is copied into its own shared object, so a handler can go on holding one after
        // categories is cleared by the next load.
        for (const EquipmentSlotCategory& slot : CardsHelper::GetHeroEquipmentSlotsCategories(true))
            categories.push_back(std::make_shared<EquipmentSlotCategory>(slot));
        if (!categoriesListPanel) return;
        categoriesListPanel->SetItems(categories);
        // A requested slot that is not in the list falls through to the default choice below.
        if (selectSlot) {
            for (std::size_t i = 0; i < categories.size(); ++i) {
                if (categories[i]->Category != slotToSelect) continue;
                categoriesListPanel->SelectItemAtIndex(static_cast<int>(i));
                return;
            }
        }
        // Takes the first slot that has cards: counts of 0, 0, 3 give index 2. When no slot has
        // cards, index 0 stays.
        int index = 0;
        for (std::size_t i = 0; i < categories.size(); ++i) {
            if (categories[i]->ItemsCount > 0) {
                index = static_cast<int>(i);
                break;
            }
        }
        categoriesListPanel->SelectItemAtIndex(index);
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ManageHeroEquipmentPanel::CategoriesListPanel_OnEquipCategorySelected(
    std::shared_ptr<EquipmentSlotCategory> category, int) {
    try {
        selectedCategory = std::move(category);
        // A null category gives an empty card list, and the return further down then leaves the
        // stage as it is.
        equipments = selectedCategory ? CardsHelper::GetEquippableEquipments(selectedCategory->Category)
                                      : std::vector<std::shared_ptr<GameCardEquipment>>{};
        if (equipmentListPanel) {
            equipmentListPanel->SetItems(Modes::HeroManagement, selectedCategory, equipments, true, true);
            equipmentListPanel->SelectFirstItem();
        }
        if (!selectedCategory) return;
        const Cat slot = selectedCategory->Category;
        // Only the two hand slots change how the hero is shown. Starting from Weapon, the choices
        // Shield, Firearm, Shield, Weapon update the stage twice: at Firearm with the flag true,
        // and at the last Weapon with it false.
        if ((slot == Cat::Weapon || slot == Cat::Firearm) && slot != lastSelectedSlot) {
            if (heroDisplayEnv) heroDisplayEnv->SetHero(ZTContext::Hero(), slot == Cat::Firearm, false, false, false);
            lastSelectedSlot = slot;
        }
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ManageHeroEquipmentPanel::EquipmentListPanel_OnEquipmentSelected(std::shared_ptr<GameCardEquipment> card, int) {
    try {
        if (SameCard(card, selectedEquipment)) return;
        selectedEquipment = std::move(card);
        LoadEquipmentDetails();
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ManageHeroEquipmentPanel::LoadEquipmentDetails() {
    if (equipmentDetailsPanel) equipmentDetailsPanel->SetEquipment(selectedEquipment);
}

void ManageHeroEquipmentPanel::EquipmentDetailsPanel_OnButtonEquipClicked(std::shared_ptr<GameCardEquipment> card) {
    try {
        const auto hero = ZTContext::Hero();
        if (!hero || !card) return;
        hero->EquipItem(card, true);
        // The slot is read while the argument is evaluated, before LoadData clears
        // selectedCategory. With no slot selected, the card's own category is used.
        LoadData(selectedCategory ? selectedCategory->Category : card->EquipmentCategory, true, true);
        // Has to follow LoadData, whose slot selection goes to the first card of the list; this
        // brings the selection back to the card just equipped.
        if (equipmentListPanel) equipmentListPanel->TrySelectItem(card);
        PlaySfxFromParent("Scenes/EquipWeapon");
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ManageHeroEquipmentPanel::EquipmentDetailsPanel_OnButtonUnEquipClicked(std::shared_ptr<GameCardEquipment> card) {
    try {
        const auto hero = ZTContext::Hero();
        if (!hero || !card) return;
        // Other categories are turned away before the hero is touched, so in this tab a weapon can
        // be replaced by equipping another but not taken off.
        if (card->EquipmentCategory != Cat::Shield && card->EquipmentCategory != Cat::Firearm) return;
        hero->UnequipItem(card);
        LoadData(selectedCategory ? selectedCategory->Category : card->EquipmentCategory, true, true);
        if (equipmentListPanel) equipmentListPanel->TrySelectItem(card);
        PlaySfxFromParent("Scenes/UnequipWeapon");
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

KVL2_TEMPLATE("HeroManagementScene/ManageHeroEquipmentPanel", [](GameObject& root) {
    ui_parts::Stretched(root);
    auto& panel = root.AddComponent<ManageHeroEquipmentPanel>();
    panel.categoriesListPanel = &widget_parts::EquipmentCategoriesPart(root);
    panel.equipmentListPanel = &widget_parts::EquipmentListPart(root);
    panel.equipmentDetailsPanel = &widget_parts::EquipmentDetailsPart(root, "EquipmentDetailsPanel");
    // The compare window is kept in no field of this panel; IsDialogOpen asks only
    // equipmentDetailsPanel about open windows.
    widget_parts::CompareWindowPart(root);
});

}  // namespace kvl
