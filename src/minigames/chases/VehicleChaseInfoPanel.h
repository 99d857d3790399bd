#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class Image;
class Text;

// The vehicle chase's and escape's read-out: the distance to the other car, a bar between the near and the far
// limit, and a warning that turns the bar to its warning colour.
class VehicleChaseInfoPanel : public BaseUI {
public:
    Ref<Text> txtDistance;
    Ref<Text> txtWarning;
    Ref<Image> barBg;
    Ref<Image> barFill;
    Color normalColor = Color::white;  // set on the template
    Color warningColor = Color::red;   // set on the template
    std::string distanceText;
    std::string distanceUom;

    /// The distance text and the bar filled from min (empty) to max (full).
    void SetDistance(float distance, float minDistance, float maxDistance);
    /// The distance with no decimals, between its label and its unit.
    void SetDistanceText(float distance);
    /// Shows the warning with its text, or hides it; the bar takes the matching colour.
    void ShowWarning(bool show, const std::string& text);
    /// Hides the bar (the escape has no limits to show).
    void DisableBar();

    void Awake() override;
};

}  // namespace kvl
