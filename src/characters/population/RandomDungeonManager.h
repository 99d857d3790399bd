#pragma once

#include "scenes/framework/CoroutineBehavior.h"

namespace kvl {

// Prepares a random dungeon for play as soon as its object is created: lays the rooms out with the
// dungeon generator on the same object, then strips the editing-aid meshes the room templates carry and
// settles every breakable placeholder of the rooms.
class RandomDungeonManager : public CoroutineBehavior {
public:
    void Awake() override { InitDungeon(); }
    /// The whole set-up; a missing generator or a generation that laid no room stops it with an error.
    void InitDungeon();
};

}  // namespace kvl
