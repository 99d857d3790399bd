#pragma once

#include "core/consts/ZTConsts.h"
#include "core/saves/JsonMembers.h"

namespace kvl {

// A kind of equipment the hero has seen carried by a killed enemy, kept in the save slot.
class UnlockedEquipment {
public:
    ZTConsts::EquipCategories Category = ZTConsts::EquipCategories::Weapon;
    ZTConsts::EquipCardTypes EquipType{};
    int EquipVariant = 0;
    ZTConsts::CharacterTypes EnemyType{};
    ZTConsts::CharacterGrades EnemyGrade = ZTConsts::CharacterGrades::normal;
    int EnemyLevel = 0;

    KVL2_JSON_RECORD(UnlockedEquipment, KVL2_KEY(Category, "c"), KVL2_KEY(EquipType, "t"), KVL2_KEY(EquipVariant, "v"),
                     KVL2_KEY(EnemyType, "e"), KVL2_KEY(EnemyGrade, "g"), KVL2_KEY(EnemyLevel, "l"))
};

}  // namespace kvl
