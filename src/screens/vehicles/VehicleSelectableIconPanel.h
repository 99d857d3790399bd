#pragma once

#include <memory>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "screens/vehicles/VehicleIconsCache.h"
#include "screens/widgets/SelectableIconPanel.h"

namespace kvl {

class Vehicle;

// One vehicle of a vehicle list: its name and portrait. Only the selected background follows the selection;
// the normal one keeps what the layout gave it.
class VehicleSelectableIconPanel : public SelectableIconPanel {
public:
    Event<std::shared_ptr<kvl::Vehicle>, int> OnVehicleButtonClicked;
    Ref<Image> imgVehicleIcon;
    Ref<Text> txtName;
    std::shared_ptr<kvl::Vehicle> Vehicle;

    /// Shows the vehicle with its portrait from the list's cache (rendered into it the first time).
    void SetCurrentVehicle(std::shared_ptr<kvl::Vehicle> vehicle, int itemIdx,
                           const std::shared_ptr<VehicleIconsCache>& imageCache);
    Event<std::shared_ptr<kvl::Vehicle>, int>& ClickEvent() { return OnVehicleButtonClicked; }

    void Awake() override;

protected:
    void RaiseClicked() override;
    void ApplySelectedLook() override;

private:
    void Bind();
};

}  // namespace kvl
