/*
 * Runs the level-up banner as a small state machine over two flags. ShowLevelUp fills the texts
 * and calls Expand, which parks the banner left of its resting place, slides it in and sets
 * isDisplaying. Update counts frame time, swaps that flag for isCollapsing as it starts the slide
 * out, and at last deactivates the object. The tweens just move the banner; the timers decide the
 * state.
 */
#include "hud/panels/GameLevelUpPanel.h"

#include <string>

#include "core/helpers/SceneObjectExtensions.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/render/cameras/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescribedFields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasScaler.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameLevelUpPanel);

KVL2_DESCRIBED_FIELDS(GameLevelUpPanel, fields) {
    using P = GameLevelUpPanel;
    fields.Field("MainContainer", &P::MainContainer)
        .Field("bgImage", &P::bgImage)
        .Field("txtLevelUp", &P::txtLevelUp)
        .Field("txtCurrentLevel", &P::txtCurrentLevel)
        .Field("txtNewLevel", &P::txtNewLevel);
}

void GameLevelUpPanel::Awake() {
    BaseUI::Awake();
    GameObject* root = &gameObject();
    if (!MainContainer) {
        if (GameObject* found = SceneObjectExtensions::FindByName(root, "MainContainer", true))
            MainContainer = found->GetComponent<RectTransform>();
    }
    if (!bgImage) bgImage = SceneObjectExtensions::FindByName<Image>(root, "bgImage", true);
    if (!txtLevelUp) txtLevelUp = SceneObjectExtensions::FindByName<Text>(root, "txtLevelUp", true);
    if (!txtCurrentLevel) txtCurrentLevel = SceneObjectExtensions::FindByName<Text>(root, "txtCurrentLevel", true);
    if (!txtNewLevel) txtNewLevel = SceneObjectExtensions::FindByName<Text>(root, "txtNewLevel", true);
}

void GameLevelUpPanel::ShowLevelUp(int level) {
    gameObject().SetActive(true);
    // The previous level is derived, not remembered: reaching level 5 shows 4 and 5.
    SetText(txtCurrentLevel.get(), "<size=80%>" + ZRes::GetString("stdLevel") + "</size> " + std::to_string(level - 1));
    SetText(txtNewLevel.get(), std::to_string(level));
    Expand();
}

void GameLevelUpPanel::Close() {
    isDisplaying = false;
    isCollapsing = false;
    currentLt.Kill();
    gameObject().SetActive(false);
}

// Screen width over the canvas's reference width, such as 1920 / 1280 = 1.5.
float GameLevelUpPanel::ScreenScaleX() const {
    const CanvasScaler* scaler = GetComponentInParent<CanvasScaler>(true);
    const float reference = scaler ? scaler->referenceResolution.x : 0;
    const float scale = reference != 0 ? static_cast<float>(Screen::width()) / reference : 0;
    // A zero screen or reference width leaves the banner unscaled rather than sliding by infinity.
    return scale != 0 ? scale : 1.0f;
}

// A startingPos near zero counts as not yet taken. It is read before the banner moves and then
// kept, as a restart in mid-slide would otherwise take a passing position for the resting one.
void GameLevelUpPanel::Expand() {
    if (!MainContainer) return;
    RectTransform& banner = *MainContainer;
    // The banner is placed by its anchored position, which the layout keeps; the slide goes through it.
    if (startingPos.sqrMagnitude() < 1e-10f)
        startingPos = Vector3(banner.anchoredPosition().x, banner.anchoredPosition().y, 0);
    // A width of 420 at scale 1.5 gives a slide of 280, so a banner resting at x 260 starts at
    // -20.
    panelWidth = banner.rect().width / ScreenScaleX();
    banner.set_anchoredPosition({startingPos.x - panelWidth, startingPos.y});
    banner.gameObject().SetActive(true);
    isDisplaying = true;
    isCollapsing = false;
    displayTimeMs = 0;
    collapseTimeMs = 0;
    Slide(startingPos.x, EXPAND_TIME, Ease::OutQuad);
}

void GameLevelUpPanel::Slide(float x, float seconds, Ease ease) {
    // Two running slides would pull the banner to different targets.
    currentLt.Kill();
    if (MainContainer)
        currentLt = Tween::AnchoredMove(*MainContainer, Vector2(x, startingPos.y), seconds).SetEase(ease);
}

void GameLevelUpPanel::Update() {
    if (isDisplaying) {
        displayTimeMs += Time::deltaTime();
        // The count began with the slide in, so the banner rests for about 2.9 - 0.4 = 2.5 s.
        if (displayTimeMs >= DISPLAY_TIME) {
            isDisplaying = false;
            isCollapsing = true;
            Slide(startingPos.x - panelWidth, COLLAPSE_TIME, Ease::Linear);
        }
    } else if (isCollapsing) {
        collapseTimeMs += Time::deltaTime();
        if (collapseTimeMs >= COLLAPSE_TIME) {
            isCollapsing = false;
            gameObject().SetActive(false);
        }
    }
}

}  // namespace kvl
