#pragma once

#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUIScene.h"

namespace kvl {

// Three captioned pictures that slowly zoom, 12 seconds each, with a skip button; from the third on, skip
// (or the back key) starts the new slot's location through the loading screen.
class IntroScene : public BaseUIScene {
public:
    /// Seconds each picture stays before the next fade.
    static constexpr float StepSeconds = 12;

    Ref<Button> btnSkip;
    Ref<Text> txtInfo;
    Ref<Text> txtSkip;
    Ref<Image> imgBg1;
    Ref<Image> imgBg2;
    Ref<Image> imgBg3;
    Ref<Image> imgBlack;

    /// The picture shown.
    Ref<Image> currentImg;
    /// 1 to 3: the picture shown; 4 once the third picture's wait has passed.
    int stepNumber = 0;
    /// The running step routine.
    RoutineHandle nextStepRoutine;

    void Start() override;
    void ButtonBackClicked() override { BtnSkipClicked(); }
    bool HandleMessage(std::string_view message, const std::any& argument) override;

    /// The auto-play bot skips the intro to the game.
    Routine StartAutoMode();
    /// Skips to the next picture, or from the third on starts the game.
    void BtnSkipClicked();

private:
    void FirstStep();
    Routine NextStep(float delay);
    void FadeTexts(float from, float to, float seconds);
    void ZoomCurrent();
};

}  // namespace kvl
