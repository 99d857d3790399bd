#pragma once

#include <memory>

#include "characters/ai/AIGenericNpcStats.h"
#include "core/consts/ZTConsts.h"

namespace kvl {

// The settings a spawn region or spawn point hands to each character it creates: the behaviour it forces,
// the state the character starts in, how it wanders, which of the wake checks it may run and whether the
// distance culling may take it over.
struct CharsSpawnProperties {
    ZTConsts::CharacterBehaviours ForceBehavior = ZTConsts::CharacterBehaviours::Default;
    ZTConsts::CharacterStates InitialState = ZTConsts::CharacterStates::Idle;
    bool WanderIsUnlimited = false;
    int WanderMaxDistance = 0;
    float WanderWaitTimeMin = 0;  // seconds
    float WanderWaitTimeMax = 0;  // seconds
    bool WanderUsePedestrianAreaMask = false;
    bool WakeSightDisabled = false;
    bool WakeDistanceDisabled = false;
    bool DisableDespawn = false;
    std::shared_ptr<AIGenericNpcStats> GenericNpcStats = std::make_shared<AIGenericNpcStats>();
};

}  // namespace kvl
