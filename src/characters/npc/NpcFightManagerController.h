#pragma once

#include "characters/npc/NpcSimpleController.h"

namespace kvl {

// The manager of the fist-fight mini-game; the mini-game drives it, it has no behaviour of its own.
class NpcFightManagerController : public NpcSimpleController {};

}  // namespace kvl
