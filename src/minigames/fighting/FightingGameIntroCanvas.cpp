#include "minigames/fighting/FightingGameIntroCanvas.h"

#include <string>

#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/ui/widgets/Text.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(FightingGameIntroCanvas);

void FightingGameIntroCanvas::Awake() {
    if (!txtIntro) txtIntro = gameObject().GetComponentInChildren<Text>(true);
}

void FightingGameIntroCanvas::Start() {
    countdown = 3;
    SetText(txtIntro.get(), ZRes::GetString("gameGetReady"));
    FadeIn(txtIntro.get(), 1.0f);
    StartPausableCoroutine(Countdown(kFirstDelay));
}

Routine FightingGameIntroCanvas::Countdown(float delay) {
    while (true) {
        co_await WaitForSeconds{delay};
        SetText(txtIntro.get(), std::to_string(countdown));
        FadeIn(txtIntro.get(), 0.3f);
        --countdown;
        if (countdown < 0) {
            CountdownComplete();
            co_return;
        }
        delay = kStepDelay;
    }
}

}  // namespace kvl
