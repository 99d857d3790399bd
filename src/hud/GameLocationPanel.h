#pragma once

#include <string>

#include "engine/object/Behaviour.h"

namespace kvl {

// The title of the location, faded in on entering. Until the HUD lands it is a stand-in that keeps what it is told.
class GameLocationPanel : public Behaviour {
public:
    /// Shows the name of the place the hero walks towards.
    void ShowLocationOnEntering(const std::string& text) { LastText = text; }
    std::string LastText;
};

}  // namespace kvl
