#pragma once

#include "core/saves/JsonMembers.h"
#include "engine/math/Vector3.h"

namespace kvl {

// Where the hero stood when the game was saved at a free position.
class SaveGameStatus {
public:
    float HeroPosX = 0;
    float HeroPosY = 0;
    float HeroPosZ = 0;

    /// The saved position as a point.
    Vector3 GetHeroPosition() const { return Vector3(HeroPosX, HeroPosY, HeroPosZ); }

    KVL2_JSON_RECORD(SaveGameStatus, KVL2_KEY(HeroPosX, "hpx"), KVL2_KEY(HeroPosY, "hpy"), KVL2_KEY(HeroPosZ, "hpz"))
};

}  // namespace kvl
