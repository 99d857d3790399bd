#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

class AllyController;
class HeroController;

// Binds the actor group it sits on to the hero, or to an ally when IsAlly is set, so that the cutscene's
// events act on the character the player has now.
class AttachCharacterActor : public Behaviour {
public:
    bool IsAlly = false;

    /// The group's actor becomes the hero (or the ally); none unbinds it and its events go quiet.
    void AttachCharacters(HeroController* hero, AllyController* ally);
};

}  // namespace kvl
