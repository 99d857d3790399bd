#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

// The canvas of the HUD navigation kit's indicators. Until the HUD lands it is a stand-in that keeps what it is told.
class KVLNavigationCanvas : public Behaviour {
public:
    /// The canvas of the running location.
    static inline Ref<KVLNavigationCanvas> Instance;
};

}  // namespace kvl
