#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// Lets taps reach the graphics of its canvas; a canvas without an enabled one is not searched.
class GraphicRaycaster : public Behaviour {
public:
    /// Whether hits stop at the first graphic even when its object has no handler (always, headless).
    bool ignoreReversedGraphics = true;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kvl
