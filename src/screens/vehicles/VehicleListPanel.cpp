/*
 * Fills a list with vehicle icons and finds entries by id, leaving icon building and selection to
 * SelectableListPanel. SetItems passes one shared portrait cache to each icon it builds.
 */
#include "screens/vehicles/VehicleListPanel.h"

#include <exception>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "data/characters/Vehicle.h"
#include "engine/object/ComponentRegistry.h"
#include "scenes/framework/UIHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(VehicleListPanel);

void VehicleListPanel::Awake() {
    SelectableListPanel::Awake();
    UIHelper::InitComponentSfx(&gameObject());
}

void VehicleListPanel::SetItems(std::vector<std::shared_ptr<Vehicle>> origItems) {
    try {
        // Later fills reuse the same map, so whoever took the pointer from GetIconsCache also sees
        // portraits added afterwards.
        if (!vehiclesIconsCache) vehiclesIconsCache = std::make_shared<VehicleIconsCache>();
        BuildIcons(std::move(origItems),
                   [this](VehicleSelectableIconPanel& icon, const std::shared_ptr<Vehicle>& vehicle, int index) {
                       icon.SetCurrentVehicle(vehicle, index, vehiclesIconsCache);
                   });
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

bool VehicleListPanel::TrySelectItem(const std::shared_ptr<Vehicle>& vehicle) {
    if (!vehicle) return false;
    // Ids are compared, not pointers, so another Vehicle object with the same id matches; null
    // entries are passed over.
    return SelectFirstWhere([&vehicle](const std::shared_ptr<Vehicle>& listed) {
        return listed && listed->VehicleId == vehicle->VehicleId;
    });
}

}  // namespace kvl
