#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

// The banner of a level-up: slides in from the left with the previous and the new level, stays, slides out.
// Its timers run on scaled time, so the banner waits while the game is paused.
class GameLevelUpPanel : public BaseUI {
public:
    static constexpr float EXPAND_TIME = 0.4f;
    static constexpr float DISPLAY_TIME = 2.9f;
    static constexpr float COLLAPSE_TIME = 0.2f;

    Ref<RectTransform> MainContainer;
    Ref<Image> bgImage;
    Ref<Text> txtLevelUp;
    Ref<Text> txtCurrentLevel;
    Ref<Text> txtNewLevel;
    /// Seconds shown so far (seconds, whatever the name says).
    float displayTimeMs = 0;
    /// Seconds of sliding out so far.
    float collapseTimeMs = 0;
    bool isDisplaying = false;
    bool isCollapsing = false;
    /// The banner's resting local position, taken the first time it shows.
    Vector3 startingPos = Vector3::zero;
    /// How far the banner slides.
    float panelWidth = 0;
    /// The running slide.
    TweenHandle currentLt;

    /// Shows the banner for the level just reached (a running one starts over).
    void ShowLevelUp(int level);
    /// Hides the banner at once and stops its timers.
    void Close();

    void Awake() override;
    void Update() override;

private:
    void Expand();
    void Slide(float x, float seconds, Ease ease);
    float ScreenScaleX() const;
};

}  // namespace kvl
