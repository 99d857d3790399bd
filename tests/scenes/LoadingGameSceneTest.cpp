#include <filesystem>

#include <gtest/gtest.h>

#include "core/context/ZTContext.h"
#include "core/texts/ZUIRes.h"
#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "rules/locations/GameLocationInfo.h"
#include "rules/locations/LevelHelper.h"
#include "scenes/ScenesTestSupport.h"
#include "scenes/fading/SceneFaderHelper.h"
#include "scenes/loading/LoadingGameScene.h"

namespace kvl::testing {
namespace {

using LoadingGameSceneTest = ScreenTest;

// Guards against a percentage that is off by the bar's head start or runs past 100.
TEST_F(LoadingGameSceneTest, FillBarTable) {
    SceneManager::LoadScene("LoadingGameScene");
    engine.RunFrames(1);
    LoadingGameScene* screen = Find<LoadingGameScene>();
    ASSERT_NE(screen, nullptr);
    const std::string prefix = ZUIRes::GetString("loadinggameLoadingText") + " ";
    struct Case {
        float pct;
        const char* label;
        float fill;
    } cases[] = {{0, "0%", 0}, {0.1f, "10%", 0.1f}, {0.55f, "55%", 0.55f}, {1.0f, "100%", 1}, {1.3f, "100%", 1}};
    for (const auto& c : cases) {
        screen->UpdateFillBar(c.pct);
        EXPECT_EQ(screen->labelProgress->text(), prefix + c.label);
        EXPECT_FLOAT_EQ(screen->barFill->fillAmount(), c.fill);
    }
}

// The new game's location as a one-object description, so that the road through the loading screen is
// tested apart from the shipped location's content.
class MarkedLocationTest : public LoadingGameSceneTest {
protected:
    MarkedLocationTest() { Resources::SetAssetsRoot(std::filesystem::path(__FILE__).parent_path() / "fixtures"); }
    ~MarkedLocationTest() override { Resources::SetAssetsRoot({}); }
};

// Guards against the loading screen never reaching the location, or the back key leaving it.
TEST_F(MarkedLocationTest, ReachesTheLocationWithItsProgressShown) {
    NewGame();
    auto location = LevelHelper::GetCurrentGameScene();
    ASSERT_TRUE(location);
    SceneRegistry::Register("LoadTestTitle", -1,
                            [](Scene&) { GameObject::Create("Title").AddComponent<BaseUIScene>(); });
    SceneManager::LoadScene("LoadTestTitle");
    engine.RunFrames(2);
    SceneManager::set_asyncLoadFrames(6);

    Find<BaseUIScene>()->NavigateToGameScene(true);
    EXPECT_EQ(ZTContext::TmpGameScene, location->SceneName);
    ASSERT_TRUE(engine.RunUntil([] { return Find<LoadingGameScene>() != nullptr; }, 60));
    engine.RunFrames(1);  // its first frame
    Ref<LoadingGameScene> loading = Find<LoadingGameScene>();
    EXPECT_EQ(loading->labelProgress->text(), ZUIRes::GetString("loadinggameLoadingText") + " 0%");
    Input::TapKey(KeyCode::Escape);
    std::vector<std::string> labels;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            if (LoadingGameScene* now = Find<LoadingGameScene>()) labels.push_back(now->labelProgress->text());
            return SceneManager::GetActiveScene().name() == location->SceneName;
        },
        120));
    EXPECT_FALSE(loading);  // unloaded with its scene
    EXPECT_GT(labels.size(), 2u);
    EXPECT_NE(labels.back(), labels.front());  // the bar moved
    EXPECT_EQ(ZTContext::ScenesStack.Peek(), "LoadTestTitle");
    EXPECT_NE(GameObject::Find("LocationMarker"), nullptr);
}

}  // namespace
}  // namespace kvl::testing
