#pragma once

#include "engine/animation/Animator.h"
#include "engine/object/Ref.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "world/effects/DissolveEffect.h"
#include "world/objects/BreakableObject.h"

namespace kvl {

// A chest: the first hit opens its lid, lets the hero walk through it, sheds the opening effect and dissolves
// it; it is gone 4.7 seconds after the hit.
class OpenableObject : public BreakableObject {
public:
    static constexpr float WAIT_BEFORE_PARTICLES = 0.2f;
    static constexpr float WAIT_BEFORE_FADEOUT = 2.5f;
    static constexpr float FADEOUT_TIME = 2;

    Ref<Animator> anim;
    Ref<DissolveEffect> dissolver;
    Ref<BoxCollider> mainCollider;

    bool IsOpenableItem() const override { return true; }
    void BreakObject() override;

protected:
    void OnCreated() override;

private:
    Routine RemoveChest();
};

}  // namespace kvl
