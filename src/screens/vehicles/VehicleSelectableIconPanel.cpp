/*
 * Shows one vehicle as a list icon and reports clicks with the vehicle and index last set.
 * SetCurrentVehicle stores both, fills the name and portrait, then applies the selected and greyed
 * looks. The portrait comes through CachedVehicleIcon, which renders only on a cache miss.
 */
#include "screens/vehicles/VehicleSelectableIconPanel.h"

#include <exception>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/helpers/ZTHelper.h"
#include "data/characters/Vehicle.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(VehicleSelectableIconPanel);

std::shared_ptr<const Sprite> CachedVehicleIcon(VehicleIconsCache& cache, const std::shared_ptr<Vehicle>& vehicle) {
    if (!vehicle) return nullptr;
    auto found = cache.find(vehicle->VehicleId);
    // The render runs before emplace, so an exception adds no entry and the next call renders
    // again, while a null result is stored.
    if (found == cache.end()) found = cache.emplace(vehicle->VehicleId, ZTHelper::GetVehicleIcon(vehicle)).first;
    return found->second;
}

void VehicleSelectableIconPanel::Awake() {
    Bind();
    SelectableIconPanel::Awake();
}

// Looks up only refs that are still empty, so Awake and SetCurrentVehicle may call it in either
// order.
void VehicleSelectableIconPanel::Bind() {
    GameObject& root = gameObject();
    if (!imgVehicleIcon) imgVehicleIcon = SceneObjectExtensions::FindByName<Image>(&root, "imgVehicleIcon", true);
    if (!txtName) txtName = SceneObjectExtensions::FindByName<Text>(&root, "txtName", true);
}

void VehicleSelectableIconPanel::SetCurrentVehicle(std::shared_ptr<kvl::Vehicle> vehicle, int itemIdx,
                                                   const std::shared_ptr<VehicleIconsCache>& imageCache) {
    try {
        Bind();
        Vehicle = std::move(vehicle);
        ItemIdx = itemIdx;
        SetText(txtName.get(), Vehicle ? Vehicle->VehicleName : std::string());
        // A missing cache or a null vehicle clears the sprite, so a refilled icon does not keep
        // the earlier portrait.
        if (imgVehicleIcon) imgVehicleIcon->sprite = imageCache ? CachedVehicleIcon(*imageCache, Vehicle) : nullptr;
        ApplySelectedLook();
        ApplyGrayedLook();
        InitGUI();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

// Pop is called whatever _isSelected is, and SetCurrentVehicle comes through here too, so filling
// an icon also asks for it.
void VehicleSelectableIconPanel::ApplySelectedLook() {
    SetActive(imgBgSelected.get(), _isSelected);
    Pop(PopStyle::Item);
}

void VehicleSelectableIconPanel::RaiseClicked() {
    if (!OnVehicleButtonClicked.empty()) OnVehicleButtonClicked.Invoke(Vehicle, ItemIdx);
}

}  // namespace kvl
