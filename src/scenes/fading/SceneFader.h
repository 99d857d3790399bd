#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/images/Image.h"

namespace kvl {

class Image;

// One fade of the whole screen to black and back, on a full-screen image; the fader destroys itself at the end.
// A tween killed from elsewhere (a "kill every tween") ends its step as if it had completed, so that the
// completion events always come and nobody waiting on them stays locked.
class SceneFader : public Behaviour {
public:
    /// The screen has become fully black.
    Event<> FadeInCompleted;
    /// The screen is clear again.
    Event<> FadeOutCompleted;
    /// Seconds to black, stored by FadeIn.
    float fadeInDuration = 0;
    /// Seconds back to clear, stored by FadeIn.
    float fadeOutDuration = 0;
    /// The full-screen graphic whose colour is animated.
    Ref<Image> fadeObject;

    /// Fades to black over fadeIn seconds (at once when 0 or less), raises FadeInCompleted, then fades out.
    void FadeIn(float fadeIn, float fadeOut);
    /// Fades back to clear, raises FadeOutCompleted and destroys the fader's object.
    void FadeOut();
    /// Black at once for the given seconds, then clear; only FadeOutCompleted is raised.
    void FixedBlack(float seconds);

    void Awake() override;

private:
    void SetColor(float alpha);
    void BlackReached();
    void ClearReached();
    Routine FixedBlackRoutine(float seconds);
    bool blackRaised_ = false;
    bool clearRaised_ = false;
};

}  // namespace kvl
