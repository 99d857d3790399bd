/*
 * Sells a merchant's consumables. InitMerchant must supply the merchant before LoadData, which
 * collects the categories from its stock; a category selection then filters the stock into items,
 * and an item selection fills the details and the stage. A purchase pays through ZTContext,
 * removes the card from the merchant and runs the category handler again, so the list is rebuilt
 * from the changed stock.
 */
#include "screens/shop/ShopConsumablesPanel.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Resources.h"
#include "engine/ui/widgets/UiParts.h"
#include "rules/cards/GameCard.h"
#include "scenes/shells/ShopScene.h"
#include "screens/shop/ShopEquipmentPanel.h"
#include "screens/widgets/ScreenTabWiring.h"
#include "screens/widgets/WidgetParts.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ShopConsumablesPanel);

KVL2_DESCRIBED_FIELDS(ShopConsumablesPanel, fields) {
    using P = ShopConsumablesPanel;
    fields.Field("categoriesListPanel", &P::categoriesListPanel)
        .Field("consumableListPanel", &P::consumableListPanel)
        .Field("consumableDetailsPanel", &P::consumableDetailsPanel)
        .Field("consumableDisplayEnv", &P::consumableDisplayEnv);
}

void ShopConsumablesPanel::Awake() {
    try {
        ZTContext::Initialize();
        auto* parentScene = GetComponentInParent<ShopScene>(true);
        // The item stage is part of the parent scene and is fetched from there unless the field is
        // already set.
        if (!consumableDisplayEnv && parentScene && parentScene->consumableDisplay)
            consumableDisplayEnv = parentScene->consumableDisplay->GetComponentInChildren<ConsumableDisplayEnv>(true);
        if (consumableDetailsPanel) {
            consumableDetailsPanel->DetailsMode = ConsumableDetailsPanel::DetailsModes::ShopPurchase;
            subscriptions_.push_back(
                consumableDetailsPanel->OnButtonPurchaseClicked.Subscribe([this](std::shared_ptr<GameCardItem> card) {
                    ConsumableDetailsPanel_OnButtonPurchaseClicked(std::move(card));
                }));
        }
        // The helper receives the same token vector, so the subscriptions it adds there are
        // released by OnDestroy along with the purchase one.
        tab_wiring::ConsumableLists(*this, subscriptions_);
        if (consumableDetailsPanel) consumableDetailsPanel->SetConsumable(nullptr, -1);
        if (consumableDisplayEnv) consumableDisplayEnv->SetConsumable(nullptr, false);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

// The purchase handler captures a bare this, so its token may not outlive the panel.
void ShopConsumablesPanel::OnDestroy() {
    for (EventToken& token : subscriptions_) token.Unsubscribe();
    subscriptions_.clear();
}

void ShopConsumablesPanel::LoadData() {
    ScreenTabPanel::LoadData();
    // An item equal to the selected one is skipped by the selection handler, so the old choice is
    // dropped first to let the new list's first item through.
    selectedItem = nullptr;
    selectedCategory = ZTConsts::ItemCardCategories::potion;
    categories.clear();
    // The search keeps each category once, in order of first appearance: stock in categories B, A,
    // B gives B, A. Without a merchant the list stays empty.
    if (merchant)
        for (const auto& card : merchant->Items)
            if (card && std::find(categories.begin(), categories.end(), card->ItemCategory) == categories.end())
                categories.push_back(card->ItemCategory);
    if (!categoriesListPanel) return;
    categoriesListPanel->SetItems(categories);
    categoriesListPanel->SelectFirstItem();
}

void ShopConsumablesPanel::CategoriesListPanel_OnCategorySelected(ZTConsts::ItemCardCategories category, int) {
    try {
        selectedCategory = category;
        items.clear();
        if (merchant)
            for (const auto& card : merchant->Items)
                if (card && card->ItemCategory == category) items.push_back(card);
        if (!consumableListPanel) return;
        consumableListPanel->SetItems(items);
        consumableListPanel->SelectFirstItem();
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ShopConsumablesPanel::ConsumableListPanel_OnConsumableSelected(std::shared_ptr<GameCardItem> card, int) {
    try {
        // Equality goes through CardEquals and not the pointers, and a repeated selection leaves
        // the details and the stage as they are.
        if (CardEquals(card.get(), selectedItem.get())) return;
        selectedItem = std::move(card);
        if (consumableDetailsPanel) consumableDetailsPanel->SetConsumable(selectedItem, -1);
        if (consumableDisplayEnv) consumableDisplayEnv->SetConsumable(selectedItem, true);
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ShopConsumablesPanel::ConsumableDetailsPanel_OnButtonPurchaseClicked(std::shared_ptr<GameCardItem> card) {
    try {
        if (!card) return;
        auto* shop = GetComponentInParent<ShopScene>(true);
        // Payment is judged by the equipment tab's rule, so both tabs agree on what the player can
        // afford.
        if (!ShopEquipmentPanel::CanAfford(*card)) {
            if (ZTContext::IsIAPEnabled() && shop) shop->ShowIAPConfirmDialog();
            return;
        }
        // Paying comes before the stock changes: if BuyItem throws, the merchant keeps the card.
        ZTContext::BuyItem(card);
        if (merchant) merchant->RemoveItem(card);
        // The details are refilled by hand because selecting an equal card again would be ignored
        // and leave them as they were before the purchase.
        if (consumableDetailsPanel) consumableDetailsPanel->SetConsumable(selectedItem, -1);
        // This rebuilds items and selects the first row, which is why the bought card is asked for
        // again at the end. The index is unused, so -1 will do.
        CategoriesListPanel_OnCategorySelected(selectedCategory, -1);
        // Each flag tells whether that currency was part of the price; the by-value card pointer
        // keeps the card readable after its removal from the stock.
        if (shop) shop->UpdateCurrentGold(card->GoldCost() > 0, card->KelvarsCost() > 0, card->GemsCost() > 0);
        if (consumableListPanel) consumableListPanel->TrySelectItem(card);
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

// The item stage is left out here and found by Awake in the parent scene.
KVL2_TEMPLATE("ShopScene/ShopConsumablesPanel", [](GameObject& root) {
    ui_parts::Stretched(root);
    auto& panel = root.AddComponent<ShopConsumablesPanel>();
    panel.categoriesListPanel = &widget_parts::ConsumableCategoriesPart(root);
    panel.consumableListPanel = &widget_parts::ConsumableListPart(root);
    panel.consumableDetailsPanel = &widget_parts::ConsumableDetailsPart(root);
});

}  // namespace kvl
