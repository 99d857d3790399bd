#pragma once

#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

// The gold, kelvar and gem counters of the shells and of the game-over window.
class PlayerGoldKelvarsPanel : public BaseUI {
public:
    Ref<Text> txtGold;
    Ref<Text> txtKelvars;
    Ref<Text> txtGems;

    /// Writes the current slot's gold, kelvars and gems ("#,##0"), pulsing the counters asked to animate.
    void UpdateCurrentGold(bool animateGold, bool animateKelvars, bool animateGems);
    /// A pulse of the text's scale: 1, then 1.2 over 0.15 s, then back to 1 over 0.1 s.
    TweenHandle AnimateText(Text* text);
};

}  // namespace kvl
