#include "EngineTestSupport.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchButtonSpriteAnimator.h"
#include "engine/input/TouchInput.h"
#include "engine/input/TouchPad.h"
#include "engine/input/TouchZone.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/gui/GUI.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/PagedScrollView.h"

namespace kvl::testing {
namespace {

// Draws the frame number as a developer label.
class FrameLabel : public Behaviour {
public:
    int frames = 0;
    void OnGUI() override {
        GUI::Label(Rect(10, 10, 200, 20), "frame " + std::to_string(++frames));
        GUI::DrawLine({0, 0, 0}, {0, 0, static_cast<float>(frames)}, Color::red);
    }
};

using GUITest = EngineTest;

// Guards the OnGUI pass: off unless switched on, and then it records the labels and lines the hooks draw each
// frame.
TEST_F(GUITest, OnGUIRunsOnlyWhenSwitchedOnAndRecordsLabels) {
    auto& label = GameObject::Create("Dev").AddComponent<FrameLabel>();
    engine.RunFrames(2);
    EXPECT_EQ(label.frames, 0);
    EXPECT_TRUE(GUI::labels().empty());
    GUI::SetPassEnabled(true);
    engine.RunFrames(2);
    ASSERT_EQ(GUI::labels().size(), 1u);
    EXPECT_EQ(GUI::labels()[0].text, "frame 2");
    ASSERT_EQ(GUI::lines().size(), 1u);
    EXPECT_EQ(GUI::lines()[0].to, Vector3(0, 0, 2));
    label.set_enabled(false);
    engine.RunFrame();
    EXPECT_TRUE(GUI::labels().empty());
    EXPECT_TRUE(GUI::lines().empty());
}

// A canvas with an event system for the touch controls below.
class TouchLayerTest : public EngineTest {
protected:
    TouchLayerTest() {
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        canvas = &GameObject::Create("HUD");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
    }
    RectTransform& Area(GameObject& parent, const char* name, Vector2 at, Vector2 size) {
        GameObject& o = parent.AddChild(name);
        auto& rect = o.UseTransform<RectTransform>();
        rect.set_anchorMin({0, 0});
        rect.set_anchorMax({0, 0});
        rect.set_pivot({0, 0});
        rect.set_sizeDelta(size);
        rect.set_anchoredPosition(at);
        o.AddComponent<Image>();
        return rect;
    }
    GameObject* canvas;
};

// Guards the camera pad: a drag writes its delta to the camera axes for that frame only, and a hidden zone
// lets the drag through to nothing.
TEST_F(TouchLayerTest, APadWritesMovementForOneFrameAndAHiddenZoneTakesNothing) {
    RectTransform& zone = Area(*canvas, "CameraZone", {0, 0}, {1920, 1080});
    auto& touchZone = zone.gameObject().AddComponent<TouchZone>();
    auto& pad = zone.gameObject().AddComponent<TouchPad>();
    pad.sensitivity = 0.5f;
    EventSystem::current()->DragAt({500, 500}, {520, 490});
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("CameraHorizontal"), 10.0f);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("CameraVertical"), -5.0f);
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("CameraHorizontal"), 0.0f);
    EventSystem::current()->EndDrag();
    touchZone.Hide();
    EXPECT_FALSE(touchZone.isShown());
    EXPECT_FALSE(zone.gameObject().GetComponent<CanvasGroup>()->blocksRaycasts);
    EventSystem::current()->DragAt({500, 500}, {600, 500});
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("CameraHorizontal"), 0.0f);
}

// Guards the press look: the pressed colour and scale show while the button is held, neutral after.
TEST_F(TouchLayerTest, TheSpriteAnimatorShowsThePressWhileHeld) {
    RectTransform& rect = Area(*canvas, "Attack", {0, 0}, {100, 100});
    auto& button = rect.gameObject().AddComponent<TouchButton>();
    button.inputName = "Attack";
    auto& look = rect.gameObject().AddComponent<TouchButtonSpriteAnimator>();
    look.pressed = {Color(1, 0, 0, 1), Vector3(0.9f, 0.9f, 1)};
    button.Hold();
    engine.RunFrame();
    EXPECT_TRUE(look.isPressed());
    EXPECT_EQ(rect.gameObject().GetComponent<Image>()->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(rect.localScale(), Vector3(0.9f, 0.9f, 1));
    button.Release();
    engine.RunFrame();
    EXPECT_FALSE(look.isPressed());
    EXPECT_EQ(rect.localScale(), Vector3::one);
}

// Guards snapping: a drag that leaves the row between pages comes to rest on the nearest page.
TEST_F(TouchLayerTest, APagedViewSnapsToTheNearestPageAfterADrag) {
    RectTransform& view = Area(*canvas, "Pages", {0, 0}, {400, 300});
    GameObject& rowObject = view.gameObject().AddChild("Row");
    auto& row = rowObject.UseTransform<RectTransform>();
    auto& paged = view.gameObject().AddComponent<PagedScrollView>();
    paged.content = &row;
    for (const char* name : {"P1", "P2", "P3"}) {
        GameObject& page = GameObject::Create(name);
        page.UseTransform<RectTransform>();
        paged.AddPage(page);
    }
    int changes = 0;
    paged.PageChanged += [&](int) { ++changes; };
    EventSystem::current()->DragAt({300, 150}, {30, 150});  // most of a page to the left
    EventSystem::current()->EndDrag();
    engine.RunFrame();
    EXPECT_EQ(paged.CurrentPage(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(row.anchoredPosition().x, -400.0f);
}

}  // namespace
}  // namespace kvl::testing
