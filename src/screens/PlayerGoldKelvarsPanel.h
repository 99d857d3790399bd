#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

// The gold, kelvar and gem counters of the shells.
class PlayerGoldKelvarsPanel : public BaseUI {
public:
    Ref<Text> txtGold;
    Ref<Text> txtKelvars;
    Ref<Text> txtGems;
    /// Number of pulses each counter has played.
    int GoldPulses = 0;
    int KelvarPulses = 0;
    int GemPulses = 0;

    /// Writes the current slot's gold, kelvars and gems ("#,##0"), pulsing the counters asked to animate.
    void UpdateCurrentGold(bool animateGold, bool animateKelvars, bool animateGems);
};

}  // namespace kvl
