#include <gtest/gtest.h>

#include "core/context/ZTContext.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/tween/Tween.h"
#include "scenes/ScenesTestSupport.h"
#include "scenes/dialogs/ConfirmDialog.h"
#include "scenes/fading/SceneFader.h"
#include "scenes/fading/SceneFaderHelper.h"
#include "scenes/framework/BaseUIScene.h"

namespace kvl::testing {
namespace {

// Three small screens: each scene holds one screen object.
void RegisterScreens() {
    for (const char* name : {"NavTitle", "NavMenu", "NavShop"})
        SceneRegistry::Register(
            name, -1, [](Scene& scene) { GameObject::Create(scene.name() + "Screen").AddComponent<BaseUIScene>(); });
}

class ScreenNavigationTest : public ScreenTest {
protected:
    ScreenNavigationTest() {
        RegisterScreens();
        ZTContext::ScenesStack.clear();
        SceneManager::LoadScene("NavTitle");
        engine.RunFrames(2);
    }
    static BaseUIScene& Screen() { return *Find<BaseUIScene>(); }
    static std::string Active() { return SceneManager::GetActiveScene().name(); }
    // Runs until the fade of a change has finished.
    void SettleFade() {
        ASSERT_TRUE(engine.RunUntil([] { return !SceneFaderHelper::IsFading(); }, 90));
        engine.RunFrames(1);
    }
};

// Guards against a forward move that loses the way back, or a load that happens before the screen is black.
TEST_F(ScreenNavigationTest, ForwardAndBackWithTheFade) {
    Screen().NavigateTo("NavMenu", true);
    EXPECT_TRUE(Screen().isInTransition);
    EXPECT_EQ(ZTContext::ScenesStack.Peek(), "NavTitle");
    EXPECT_TRUE(SceneFaderHelper::IsFading());
    engine.RunFor(0.2f);
    EXPECT_EQ(Active(), "NavTitle");  // still fading to black
    engine.RunFor(0.4f);
    EXPECT_EQ(Active(), "NavMenu");
    SettleFade();
    EXPECT_EQ(Find<SceneFader>(), nullptr);  // the fader removed itself

    Input::TapKey(KeyCode::Escape);
    engine.RunFrames(3);
    EXPECT_TRUE(SceneFaderHelper::IsFading());
    SettleFade();
    EXPECT_EQ(Active(), "NavTitle");
    EXPECT_TRUE(ZTContext::ScenesStack.empty());
}

// Guards against a second back press during the fade popping a second screen off the stack.
TEST_F(ScreenNavigationTest, DoubleBackWithinTheFadePopsOnce) {
    Screen().NavigateTo("NavMenu", true);
    SettleFade();
    Screen().NavigateTo("NavShop", true);
    SettleFade();
    ASSERT_EQ(ZTContext::ScenesStack.size(), 2u);
    Input::TapKey(KeyCode::Escape);
    engine.RunFrames(3);
    Input::TapKey(KeyCode::Escape);
    engine.RunFrames(3);
    SettleFade();
    EXPECT_EQ(Active(), "NavMenu");
    EXPECT_EQ(ZTContext::ScenesStack.size(), 1u);
    EXPECT_EQ(ZTContext::ScenesStack.Peek(), "NavTitle");
}

// Guards against the back key on the first screen doing anything.
TEST_F(ScreenNavigationTest, BackOnAnEmptyStackDoesNothing) {
    Input::TapKey(KeyCode::Escape);
    engine.RunFrames(5);
    EXPECT_FALSE(Screen().isInTransition);
    EXPECT_FALSE(SceneFaderHelper::IsFading());
    EXPECT_EQ(Active(), "NavTitle");
}

// Guards against a failed load leaving a stale name on the stack (Back would then return to this screen).
TEST_F(ScreenNavigationTest, RefusedLoadRestoresTheStack) {
    ZTContext::ScenesStack.Push("NavShop");
    Screen().NavigateTo("NoSuchScene", true);
    EXPECT_FALSE(Screen().isInTransition);
    ASSERT_EQ(ZTContext::ScenesStack.size(), 1u);
    EXPECT_EQ(ZTContext::ScenesStack.Peek(), "NavShop");
    EXPECT_TRUE(Screen().baseAlertDlg);  // the error box

    Screen().NavigateTo("NoSuchScene", true, true);
    EXPECT_EQ(ZTContext::ScenesStack.size(), 1u);

    ZTContext::ScenesStack.Push("NoSuchScene");
    Screen().NavigateBack();
    EXPECT_FALSE(Screen().isInTransition);
    EXPECT_EQ(ZTContext::ScenesStack.Peek(), "NoSuchScene");  // pushed back for another try
}

// Guards against a request made while another fade runs being half applied.
TEST_F(ScreenNavigationTest, RequestDuringAFadeIsDropped) {
    ASSERT_TRUE(SceneFaderHelper::Instance().LoadLevel("NavShop", false));
    Screen().NavigateTo("NavMenu", true);
    EXPECT_FALSE(Screen().isInTransition);
    EXPECT_TRUE(ZTContext::ScenesStack.empty());
    ZTContext::ScenesStack.Push("NavMenu");
    Screen().NavigateBack();
    EXPECT_EQ(ZTContext::ScenesStack.Peek(), "NavMenu");
    EXPECT_FALSE(Screen().isInTransition);
    SettleFade();
    EXPECT_EQ(Active(), "NavShop");
}

// Guards against a change asked while the screen is still fading in being lost: the screen's work is done (a
// new hero saved) but the player never leaves it.
TEST_F(ScreenNavigationTest, RequestWhileArrivingWaitsForTheFadeThenHappens) {
    Screen().NavigateTo("NavMenu", true);
    ASSERT_TRUE(engine.RunUntil([] { return Active() == "NavMenu"; }, 90));
    ASSERT_TRUE(SceneFaderHelper::IsFading());  // still fading back to clear

    Screen().NavigateTo("NavTitle", false);
    Screen().NavigateTo("NavShop", true);  // the later request replaces the waiting one
    EXPECT_FALSE(Screen().isInTransition);
    EXPECT_EQ(ZTContext::ScenesStack.size(), 1u);  // nothing pushed before the change starts
    ASSERT_TRUE(engine.RunUntil([] { return Active() == "NavShop"; }, 180));
    SettleFade();
    ASSERT_EQ(ZTContext::ScenesStack.size(), 2u);
    EXPECT_EQ(ZTContext::ScenesStack.Peek(), "NavMenu");
    engine.RunFrames(5);
    EXPECT_EQ(Active(), "NavShop");  // and it happened once
}

// Guards against a waiting change to a scene that cannot load leaving the screen locked or the stack changed.
TEST_F(ScreenNavigationTest, WaitingChangeToAMissingSceneFailsCleanly) {
    Screen().NavigateTo("NavMenu", true);
    ASSERT_TRUE(engine.RunUntil([] { return Active() == "NavMenu"; }, 90));
    Screen().NavigateTo("NoSuchScene", true);
    SettleFade();
    engine.RunFrames(2);
    EXPECT_EQ(Active(), "NavMenu");
    EXPECT_FALSE(Screen().isInTransition);
    EXPECT_EQ(ZTContext::ScenesStack.size(), 1u);
    EXPECT_TRUE(Screen().baseAlertDlg);  // the error box
}

// Guards against a "kill every tween" mid-fade leaving the fader locked and every later load refused.
TEST_F(ScreenNavigationTest, KilledFadeTweenUnlocksTheFader) {
    Screen().NavigateTo("NavMenu", true);
    engine.RunFor(0.1f);
    Tween::KillAll();  // in the fade to black
    engine.RunFrames(3);
    EXPECT_EQ(Active(), "NavMenu");  // the change the fade stood for still happened
    Tween::KillAll();                // in the fade back to clear
    engine.RunFrames(1);
    EXPECT_FALSE(SceneFaderHelper::IsFading());
    Screen().NavigateTo("NavShop", true);
    EXPECT_TRUE(Screen().isInTransition);
    SettleFade();
    EXPECT_EQ(Active(), "NavShop");
}

// Guards against a skipped fade that does not remember the screen it left.
TEST_F(ScreenNavigationTest, SkipFadeKeepsTheWayBack) {
    Screen().NavigateTo("NavMenu", true, true);
    EXPECT_FALSE(Screen().isInTransition);
    EXPECT_FALSE(SceneFaderHelper::IsFading());
    engine.RunFrames(2);
    EXPECT_EQ(Active(), "NavMenu");
    EXPECT_EQ(ZTContext::ScenesStack.Peek(), "NavTitle");
    Screen().NavigateBack();
    EXPECT_TRUE(SceneFaderHelper::IsFading());
    SettleFade();
    EXPECT_EQ(Active(), "NavTitle");
}

// Guards against an open confirm box letting the back key through, or a closed one still blocking it.
TEST_F(ScreenNavigationTest, KeptConfirmBlocksTheBackKeyWhileOpen) {
    ZTContext::ScenesStack.Push("NavMenu");
    ConfirmDialog* loose = Screen().CreateConfirmDialog("t", "b", BaseUIScene::ConfirmDialogSizes::Small);
    loose->Show();
    ConfirmDialog* kept = Screen().CreateConfirmDialog("t", "b", BaseUIScene::ConfirmDialogSizes::Small, true);
    kept->Show();
    engine.RunFrames(2);
    Input::TapKey(KeyCode::Escape);
    engine.RunFrames(3);
    EXPECT_FALSE(Screen().isInTransition);
    kept->ButtonCancelClicked();
    engine.RunFor(0.5f);
    Input::TapKey(KeyCode::Escape);
    engine.RunFrames(3);
    EXPECT_TRUE(Screen().isInTransition);
}

}  // namespace
}  // namespace kvl::testing
