/*
 * Drives a location's settings window end to end: pausing, leaving the pause window with the
 * Settings result, clicking two checkboxes and closing. The music click is judged by the setting
 * and by the menu players, which must stay as they were. The view distance is judged on the camera
 * only after the window has closed.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/render/cameras/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/ui/events/UITest.h"
#include "game/LocationSceneFixture.h"
#include "hud/windows/GamePauseWindow.h"
#include "scenes/audio/MusicManager.h"
#include "services/dialogs/SettingsDialog.h"

namespace kvl::testing {
namespace {

using PauseResults = GamePauseWindow::GamePausedDialogResults;

// Guards the settings window of a location: a scene without one left with none, a location's music taken over
// by the menus' player, the title's sections shown in a level, and a view distance changed but not re-applied.
TEST_F(LocationSceneTest, SettingsFromThePauseWindowReapplyWhatChanged) {
    GameScene& scene = BuildLocation("FAN_CITY01");
    engine.RunFrames(2);
    ASSERT_TRUE(scene.settingsDlg);
    SettingsDialog& window = *scene.settingsDlg;
    // ASSERT leaves the test on failure, so the next line never reads through a null parent.
    ASSERT_NE(window.transform().parent(), nullptr);
    EXPECT_EQ(window.transform().parent()->parent()->name(), "CanvasSettings");
    ASSERT_TRUE(window.chkMusic && window.chkCameraViewDistanceLow && window.btnClose);

    scene.ActionsPanel_PauseClicked();
    scene.pauseDlg->Close(PauseResults::Settings);
    // Being open is not enough: the checks and clicks below wait until the opening transition has
    // ended too.
    ASSERT_TRUE(engine.RunUntil([&] { return window.IsOpen() && !window.IsTransitioning(); }, 60));
    EXPECT_FALSE(window.btnCloudSaves->activeInHierarchy());
    EXPECT_FALSE(window.grpLanguage->activeInHierarchy());

    auto menuMusicPlaying = [] {
        int playing = 0;
        // Each player adds 0 or 1; one without an audio source counts as silent.
        for (MusicManager* music : GameObject::FindObjectsOfType<MusicManager>())
            playing += music->audioSource && music->audioSource->isPlaying();
        return playing;
    };
    // Taken before the click, so the comparison holds whatever number of players exists, even
    // none.
    const auto playersBefore = GameObject::FindObjectsOfType<MusicManager>().size();
    const int playingBefore = menuMusicPlaying();
    ASSERT_TRUE(UITest::Click(*window.chkMusic));
    EXPECT_FALSE(ZTContext::Settings->IsMusicOn);
    EXPECT_EQ(GameObject::FindObjectsOfType<MusicManager>().size(), playersBefore);
    EXPECT_EQ(menuMusicPlaying(), playingBefore);
    ASSERT_TRUE(UITest::Click(*window.chkCameraViewDistanceLow));
    ASSERT_TRUE(UITest::Click(*window.btnClose));
    ASSERT_TRUE(engine.RunUntil([&] { return !window.isDialogOpen; }, 60));
    EXPECT_TRUE(window.IsCameraViewDistanceChanged);
    EXPECT_FLOAT_EQ(scene.gameCamera->GetCamera()->farClipPlane, 80.0f);
    EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace kvl::testing
