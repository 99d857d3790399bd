#pragma once

#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "world/weapons/WeaponTrail.h"

namespace kvl {

class GameCardEquipment;

// A weapon or shield mounted on a character model: its card, its swing trails and its tip and grip points.
class WeaponController : public Behaviour {
public:
    bool IsAttacking = false;  // nothing sets it
    std::shared_ptr<GameCardEquipment> Equipment;
    Ref<WeaponTrail> TrailMedium;
    Ref<WeaponTrail> TrailHeavy;
    Ref<Transform> Tip;           // the weapon's child "TIP"
    Ref<Transform> HandPosition;  // the weapon's child "HandPosition"
};

}  // namespace kvl
