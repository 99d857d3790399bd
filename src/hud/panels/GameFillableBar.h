#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"

namespace kvl {

// A horizontal value bar: a fill whose fraction is value/max and an optional "value/max" text.
class GameFillableBar : public Behaviour {
public:
    /// The first text below the bar; optional.
    Ref<Text> txtValue;
    /// The image of "Bg", normal background; optional.
    Ref<Image> barBg;
    /// The image of "Bg2", alternate background; optional.
    Ref<Image> barBg2;
    /// The image of "Fill".
    Ref<Image> barFill;

    /// Shows value of max; hides the bar when max is not above 0.
    void SetValue(int value, int max);
    /// Shows the alternate background (true) or the normal one, when both exist.
    void SetAlternateBg(bool visible);

    void Awake() override;
};

}  // namespace kvl
