/*
 * Drives a black image through clear, black and clear again, then destroys its object. FadeIn
 * leads to BlackReached, which starts FadeOut, which leads to ClearReached; two flags make each
 * stage report once. FixedBlack skips the first half and joins at ClearReached.
 */
#include "scenes/fading/SceneFader.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(SceneFader);

// The fader's look: a full-screen black image on its own top-most canvas.
KVL2_TEMPLATE("Common/Prefabs/SceneFader", [](GameObject& root) {
    root.set_name("SceneFader");
    auto& rect = root.UseTransform<RectTransform>();
    rect.set_anchorMin({0, 0});
    rect.set_anchorMax({1, 1});
    rect.set_sizeDelta({0, 0});
    auto& canvas = root.AddComponent<Canvas>();
    // A high order draws the fader over canvases with lower ones, such as the help overlay at 400.
    canvas.set_sortingOrder(32000);
    auto& image = root.AddComponent<Image>();
    image.set_color(Color(0, 0, 0, 0));
    root.AddComponent<SceneFader>().fadeObject = &image;
});

void SceneFader::Awake() {
    // A reference set beforehand wins; otherwise the image on the same object is used.
    if (!fadeObject) fadeObject = GetComponent<Image>();
}

void SceneFader::SetColor(float alpha) {
    if (fadeObject) fadeObject->set_color(Color(0, 0, 0, alpha));
}

void SceneFader::FadeIn(float fadeIn, float fadeOut) {
    fadeInDuration = fadeIn;
    fadeOutDuration = fadeOut;
    // Both reports are re-armed, or the guards below would swallow this fade's events.
    blackRaised_ = clearRaised_ = false;
    if (fadeIn > 0 && fadeObject) {
        SetColor(0);
        // The callback may run after the fader is gone, so it holds a Ref and tests it instead of
        // using a bare this.
        Ref<SceneFader> self = this;
        Tween::Color(*fadeObject, Color(0, 0, 0, 1), fadeIn).SetUpdate(true).SetTarget(this).OnKill([self] {
            if (self) self->BlackReached();
        });
        return;
    }
    SetColor(1);
    BlackReached();
}

void SceneFader::BlackReached() {
    if (blackRaised_) return;
    blackRaised_ = true;
    // A tween killed halfway leaves a partly transparent image, so full black is forced before
    // listeners run.
    SetColor(1);
    // Listeners run before the fade back starts, so work done directly in them is covered by
    // black.
    FadeInCompleted.Invoke();
    FadeOut();
}

void SceneFader::FadeOut() {
    // With no image or no duration there is nothing to animate, and the clear stage is reported at
    // once.
    if (!fadeObject || fadeOutDuration <= 0) {
        ClearReached();
        return;
    }
    Ref<SceneFader> self = this;
    Tween::Color(*fadeObject, Color(0, 0, 0, 0), fadeOutDuration).SetUpdate(true).SetTarget(this).OnKill([self] {
        if (self) self->ClearReached();
    });
}

void SceneFader::ClearReached() {
    if (clearRaised_) return;
    clearRaised_ = true;
    SetColor(0);
    FadeOutCompleted.Invoke();
    Destroy(gameObject());
}

void SceneFader::FixedBlack(float seconds) {
    // Marks black as already reported, so FadeInCompleted stays silent on this path.
    blackRaised_ = true;
    clearRaised_ = false;
    SetColor(1);
    StartRoutine(FixedBlackRoutine(seconds));
}

Routine SceneFader::FixedBlackRoutine(float seconds) {
    co_await WaitForSeconds{seconds};
    ClearReached();
}

}  // namespace kvl
