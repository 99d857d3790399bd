#pragma once

#include "characters/CharAnimatedController.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"

namespace kvl {

// A scripted, non-fighting character with an animator. Until the characters land it only carries the
// trigger the hero enters to speak with it.
class NpcSimpleController : public CharAnimatedController {
public:
    Ref<Collider> SpeakTrigger;  // the collider of its speak trigger
};

}  // namespace kvl
