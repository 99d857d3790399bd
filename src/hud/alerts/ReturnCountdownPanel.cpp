/*
 * Runs a count-down from frame updates, with currentTime above 0 as the sign that a count is
 * running. Activate sets it and Step lowers it. The count ends through StopTimer when GameStatus
 * is no longer Normal, or at zero by raising TimerExpired.
 */
#include "hud/alerts/ReturnCountdownPanel.h"

#include <exception>
#include <string>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/scene/GameScene.h"

namespace kvl {

void ReturnCountdownPanel::Awake() {
    BaseUI::Awake();
    if (!txtTimer) txtTimer = SceneObjectExtensions::FindByName<Text>(&gameObject(), "txtTimer", true);
}

void ReturnCountdownPanel::Activate(float seconds) {
    gameObject().SetActive(true);
    currentTime = seconds;
}

void ReturnCountdownPanel::StopTimer() {
    currentTime = 0;
    gameObject().SetActive(false);
}

void ReturnCountdownPanel::Update() {
    try {
        Step();
    } catch (const std::exception& e) {
        // The count goes on next frame; nothing the player sees depends on this one.
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void ReturnCountdownPanel::Step() {
    // Written as a negation so that NaN is turned away along with 0 and negative values.
    if (!(currentTime > 0)) return;
    if (GameScene::Instance && GameScene::Instance->GameStatus != GameScene::GameStatuses::Normal) {
        StopTimer();
        return;
    }
    currentTime -= Time::deltaTime();
    // Adding 0.49 before rounding works nearly like rounding up: 4.2 s left gives 4.69 and shows
    // 5. The text and its pulse then change only when this number does, not every frame.
    const int shown = Mathf::RoundToInt(currentTime + 0.49f);
    if (shown != currentTimeDisplay) {
        currentTimeDisplay = shown;
        SetText(txtTimer.get(), std::to_string(shown));
        StartPausableCoroutine(ScaleTimer());
    }
    if (currentTime <= 0) {
        // Cleared before the event, so the next Step returns at once and the event is not raised
        // twice. A handler may also call Activate, as nothing afterwards resets the new count.
        currentTime = 0;
        currentTimeDisplay = 0;
        SetText(txtTimer.get(), "0");
        // Last: a handler may end the location, and nothing of this panel is touched afterwards.
        TimerExpired();
    }
}

Routine ReturnCountdownPanel::ScaleTimer() {
    constexpr float pulse = 0.2f;
    if (txtTimer) Tween::Scale(txtTimer->rectTransform(), 1.2f, pulse);
    co_await WaitForSeconds{pulse};
    // Tested again because the text may have gone during the wait.
    if (txtTimer) Tween::Scale(txtTimer->rectTransform(), 1.0f, pulse);
}

}  // namespace kvl
