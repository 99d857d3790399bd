#pragma once

#include "engine/animation/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace kvl {

// An extra of the end-game scene: idles, sits, or keeps switching between its animations.
class NpcEndGameCharacter : public Behaviour {
public:
    Ref<Animator> controller;
    bool IsIdle = false;
    bool IsIdle2 = false;
    bool IsSitting = false;
    bool Immediate = false;  // the first animation after 0.05 s rather than 1 to 3 s
    int MinAnimationIndex = 0;

    void Awake() override;

private:
    Routine AnimationLoop();
};

}  // namespace kvl
