#include "vehicles/BaseVehicleController.h"

namespace kvl {

void BaseVehicleController::RemoveHealthPoints(float damage, CharBaseController* attackerController,
                                               Vector3 hitPosition) {
    hits_.push_back({damage, attackerController, hitPosition});
    if (Vehicle) Vehicle->RemoveHealthPoints(damage);
}

}  // namespace kvl
