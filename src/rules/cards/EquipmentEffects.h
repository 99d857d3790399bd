#pragma once

#include <string>

#include "core/consts/ZTConsts.h"

namespace kvl {

// The effect numbers of an equipment card, rebuilt by the catalogue on every initialisation. Never saved.
class EquipmentEffects {
public:
    int Damage = 0;  // base damage per hit
    int Armor = 0;
    int SequentialAttacksMin = 0;  // least and most attacks in a row of an enemy's attack series
    int SequentialAttacksMax = 0;
    int ZeroAccuracyDistance = 0;  // range of a ranged weapon
    int ClipCapacity = 0;          // rounds per clip
    std::string TrailType;         // swing trail
    int SplashPct = 0;             // share of damage dealt to others in the arc
    int SplashAngle = 0;           // degrees; 0 means the default arc
    ZTConsts::CameraShakeStrength CameraShakeStrength = ZTConsts::CameraShakeStrength::none;
    bool CameraShakeOnStart = false;
    bool SkipCameraShakeOnHit = false;
    int IncreaseInventorySize = 0;  // belts
    int MaxAffixes = 0;             // affix slots the type allows
    int BlockPct = 0;               // shields
    int MoveSpeedPct = 0;
};

}  // namespace kvl
