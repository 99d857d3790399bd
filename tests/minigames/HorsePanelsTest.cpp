#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/texts/ZRes.h"
#include "engine/NavigationTestSupport.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/ui/events/UITest.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "game/LocationSceneFixture.h"
#include "minigames/chases/ChaseDistance.h"
#include "minigames/horse/HorseGameIntroCanvas.h"
#include "minigames/horse/HorseGameOverPanel.h"
#include "minigames/horse/HorseGameScorePanel.h"
#include "world/level/LevelPrefabs.h"

namespace kvl::testing {
namespace {

class HorsePanelsTest : public LocationSceneTest {
protected:
    HorsePanelsTest() { Resources::SetAssetsRoot({}); }

    template <typename T>
    T* Panel() {
        return LevelPrefabs::CreateInstance<T>("GameScene/UI", nullptr, Vector3::zero, Quaternion::identity);
    }
};

// Guards the count-down's timing: "get ready" from its first frame, then 3 at 1.5 s, 2 at 2.1 s, 1 at 2.7 s, and
// "0" with the completion in the same step at 3.3 s.
TEST_F(HorsePanelsTest, TheIntroCountsDownFromThreeToZero) {
    auto* intro = Panel<HorseGameIntroCanvas>();
    ASSERT_NE(intro, nullptr);
    ASSERT_TRUE(intro->txtIntro);
    float clock = 0, completedAt = -1;
    std::string textAtCompletion;
    intro->CountdownCompleted += [&] {
        completedAt = clock;
        textAtCompletion = intro->txtIntro->text();
    };
    std::vector<std::pair<float, std::string>> seen;
    engine.RunFrames(1);
    while (completedAt < 0 && clock < 10) {
        if (seen.empty() || seen.back().second != intro->txtIntro->text())
            seen.emplace_back(clock, intro->txtIntro->text());
        engine.RunFrames(1);
        clock += 1.0f / 30;
    }
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].second, ZRes::GetString("gameGetReady"));
    const std::pair<const char*, float> expected[] = {{"3", 1.5f}, {"2", 2.1f}, {"1", 2.7f}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(seen[i + 1].second, expected[i].first);
        EXPECT_NEAR(seen[i + 1].first, expected[i].second, 0.07f);
    }
    EXPECT_NEAR(completedAt, 3.3f, 0.07f);
    EXPECT_EQ(textAtCompletion, "0");
}

// Guards the result window: success or failure decides the artwork and whether retry is offered; the bonus has
// its plus sign only when there is a bonus; both buttons raise their events.
TEST_F(HorsePanelsTest, TheResultShowsItsArtworkScoreAndBonus) {
    auto* panel = Panel<HorseGameOverPanel>();
    ASSERT_NE(panel, nullptr);
    engine.RunFrames(1);
    EXPECT_FALSE(panel->IsOpen());
    int accepted = 0, retried = 0;
    panel->AcceptClicked += [&] { ++accepted; };
    panel->RetryClicked += [&] { ++retried; };
    struct Case {
        bool success;
        std::int64_t reward;
        const char* bonus;
    };
    for (const Case& c :
         {Case{true, 0, "0"}, Case{true, 1234, "+1,234"}, Case{false, 0, "0"}, Case{false, 1234, "+1,234"}}) {
        panel->ShowGameOver(c.success, 12345, c.reward);
        engine.RunFrames(15);
        EXPECT_TRUE(panel->IsOpen());
        EXPECT_EQ(panel->bgSuccess->gameObject().activeSelf(), c.success);
        EXPECT_EQ(panel->bgImageSuccess->gameObject().activeSelf(), c.success);
        EXPECT_EQ(panel->bgFail->gameObject().activeSelf(), !c.success);
        EXPECT_EQ(panel->bgImageFail->gameObject().activeSelf(), !c.success);
        EXPECT_EQ(panel->btnRetry->gameObject().activeSelf(), !c.success);
        EXPECT_EQ(panel->txtScore->text(), ZRes::GetString("gameHorseScore") + ": 12,345");
        EXPECT_EQ(panel->txtBonusGold->text(), c.bonus);
        UITest::Click(*panel->btnAccept);
        if (!c.success) UITest::Click(*panel->btnRetry);
        panel->Hide();
        engine.RunFrames(15);
        EXPECT_FALSE(panel->IsOpen());
    }
    EXPECT_EQ(accepted, 4);
    EXPECT_EQ(retried, 2);
}

// Guards the score pulse: up to 1.4 in about 0.1 s and back to 1 in about another 0.1 s; a zoom asked during a
// pulse starts again from 1; the text follows a changed score.
TEST_F(HorsePanelsTest, TheScorePulsesUpAndBackAndARepeatRestartsIt) {
    auto* panel = Panel<HorseGameScorePanel>();
    ASSERT_NE(panel, nullptr);
    engine.RunFrames(1);
    panel->SetScore(1500);
    engine.RunFrames(1);
    EXPECT_EQ(panel->txtScore->text(), "1,500");
    auto scale = [&] { return panel->txtScore->transform().localScale().x; };
    panel->RequestZoom();
    float peak = 0;
    int framesUp = 0;
    while (panel->scaleRequested > 1 && framesUp < 30) {
        engine.RunFrames(1);
        ++framesUp;
        peak = std::max(peak, scale());
    }
    EXPECT_NEAR(framesUp / 30.0f, 0.1f, 1.5f / 30);
    EXPECT_GE(peak, 1.4f - 1e-4f);
    int framesDown = 0;
    while (scale() > 1 && framesDown < 30) {
        engine.RunFrames(1);
        ++framesDown;
    }
    EXPECT_NEAR(framesDown / 30.0f, 0.1f, 1.5f / 30);
    EXPECT_FLOAT_EQ(scale(), 1);

    panel->RequestZoom();
    engine.RunFrames(2);
    const float midPulse = scale();
    EXPECT_GT(midPulse, 1.1f);
    panel->RequestZoom();
    EXPECT_FLOAT_EQ(panel->scaleCurrent, 1);
    engine.RunFrames(1);
    EXPECT_LT(scale(), midPulse);
}

// Guards the one distance the chases read: along the mesh round a wall (longer than the straight line), and the
// straight line once the far end is walled off (a partial path would stop short of it) or off the mesh.
class ChaseDistanceTest : public NavigationTest {};

TEST_F(ChaseDistanceTest, APathAroundAWallElseTheStraightLine) {
    Ground(60, 60);
    Wall({0, 0, -20}, {0, 0, 15});
    // A closed box at the far corner.
    Wall({16, 0, 16}, {24, 0, 16});
    Wall({16, 0, 24}, {24, 0, 24});
    Wall({16, 0, 16}, {16, 0, 24});
    Wall({24, 0, 16}, {24, 0, 24});
    NavMesh::BuildNavMesh();
    const Vector3 west{-10, 0, 0}, east{10, 0, 0};
    EXPECT_GT(ChaseDistance::Between(west, east), 30.0f);
    EXPECT_NEAR(ChaseDistance::Between({-10, 0, 20}, {-10, 0, 25}), 5, 0.2f);
    const Vector3 boxed{20, 0, 20};
    EXPECT_FLOAT_EQ(ChaseDistance::Between(east, boxed), Vector3::Distance(east, boxed));
    const Vector3 far{500, 0, 500};
    EXPECT_FLOAT_EQ(ChaseDistance::Between(east, far), Vector3::Distance(east, far));
}

}  // namespace
}  // namespace kvl::testing
