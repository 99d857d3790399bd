#pragma once

#include <optional>
#include <string>

#include "core/consts/ZTConsts.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/colliders/Collider.h"

namespace kvl {

class FightingBaseController;

// A striking part that a fighter model may carry. Hits are decided by reach, so nothing fills these fields:
// a body that meets one ignores it while its attack id is empty.
class FightingHitCollider : public Behaviour {
public:
    ZTConsts::Fighting::HitColliderTypes ColliderType = ZTConsts::Fighting::HitColliderTypes::Weapon;
    Ref<FightingBaseController> Owner;
    Ref<FightingBaseController> Target;
    Ref<kvl::Collider> Collider;
    /// The attack this part strikes for; empty while it strikes for none.
    std::optional<std::string> AttackId;
    ZTConsts::Fighting::AttackTypes AttackType = ZTConsts::Fighting::AttackTypes::PunchL;
};

}  // namespace kvl
