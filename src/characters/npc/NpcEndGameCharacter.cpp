/*
 * Settles at Awake what an extra does: stay as it is, take a single trigger for the second idle or
 * for sitting, or run an endless routine of random animations.
 */
#include "characters/npc/NpcEndGameCharacter.h"

#include "core/context/ZTGameContext.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"

namespace kvl {

void NpcEndGameCharacter::Awake() {
    controller = GetComponent<Animator>();
    if (IsIdle) return;
    if (IsIdle2) {
        if (controller) controller->SetTrigger("SetIdle2");
    } else if (IsSitting) {
        if (controller) controller->SetTrigger("SetSitting");
    } else {
        StartRoutine(AnimationLoop());
    }
}

Routine NpcEndGameCharacter::AnimationLoop() {
    for (;;) {
        // The wait is chosen anew on each pass: 0.05 s with Immediate, otherwise 1, 2 or 3 s, as
        // the upper bound is left out.
        co_await WaitForSeconds{Immediate ? 0.05f : static_cast<float>(ZTGameContext::Rnd.Next(1, 4))};
        const int idleVersion = ZTGameContext::Rnd.Next(0, 2);
        const int animation = ZTGameContext::Rnd.Next(MinAnimationIndex, 14);
        // Going back to the wait keeps the loop from spinning without an animator, and the draws
        // above are made either way.
        if (!controller) continue;
        controller->SetInteger("IdleVersion", idleVersion);
        controller->SetInteger("Animation", animation);
        // Fired last, so that both integers are in place when the state machine reacts.
        controller->SetTrigger("StartAnimation");
    }
}

}  // namespace kvl
