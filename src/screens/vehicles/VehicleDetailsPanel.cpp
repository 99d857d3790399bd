/*
 * Shows one vehicle's name, icon, stats and, depending on the mode, its costs, a spawn notice or
 * an action button. SetVehicle stores the vehicle and mode and redraws everything from them;
 * BtnAction1Clicked later reads the same two members to decide which event to raise. The parts
 * that depend on the mode are hidden before the matching ones are shown, so the panel can be
 * reused for one vehicle after another.
 */
#include "screens/vehicles/VehicleDetailsPanel.h"

#include <exception>
#include <string>
#include <utility>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/helpers/ZTHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZRes.h"
#include "data/characters/Vehicle.h"
#include "engine/object/ComponentRegistry.h"
#include "rules/items/CardsHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(VehicleDetailsPanel);

namespace {

// Formats a stat as rich text: the label at 70 percent size with a colon, then the value in white
// at full size.
std::string StatLine(const std::string& label, const std::string& value) {
    return "<size=70%>" + label + ":</size> <color=#FFFFFF>" + value + "</color>";
}

}  // namespace

void VehicleDetailsPanel::Awake() {
    // The button has to be found before BindActionButtons can work with it, hence this order.
    Bind();
    BindActionButtons();
    InitGUI();
}

void VehicleDetailsPanel::Bind() {
    FindActionButtons();
    GameObject& root = gameObject();
    // Looks a text up by object name only when the field is still empty, so references set
    // beforehand win and SetVehicle can call Bind each time.
    auto text = [&](Ref<Text>& field, const char* name) {
        if (!field) field = SceneObjectExtensions::FindByName<Text>(&root, name, true);
    };
    text(txtVehicleName, "txtVehicleName");
    text(txtVehicleCategory, "txtVehicleCategory");
    text(txtStatsSpeed, "txtStatsSpeed");
    text(txtStatsDamage, "txtStatsDamage");
    text(txtStatsMass, "txtStatsMass");
    text(txtSpawnInfo, "txtSpawnInfo");
    if (!CostPanel) CostPanel = root.GetComponentInChildren<DetailsCostPanel>(true);
    if (!imgVehicleIcon) imgVehicleIcon = SceneObjectExtensions::FindByName<Image>(&root, "imgVehicleIcon", true);
    if (!pnlSpawnInfo) pnlSpawnInfo = SceneObjectExtensions::FindByName(&root, "pnlSpawnInfo", true);
}

void VehicleDetailsPanel::SetVehicle(DetailsModes mode, std::shared_ptr<kvl::Vehicle> vehicle,
                                     std::shared_ptr<VehicleIconsCache> imageCache) {
    try {
        Bind();
        Vehicle = std::move(vehicle);
        DetailsMode = mode;
        gameObject().SetActive(Vehicle != nullptr);
        // The old texts stay in the hidden panel, but with Vehicle null a click on the button does
        // nothing.
        if (!Vehicle) return;
        const kvl::Vehicle& shown = *Vehicle;
        SetText(txtVehicleName.get(), shown.VehicleName);
        SetText(txtVehicleCategory.get(), CardsHelper::GetVehicleCategoryName(shown.VehicleSubcategory));
        // Without a cache from the caller, a temporary one serves this call alone, so the icon is
        // not kept in it for the next vehicle. Callers that show many vehicles gain by passing the
        // same cache each time.
        if (!imageCache) imageCache = std::make_shared<VehicleIconsCache>();
        if (imgVehicleIcon) imgVehicleIcon->sprite = CachedVehicleIcon(*imageCache, Vehicle);

        SetText(txtStatsSpeed.get(),
                StatLine(ZRes::GetString("vehicleAttrMaxSpeed"),
                         ZTHelper::FormatValue(shown.DisplaySpeed) + " " + ZRes::GetString("vehicleAttrMaxSpeedUnit")));
        // The value is scaled by 100 before formatting: MaxHealthPoints of 1.5 is passed on as
        // 150.
        SetText(txtStatsDamage.get(),
                StatLine(ZRes::GetString("vehicleAttrDamage"), ZTHelper::FormatValue(shown.MaxHealthPoints * 100)));
        SetText(txtStatsMass.get(), StatLine(ZRes::GetString("vehicleAttrMass"),
                                             ZTHelper::FormatValue(ZTHelper::ToInt(shown.TrafficMass))));

        // Costs appear in ShopPurchase mode alone. Hiding the panel first clears prices left from
        // an earlier call in that mode.
        SetActive(CostPanel.get(), false);
        if (mode == DetailsModes::ShopPurchase && CostPanel) {
            SetActive(CostPanel.get(), true);
            CostPanel->SetCosts(shown.GemsCost, shown.GoldCost, shown.KelvarsCost);
        }

        SetActive(btnAction1.get(), false);
        SetActive(pnlSpawnInfo.get(), false);
        // Shows the button with the given caption and enables it again, in case it was disabled
        // since the last vehicle.
        auto showButton = [this](const char* key) {
            if (!btnAction1) return;
            SetActive(btnAction1.get(), true);
            btnAction1->SetText(ZRes::GetString(key));
            btnAction1->SetEnabled(true);
        };
        if (mode == DetailsModes::VehicleOwned) {
            // A vehicle that is already the slot's spawned one gets the notice in place of a
            // button. With no slot loaded, nothing counts as spawned and the spawn button is
            // offered.
            if (ZTContext::Slot && ZTContext::Slot->MerchantSpawnVehicleId == shown.VehicleId) {
                SetActive(pnlSpawnInfo.get(), true);
                SetText(txtSpawnInfo.get(), ZRes::GetString("vehicleSpawned"));
            } else {
                showButton("vehicleSpawn");
            }
        } else {
            // Every mode other than VehicleOwned ends here, so the purchase button can appear
            // without the cost panel.
            showButton("vehiclePurchase");
        }
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void VehicleDetailsPanel::BtnAction1Clicked() {
    if (!Vehicle) return;
    // The same mode test as in SetVehicle, so the event raised agrees with the caption on the
    // button. The events pass the stored vehicle, and a click without a listener has no effect.
    if (DetailsMode == DetailsModes::VehicleOwned) {
        if (!OnButtonSpawnClicked.empty()) OnButtonSpawnClicked.Invoke(Vehicle);
    } else if (!OnButtonPurchaseClicked.empty()) {
        OnButtonPurchaseClicked.Invoke(Vehicle);
    }
}

}  // namespace kvl
