/*
 * Shows the get-ready text, then counts down in a pausable coroutine and raises the completion.
 */
#include "minigames/IntroCountdownCanvas.h"

#include <string>

#include "core/texts/ZRes.h"
#include "engine/object/GameObject.h"
#include "engine/ui/widgets/Text.h"

namespace kvl {

void IntroCountdownCanvas::Awake() {
    if (!txtIntro) txtIntro = gameObject().GetComponentInChildren<Text>(true);
}

void IntroCountdownCanvas::Start() {
    countdown = 3;
    SetText(txtIntro.get(), ZRes::GetString("gameGetReady"));
    FadeIn(txtIntro.get(), 1.0f);
    StartPausableCoroutine(Countdown(firstDelay_));
}

Routine IntroCountdownCanvas::Countdown(float delay) {
    while (true) {
        co_await WaitForSeconds{delay};
        SetText(txtIntro.get(), std::to_string(countdown));
        FadeIn(txtIntro.get(), 0.3f);
        --countdown;
        // The number is shown before it is lowered, so 0 appears, the count becomes -1 and
        // completion follows at once: firstDelay_ plus three times stepDelay_ after the start.
        if (countdown < 0) {
            CountdownComplete();
            co_return;
        }
        delay = stepDelay_;
    }
}

}  // namespace kvl
