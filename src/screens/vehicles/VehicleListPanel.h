#pragma once

#include <memory>
#include <vector>

#include "engine/object/Event.h"
#include "screens/vehicles/VehicleIconsCache.h"
#include "screens/vehicles/VehicleSelectableIconPanel.h"
#include "screens/widgets/SelectableListPanel.h"

namespace kvl {

// The vehicles of one category, one selected at a time, each with its portrait. The portraits stay in the
// panel's cache by VehicleId for the panel's life, so a list built again renders none twice.
class VehicleListPanel : public SelectableListPanel<std::shared_ptr<Vehicle>, VehicleSelectableIconPanel> {
public:
    /// Raised on every selection; with none and -1 when the list is empty.
    Event<std::shared_ptr<Vehicle>, int> OnVehicleSelected;

    /// Rebuilds the icons, one per vehicle; nothing is selected.
    void SetItems(std::vector<std::shared_ptr<Vehicle>> origItems);
    /// Selects the first vehicle with the same VehicleId; false, with no event, without one.
    bool TrySelectItem(const std::shared_ptr<Vehicle>& vehicle);
    /// The portraits made so far (none before the first fill).
    std::shared_ptr<VehicleIconsCache> GetIconsCache() const { return vehiclesIconsCache; }
    void Awake() override;
    void ItemIcon_OnVehicleButtonClicked(const std::shared_ptr<Vehicle>& vehicle, int index) {
        IconClicked(vehicle, index);
    }

protected:
    void RaiseSelected(const std::shared_ptr<Vehicle>& vehicle, int index) override {
        if (!OnVehicleSelected.empty()) OnVehicleSelected.Invoke(vehicle, index);
    }

private:
    std::shared_ptr<VehicleIconsCache> vehiclesIconsCache;
};

}  // namespace kvl
