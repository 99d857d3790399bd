#pragma once

#include <memory>
#include "core/slot/MerchantStatus.h"
#include "screens/widgets/ScreenTabPanel.h"
#include <vector>
#include "core/consts/ZTConsts.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "scenes/framework/BaseUIScene.h"
#include "screens/stages/VehicleDisplayEnv.h"
#include "screens/vehicles/VehicleCategoriesListPanel.h"
#include "screens/vehicles/VehicleDetailsPanel.h"
#include "screens/vehicles/VehicleListPanel.h"

namespace kvl {

class Vehicle;

// The shop's vehicles tab: what the merchant sells in its world by subcategory, plus the player's own vehicles
// there, the special ones (kelvars) and the unique ones (gems); the chosen one in the details and on the
// vehicle stage. A vehicle is bought at once when the player can pay all three costs, else the store is
// offered; an owned one can be chosen to be parked at the merchant. Nothing is saved here.
class ShopVehiclesPanel : public ScreenTabPanel {
public:
    std::vector<ZTConsts::VehicleSubCategories> categories;
    ZTConsts::VehicleSubCategories selectedCategory = ZTConsts::VehicleSubCategories::None;
    bool selectedOwnedItems = false;
    bool selectedSpecialItems = false;
    bool selectedUniqueItems = false;
    /// The merchant of the open shop.
    std::shared_ptr<MerchantStatus> merchant;
    ZTConsts::Environments merchantEnv{};
    /// What the merchant sells, in catalogue order.
    std::vector<std::shared_ptr<Vehicle>> allMerchantVehicles;
    /// The selected category's vehicles in display order.
    std::vector<std::shared_ptr<Vehicle>> vehicles;
    std::shared_ptr<Vehicle> selectedVehicle;
    /// The hero-management scene above, if any; the tab does not use it.
    Ref<BaseUIScene> parentScene;
    Ref<VehicleCategoriesListPanel> categoriesListPanel;
    Ref<VehicleListPanel> vehicleListPanel;
    Ref<VehicleDetailsPanel> vehicleDetailsPanel;
    Ref<VehicleDisplayEnv> vehicleDisplayEnv;

    void Awake() override;
    void OnDestroy() override;
    /// Takes the merchant and what it sells in its world.
    void InitMerchant(std::shared_ptr<MerchantStatus> value);
    void LoadData() override;
    bool IsDialogOpen() const override { return false; }
    void CategoriesListPanel_OnCategorySelected(ZTConsts::VehicleSubCategories category, int index, bool owned,
                                                bool special, bool unique);
    void VehicleListPanel_OnVehicleSelected(const std::shared_ptr<Vehicle>& vehicle, int index);
    /// Shows the selection in the details (the owned mode for the owned entry) and on the stage.
    void RefreshCurrentVehicle(bool spawnParticles);
    /// Chooses the owned vehicle to be parked at the merchant, replacing an earlier choice.
    void VehicleDetailsPanel_OnButtonSpawnClicked(const std::shared_ptr<Vehicle>& vehicle);
    /// Buys the vehicle when all three costs can be paid, else offers the store.
    void VehicleDetailsPanel_OnButtonPurchaseClicked(const std::shared_ptr<Vehicle>& vehicle);

private:
    std::vector<EventToken> subscriptions_;
};

}  // namespace kvl
