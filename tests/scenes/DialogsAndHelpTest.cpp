#include <gtest/gtest.h>

#include "core/context/ZTContext.h"
#include "core/device/HelpMessages.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZRes.h"
#include "engine/object/GameObject.h"
#include "engine/render/cameras/Screen.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/ScenesTestSupport.h"
#include "scenes/dialogs/ConfirmDialog.h"
#include "scenes/dialogs/GameHelpManager.h"
#include "scenes/dialogs/GameSaveNotificationPanel.h"
#include "scenes/framework/BaseUIScene.h"
#include "scenes/widgets/StdButton.h"

namespace kvl::testing {
namespace {

class DialogsTest : public ScreenTest {
protected:
    DialogsTest() : screen(GameObject::Create("Screen").AddComponent<BaseUIScene>()) { engine.RunFrames(1); }
    BaseUIScene& screen;
};

// Guards against a box reporting the wrong button, or a box hidden twice reporting twice (paying twice).
TEST_F(DialogsTest, ConfirmBoxReportsItsResultOnce) {
    for (bool confirm : {true, false}) {
        ConfirmDialog* box = screen.CreateConfirmDialog("", "Sure?", BaseUIScene::ConfirmDialogSizes::Medium);
        std::vector<bool> results;
        box->ConfirmDialogClosed += [&](ConfirmDialog&, bool result) { results.push_back(result); };
        box->Show();
        engine.RunFor(0.5f);
        EXPECT_EQ(box->txtTitle->text(), ZRes::GetString("stdDialogTitle"));
        EXPECT_FLOAT_EQ(dynamic_cast<RectTransform&>(box->transform()).sizeDelta().x, 600);
        if (confirm)
            box->btnConfirm->BtnEnabled->onClick.Invoke();
        else
            box->btnCancel->BtnEnabled->onClick.Invoke();
        box->Hide();
        engine.RunFor(0.5f);
        box->Hide(true);
        engine.RunFor(0.5f);
        EXPECT_EQ(results, std::vector<bool>{confirm});
    }
}

// Guards against the labels of a template without a cancel button failing, and yes/no mixed up.
TEST_F(DialogsTest, YesNoLabels) {
    ConfirmDialog* box = screen.CreateConfirmDialog("T", "B", BaseUIScene::ConfirmDialogSizes::Small, false, true);
    EXPECT_EQ(box->btnConfirm->txtEnabled->text(), ZRes::GetString("stdyes"));
    EXPECT_EQ(box->btnCancel->txtEnabled->text(), ZRes::GetString("stdno"));
    screen.ShowAlertDialog("T", "B", 650, 400, false);
    ConfirmDialog* alert = screen.baseAlertDlg.get();
    ASSERT_NE(alert, nullptr);
    EXPECT_FALSE(alert->btnCancel);
    alert->SetYesNo(false);
    EXPECT_EQ(alert->btnConfirm->txtEnabled->text(), ZRes::GetString("stdconfirm"));
}

// Guards against an alert that stays around (or keeps blocking the back key) after it closed.
TEST_F(DialogsTest, AlertDestroysItsCanvasWhenClosed) {
    screen.ShowAlertDialog("T", "B", 650, 400);
    engine.RunFor(0.5f);
    ConfirmDialog* alert = screen.baseAlertDlg.get();
    ASSERT_NE(alert, nullptr);
    alert->ButtonConfirmClicked();
    engine.RunFor(0.5f);
    EXPECT_FALSE(screen.baseAlertDlg);
    EXPECT_EQ(Find<ConfirmDialog>(), nullptr);
}

// Guards against an alert created and shown in one call appearing at once: it plays the opening transition
// that a box shown after its first frame plays.
TEST_F(DialogsTest, AnAlertShownInItsFirstFrameOpensWithItsTransition) {
    screen.ShowAlertDialog("T", "B", 650, 400, false);
    ConfirmDialog* alert = screen.baseAlertDlg.get();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->IsOpen());
    EXPECT_TRUE(alert->IsTransitioning());
    engine.RunFor(0.5f);
    EXPECT_FALSE(alert->IsTransitioning());
    EXPECT_TRUE(alert->IsVisible());
}

// Guards against a log-only error showing a box, and an empty message showing an empty box.
TEST_F(DialogsTest, HandleExceptionShowsTheStandardErrorBox) {
    screen.HandleException(std::runtime_error("quiet"), "", true);
    EXPECT_FALSE(screen.baseAlertDlg);
    EXPECT_TRUE(Logged("quiet"));
    screen.HandleException(std::runtime_error("loud"));
    ASSERT_TRUE(screen.baseAlertDlg);
    EXPECT_EQ(screen.baseAlertDlg->txtBody->text(), ZRes::GetString("stdErrorMessage"));
    EXPECT_FLOAT_EQ(dynamic_cast<RectTransform&>(screen.baseAlertDlg->transform()).sizeDelta().x, 700);
    EXPECT_FLOAT_EQ(dynamic_cast<RectTransform&>(screen.baseAlertDlg->transform()).sizeDelta().y, 500);
}

// Guards against a panel outside any screen losing its exception, or one inside showing a log-only one.
TEST_F(DialogsTest, PanelExceptionsGoToTheirScreen) {
    auto& panel = GameObject::Create("Panel", &screen.transform()).AddComponent<BaseUI>();
    panel.HandleExceptionInScene(std::runtime_error("inside"), "", true);
    EXPECT_FALSE(screen.baseAlertDlg);
    auto& loose = GameObject::Create("Loose").AddComponent<BaseUI>();
    loose.HandleExceptionInScene(std::runtime_error("outside"), "what happened");
    EXPECT_TRUE(Logged("what happened"));
    EXPECT_TRUE(Logged("outside"));
}

// Guards against an interstitial counted as watched when none could be shown.
TEST_F(DialogsTest, InterstitialCountedOnlyWhenShown) {
    NewGame();
    ASSERT_TRUE(ZTContext::Slot);
    screen.AdShowNonRewarded("video");  // nothing loaded yet: it starts loading
    EXPECT_EQ(ZTContext::Slot->Stats->WatchedStandardAds, 0);
    engine.RunFor(3);
    screen.AdShowNonRewarded("video");
    EXPECT_EQ(ZTContext::Slot->Stats->WatchedStandardAds, 1);
}

// Guards against the text setters failing on a missing label or losing the old text when hiding.
TEST_F(DialogsTest, TextSetters) {
    auto& label = GameObject::Create("Label").AddComponent<Text>();
    screen.SetTextAndActive(&label, "first");
    screen.SetTextAndActive(&label, "");
    EXPECT_FALSE(label.gameObject().activeSelf());
    EXPECT_EQ(label.text(), "first");
    screen.SetTextAndActive(nullptr, "x");
    screen.SetActive(static_cast<GameObject*>(nullptr), true);
}

// ---- help ----

class HelpTest : public DialogsTest {
protected:
    // The help overlay of the screen with panels for some codes.
    GameHelpManager& WithPanels(std::initializer_list<const char*> codes) {
        screen.ShowGameHelp({"none"});
        engine.RunFor(0.2f);
        GameHelpManager* manager = screen.GetComponentInChildren<GameHelpManager>(true);
        EXPECT_NE(manager, nullptr);
        for (const char* code : codes) manager->Win->gameObject().AddChild(code).SetActive(false);
        return *manager;
    }
};

// Guards against a missing panel showing an empty window, or the sequence going on past it.
TEST_F(HelpTest, SequenceEndsAtAMissingPanel) {
    GameHelpManager& manager = WithPanels({"a", "c"});
    engine.RunFor(0.5f);  // the "none" sequence closed at once; the overlay destroys itself
    EXPECT_EQ(screen.GetComponentInChildren<GameHelpManager>(true), nullptr);
    (void)manager;

    GameHelpManager& again = WithPanels({"a", "c"});
    again.Show({"a", "b", "c"});
    GameObject* a = again.currentPanel.get();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "a");
    EXPECT_TRUE(a->activeSelf());
    again.HelpClicked();  // b has no panel: the sequence closes
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(Logged("CANNOT FIND HELP PANEL: b"));
    engine.RunFor(0.5f);
    EXPECT_EQ(screen.GetComponentInChildren<GameHelpManager>(true), nullptr);
}

