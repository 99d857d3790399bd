#pragma once

#include <memory>

#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "screens/hero/ActionDetailsPanel.h"
#include "screens/vehicles/VehicleIconsCache.h"
#include "screens/widgets/DetailsCostPanel.h"

namespace kvl {

class Vehicle;

// The details of one vehicle: name, subcategory, portrait, speed, damage and mass, and one action: spawning
// an owned vehicle at the merchant (or the note that it is chosen already), or buying one in the shop with
// its cost line.
class VehicleDetailsPanel : public ActionDetailsPanel {
public:
    enum class DetailsModes : int { VehicleOwned = 0, ShopPurchase = 1 };

    Event<std::shared_ptr<kvl::Vehicle>> OnButtonSpawnClicked;
    Event<std::shared_ptr<kvl::Vehicle>> OnButtonPurchaseClicked;
    std::shared_ptr<kvl::Vehicle> Vehicle;
    DetailsModes DetailsMode = DetailsModes::VehicleOwned;
    Ref<Text> txtVehicleName;
    Ref<Text> txtVehicleCategory;
    Ref<DetailsCostPanel> CostPanel;
    Ref<Text> txtStatsSpeed;
    Ref<Text> txtStatsDamage;
    Ref<Text> txtStatsMass;
    Ref<Image> imgVehicleIcon;
    /// Shown in place of the button once the owned vehicle is the one chosen for spawning.
    Ref<GameObject> pnlSpawnInfo;
    Ref<Text> txtSpawnInfo;

    /// Shows the vehicle for the mode, its portrait from the cache (a new one of its own without one); none
    /// hides the panel.
    void SetVehicle(DetailsModes mode, std::shared_ptr<kvl::Vehicle> vehicle,
                    std::shared_ptr<VehicleIconsCache> imageCache);
    /// Spawn in the owned mode, buy in the shop mode.
    void BtnAction1Clicked() override;

    void Awake() override;

private:
    // The owner may call before this panel's own Awake: the parts are looked up on first use.
    void Bind();
};

}  // namespace kvl
