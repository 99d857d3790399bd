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
    float currSpeed = 0;  // current movement speed

    /// Creates the hero's character under the parent at the place.
    static HeroController& Generate(Transform* parent, std::shared_ptr<kvl::Hero> hero, Vector3 position,
                                    Quaternion rotation);
    /// Gives the hero's capsule character controller the step offset and slope limit (degrees).
    void InitCharacterController(float stepOffset, float slopeLimit);
    /// The hero's current target, or null.
    CharBaseController* GetCurrentTarget() const { return currentTarget_.get(); }
    /// Sets the hero's current target (null clears it).
    void SetCurrentTarget(CharBaseController* target) { currentTarget_ = target; }

    /// The hero's rules state.
    std::shared_ptr<kvl::Hero> Hero() const { return std::dynamic_pointer_cast<kvl::Hero>(Char); }

private:
    Ref<CharBaseController> currentTarget_;
};

}  // namespace kvl
