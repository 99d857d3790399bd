/*
 * Records how long the clips of a fighter's animator run and looks the lengths up by clip name, so
 * Init has to run before GetBaseLength can give real values.
 */
#include "minigames/fighting/FightingCharAnimations.h"

#include "core/helpers/LogHelper.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "minigames/fighting/FightingBaseController.h"

namespace kvl {

void FightingCharAnimations::Init(const FightingBaseController& fighter) {
    // A repeated Init starts afresh; without an animator or a controller the map stays empty and a
    // lookup gives 1.
    BaseLengths.clear();
    if (fighter.mainAnimator && fighter.mainAnimator->runtimeAnimatorController())
        InitBaseLengths(*fighter.mainAnimator->runtimeAnimatorController());
}

void FightingCharAnimations::InitBaseLengths(const RuntimeAnimatorController& stateMachine) {
    for (const auto& clip : stateMachine.animationClips())
        if (clip && clip->length > 0) BaseLengths.try_emplace(clip->name(), clip->length);
}

float FightingCharAnimations::GetBaseLength(const std::string& name) const {
    if (auto found = BaseLengths.find(name); found != BaseLengths.end()) return found->second;
    LogHelper::LogDebug("ANIMATION LENGTH NOT FOUND: " + name);
    return 1;
}

}  // namespace kvl
