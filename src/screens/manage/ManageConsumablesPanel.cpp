/*
 * Runs the inventory tab as a chain of selections: LoadData collects the categories present among
 * the held consumables and selects the first, the category handler filters the cards and selects
 * the first match, and the card handler passes the choice to the details and the item stage. Awake
 * has to come before LoadData, because its subscriptions carry a selection from one list to the
 * next. The categories and items members are snapshots taken from CardsHelper, and a null widget
 * reference skips its step.
 */
#include "screens/manage/ManageConsumablesPanel.h"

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
#include "rules/items/CardsHelper.h"
#include "scenes/shells/HeroManagementScene.h"
#include "screens/widgets/ScreenTabWiring.h"
#include "screens/widgets/WidgetParts.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ManageConsumablesPanel);

KVL2_DESCRIBED_FIELDS(ManageConsumablesPanel, fields) {
    using P = ManageConsumablesPanel;
    fields.Field("categoriesListPanel", &P::categoriesListPanel)
        .Field("consumableListPanel", &P::consumableListPanel)
        .Field("consumableDetailsPanel", &P::consumableDetailsPanel)
        .Field("consumableDisplayEnv", &P::consumableDisplayEnv);
}

void ManageConsumablesPanel::Awake() {
    try {
        ZTContext::Initialize();
        auto* parentScene = GetComponentInParent<HeroManagementScene>(true);
        // A stage that is already assigned wins. The template below leaves this field unset, so a
        // panel built from it depends on this search under the parent scene.
        if (!consumableDisplayEnv && parentScene && parentScene->consumableDisplay)
            consumableDisplayEnv = parentScene->consumableDisplay->GetComponentInChildren<ConsumableDisplayEnv>(true);
        if (consumableDetailsPanel)
            consumableDetailsPanel->DetailsMode = ConsumableDetailsPanel::DetailsModes::ConsumablesManagement;
        tab_wiring::ConsumableLists(*this, subscriptions_);
        if (consumableDetailsPanel) consumableDetailsPanel->SetConsumable(nullptr, -1);
        if (consumableDisplayEnv) consumableDisplayEnv->SetConsumable(nullptr, false);
    } catch (const std::exception& e) {
        // A throw is logged and goes no further, so the steps before it stay in effect and the
        // later ones are skipped.
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void ManageConsumablesPanel::OnDestroy() {
    for (EventToken& token : subscriptions_) token.Unsubscribe();
    subscriptions_.clear();
}

void ManageConsumablesPanel::LoadData() {
    ScreenTabPanel::LoadData();
    try {
        // Must be cleared before the lists are refilled: the card handler ignores a card with the
        // id already selected, so the same first card would otherwise not be refreshed after a
        // reload.
        selectedItem = nullptr;
        selectedCategory = ZTConsts::ItemCardCategories::potion;
        categories.clear();
        // Keeps each category once, in order of first appearance: cards of categories A, B, A give
        // A, B.
        for (const auto& card : CardsHelper::GetInventoryConsumables()) {
            if (card && std::find(categories.begin(), categories.end(), card->ItemCategory) == categories.end())
                categories.push_back(card->ItemCategory);
        }
        if (categoriesListPanel) {
            categoriesListPanel->SetItems(categories);
            categoriesListPanel->SelectFirstItem();
        }
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ManageConsumablesPanel::CategoriesListPanel_OnCategorySelected(ZTConsts::ItemCardCategories category, int) {
    try {
        selectedCategory = category;
        items.clear();
        // Reads the inventory again instead of reusing cards from LoadData, and keeps its order
        // within the category.
        for (const auto& card : CardsHelper::GetInventoryConsumables())
            if (card && card->ItemCategory == category) items.push_back(card);
        if (consumableListPanel) {
            consumableListPanel->SetItems(items);
            consumableListPanel->SelectFirstItem();
        }
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ManageConsumablesPanel::ConsumableListPanel_OnConsumableSelected(std::shared_ptr<GameCardItem> card, int) {
    try {
        const std::string was = selectedItem ? selectedItem->AssignedCardId : std::string();
        const std::string now = card ? card->AssignedCardId : std::string();
        // Two objects with the same AssignedCardId count as one selection. Presence is compared as
        // well, so going from a card to none still updates the views.
        if (static_cast<bool>(selectedItem) == static_cast<bool>(card) && was == now) return;
        selectedItem = std::move(card);
        RefreshCurrentConsumable();
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

// Passes a null selection on too, so the details and the stage are cleared together.
void ManageConsumablesPanel::RefreshCurrentConsumable() {
    if (consumableDetailsPanel) consumableDetailsPanel->SetConsumable(selectedItem, -1);
    if (consumableDisplayEnv) consumableDisplayEnv->SetConsumable(selectedItem, true);
}

KVL2_TEMPLATE("HeroManagementScene/ManageConsumablesPanel", [](GameObject& root) {
    ui_parts::Stretched(root);
    auto& panel = root.AddComponent<ManageConsumablesPanel>();
    panel.categoriesListPanel = &widget_parts::ConsumableCategoriesPart(root);
    panel.consumableListPanel = &widget_parts::ConsumableListPart(root);
    panel.consumableDetailsPanel = &widget_parts::ConsumableDetailsPart(root);
});

}  // namespace kvl
