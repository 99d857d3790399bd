#pragma once

#include <memory>

#include "characters/CharBaseController.h"
#include "rules/Hero.h"

namespace kvl {

// The hero's character in the level: touch control, actions and the camera's focus.
class HeroController : public CharBaseController {
public:
    /// The hero's rules state.
    std::shared_ptr<kvl::Hero> Hero() const { return std::dynamic_pointer_cast<kvl::Hero>(Char); }
};

}  // namespace kvl
