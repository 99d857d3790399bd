#include "screens/shop/ShopVehiclesPanel.h"

#include <algorithm>
#include <exception>
#include <string>
#include <tuple>
#include <utility>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "data/characters/Vehicle.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Resources.h"
#include "engine/ui/widgets/UiParts.h"
#include "rules/items/CardsHelper.h"
#include "rules/locations/LevelHelper.h"
#include "scenes/shells/HeroManagementScene.h"
#include "scenes/shells/ShopScene.h"
#include "screens/widgets/WidgetParts.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ShopVehiclesPanel);

KVL2_DESCRIBED_FIELDS(ShopVehiclesPanel, fields) {
    using P = ShopVehiclesPanel;
    fields.Field("categoriesListPanel", &P::categoriesListPanel)
        .Field("vehicleListPanel", &P::vehicleListPanel)
        .Field("vehicleDetailsPanel", &P::vehicleDetailsPanel)
        .Field("vehicleDisplayEnv", &P::vehicleDisplayEnv);
}

namespace {

using VehiclePtr = std::shared_ptr<Vehicle>;

bool Ordinary(const Vehicle& vehicle) { return !vehicle.IsSpecial() && !vehicle.IsUnique(); }

bool SameVehicle(const VehiclePtr& a, const VehiclePtr& b) {
    if (!a || !b) return !a && !b;
    return a->VehicleId == b->VehicleId;
}

// The vehicles that pass, in catalogue order, then stably by the key: equal keys keep catalogue order.
template <typename Pass, typename Key>
std::vector<VehiclePtr> Listed(const std::vector<VehiclePtr>& all, Pass pass, Key key) {
    std::vector<VehiclePtr> listed;
    for (const auto& vehicle : all)
        if (vehicle && pass(*vehicle)) listed.push_back(vehicle);
    std::stable_sort(listed.begin(), listed.end(),
                     [&key](const VehiclePtr& a, const VehiclePtr& b) { return key(*a) < key(*b); });
    return listed;
}

}  // namespace

