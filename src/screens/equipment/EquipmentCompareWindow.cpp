/*
 * Shows the hero's worn card by handing it to an EquipmentDetailsPanel nested in the window, then
 * opening the window with the base class's Show.
 */
#include "screens/equipment/EquipmentCompareWindow.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(EquipmentCompareWindow);

void EquipmentCompareWindow::Awake() {
    BaseUIWindow::Awake();
    if (!DetailsPanel) DetailsPanel = gameObject().GetComponentInChildren<EquipmentDetailsPanel>(true);
}

void EquipmentCompareWindow::Show(const std::shared_ptr<GameCardEquipment>& card) {
    if (!DetailsPanel) DetailsPanel = gameObject().GetComponentInChildren<EquipmentDetailsPanel>(true);
    if (DetailsPanel) {
        // Set before the card: SetEquipment reads the mode and, under EquipCompare, stops before
        // it settles buttons.
        DetailsPanel->DetailsMode = ZTConsts::DetailsModes::EquipCompare;
        DetailsPanel->SetEquipment(card);
    }
    Show(false);
}

}  // namespace kvl
