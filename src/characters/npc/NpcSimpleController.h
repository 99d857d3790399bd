#pragma once

#include <string>

#include "characters/base/CharAnimatedController.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/colliders/Collider.h"

namespace kvl {

// A scripted character that never fights: it animates, stands in dialogues under its character code and
// may carry the trigger the hero enters to speak with it. The in-level kinds (merchants, characters to
// rescue, the ally-hire and respec characters) build on it.
class NpcSimpleController : public CharAnimatedController {
public:
    Ref<Collider> SpeakTrigger;                 // the collider of its talk zone
    std::string CharacterCode;                  // its code in dialogue lines
    float CharSkeletonScale = 0;                // the portrait scale of its skeleton (0: unscaled)
    Ref<Transform> CharPortraitCameraPosition;  // where dialogue portraits aim
    bool isInitialized = false;
    bool IdleCutsceneOnStart = false;

    void Awake() override { Initialize(); }
    /// Once only: takes on its dialogue identity, collects its state machines and, when asked, takes the
    /// idle pose of cutscenes.
    virtual void Initialize();
};

}  // namespace kvl
