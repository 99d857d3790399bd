#pragma once

#include <memory>

#include "characters/base/CharBaseController.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class CharBaseController;
class GameCardSpellEffect;
class GameObject;

// A lasting spell effect on a character, as the object "effect_controller" under it: shows the effect's
// particles while it lasts, deals damage over time once a second, refreshes the target's stun, speed and
// regeneration as it starts and ends, and fires the spell's on-removed effects.
class SpellEffectController : public Behaviour {
public:
    Ref<CharBaseController> Caster;  // may be null
    Ref<CharBaseController> Target;
    std::shared_ptr<GameCardSpellEffect> Effect;  // shared with the target's record

    /// An empty object "effect_controller" under the parent carrying a new controller.
    static SpellEffectController& Generate(GameObject& parent);
    /// Starts the effect: particles on the target and its state refreshed.
    void Initialize(CharBaseController* caster, CharBaseController* target,
                    const std::shared_ptr<GameCardSpellEffect>& effect);
    /// Marks it removed and destroys its object at once, without the removal steps.
    void DestroyEffect();
    /// Does nothing.
    void CheckEffectPosition() {}
    void Update() override;

    /// Time gathered toward the next damage tick.
    float DamagePerSecondTime() const { return damagePerSecondTime_; }
    /// Whether the removal has run or the effect was destroyed.
    bool isRemoved() const { return isRemoved_; }

private:
    void RefreshTarget();
    void Remove();
    bool isInitialized_ = false;
    bool isRemoved_ = false;
    bool isRemovedOnDurationValue_ = false;
    float damagePerSecondTime_ = 0;
};

}  // namespace kvl
