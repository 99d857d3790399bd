/*
 * Keeps a score and writes it to the text in Update, where the pulse of the text's scale is also
 * advanced. SetScore and RequestZoom only store what Update should do, and a new score does not
 * start a pulse by itself.
 */
#include "minigames/horse/HorseGameScorePanel.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/ui/widgets/Text.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HorseGameScorePanel);

void HorseGameScorePanel::Awake() {
    if (!txtScore) txtScore = gameObject().GetComponentInChildren<Text>(true);
}

void HorseGameScorePanel::Start() {
    scaleCurrent = 1;
    scaleRequested = 1;
}

void HorseGameScorePanel::SetScore(int value) {
    // A fresh panel holds 0, so SetScore(0) leaves the text as it was.
    if (value == currentScore) return;
    currentScore = value;
    requestUpdate = true;
}

void HorseGameScorePanel::RequestZoom() {
    scaleCurrent = 1;
    scaleRequested = SCALE_ON_CHANGE;
}

void HorseGameScorePanel::Update() {
    try {
        if (requestUpdate) {
            SetText(txtScore.get(), ZTHelper::FormatString("{0:N0}", {currentScore}));
            // Cleared only after the text is written, so an exception there leaves the update
            // pending for the next frame.
            requestUpdate = false;
        }
        const float step = SCALE_CHANGE_BY_TIME * Time::deltaTime();
        if (scaleCurrent < scaleRequested) {
            scaleCurrent += step;
            // Reaching the peak turns the target back to 1, and later frames shrink. At 4 units
            // per second the climb of 0.4 takes about 0.1 seconds.
            if (scaleCurrent >= scaleRequested) scaleRequested = 1;
        } else if (scaleCurrent > scaleRequested) {
            scaleCurrent = std::max(scaleRequested, scaleCurrent - step);
        }
        if (txtScore) txtScore->transform().set_localScale(Vector3(scaleCurrent, scaleCurrent, scaleCurrent));
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what(), this);
    }
}

}  // namespace kvl
