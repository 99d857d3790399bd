#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/ui/gui/GUI.h"

namespace kvl {

// The floating text label of the level's stations (checkpoint, teleport, mercenary board): white, centred at
// the top, sized to the screen's width, 3 units above the station.
namespace StationLabel {

/// The label style for the current screen.
GUIStyle MakeStyle();
/// Draws the text over the position, while a main camera exists.
void Draw(Vector3 position, const std::string& text, const GUIStyle& style);

}  // namespace StationLabel

}  // namespace kvl
