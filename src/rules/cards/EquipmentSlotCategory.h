#pragma once

#include "core/consts/ZTConsts.h"

namespace kvl {

// One row of the category lists of the equipment screens.
class EquipmentSlotCategory {
public:
    ZTConsts::EquipCategories Category = ZTConsts::EquipCategories::Weapon;
    int ItemsCount = 0;
    bool HasBetterItem = false;
    bool IsSpecialCategory = false;
};

}  // namespace kvl
