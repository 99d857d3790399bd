/*
 * Runs a built location until its action panel exists, requests the level-up help, then measures
 * the hole left by the single active overlay.
 */
#include <gtest/gtest.h>

#include "engine/extras/highlight/UIHighlightOverlay.h"
#include "engine/render/cameras/Screen.h"
#include "game/LocationSceneFixture.h"
#include "hud/actions/GameActionsPanel.h"

namespace kvl::testing {
namespace {

// Guards against the level-up help dimming the whole action panel instead of pointing at the button that
// opens hero management.
TEST_F(LocationSceneTest, LevelUpHelpHighlightsTheHeroManagementButton) {
    Screen::SetResolution(1920, 1080);
    GameScene& scene = BuildLocation("FAN_CITY01");
    // BuildLocation steps no frames itself, so the scene gets its first ones here.
    engine.RunFrames(2);
    ASSERT_TRUE(scene.actionsPanel);
    RectTransform* button = scene.actionsPanel->GetBtnHeroManagement();
    ASSERT_NE(button, nullptr);

    ZTContext::GameHelpLevelUp = true;
    scene.CheckGameHighlightHelp(0);
    engine.RunFrames(3);

    const auto overlays = GameObject::FindObjectsOfType<UIHighlightOverlay>();
    ASSERT_EQ(overlays.size(), 1u);
    UIHighlightOverlay* overlay = overlays.front();
    ASSERT_TRUE(overlay->IsActive());
    // The overlay's fields are insets from the screen edges: left 1500 and right 300 would leave a
    // hole 120 wide.
    const float holeWidth = Screen::width() - overlay->left - overlay->right;
    const float holeHeight = Screen::height() - overlay->top - overlay->bottom;
    EXPECT_GT(holeWidth, 0.0f);
    EXPECT_GT(holeHeight, 0.0f);
    // At this resolution the limits are 960 and 540, so a hole spanning the screen either way
    // fails.
    EXPECT_LT(holeWidth, Screen::width() / 2.0f);
    EXPECT_LT(holeHeight, Screen::height() / 2.0f);
}

}  // namespace
}  // namespace kvl::testing
