#pragma once

#include "characters/npc/CharPlaceholder.h"
#include "characters/npc/NpcSimpleController.h"

namespace kvl {

// The character of the respec spot; the hero comes back from a respec at its hero placeholder.
class NpcRespecController : public NpcSimpleController {
public:
    Ref<CharPlaceholder> HeroPlaceholder;
    Ref<CharPlaceholder> AllyPlaceholder;
};

}  // namespace kvl
