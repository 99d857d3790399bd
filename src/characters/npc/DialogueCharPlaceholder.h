#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

// A level designer's marker of where the hero (or an ally) stands during a dialogue. Its marker model is
// an editing aid: invisible in play, and gone with the marker.
class DialogueCharPlaceholder : public Behaviour {
public:
    bool IsAlly = false;
    Ref<GameObject> Placeholder;  // its marker model

    void Awake() override;
    void OnDestroy() override { DestroyPlaceholder(); }
    /// Destroys the marker model, when there is one.
    void DestroyPlaceholder();
};

}  // namespace kvl
