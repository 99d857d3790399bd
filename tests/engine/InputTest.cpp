#include <vector>

#include "EngineTestSupport.h"
#include "engine/input/Input.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchInput.h"
#include "engine/input/TouchInputRig.h"
#include "engine/input/TouchStick.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/UITest.h"
#include "engine/ui/images/Image.h"

namespace kvl::testing {
namespace {

// Polls named buttons in Update and keeps what each frame saw.
class ButtonPoller : public Behaviour {
public:
    std::vector<std::string> names;
    struct Seen {
        bool down, held, up;
    };
    std::vector<std::vector<Seen>> frames;
    void Update() override {
        std::vector<Seen> frame;
        for (auto& n : names)
            frame.push_back({TouchInput::GetButtonDown(n), TouchInput::GetButton(n), TouchInput::GetButtonUp(n)});
        // A second poll in the same frame must agree with the first.
        for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(TouchInput::GetButtonDown(names[i]), frame[i].down);
        frames.push_back(frame);
    }
    int Count(int index, bool Seen::*field) const {
        int n = 0;
        for (auto& f : frames) n += f[static_cast<std::size_t>(index)].*field ? 1 : 0;
        return n;
    }
};

// Presses a button from inside Update, to show when a mid-frame injection is seen.
class MidFramePresser : public Behaviour {
public:
    int pressFrame = -1, frame = 0;
    std::vector<bool> held;
    void Update() override {
        held.push_back(TouchInput::GetButton("Attack"));
        if (frame++ == pressFrame) TouchInput::Press("Attack");
    }
};

using InputTest = EngineTest;

// Guards the edges of injected presses: a tap is down in exactly one frame, a held press is down once and up
// once, a press and a release before one frame give down and up with no hold, and unknown names read false.
TEST_F(InputTest, PressesLatchOncePerFrameWithOneEdgeEach) {
    auto& poller = GameObject::Create("Poller").AddComponent<ButtonPoller>();
    poller.names = {"Roll", "Attack", "Cast1", "Nope"};
    engine.RunFrame();
    TouchInput::Tap("Roll");
    TouchInput::Press("Attack");
    TouchInput::Press("Cast1");
    TouchInput::Release("Cast1");
    engine.RunFrames(10);
    TouchInput::Release("Attack");
    engine.RunFrames(3);
    EXPECT_EQ(poller.Count(0, &ButtonPoller::Seen::down), 1);
    EXPECT_EQ(poller.Count(0, &ButtonPoller::Seen::held), 1);
    EXPECT_EQ(poller.Count(0, &ButtonPoller::Seen::up), 1);
    EXPECT_EQ(poller.Count(1, &ButtonPoller::Seen::held), 10);
    EXPECT_EQ(poller.Count(1, &ButtonPoller::Seen::down), 1);
    EXPECT_EQ(poller.Count(1, &ButtonPoller::Seen::up), 1);
    EXPECT_EQ(poller.Count(2, &ButtonPoller::Seen::down), 1);
    EXPECT_EQ(poller.Count(2, &ButtonPoller::Seen::up), 1);
    EXPECT_EQ(poller.Count(2, &ButtonPoller::Seen::held), 0);
    EXPECT_EQ(poller.Count(3, &ButtonPoller::Seen::held) + poller.Count(3, &ButtonPoller::Seen::down), 0);
    EXPECT_EQ(TouchInput::GetAxis("NoSuchAxis"), 0.0f);
}

// Guards the latch point: a press made during Update is not seen until the next frame.
TEST_F(InputTest, APressInjectedDuringUpdateShowsFromTheNextFrame) {
    auto& presser = GameObject::Create("Presser").AddComponent<MidFramePresser>();
    presser.pressFrame = 2;
    engine.RunFrames(5);
    EXPECT_EQ(presser.held, (std::vector<bool>{false, false, false, true, true}));
}

// Guards the back key: tapping Escape gives exactly one frame in which it went up.
TEST_F(InputTest, TappedEscapeIsUpInExactlyOneFrame) {
    Input::TapKey(KeyCode::Escape);
    int ups = 0, downs = 0;
    for (int i = 0; i < 5; ++i) {
        engine.RunFrame();
        ups += Input::GetKeyUp(KeyCode::Escape) ? 1 : 0;
        downs += Input::GetKeyDown(KeyCode::Escape) ? 1 : 0;
        EXPECT_FALSE(TouchInput::GetButton("Escape"));  // keys and virtual buttons do not share names
    }
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(downs, 1);
}

// A touch-controls canvas with an event system, a rig, a button and a stick, as the HUD builds them.
class TouchControlsTest : public EngineTest {
protected:
    TouchControlsTest() {
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        canvasObject = &GameObject::Create("HUD");
        canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<GraphicRaycaster>();
        rig = &canvasObject->AddComponent<TouchInputRig>();
        button = &MakeControl<TouchButton>("Cast3", {100, 100});
        button->inputName = "Cast3";
        stick = &MakeControl<TouchStick>("Stick", {400, 100});
    }
    template <typename T>
    T& MakeControl(const char* name, Vector2 at) {
        GameObject& o = canvasObject->AddChild(name);
        auto& rect = o.UseTransform<RectTransform>();
        rect.set_anchorMin({0, 0});
        rect.set_anchorMax({0, 0});
        rect.set_sizeDelta({100, 100});
        rect.set_anchoredPosition(at);
        o.AddComponent<Image>();
        return o.AddComponent<T>();
    }
    GameObject* canvasObject;
    TouchInputRig* rig;
    TouchButton* button;
    TouchStick* stick;
};

// Guards rebinding: once the cast button is rebound, its taps report the new name and never the old one.
TEST_F(TouchControlsTest, AReboundButtonReportsOnlyTheNewName) {
    button->RebindPress("QuickHP");
    bool sawQuickHP = false, sawCast3 = false;
    EventSystem::current()->TapAt({100, 100});
    for (int i = 0; i < 4; ++i) {
        engine.RunFrame();
        if (i == 1) UITest::Click("Cast3");
        sawQuickHP = sawQuickHP || TouchInput::GetButtonDown("QuickHP");
        sawCast3 = sawCast3 || TouchInput::GetButton("Cast3");
    }
    EXPECT_TRUE(sawQuickHP);
    EXPECT_FALSE(sawCast3);
    // Its screen rectangle is re-read only when asked, after the button moved.
    Rect before = button->screenRect();
    dynamic_cast<RectTransform&>(button->transform()).set_anchoredPosition({700, 100});
    EXPECT_EQ(button->screenRect(), before);
    button->RefreshGeometry();
    EXPECT_EQ(button->screenRect().center(), Vector2(700, 100));
}

// Guards the stick and the rig: a drag deflects the axis, and disabling the rig brings it back to 0.
TEST_F(TouchControlsTest, AStickWritesItsAxisAndADisabledRigZeroesIt) {
    EventSystem::current()->DragAt({400, 100}, {500, 100});
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(TouchInput::GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(TouchInput::GetAxisRaw("Vertical"), 0.0f);
    rig->set_enabled(false);
    engine.RunFrame();
    EXPECT_FLOAT_EQ(TouchInput::GetAxisRaw("Horizontal"), 0.0f);
    // While disabled its controls write nothing.
    EventSystem::current()->DragAt({400, 100}, {450, 150});
    UITest::Click(*button);
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(TouchInput::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_FALSE(TouchInput::GetButtonUp("Cast3"));
}

}  // namespace
}  // namespace kvl::testing
