#pragma once

#include "characters/npc/NpcSimpleController.h"
#include "core/consts/ZTConsts.h"

namespace kvl {

// The character standing at the ally-hire spot for one ally type.
class NpcAllyController : public NpcSimpleController {
public:
    ZTConsts::CharacterTypes AllyType{};
};

}  // namespace kvl
