#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

// The fading banner with the name of the location the hero is about to enter; a new name replaces the
// shown one and starts its own wait.
class GameLocationPanel : public BaseUI {
public:
    static constexpr float ENTER_DISPLAY_TIME = 3.0f;
    static constexpr float ENTERING_DISPLAY_TIME = 2.0f;
    static constexpr float FadeInTime = 0.4f;
    static constexpr float FadeOutTime = 0.8f;

    Ref<CanvasGroup> canvasGroup;
    Ref<Image> bgImage;
    Ref<Image> bgContent;
    Ref<Text> txtLocationTitle;
    Ref<Text> txtLocationName;

    /// The name of the place behind an exit, shown for 2 s before it fades.
    void ShowLocationOnEntering(const std::string& locationName);
    /// The same for 3 s.
    void ShowLocationOnEnter(const std::string& locationName);
    /// Fades the banner in with the name and out after delayTime.
    void ShowLocation(const std::string& locationName, float delayTime);

    void Awake() override;

private:
    Routine FadeOut(float delayTime);
};

}  // namespace kvl
