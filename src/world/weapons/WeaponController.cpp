/*
 * Registers the weapon component, which holds data and has no behaviour here.
 */
#include "world/weapons/WeaponController.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "rules/cards/GameCardEquipment.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(WeaponController);

}  // namespace kvl
