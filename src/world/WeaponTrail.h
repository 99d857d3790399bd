#pragma once

#include <memory>

#include "engine/object/Behaviour.h"

namespace kvl {

class GameCardEquipment;
class GameObject;

// The swing trail of a melee weapon. Until the trail renderers land, a prepared trail only waits, inactive,
// for its swing.
class WeaponTrail : public Behaviour {
public:
    /// Prepares a new trail: its object is deactivated until a swing plays it (the arguments are not used).
    void Init(GameObject* parent, const std::shared_ptr<GameCardEquipment>& equipment);
};

}  // namespace kvl
