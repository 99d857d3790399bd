#include <utility>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/input/Input.h"
#include "engine/runtime/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/UITest.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/windows/UIWindow.h"
#include "engine/ui/windows/UIWindowManager.h"

namespace kvl::testing {
namespace {

using Events = std::vector<UIWindow::VisualState>;

// A paused game with a canvas holding one window that logs its completed transitions.
class UIWindowTest : public EngineTest {
protected:
    UIWindowTest() {
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<GraphicRaycaster>();
        window = &MakeWindow(canvas, "Pause");
        engine.RunFrame();
        Time::set_timeScale(0);
    }
    ~UIWindowTest() override { Time::set_timeScale(1); }
    UIWindow& MakeWindow(GameObject& canvas, const char* name) {
        GameObject& o = canvas.AddChild(name);
        auto& rect = o.UseTransform<RectTransform>();
        rect.set_anchorMin({0, 0});
        rect.set_anchorMax({1, 1});
        rect.set_sizeDelta({0, 0});
        auto& w = o.AddComponent<UIWindow>();
        w.startingState = UIWindow::VisualState::Hidden;
        w.onTransitionComplete += [this, &w](UIWindow& sender, UIWindow::VisualState state) {
            EXPECT_EQ(&sender, &w);
            events.push_back(state);
        };
        return w;
    }
    // Frames until the unscaled clock has moved by the given seconds; returns the events of that stretch.
    void RunUnscaled(float seconds) {
        float start = Time::unscaledTime();
        while (Time::unscaledTime() - start < seconds - 1e-4f) engine.RunFrame();
    }
    UIWindow* window;
    Events events;
};

// Guards transitions at time scale 0: IsOpen changes at once and each state is reported once, 0.2 s
// later on the unscaled clock; a starting state of Hidden reports nothing.
TEST_F(UIWindowTest, ShowAndHideReportOnceEachOnUnscaledTime) {
    EXPECT_FALSE(window->IsOpen());
    EXPECT_TRUE(events.empty());
    window->Show();
    EXPECT_TRUE(window->IsOpen());
    RunUnscaled(0.2f - 1.0f / 30);
    EXPECT_TRUE(events.empty());
    RunUnscaled(1.0f / 30);
    EXPECT_EQ(events, Events{UIWindow::VisualState::Shown});
    window->Show();  // already shown
    window->Hide();
    EXPECT_FALSE(window->IsOpen());
    RunUnscaled(0.5f);
    EXPECT_EQ(events, (Events{UIWindow::VisualState::Shown, UIWindow::VisualState::Hidden}));
    window->Hide();  // already hidden
    RunUnscaled(0.5f);
    EXPECT_EQ(events.size(), 2u);
}

// Guards the one-event rule on reversals and repeats: an instant show reports before it returns, two shows
// report once, and a hide during a show reports Hidden only.
TEST_F(UIWindowTest, ReversalsAndRepeatsReportOnlyTheFinalTarget) {
    window->Show(true);
    EXPECT_EQ(events, Events{UIWindow::VisualState::Shown});
    window->Hide(true);
    events.clear();

    window->Show();
    engine.RunFrame();
    window->Show();
    RunUnscaled(0.3f);
    EXPECT_EQ(events, Events{UIWindow::VisualState::Shown});
    window->Hide(true);
    events.clear();

    window->Show();
    RunUnscaled(0.1f);
    window->Hide();
    RunUnscaled(0.4f);
    EXPECT_EQ(events, Events{UIWindow::VisualState::Hidden});
    events.clear();

    window->Show();
    window->Show(true);  // finishes the running show at once
    EXPECT_EQ(events, Events{UIWindow::VisualState::Shown});
    RunUnscaled(0.4f);
    EXPECT_EQ(events.size(), 1u);
}

// Guards the opening of a window created and shown in one call (every alert box): it starts hidden and
// plays the same transition as a window shown after its first frame, instead of appearing at once.
TEST_F(UIWindowTest, AWindowShownInItsFirstFrameOpensLikeOneShownLater) {
    GameObject& canvas = *window->gameObject().parent();
    for (float scale : {0.0f, 12.0f}) {
        for (bool shownInFirstFrame : {true, false}) {
            Time::set_timeScale(scale);
            UIWindow& alert = MakeWindow(canvas, "Alert");
            if (!shownInFirstFrame) engine.RunFrame();
            const CanvasGroup& group = *alert.GetComponent<CanvasGroup>();
            alert.Show();
            EXPECT_TRUE(alert.IsOpen());
            EXPECT_TRUE(alert.IsTransitioning()) << "first frame " << shownInFirstFrame << ", scale " << scale;
            EXPECT_EQ(group.alpha(), 0.0f) << "first frame " << shownInFirstFrame << ", scale " << scale;
            engine.RunFrame();
            EXPECT_GT(group.alpha(), 0.0f);
            EXPECT_LT(group.alpha(), 1.0f) << "first frame " << shownInFirstFrame << ", scale " << scale;
            RunUnscaled(0.2f - 1.0f / 30);
            EXPECT_EQ(events, Events{UIWindow::VisualState::Shown}) << "first frame " << shownInFirstFrame;
            EXPECT_EQ(group.alpha(), 1.0f);
            DestroyImmediate(&alert.gameObject());
            events.clear();
        }
    }
}

// Guards input while hidden: the window's button ignores both taps and clicks, then takes them when shown.
TEST_F(UIWindowTest, AHiddenWindowsButtonIgnoresClicksAndTaps) {
    GameObject& buttonObject = window->gameObject().AddChild("Resume");
    auto& rect = buttonObject.UseTransform<RectTransform>();
    rect.set_sizeDelta({100, 100});
    buttonObject.AddComponent<Image>();
    auto& button = buttonObject.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    Vector2 centre = rect.worldRect().center();
    UITest::Click("Pause/Resume");
    EventSystem::current()->TapAt(centre);
    engine.RunFrame();
    EXPECT_EQ(clicks, 0);
    window->Show();
    UITest::Click(button);
    EventSystem::current()->TapAt(centre);
    engine.RunFrame();
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(window->gameObject().activeInHierarchy());
    window->Hide();
    EXPECT_FALSE(window->GetComponent<CanvasGroup>()->blocksRaycasts);
}

// Guards the back key: the manager hides the top window only when it asks to be hidden, and not while the
// manager is disabled.
TEST_F(UIWindowTest, TheManagerHidesTheTopWindowOnTheBackKey) {
    auto& manager = GameObject::Create("WindowManager").AddComponent<UIWindowManager>();
    UIWindow& top = MakeWindow(*window->gameObject().parent(), "Inventory");
    engine.RunFrame();
    window->escapeKeyAction = UIWindow::EscapeKeyAction::Hide;
    window->Show(true);
    top.Show(true);
    EXPECT_EQ(manager.openWindows(), (std::vector<UIWindow*>{&top, window}));

    // Disabled, the manager leaves every window open.
    manager.set_enabled(false);
    Input::TapKey(KeyCode::Escape);
    RunUnscaled(0.3f);
    EXPECT_TRUE(window->IsOpen());
    // The top window keeps the key to the game, so the topmost one that asks to be hidden goes.
    manager.set_enabled(true);
    Input::TapKey(KeyCode::Escape);
    RunUnscaled(0.3f);
    EXPECT_TRUE(top.IsOpen());
    EXPECT_FALSE(window->IsOpen());
    top.escapeKeyAction = UIWindow::EscapeKeyAction::Hide;
    window->Show(true);
    Input::TapKey(KeyCode::Escape);
    RunUnscaled(0.3f);
    EXPECT_TRUE(top.IsOpen());  // the pause window was shown last: it is the top one now
    EXPECT_FALSE(window->IsOpen());
}

}  // namespace
}  // namespace kvl::testing
