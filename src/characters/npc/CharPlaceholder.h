#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

// A level designer's marker of where the hero (or an ally) stands. Its marker model is an editing aid:
// invisible in play, and gone with the marker.
class CharPlaceholder : public Behaviour {
public:
    bool IsAlly = false;
    Ref<GameObject> Placeholder;  // its marker model

    void Awake() override;
    void OnDestroy() override { DestroyPlaceholder(); }
    /// Destroys the marker model, when there is one.
    void DestroyPlaceholder();

    /// Switches off every renderer under a marker model, inactive ones included.
    static void HideMarker(const Ref<GameObject>& marker);
    /// Destroys a marker model and forgets it.
    static void DestroyMarker(Ref<GameObject>& marker);
};

}  // namespace kvl
