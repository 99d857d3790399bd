/*
 * Prepares a trail by switching its object off, ignoring both arguments.
 */
#include "world/WeaponTrail.h"

#include "engine/object/GameObject.h"

namespace kvl {

void WeaponTrail::Init(GameObject*, const std::shared_ptr<GameCardEquipment>&) { gameObject().SetActive(false); }

}  // namespace kvl
