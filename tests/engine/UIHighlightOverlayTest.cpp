#include "EngineTestSupport.h"
#include "engine/extras/highlight/UIHighlightOverlay.h"
#include "engine/render/cameras/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Button.h"

namespace kvl::testing {
namespace {

// A 1920 by 1080 screen with a 100 by 50 button at (10, 20) and an overlay ready to point at it.
class UIHighlightOverlayTest : public EngineTest {
protected:
    UIHighlightOverlayTest() {
        Screen::SetResolution(1920, 1080);
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        GameObject& canvasObject = GameObject::Create("Canvas");
        canvas = &canvasObject.AddComponent<Canvas>();
        canvasObject.AddComponent<GraphicRaycaster>();
        GameObject& buttonObject = canvasObject.AddChild("Shop");
        target = &buttonObject.UseTransform<RectTransform>();
        target->set_anchorMin({0, 0});
        target->set_anchorMax({0, 0});
        target->set_pivot({0, 0});
        target->set_sizeDelta({100, 50});
        target->set_anchoredPosition({10, 20});
        target->SyncLocalPosition();
        buttonObject.AddComponent<Image>();
        buttonObject.AddComponent<Button>().onClick.AddListener([this] { ++clicks; });
        overlay = &GameObject::Create("Overlay").AddComponent<UIHighlightOverlay>();
    }
    void Tap(Vector2 point) {
        EventSystem::current()->TapAt(point);
        engine.RunFrame();
    }
    Canvas* canvas;
    RectTransform* target;
    UIHighlightOverlay* overlay;
    int clicks = 0;
};

// Guards the hole's distances to the edges, and that the hole follows the target as it moves.
TEST_F(UIHighlightOverlayTest, TheHoleMeasuresFromTheScreenEdgesAndFollowsTheTarget) {
    overlay->Highlight(*target, canvas, {});
    EXPECT_TRUE(overlay->IsActive());
    EXPECT_FLOAT_EQ(overlay->left, 10);
    EXPECT_FLOAT_EQ(overlay->right, 1810);
    EXPECT_FLOAT_EQ(overlay->top, 1010);
    EXPECT_FLOAT_EQ(overlay->bottom, 20);
    target->set_anchoredPosition({110, 20});
    engine.RunFrame();
    EXPECT_FLOAT_EQ(overlay->left, 110);
}

// Guards the swallow rule: without dismissOnClick a tap outside the hole is swallowed and one on the target
// clicks it, and the overlay stays.
TEST_F(UIHighlightOverlayTest, OutsideTapsAreSwallowedAndTheTargetStillClicks) {
    overlay->Highlight(*target, canvas, {});
    Tap({900, 500});
    EXPECT_EQ(clicks, 0);
    Tap({50, 40});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(overlay->IsActive());
}

// Guards the dismiss rule: with dismissOnClick a tap calls onDismiss once and hides the overlay; the options
// were copied, so a later change of the caller's copy changes nothing.
TEST_F(UIHighlightOverlayTest, DismissOnClickCallsOnDismissOnce) {
    int dismissed = 0;
    UIHighlightOptions options;
    options.dismissOnClick = true;
    options.onDismiss = [&] { ++dismissed; };
    overlay->Highlight(*target, canvas, options);
    options.dismissOnClick = false;
    Tap({900, 500});
    Tap({900, 500});
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(overlay->IsActive());
    EXPECT_EQ(clicks, 0);
    overlay->Dismiss();
    EXPECT_EQ(dismissed, 1);
}

}  // namespace
}  // namespace kvl::testing
