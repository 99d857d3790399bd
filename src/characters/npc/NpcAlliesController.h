#pragma once

#include <vector>

#include "characters/npc/CharPlaceholder.h"
#include "characters/npc/NpcAllyController.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

// The ally-hire spot: its trigger, the characters offered for hire and where the hero comes back after
// hiring.
class NpcAlliesController : public Behaviour {
public:
    Ref<GameObject> trigger;
    Ref<CharPlaceholder> HeroPlaceholder;
    Ref<CharPlaceholder> AllyPlaceholder;
    std::vector<Ref<NpcAllyController>> allies;
};

}  // namespace kvl
