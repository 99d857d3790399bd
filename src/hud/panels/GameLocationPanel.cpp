/*
 * Shows a location's name on a banner that fades in, waits and fades out. The two entry calls
 * differ in their wait alone and meet in ShowLocation, which starts the fade-in, sets the texts,
 * activates the object and leaves the hiding to the FadeOut routine. Tweens and routines are
 * cancelled separately, so a new name has to stop both.
 */
#include "hud/panels/GameLocationPanel.h"

#include "core/helpers/SceneObjectExtensions.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "engine/tween/Tween.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameLocationPanel);

KVL2_DESCRIBED_FIELDS(GameLocationPanel, fields) {
    using P = GameLocationPanel;
    fields.Field("canvasGroup", &P::canvasGroup)
        .Field("bgImage", &P::bgImage)
        .Field("bgContent", &P::bgContent)
        .Field("txtLocationTitle", &P::txtLocationTitle)
        .Field("txtLocationName", &P::txtLocationName);
}

void GameLocationPanel::Awake() {
    BaseUI::Awake();
    GameObject* root = &gameObject();
    if (!canvasGroup) canvasGroup = root->GetComponentInChildren<CanvasGroup>(true);
    if (!bgImage) bgImage = SceneObjectExtensions::FindByName<Image>(root, "bgImage", true);
    if (!bgContent) bgContent = SceneObjectExtensions::FindByName<Image>(root, "bgContent", true);
    if (!txtLocationTitle) txtLocationTitle = SceneObjectExtensions::FindByName<Text>(root, "txtLocationTitle", true);
    if (!txtLocationName) txtLocationName = SceneObjectExtensions::FindByName<Text>(root, "txtLocationName", true);
}

void GameLocationPanel::ShowLocationOnEntering(const std::string& locationName) {
    ShowLocation(locationName, ENTERING_DISPLAY_TIME);
}

void GameLocationPanel::ShowLocationOnEnter(const std::string& locationName) {
    ShowLocation(locationName, ENTER_DISPLAY_TIME);
}

void GameLocationPanel::ShowLocation(const std::string& locationName, float delayTime) {
    if (canvasGroup) {
        // A fade-out still in progress would pull the alpha down against the new fade-in.
        Tween::Kill(*canvasGroup);
        canvasGroup->set_alpha(0);
        Tween::Fade(*canvasGroup, 1.0f, FadeInTime);
    }
    SetText(txtLocationTitle.get(), ZRes::GetString("gameLocationEnter"));
    SetText(txtLocationName.get(), locationName);
    gameObject().SetActive(true);
    // An earlier banner's fade-out would hide this one early.
    StopAllRoutines();
    StartRoutine(FadeOut(delayTime));
}

// The wait includes the fade-in: with 3 s the banner stays fully visible for about 2.6 s and is
// deactivated after 3.8 s.
Routine GameLocationPanel::FadeOut(float delayTime) {
    co_await WaitForSeconds{delayTime};
    if (canvasGroup) Tween::Fade(*canvasGroup, 0.0f, FadeOutTime);
    // Deactivating without this wait would cut the fade off.
    co_await WaitForSeconds{FadeOutTime};
    gameObject().SetActive(false);
}

}  // namespace kvl
