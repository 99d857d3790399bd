#pragma once

#include "engine/animation/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

// An extra of the final scenes: plays one of its animations at its own pace and stands on a blob shadow.
class NpcFinalController : public Behaviour {
public:
    Ref<Animator> Anim;
    bool UseFixedOption = false;
    int FixedOption = 0;

    void Awake() override;
    void Start() override;

    // Receivers of the models' animation events; nothing follows them.
    void ActivateEffect() {}
    void ActivateCharacterEffect() {}
    void ActivateCharacterEffect2() {}
    void ActivateAdditionalEffect() {}
};

}  // namespace kvl
