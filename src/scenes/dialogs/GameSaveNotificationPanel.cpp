/*
 * Shows a saved-progress text, fades it in and lets a routine take it away again. ShowAndDestroy
 * prepares the text and starts FadeSequence, which ends by destroying the enclosing canvas.
 */
#include "scenes/dialogs/GameSaveNotificationPanel.h"

#include "core/helpers/LogHelper.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameSaveNotificationPanel);

KVL2_TEMPLATE("GameScene/UI/GameSaveNotificationPanel", [](GameObject& root) {
    root.set_name("GameSaveNotificationPanel");
    root.UseTransform<RectTransform>();
    GameObject& title = root.AddChild("txtTitle");
    title.UseTransform<RectTransform>();
    root.AddComponent<GameSaveNotificationPanel>().txtTitle = &title.AddComponent<Text>();
});

void GameSaveNotificationPanel::ShowAndDestroy() {
    try {
        SetText(txtTitle.get(), ZRes::GetString("gameProgressSaved"));
        gameObject().SetActive(true);
        if (txtTitle) txtTitle->gameObject().SetActive(true);
        FadeIn(txtTitle.get(), 0.6f);
        // Stops a sequence left from an earlier call, which would otherwise remove the notice too
        // early.
        StopAllRoutines();
        StartPausableCoroutine(FadeSequence());
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

Routine GameSaveNotificationPanel::FadeSequence() {
    co_await WaitForSeconds{5};
    FadeOut(txtTitle.get(), 0.6f);
    // The wait outlasts the 0.6 s fade, so the text is gone before its object is switched off; the
    // routine's waits add up to 7 s.
    co_await WaitForSeconds{2};
    if (txtTitle) txtTitle->gameObject().SetActive(false);
    gameObject().SetActive(false);
    Canvas* canvas = GetComponentInParent<Canvas>(true);
    // Without a parent canvas, only the panel's own object is destroyed.
    Destroy(canvas ? canvas->gameObject() : gameObject());
}

}  // namespace kvl
