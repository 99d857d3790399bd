#pragma once

#include "core/consts/ZTConsts.h"

namespace kvl {

// One weapon choice of an enemy build: the type and its weight among the build's choices. Never saved.
class EnemyWeapon {
public:
    ZTConsts::EquipCardTypes EquipType;
    int SpawnPct;

    EnemyWeapon(ZTConsts::EquipCardTypes equipType, int spawnPct) : EquipType(equipType), SpawnPct(spawnPct) {}
};

}  // namespace kvl
