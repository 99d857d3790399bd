#pragma once

#include "core/consts/ZTConsts.h"

namespace kvl {

// Who sits in a vehicle while the traffic or a guard group drives it. Rebuilt with the vehicle's catalogue
// values, never saved.
class VehicleDriver {
public:
    ZTConsts::CharacterTypes CharType{};
    int Qty = 0;  // occupants generated for the vehicle; the first two are seated visibly

    VehicleDriver() = default;
    /// A driver record of that many characters of the type.
    VehicleDriver(ZTConsts::CharacterTypes charType, int qty) : CharType(charType), Qty(qty) {}
};

}  // namespace kvl
