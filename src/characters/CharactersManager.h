#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// Distance management of the characters a location spawned: culling, re-enabling and despawning. Until it
// lands it counts the steps it was asked to run.
class CharactersManager : public Behaviour {
public:
    /// One frame of the manager: drops destroyed characters, advances timers, every 0.5 s the distance check.
    void RunUpdate() { ++updates_; }

    /// How often RunUpdate ran.
    int Updates() const { return updates_; }

private:
    int updates_ = 0;
};

}  // namespace kvl
