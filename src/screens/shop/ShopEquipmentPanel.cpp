/*
 * Fills the purchase tab as a chain: LoadData builds the categories from the merchant's stock and
 * selects one, the category handler filters the stock into the card list and selects the first
 * card, and the card handler hands that card to the details and the stage. InitMerchant has to
 * come before LoadData, since without a merchant the categories stay empty. A purchase shrinks the
 * stock and then starts the chain again from the category it was made in. The selected category
 * and card are the state the steps share.
 */
#include "screens/shop/ShopEquipmentPanel.h"

#include <exception>
#include <string>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Resources.h"
#include "engine/ui/widgets/UiParts.h"
#include "rules/cards/GameCard.h"
#include "rules/characters/Hero.h"
#include "rules/items/CardsHelper.h"
#include "scenes/shells/ShopScene.h"
#include "screens/widgets/ScreenTabWiring.h"
#include "screens/widgets/WidgetParts.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ShopEquipmentPanel);

KVL2_DESCRIBED_FIELDS(ShopEquipmentPanel, fields) {
    using P = ShopEquipmentPanel;
    fields.Field("categoriesListPanel", &P::categoriesListPanel)
        .Field("equipmentListPanel", &P::equipmentListPanel)
        .Field("equipmentDetailsPanel", &P::equipmentDetailsPanel)
        .Field("equipmentDisplayEnv", &P::equipmentDisplayEnv);
}

namespace {
using Cat = ZTConsts::EquipCategories;
using Modes = ZTConsts::DetailsModes;
}  // namespace

// Gold and kelvars are read from the save slot, gems from the context. An exact amount is enough:
// 100 gold pays for a price of 100 but not 101, and a price of 0 passes with nothing in hand.
bool ShopEquipmentPanel::CanAfford(const GameCard& card) {
    const SaveSlotStatus& slot = ZTContext::RequireSlot();
    return slot.PlayerGold >= card.GoldCost() && slot.PlayerKelvars >= card.KelvarsCost() &&
           ZTContext::PlayerGems() >= card.GemsCost();
}

