#pragma once

#include "characters/base/DestroyableHealthBar.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "world/objects/BreakableObject.h"

namespace kvl {

// An object that takes HitsToDestroy hits; a quest one counts towards the active task when destroyed.
class DestroyableObject : public BreakableObject {
public:
    static constexpr float WAIT_BEFORE_DESTROY = 3;

    int HitsToDestroy = 0;
    int CurrentHits = 0;
    float HealthBarHeight = 0;
    float HealthBarScale = 0;
    Ref<GameObject> HitEffectPrefab;  // shown at each hit that does not destroy
    Vector3 HitEffectPosition;
    Ref<DestroyableHealthBar> healthBar;  // created only for a quest object

    bool IsDestroyableItem() const override { return true; }
    void BreakObject() override;
    /// A quest object gets its floating health bar.
    void Start() override;

private:
    void CreateHitEffect();
};

}  // namespace kvl
