#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/texts/ZRes.h"
#include "engine/ui/widgets/Text.h"
#include "minigames/FightSceneFixture.h"
#include "minigames/fighting/FightingGameCharacterInfoPanel.h"
#include "minigames/fighting/FightingGameIntroCanvas.h"
#include "world/level/LevelPrefabs.h"

namespace kvl::testing {
namespace {

class FightHudTest : public FightTest {};

// Guards the count-down's timing: "get ready" from its first frame, 3 at 2.5 s, 2 at 3.6 s, 1 at 4.7 s and the
// bout's start at 5.8 s; a pause (time scale 0) must freeze it where it stands.
TEST_F(FightHudTest, TheCountDownStartsTheBoutAfterFiveSecondsAndAPauseFreezesIt) {
    for (bool paused : {false, true}) {
        auto* intro =
            LevelPrefabs::CreateInstance<FightingGameIntroCanvas>("GameScene/Fighting", "FightingCanvasIntro", nullptr);
        ASSERT_NE(intro, nullptr);
        ASSERT_TRUE(intro->txtIntro);
        float completedAt = -1;
        float clock = 0;
        intro->CountdownCompleted += [&] { completedAt = clock; };
        std::vector<std::pair<float, std::string>> seen;
        const float pauseAt = 3.0f, pauseFor = 3.0f;
        engine.RunFrames(1);
        while (completedAt < 0 && clock < 15) {
            if (seen.empty() || seen.back().second != intro->txtIntro->text())
                seen.emplace_back(clock, intro->txtIntro->text());
            const bool frozen = paused && clock >= pauseAt && clock < pauseAt + pauseFor;
            Time::set_timeScale(frozen ? 0.0f : 1.0f);
            engine.RunFrames(1);
            clock += 1.0f / 30;
        }
        Time::set_timeScale(1);
        const float shift = paused ? pauseFor : 0.0f;
        ASSERT_EQ(seen.size(), 4u) << paused;
        EXPECT_EQ(seen[0].second, ZRes::GetString("gameGetReady"));
        EXPECT_NEAR(seen[0].first, 0, 0.05f);
        const struct {
            const char* text;
            float at;
        } expected[] = {{"3", 2.5f}, {"2", 3.6f + shift}, {"1", 4.7f + shift}};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(seen[i + 1].second, expected[i].text) << paused;
            EXPECT_NEAR(seen[i + 1].first, expected[i].at, 0.07f) << paused;
        }
        EXPECT_NEAR(completedAt, 5.8f + shift, 0.07f) << paused;
        Destroy(intro->gameObject());
    }
}

// Guards the health bar: it must show a fighter's full health on its first frame even when the health never
// changes afterwards, then follow each change.
TEST_F(FightHudTest, AHealthBarShowsFullHealthOnceAndFollowsChanges) {
    auto& hero = MakeFighter<FightingHeroController>("Hero", -2);
    auto& enemy = MakeFighter<FantasyFight1Controller>("Enemy", 2);
    Pair(hero, enemy);
    auto* panel = LevelPrefabs::CreateUIInstance<FightingGameCharacterInfoPanel>(
        "GameScene/Fighting", "GameFightingEnemyInfoPanel", nullptr, 10, "CanvasEnemyInfo", true);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->hpBar && panel->hpBar->txtValue);
    EXPECT_TRUE(panel->IsEnemy);
    panel->Init(enemy);
    engine.RunFrames(1);
    EXPECT_EQ(panel->hpBar->txtValue->text(), "100/100");
    enemy.HPCurrent = 88;
    engine.RunFrames(1);
    EXPECT_EQ(panel->currHp, 88);
    EXPECT_EQ(panel->hpBar->txtValue->text(), "88/100");
}

}  // namespace
}  // namespace kvl::testing