void ShopVehiclesPanel::Awake() {
    try {
        ZTContext::Initialize();
        parentScene = GetComponentInParent<HeroManagementScene>(true);
        auto* shop = GetComponentInParent<ShopScene>(true);
        if (!vehicleDisplayEnv && shop && shop->vehicleDisplay)
            vehicleDisplayEnv = shop->vehicleDisplay->GetComponentInChildren<VehicleDisplayEnv>(true);
        if (vehicleDetailsPanel) {
            vehicleDetailsPanel->DetailsMode = VehicleDetailsPanel::DetailsModes::ShopPurchase;
            subscriptions_.push_back(vehicleDetailsPanel->OnButtonPurchaseClicked.Subscribe(
                [this](VehiclePtr vehicle) { VehicleDetailsPanel_OnButtonPurchaseClicked(vehicle); }));
            subscriptions_.push_back(vehicleDetailsPanel->OnButtonSpawnClicked.Subscribe(
                [this](VehiclePtr vehicle) { VehicleDetailsPanel_OnButtonSpawnClicked(vehicle); }));
        }
        if (categoriesListPanel) {
            subscriptions_.push_back(categoriesListPanel->OnCategorySelected.Subscribe(
                [this](ZTConsts::VehicleSubCategories category, int index, bool owned, bool special, bool unique) {
                    CategoriesListPanel_OnCategorySelected(category, index, owned, special, unique);
                }));
            categoriesListPanel->SetItems({}, false, false, false);
        }
        if (vehicleListPanel) {
            subscriptions_.push_back(vehicleListPanel->OnVehicleSelected.Subscribe(
                [this](VehiclePtr vehicle, int index) { VehicleListPanel_OnVehicleSelected(vehicle, index); }));
            vehicleListPanel->SetItems({});
        }
        if (vehicleDetailsPanel)
            vehicleDetailsPanel->SetVehicle(VehicleDetailsPanel::DetailsModes::ShopPurchase, nullptr, nullptr);
        if (vehicleDisplayEnv) vehicleDisplayEnv->SetVehicle(nullptr, false);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void ShopVehiclesPanel::OnDestroy() {
    for (EventToken& token : subscriptions_) token.Unsubscribe();
    subscriptions_.clear();
}

void ShopVehiclesPanel::InitMerchant(std::shared_ptr<MerchantStatus> value) {
    merchant = std::move(value);
    merchantEnv = merchant ? LevelHelper::GetMerchantEnvironment(merchant->MerchantType) : ZTConsts::Environments{};
    allMerchantVehicles = merchant ? CardsHelper::GetMerchantVehicles(merchantEnv) : std::vector<VehiclePtr>{};
}

void ShopVehiclesPanel::LoadData() {
    ScreenTabPanel::LoadData();
    try {
        selectedVehicle = nullptr;
        selectedCategory = ZTConsts::VehicleSubCategories::None;
        categories.clear();
        bool anySpecial = false;
        bool anyUnique = false;
        for (const auto& vehicle : allMerchantVehicles) {
            if (!vehicle) continue;
            anySpecial = anySpecial || vehicle->IsSpecial();
            anyUnique = anyUnique || vehicle->IsUnique();
            if (Ordinary(*vehicle) &&
                std::find(categories.begin(), categories.end(), vehicle->VehicleSubcategory) == categories.end())
                categories.push_back(vehicle->VehicleSubcategory);
        }
        const auto& owned = ZTContext::RequireSlot().Vehicles;
        const bool anyOwned = std::any_of(owned.begin(), owned.end(), [this](const VehiclePtr& vehicle) {
            return vehicle && vehicle->VehicleEnvironment == merchantEnv;
        });
        if (!categoriesListPanel) return;
        categoriesListPanel->SetItems(categories, anyOwned, anySpecial, anyUnique);
        categoriesListPanel->SelectFirstItem();
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ShopVehiclesPanel::CategoriesListPanel_OnCategorySelected(ZTConsts::VehicleSubCategories category, int, bool owned,
                                                               bool special, bool unique) {
    try {
        selectedCategory = category;
        selectedOwnedItems = owned;
        selectedSpecialItems = special;
        selectedUniqueItems = unique;
        vehicles.clear();
        if (owned) {
            for (const auto& vehicle : ZTContext::RequireSlot().Vehicles)
                if (vehicle && vehicle->VehicleEnvironment == merchantEnv) vehicles.push_back(vehicle);
        } else if (special) {
            vehicles = Listed(
                allMerchantVehicles, [](const Vehicle& v) { return v.IsSpecial(); },
                [](const Vehicle& v) {
                    return std::make_tuple(v.CostKelvarsOnlyFactor, v.CostGoldAndKelvarsFactor, v.GemsCost,
                                           v.CostGoldOnlyFactor, v.VehicleSubcategory);
                });
        } else if (unique) {
            vehicles = Listed(
                allMerchantVehicles, [](const Vehicle& v) { return v.IsUnique(); },
                [](const Vehicle& v) { return std::make_tuple(v.GemsCost, v.VehicleSubcategory); });
        } else {
            vehicles = Listed(
                allMerchantVehicles,
                [category](const Vehicle& v) { return v.VehicleSubcategory == category && Ordinary(v); },
                [](const Vehicle& v) {
                    return std::make_tuple(v.CostKelvarsOnlyFactor, v.CostGoldAndKelvarsFactor, v.CostGoldOnlyFactor);
                });
        }
        if (!vehicleListPanel) return;
        vehicleListPanel->SetItems(vehicles);
        vehicleListPanel->SelectFirstItem();
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ShopVehiclesPanel::VehicleListPanel_OnVehicleSelected(const std::shared_ptr<Vehicle>& vehicle, int) {
    try {
        if (SameVehicle(vehicle, selectedVehicle)) return;
        selectedVehicle = vehicle;
        RefreshCurrentVehicle(true);
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ShopVehiclesPanel::RefreshCurrentVehicle(bool spawnParticles) {
    using Modes = VehicleDetailsPanel::DetailsModes;
    if (vehicleDetailsPanel)
        vehicleDetailsPanel->SetVehicle(selectedOwnedItems ? Modes::VehicleOwned : Modes::ShopPurchase, selectedVehicle,
                                        vehicleListPanel ? vehicleListPanel->GetIconsCache() : nullptr);
    if (vehicleDisplayEnv) vehicleDisplayEnv->SetVehicle(selectedVehicle, spawnParticles);
}

void ShopVehiclesPanel::VehicleDetailsPanel_OnButtonSpawnClicked(const std::shared_ptr<Vehicle>& vehicle) {
    try {
        if (!vehicle) return;
        ZTContext::RequireSlot().MerchantSpawnVehicleId = vehicle->VehicleId;
        RefreshCurrentVehicle(false);
        PlaySfxFromParent("Scenes/VehicleSpawn");
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ShopVehiclesPanel::VehicleDetailsPanel_OnButtonPurchaseClicked(const std::shared_ptr<Vehicle>& vehicle) {
    try {
        if (!vehicle) return;
        auto* shop = GetComponentInParent<ShopScene>(true);
        const SaveSlotStatus& slot = ZTContext::RequireSlot();
        if (slot.PlayerGold < vehicle->GoldCost || slot.PlayerKelvars < vehicle->KelvarsCost ||
            ZTContext::PlayerGems() < vehicle->GemsCost) {
            if (shop) shop->ShowIAPConfirmDialog();
            return;
        }
        ZTContext::BuyVehicle(vehicle);
        std::erase_if(allMerchantVehicles, [&vehicle](const VehiclePtr& offer) { return SameVehicle(offer, vehicle); });
        LoadData();
        if (vehicleListPanel) vehicleListPanel->TrySelectItem(vehicle);
        if (shop) shop->UpdateCurrentGold(vehicle->GoldCost > 0, vehicle->KelvarsCost > 0, vehicle->GemsCost > 0);
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

// The tab's layout: the category row, the vehicle list and the details; the stage is the shop's own.
KVL2_TEMPLATE("ShopScene/ShopVehiclesPanel", [](GameObject& root) {
    ui_parts::Stretched(root);
    auto& panel = root.AddComponent<ShopVehiclesPanel>();
    panel.categoriesListPanel = &widget_parts::VehicleCategoriesPart(root);
    panel.vehicleListPanel = &widget_parts::VehicleListPart(root);
    panel.vehicleDetailsPanel = &widget_parts::VehicleDetailsPart(root);
});

}  // namespace kvl