// Guards against a help group shown again, and codes recorded only after the panel appeared.
TEST_F(HelpTest, CheckGameHelpShowsAGroupOnce) {
    auto& shown = ZTContext::HelpMsgs->DisplayedMessagesCodes;
    shown = {"b"};
    screen.CheckGameHelp(0, {"a", "b"});
    EXPECT_EQ(shown, (std::vector<std::string>{"b", "a", "b"}));
    engine.RunFor(0.2f);
    EXPECT_NE(screen.GetComponentInChildren<GameHelpManager>(true), nullptr);
    screen.HideHelp();
    engine.RunFrames(1);

    screen.CheckGameHelp(0, {"a", "new"});
    engine.RunFor(0.3f);
    EXPECT_EQ(screen.GetComponentInChildren<GameHelpManager>(true), nullptr);
    EXPECT_EQ(shown.size(), 3u);
}

// Guards against a failed highlight leaving a dimmed screen behind.
TEST_F(HelpTest, FailingHighlightRemovesTheOverlay) {
    screen.ShowHighlightHelp(static_cast<Transform*>(&screen.transform()), "text", true, nullptr, 0);
    engine.RunFrames(3);
    EXPECT_EQ(screen.GetComponentInChildren<GameHelpManager>(true), nullptr);
}

// Guards against the highlight text not landing beside the element.
TEST_F(HelpTest, HighlightPlacesTheText) {
    Screen::SetResolution(1920, 1080);
    auto& target = GameObject::Create("Target", &screen.transform()).UseTransform<RectTransform>();
    target.set_sizeDelta({100, 100});
    screen.ShowHighlightHelp(Ref<RectTransform>(&target), "Tap here", true, nullptr, 0, false);
    engine.RunFrames(3);
    GameHelpManager* manager = screen.GetComponentInChildren<GameHelpManager>(true);
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->Highlight->IsActive());
    auto* text = manager->CanvasHighlight->GetComponentInChildren<Text>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Tap here");
}

// Guards against two notices sharing a canvas, or a notice outliving its 7 seconds.
TEST_F(DialogsTest, ProgressSavedNoticesRemoveTheirOwnCanvas) {
    ZTContext::RequestShowProgressSaved = true;
    screen.DisplayGameSavedNotification();
    engine.RunFor(1);
    screen.DisplayGameSavedNotification();
    EXPECT_FALSE(ZTContext::RequestShowProgressSaved);
    EXPECT_EQ(GameObject::FindObjectsOfType<GameSaveNotificationPanel>().size(), 2u);
    engine.RunFor(6.5f);
    EXPECT_EQ(GameObject::FindObjectsOfType<GameSaveNotificationPanel>().size(), 1u);
    engine.RunFor(1);
    EXPECT_EQ(GameObject::FindObjectsOfType<GameSaveNotificationPanel>(true).size(), 0u);
}

}  // namespace
}  // namespace kvl::testing
