#pragma once

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"

namespace kvl {

// A blood splat on the ground, tinted with the blood colour of the character it came from.
class BloodSplatEffect : public Behaviour {
public:
    /// Tints the splat with the colour.
    void Initialize(Color color) { tint_ = color; }
    /// The colour it was tinted with.
    Color Tint() const { return tint_; }

private:
    Color tint_;
};

}  // namespace kvl
