#pragma once

#include <memory>

#include "engine/object/Event.h"
#include "rules/Hero.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

// The body-part pickers of hero creation. The pickers themselves come with their screen; until then the
// panel binds the hero being made and counts forced re-rolls, so that hero creation can be seen to ask.
class HeroCreationPartsPanel : public BaseUI {
public:
    /// The player stepped to another part.
    Event<> HeroPartsChanged;

    /// Binds the hero being created; every category gets a random part when forced.
    void SetHero(std::shared_ptr<kvl::Hero> value, bool forceRandom) {
        hero = std::move(value);
        if (forceRandom) ++ForcedRandoms;
    }

    /// The hero bound.
    std::shared_ptr<kvl::Hero> hero;
    /// Number of forced re-rolls.
    int ForcedRandoms = 0;
};

}  // namespace kvl
