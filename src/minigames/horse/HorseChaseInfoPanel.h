#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class Text;

// The horse chase's distance read-out: how far ahead the led rider is, and a warning while it pulls away.
class HorseChaseInfoPanel : public BaseUI {
public:
    Ref<Text> txtDistance;
    Ref<Text> txtWarning;
    std::string distanceText;
    std::string distanceUom;

    /// Shows the distance with no decimals, between its label and its unit.
    void SetDistance(float distance);
    /// Shows or hides the warning.
    void ShowWarning(bool show);

    void Awake() override;
};

}  // namespace kvl
