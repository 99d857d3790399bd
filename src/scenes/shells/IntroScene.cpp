/*
 * Plays the intro as a chain of step routines: FirstStep shows picture one, and NextStep waits,
 * fades to black, swaps picture and caption, fades back and starts its own successor. The skip
 * button shares stepNumber and nextStepRoutine with that chain: before step 3 it stops the pending
 * routine and starts one with a short wait, and from step 3 on it leaves for the game.
 */
#include "scenes/shells/IntroScene.h"

#include <any>

#include "core/helpers/LogHelper.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "engine/tween/Tween.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(IntroScene);

KVL2_DESCRIBED_FIELDS(IntroScene, fields) {
    fields.Field("btnSkip", &IntroScene::btnSkip)
        .Field("txtInfo", &IntroScene::txtInfo)
        .Field("txtSkip", &IntroScene::txtSkip)
        .Field("imgBg1", &IntroScene::imgBg1)
        .Field("imgBg2", &IntroScene::imgBg2)
        .Field("imgBg3", &IntroScene::imgBg3)
        .Field("imgBlack", &IntroScene::imgBlack);
}

namespace {

// Sets the starting alpha at once, so the tween runs from a known value whatever an earlier fade
// left behind. A missing graphic is passed over.
template <typename G>
void FadeFromTo(const Ref<G>& graphic, float from, float to, float seconds) {
    if (!graphic) return;
    Color color = graphic->color();
    color.a = from;
    graphic->set_color(color);
    Tween::Fade(*graphic, to, seconds);
}

}  // namespace

bool IntroScene::HandleMessage(std::string_view message, const std::any& argument) {
    if (message != "BtnSkipClicked") return BaseUIScene::HandleMessage(message, argument);
    BtnSkipClicked();
    return true;
}

void IntroScene::Start() {
    BaseUIScene::Start();
    FirstStep();
}

void IntroScene::FadeTexts(float from, float to, float seconds) {
    FadeFromTo(txtInfo, from, to, seconds);
    FadeFromTo(txtSkip, from, to, seconds);
}

void IntroScene::ZoomCurrent() {
    // The zoom ends after 10 s, inside the 12 s a picture stays.
    if (currentImg) Tween::Scale(currentImg->transform(), 1.12f, 10);
}

void IntroScene::FirstStep() {
    try {
        SetActive(imgBlack.get(), true);
        SetActive(imgBg1.get(), true);
        SetActive(imgBg2.get(), false);
        SetActive(imgBg3.get(), false);
        currentImg = imgBg1;
        stepNumber = 1;
        SetText(txtInfo.get(), ZRes::GetString("gameIntroText1"));
        FadeFromTo(imgBlack, 1, 0, 1);
        FadeTexts(0, 1, 1.5f);
        ZoomCurrent();
        nextStepRoutine = StartRoutine(NextStep(StepSeconds));
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Intro error: ") + e.what());
    }
}

// With the 12 s wait, the next picture is set about 13 s after the routine starts: 12 s of
// waiting, then 1 s to black.
Routine IntroScene::NextStep(float delay) {
    co_await WaitForSeconds{delay};
    // Counted before the fade, so a skip pressed while the screen darkens for picture three
    // already finds 3 and starts the game.
    stepNumber += 1;
    if (stepNumber > 3) co_return;  // the third picture stays until the player skips
    FadeFromTo(imgBlack, 0, 1, 1);
    FadeTexts(1, 0, 1);
    co_await WaitForSeconds{1};
    if (stepNumber == 2) {
        SetActive(imgBg1.get(), false);
        SetActive(imgBg2.get(), true);
        currentImg = imgBg2;
        SetText(txtInfo.get(), ZRes::GetString("gameIntroText2"));
    } else {
        SetActive(imgBg1.get(), false);
        SetActive(imgBg2.get(), false);
        SetActive(imgBg3.get(), true);
        currentImg = imgBg3;
        SetText(txtInfo.get(), ZRes::GetString("gameIntroText3"));
    }
    FadeFromTo(imgBlack, 1, 0, 1);
    FadeTexts(0, 1, 1);
    ZoomCurrent();
    // The handle has to name the successor, because that is the routine a skip must stop.
    nextStepRoutine = StartRoutine(NextStep(StepSeconds));
}

// A skip during the fade between pictures restarts the step routine, which advances once more: one picture
// is passed over, as the screen has always done.
void IntroScene::BtnSkipClicked() {
    try {
        if (stepNumber < 3) {
            if (nextStepRoutine) StopRoutine(nextStepRoutine);
            nextStepRoutine = StartRoutine(NextStep(0.1f));
            return;
        }
        NavigateToGameScene(false, false);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, true, this);
        NavigateToGameScene(false, false);
    }
}

}  // namespace kvl
