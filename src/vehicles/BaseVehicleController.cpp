#include "vehicles/BaseVehicleController.h"
#include "core/RecentRecords.h"

namespace kvl {

void BaseVehicleController::RemoveHealthPoints(float damage, CharBaseController* attackerController,
                                               Vector3 hitPosition) {
    KeepRecent(hits_, VehicleHit{damage, attackerController, hitPosition});
    if (Vehicle) Vehicle->RemoveHealthPoints(damage);
}

}  // namespace kvl
