#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/context/ZTContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZRes.h"
#include "engine/runtime/Time.h"
#include "engine/ui/events/UITest.h"
#include "game/LocationSceneFixture.h"
#include "hud/windows/GameEnvironmentSelectionWindow.h"
#include "rules/locations/GameEnvironmentInfo.h"
#include "rules/quests/QuestTaskStatus.h"
#include "world/level/LevelPrefabs.h"

namespace kvl::testing {
namespace {

using Env = ZTConsts::Environments;

class TravelWindowTest : public LocationSceneTest {
protected:
    // The location with its travel window, made from its template as a scene with a portal makes it.
    GameEnvironmentSelectionWindow& Window() {
        scene_ = &BuildLocation("FAN_CITY01");
        engine.RunFrames(2);
        Time::set_timeScale(0);
        auto* window = LevelPrefabs::CreateInstance<GameEnvironmentSelectionWindow>(
            "GameScene/UI", "GameEnvironmentSelectionCanvas", &scene_->transform());
        EXPECT_TRUE(window);
        engine.RunFrames(1);
        return *window;
    }

    static std::vector<EnvironmentListItemPanel*> Cards(const GameEnvironmentSelectionWindow& window) {
        std::vector<EnvironmentListItemPanel*> cards;
        Transform& row = window.listContainer->transform();
        for (int i = 0; i < row.childCount(); ++i)
            cards.push_back(row.GetChild(i).gameObject().GetComponent<EnvironmentListItemPanel>());
        return cards;
    }

    GameScene* scene_ = nullptr;
};

// Guards against the window opening on a world other than the active task's (go-to location first), a page
// chosen for a world without a card, and an unknown location that is not read as Fantasy.
TEST_F(TravelWindowTest, TheWindowOpensOnTheCardOfTheActiveTasksWorld) {
    struct Case {
        const char* name;
        const char* goTo;
        const char* taskLocation;
        int page;
        bool errorLine;
    };
    const Case cases[] = {
        {"go-to in the pirate world", "PIR_OPENWORLD", "SAM_CITY", 2, false},
        {"no go-to: the task's own location", "", "SAM_CITY", 1, false},
        {"western is fourth", "", "WES_OPENWORLD1", 3, false},
        {"underworld has no card", "", "UWORLD_BASE", 0, false},
        {"unknown location", "", "NOWHERE_01", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayQuestFrom("FAN_P06", 10);
        auto& task = *ZTContext::Slot->ActiveTask->Info;
        task.GoToLocationId = c.goTo;
        task.TaskLocationId = c.taskLocation;
        GameEnvironmentSelectionWindow& window = Window();
        window.scrollSnap->GoToPage(5);
        const int before = Logged("ATTENTION LOCATION ENVIRONMENT NOT FOUND:");
        window.Show();
        EXPECT_EQ(window.scrollSnap->CurrentPage(), c.page);
        EXPECT_EQ(window.scrollSnap->pageCount(), 7);
        EXPECT_EQ(Logged("ATTENTION LOCATION ENVIRONMENT NOT FOUND:") - before, c.errorLine ? 1 : 0);
    }
}

// Guards against the Darkness card shown outside a Darkness quest or not last, a locked world offering its
// travel button, Fantasy locked, and cards of an earlier showing left in the row.
TEST_F(TravelWindowTest, CardsAreRebuiltAtEachShowWithLocksAndDarknessLastOnlyInDarkness) {
    GameEnvironmentSelectionWindow& window = Window();
    window.Show();
    std::vector<EnvironmentListItemPanel*> first = Cards(window);
    ASSERT_EQ(first.size(), 7u);
    EXPECT_EQ(window.scrollSnap->CurrentPage(), 0) << "no active task: no page chosen";
    const Env order[] = {Env::Fantasy, Env::Samurai, Env::Pirate, Env::Western, Env::Modern, Env::PostApo, Env::SciFi};
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i]->Env->Environment, order[i]);
    EXPECT_FALSE(first[0]->pnlLocked->activeSelf());
    EXPECT_TRUE(first[0]->btnTravel->gameObject().activeSelf());
    EXPECT_TRUE(first[1]->pnlLocked->activeSelf());
    EXPECT_FALSE(first[1]->btnTravel->gameObject().activeSelf());
    EXPECT_EQ(first[1]->txtLocked->text(), ZRes::GetString("gameEnvLocked"));
    EXPECT_EQ(first[0]->txtTitle->text(), first[0]->Env->Title);

    Ref<GameObject> oldCard(&first[0]->gameObject());
    PlayQuestFrom("DAR_P01", 0);
    window.Show();
    engine.RunFrames(1);
    EXPECT_FALSE(oldCard);
    std::vector<EnvironmentListItemPanel*> second = Cards(window);
    ASSERT_EQ(second.size(), 8u);
    EXPECT_EQ(second.back()->Env->Environment, Env::Darkness);
    EXPECT_EQ(window.scrollSnap->pageCount(), 8);
}

// Guards against a closing reported twice (the controls given back twice), a travel that leaves the window
// open, a second press that travels again, and a failed travel that strands the player without controls.
TEST_F(TravelWindowTest, TravelHidesAndReportsOnceAndAFailedTravelKeepsTheWindowAndTheControls) {
    GameEnvironmentSelectionWindow& window = Window();
    int closings = 0;
    window.EnvironmentSelectionWindowClosed += [&](GameEnvironmentSelectionWindow&) { ++closings; };
    window.Show();
    engine.RunFrames(30);
    window.Hide();
    window.Hide();
    engine.RunFrames(30);
    EXPECT_EQ(closings, 1);

    window.Show();
    engine.RunFrames(30);
    scene_->EnableUserIteraction(false, true, true);
    const std::string here = ZTContext::Slot->LocationId;
    auto nowhere = std::make_shared<GameEnvironmentInfo>();
    nowhere->IsEnabled = true;
    window.envItem_OnTravelButtonClicked(nowhere);
    EXPECT_TRUE(window.IsOpen());
    EXPECT_EQ(scene_->GameStatus, GameScene::GameStatuses::Normal);
    EXPECT_TRUE(scene_->IsInputEnabled);
    EXPECT_TRUE(scene_->baseAlertDlg);
    EXPECT_EQ(ZTContext::Slot->LocationId, here);

    EnvironmentListItemPanel& fantasy = *Cards(window)[0];
    ASSERT_TRUE(UITest::Click(*fantasy.btnTravel));
    EXPECT_EQ(ZTContext::Slot->LocationId, fantasy.Env->EnterLocationId);
    EXPECT_EQ(scene_->GameStatus, GameScene::GameStatuses::Transition);
    EXPECT_FALSE(window.IsOpen());
    ZTContext::Slot->LocationId = here;
    window.envItem_OnTravelButtonClicked(fantasy.Env);
    EXPECT_EQ(ZTContext::Slot->LocationId, here) << "a second press before the hide travels nowhere";
}

}  // namespace
}  // namespace kvl::testing
