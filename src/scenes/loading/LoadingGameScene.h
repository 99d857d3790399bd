#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUIScene.h"

namespace kvl {

class Image;
class Text;

// The screen between any screen and a location: the era's picture, the music fading out, and the location
// loading asynchronously behind a progress bar. The back key does nothing here.
class LoadingGameScene : public BaseUIScene {
public:
    Ref<Image> bgImage;
    Ref<Image> barFill;
    Ref<Text> labelProgress;

    bool SceneMusicIsManaged() const override { return true; }
    void ButtonBackClicked() override {}
    void Start() override;

    /// Shows the bar at pct (capped at 1) and the label "<loading text> <whole percent>%".
    void UpdateFillBar(float pct);

private:
    void InitBackground();
    Routine LoadGameScene();
};

}  // namespace kvl
