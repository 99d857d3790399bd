#include <string>

#include <gtest/gtest.h>

#include "core/texts/ZRes.h"
#include "engine/object/GameObject.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/LocationSceneFixture.h"
#include "minigames/chases/VehicleChaseInfoPanel.h"
#include "world/level/LevelPrefabs.h"

namespace kvl::testing {
namespace {

class VehicleChasePanelTest : public LocationSceneTest {
protected:
    VehicleChasePanelTest() { Resources::SetAssetsRoot({}); }
};

// Guards the read-out: the text is the distance with no decimals between its label and unit, the bar is empty at
// the near limit or closer and full at the far game-over distance or beyond, the warning swaps the bar's colour
// and back, and the escape's panel hides the bar.
TEST_F(VehicleChasePanelTest, TheBarRunsFromTheNearToTheFarLimitAndTheWarningRecoloursIt) {
    auto* panel = LevelPrefabs::CreateInstance<VehicleChaseInfoPanel>("GameScene/UI", nullptr, Vector3::zero,
                                                                      Quaternion::identity);
    ASSERT_NE(panel, nullptr);
    engine.RunFrames(1);
    ASSERT_TRUE(panel->barFill);
    EXPECT_FALSE(panel->txtWarning->gameObject().activeSelf());
    struct Case {
        float distance, max, fill;
    };
    for (const Case& c : {Case{0, 60, 0}, Case{15, 60, 0}, Case{37.5f, 60, 0.5f}, Case{60, 60, 1}, Case{75, 60, 1},
                          Case{52.5f, 90, 0.5f}, Case{120, 90, 1}}) {
        panel->SetDistance(c.distance, 15, c.max);
        EXPECT_FLOAT_EQ(panel->barFill->fillAmount(), c.fill) << c.distance << " of " << c.max;
    }
    panel->SetDistanceText(25.4f);
    EXPECT_EQ(panel->txtDistance->text(),
              ZRes::GetString("horseChaseDistance") + ": 25" + ZRes::GetString("horseChaseDistanceUom"));
    const Color normal = panel->normalColor, warning = panel->warningColor;
    ASSERT_NE(normal, warning);
    panel->ShowWarning(true, "too far");
    EXPECT_TRUE(panel->txtWarning->gameObject().activeSelf());
    EXPECT_EQ(panel->txtWarning->text(), "too far");
    EXPECT_EQ(panel->barFill->color(), warning);
    panel->ShowWarning(false, "");
    EXPECT_FALSE(panel->txtWarning->gameObject().activeSelf());
    EXPECT_EQ(panel->barFill->color(), normal);
    panel->DisableBar();
    EXPECT_FALSE(panel->barBg->gameObject().activeSelf());
    EXPECT_FALSE(panel->barFill->gameObject().activeSelf());
}

}  // namespace
}  // namespace kvl::testing