void ShopEquipmentPanel::Awake() {
    try {
        ZTContext::Initialize();
        auto* parentScene = GetComponentInParent<ShopScene>(true);
        // A stage that is already set is kept; the scene's display is searched only when there is
        // none.
        if (!equipmentDisplayEnv && parentScene && parentScene->equipmentDisplay)
            equipmentDisplayEnv = parentScene->equipmentDisplay->GetComponentInChildren<EquipmentDisplayEnv>(true);
        if (equipmentDetailsPanel) {
            equipmentDetailsPanel->DetailsMode = Modes::ShopPurchase;
            // The handler captures this, so its token is kept for OnDestroy to release.
            subscriptions_.push_back(equipmentDetailsPanel->OnButtonPurchaseClicked.Subscribe(
                [this](std::shared_ptr<GameCardEquipment> card) {
                    EquipmentDetailsPanel_OnButtonPurchaseClicked(std::move(card));
                }));
        }
        tab_wiring::EquipmentLists(*this, subscriptions_, Modes::ShopPurchase, true);
        // The details and the stage start without a card; LoadData brings the first one.
        if (equipmentDetailsPanel) equipmentDetailsPanel->SetEquipment(nullptr);
        if (equipmentDisplayEnv) equipmentDisplayEnv->SetEquipment(nullptr, false, false);
    } catch (const std::exception& e) {
        // A failure here is only logged, while the handlers below pass theirs to the scene. The
        // wiring steps after the failing one are skipped.
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void ShopEquipmentPanel::OnDestroy() {
    for (EventToken& token : subscriptions_) token.Unsubscribe();
    subscriptions_.clear();
}

// The tab keeps no dialog of its own, so the answer is the details panel's, or false without that
// panel.
bool ShopEquipmentPanel::IsDialogOpen() const { return equipmentDetailsPanel && equipmentDetailsPanel->IsDialogOpen(); }

void ShopEquipmentPanel::RefreshList() {
    if (equipmentListPanel) equipmentListPanel->RefreshItems();
}

void ShopEquipmentPanel::LoadData(std::shared_ptr<EquipmentSlotCategory> categoryToSelect) {
    ScreenTabPanel::LoadData();
    // Both are reset so that the card handler does not take the first card for the one already
    // shown and return early. The parameter is a separate pointer, so a purchase can pass
    // selectedCategory itself without losing it here.
    selectedCategory = nullptr;
    selectedEquipment = nullptr;
    categories.clear();
    if (merchant)
        for (const EquipmentSlotCategory& category : CardsHelper::GetShopEquipmentSlotsCategories(*merchant))
            categories.push_back(std::make_shared<EquipmentSlotCategory>(category));
    if (!categoriesListPanel) return;
    categoriesListPanel->SetItems(categories);
    int index = 0;
    if (categoryToSelect) {
        for (std::size_t i = 0; i < categories.size(); ++i) {
            // The special category is matched by its flag alone, an ordinary one by its slot. With
            // an ordinary category, Shield and the special one listed, Shield gives index 1. Once
            // the last ordinary shield is sold no entry matches, and index stays 0.
            const bool match =
                categoryToSelect->IsSpecialCategory
                    ? categories[i]->IsSpecialCategory
                    : !categories[i]->IsSpecialCategory && categories[i]->Category == categoryToSelect->Category;
            if (!match) continue;
            index = static_cast<int>(i);
            break;
        }
    }
    categoriesListPanel->SelectItemAtIndex(index);
}

void ShopEquipmentPanel::CategoriesListPanel_OnEquipCategorySelected(std::shared_ptr<EquipmentSlotCategory> category,
                                                                     int) {
    try {
        selectedCategory = std::move(category);
        equipments.clear();
        if (selectedCategory && merchant) {
            for (const auto& card : merchant->Equipments) {
                if (!card) continue;
                // A card is listed in one place only: a special shield appears under the special
                // category and not under Shield.
                const bool listed =
                    selectedCategory->IsSpecialCategory
                        ? card->IsSpecialVariant()
                        : !card->IsSpecialVariant() && card->EquipmentCategory == selectedCategory->Category;
                if (listed) equipments.push_back(card);
            }
        }
        if (!equipmentListPanel) return;
        equipmentListPanel->SetItems(Modes::ShopPurchase, selectedCategory, equipments, true, true);
        // Carries the chain on to the card handler, which fills the details and the stage.
        equipmentListPanel->SelectFirstItem();
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ShopEquipmentPanel::EquipmentListPanel_OnEquipmentSelected(std::shared_ptr<GameCardEquipment> card, int) {
    try {
        // Selecting the shown card again must not set it on the stage a second time.
        if (CardEquals(card.get(), selectedEquipment.get())) return;
        selectedEquipment = std::move(card);
        if (equipmentDetailsPanel) equipmentDetailsPanel->SetEquipment(selectedEquipment);
        if (equipmentDisplayEnv) equipmentDisplayEnv->SetEquipment(selectedEquipment, true, false);
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ShopEquipmentPanel::EquipmentDetailsPanel_OnButtonPurchaseClicked(std::shared_ptr<GameCardEquipment> card) {
    try {
        if (!card) return;
        auto* shop = GetComponentInParent<ShopScene>(true);
        // The funds are checked at the press itself. When they fall short nothing is bought, and
        // the store is offered only if purchases are enabled and a scene is there.
        if (!CanAfford(*card)) {
            if (ZTContext::IsIAPEnabled() && shop) shop->ShowIAPConfirmDialog();
            return;
        }
        // Buying comes before the removal, so a purchase that throws leaves the card in the stock.
        // The removal compares pointers: it takes out this card object, not another card with
        // equal values. The parameter keeps the card alive for the steps after it.
        ZTContext::BuyEquipment(card);
        if (merchant) std::erase(merchant->Equipments, card);
        const auto hero = ZTContext::Hero();
        if (hero) {
            const auto held = hero->Weapon();
            // A hero with no weapon in hand still puts the shield on.
            const bool shieldBesideTwoHanded = card->EquipmentCategory == Cat::Shield && held && held->IsTwoHanded;
            if (!shieldBesideTwoHanded) hero->EquipItem(card, true);
        }
        LoadData(selectedCategory);
        // The flags name the currencies that were spent: a card for 200 gold, 0 kelvars and 0 gems
        // passes true, false, false.
        if (shop) shop->UpdateCurrentGold(card->GoldCost() > 0, card->KelvarsCost() > 0, card->GemsCost() > 0);
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

// The stage is not part of this template; Awake takes it from the scene.
KVL2_TEMPLATE("ShopScene/ShopEquipmentPanel", [](GameObject& root) {
    ui_parts::Stretched(root);
    auto& panel = root.AddComponent<ShopEquipmentPanel>();
    panel.categoriesListPanel = &widget_parts::EquipmentCategoriesPart(root);
    panel.equipmentListPanel = &widget_parts::EquipmentListPart(root);
    panel.equipmentDetailsPanel = &widget_parts::EquipmentDetailsPart(root, "EquipmentDetailsPanel");
    widget_parts::CompareWindowPart(root);
});

}  // namespace kvl
