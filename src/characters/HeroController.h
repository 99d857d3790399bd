#pragma once

#include <memory>

#include "characters/CharBaseController.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "rules/Hero.h"

namespace kvl {

class Transform;

// The hero's character in the level: touch control, actions and the camera's focus.
class HeroController : public CharBaseController {
public:
    float currSpeed = 0;              // current movement speed
    float Gravity = -15.0f;           // the hero's own gravity, metres per second squared
    float _verticalVelocity = 0;      // metres per second, negative downwards
    float _terminalVelocity = 53.0f;  // the fastest the hero falls

    /// The vertical speed after one frame of the hero's gravity: held at -2 on the ground, otherwise
    /// accelerated by gravity and never falling faster than the terminal velocity.
    static float JumpAndGravity(float verticalVelocity, bool grounded, float gravity, float terminalVelocity,
                                float deltaTime);

    /// Creates the hero's character under the parent at the place, on the hero's layer, with a capsule of the
    /// collider size standing on its feet.
    static HeroController& Generate(Transform* parent, std::shared_ptr<kvl::Hero> hero, Vector3 position,
                                    Quaternion rotation);
    /// Gives the hero's capsule character controller the step offset and slope limit (degrees).
    void InitCharacterController(float stepOffset, float slopeLimit);
    /// The hero's current target, or null.
    CharBaseController* GetCurrentTarget() const { return currentTarget_.get(); }
    /// Sets the hero's current target (null clears it).
    void SetCurrentTarget(CharBaseController* target) override { currentTarget_ = target; }

    int AttackTargetMask() const override;
    int AttackTargetMaskIncludeVehicles() const override;
    int AttackHitMask() const override;
    int AttackMeleeIgnoreMask() const override;
    int SpellEnemyTargetMask() const override;
    int SpellEnemyIgnoreTargetMask() const override;
    int SpellAllyTargetMask() const override;
    int SpellAllyAndSelfTargetMask() const override;
    int SpellAllyIgnoreTargetMask() const override;

    /// The hero's rules state.
    std::shared_ptr<kvl::Hero> Hero() const { return std::dynamic_pointer_cast<kvl::Hero>(Char); }

private:
    Ref<CharBaseController> currentTarget_;
};

}  // namespace kvl
