#include <string>

#include <gtest/gtest.h>

#include "camera/controller/KVCameraController.h"
#include "characters/hero/HeroController.h"
#include "core/texts/ZRes.h"
#include "data/characters/Horse.h"
#include "devtools/autoplay/AutoPlayHook.h"
#include "devtools/playbook/Playbook.h"
#include "devtools/playbook/PlaybookDriver.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/widgets/Text.h"
#include "game/LocationSceneFixture.h"
#include "game/quests/QuestTaskController.h"
#include "hud/actions/GameActionsPanel.h"
#include "hud/windows/GameOverPanel.h"
#include "minigames/horse/HorseChaseInfoPanel.h"
#include "minigames/horse/HorseChaseLocationScenes.h"
#include "rules/quests/CompletedQuestTaskStatus.h"
#include "rules/quests/QuestStatus.h"
#include "vehicles/ai/Waypoints.h"
#include "vehicles/horses/HeroHorseController.h"
#include "vehicles/horses/StdHorseController.h"

namespace kvl::testing {
namespace {

using Modes = ZTConsts::GameControlModes;

// The shipped horse-chase scenes, entered from a slot at a task of their quest.
class HorseChaseTest : public LocationSceneTest {
protected:
    HorseChaseTest() { Resources::SetAssetsRoot({}); }

    static bool Recorded(int taskSeq) {
        for (const auto& task : ZTContext::ActiveQuest()->CompletedTasks)
            if (task->TaskId == taskSeq) return true;
        return false;
    }
    HorseChaseGameScene* Enter(const std::string& questId, int taskSeq) {
        PlayQuestFrom(questId, taskSeq);
        return dynamic_cast<HorseChaseGameScene*>(TravelToSlotLocation());
    }

    // Both horses held where a case puts them: the led one's agent off, so that only the check moves anything.
    static void Hold(HorseChaseGameScene& scene) {
        scene.targetHorseController->set_enabled(false);
        if (NavMeshAgent* agent = scene.targetHorseController->agent.get()) agent->set_enabled(false);
    }
    static void PlaceApart(HorseChaseGameScene& scene, float distance) {
        scene.heroHorseController->transform().set_position({-100, 0, -40});
        scene.targetHorseController->transform().set_position({-100 + distance, 0, -40});
    }
    // One check on the timer: it comes due in the next after-update step.
    void CheckOnce(HorseChaseGameScene& scene) {
        scene.distanceUpdateTimer = 0.001f;
        engine.RunFrames(1);
    }
};

// Guards the chase's set-up on the first frame of a scene entered for the chase: both horses, the hero in the
// saddle and hidden on foot, the horse's controls and camera, the panel showing 0, the action panel's chase mode,
// the led rider marked and riding its numbered line.
TEST_F(HorseChaseTest, EnteringForTheChaseBuildsBothHorsesAndTheRide) {
    HorseChaseGameScene* scene = Enter("FAN_P06", 11);
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(dynamic_cast<S12FantasyHorseChase1*>(scene), nullptr);
    EXPECT_EQ(scene->SceneLocationId(), "FAN_HORSECHASE1");
    EXPECT_FLOAT_EQ(scene->SceneMusicVolume(), 0.6f);
    ASSERT_TRUE(scene->horseChaseActivated);
    ASSERT_TRUE(scene->heroHorseController);
    ASSERT_TRUE(scene->targetHorseController);
    EXPECT_EQ(scene->heroHorse->HorseType, ZTConsts::HorseTypes::Q_FAN_P06_Hero);
    EXPECT_EQ(scene->targetHorse->HorseType, ZTConsts::HorseTypes::Q_FAN_P06_Target);
    EXPECT_TRUE(scene->heroHorseController->DriverModel);
    EXPECT_TRUE(scene->targetHorseController->DriverModel);
    EXPECT_EQ(Logged("ERROR CANNOT CREATE TARGET DRIVER!"), 0);
    EXPECT_EQ(scene->ControlsMode, Modes::Horse);
    EXPECT_EQ(scene->gameCamera->ControlsMode, Modes::Horse);
    EXPECT_FALSE(scene->heroController->gameObject().activeSelf());
    ASSERT_EQ(scene->Waypoints.size(), 10u);
    for (std::size_t i = 0; i < scene->Waypoints.size(); ++i)
        EXPECT_EQ(scene->Waypoints[i]->WaypointNum, static_cast<int>(i));
    ASSERT_TRUE(scene->infoPanel);
    // The first check came with the first after-update step: the panel shows its distance, the horses 15 apart.
    EXPECT_NEAR(scene->currentDistance, 15, 1);
    EXPECT_EQ(scene->infoPanel->txtDistance->text(),
              scene->infoPanel->distanceText + ": " + std::to_string(static_cast<int>(scene->currentDistance + 0.5f)) +
                  scene->infoPanel->distanceUom);
    EXPECT_FALSE(scene->infoPanel->txtWarning->gameObject().activeSelf());
    EXPECT_TRUE(scene->actionsPanel->IsHorseChase);
    EXPECT_NE(scene->targetHorseController->GetComponentInChildren<HudWayfinderElement>(true), nullptr);
}

// Guards the distance rules, each distance checked once on the timer: the rider hurries at 10 or less, keeps its
// pace between, slows from 34, the warning shows from exactly 30, and at 40 the chase is lost for good: the
// hero's horse fails, the game is over without a revive, and no further check runs.
TEST_F(HorseChaseTest, EachDistanceAppliesItsRuleOnTheTimer) {
    HorseChaseGameScene* scene = Enter("FAN_P06", 11);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->horseChaseActivated);
    Hold(*scene);
    struct Case {
        float distance;
        float speed;
        bool warning;
    };
    for (const Case& c : {Case{10, 11, false}, Case{10.5f, 10, false}, Case{29.9f, 10, false}, Case{30, 10, true},
                          Case{34, 9.5f, true}, Case{39.9f, 9.5f, true}}) {
        PlaceApart(*scene, c.distance);
        CheckOnce(*scene);
        EXPECT_NEAR(scene->currentDistance, c.distance, 1e-3f);
        EXPECT_FLOAT_EQ(scene->targetHorseController->agent->speed, c.speed) << c.distance;
        EXPECT_EQ(scene->infoPanel->txtWarning->gameObject().activeSelf(), c.warning) << c.distance;
        EXPECT_EQ(scene->GameStatus, GameScene::GameStatuses::Normal) << c.distance;
        EXPECT_NEAR(scene->distanceUpdateTimer, HorseChaseGameScene::kDistanceUpdateTime, 1e-4f);
    }
    PlaceApart(*scene, 25);
    CheckOnce(*scene);
    EXPECT_NE(scene->infoPanel->txtDistance->text().find(": 25"), std::string::npos);

    PlaceApart(*scene, 40);
    CheckOnce(*scene);
    EXPECT_EQ(scene->GameStatus, GameScene::GameStatuses::GameOver);
    EXPECT_TRUE(scene->heroHorseController->IsGameOver);
    PlaceApart(*scene, 10);
    engine.RunFrames(30);
    EXPECT_NEAR(scene->currentDistance, 40, 1e-3f);  // no check after the game over
    ASSERT_TRUE(engine.RunUntil([&] { return scene->gameOverPanel && scene->gameOverPanel->IsOpen(); }, 150));
    EXPECT_FALSE(scene->gameOverPanel->AllowHeroRevive);
    EXPECT_EQ(scene->gameOverPanel->txtSubtitle->text(), ZRes::GetString("gameLostTarget"));
}

// Guards the play of the chase as a player rides it: after the led rider to the destination, the task is
// recorded, the hero and the allies walk again, the horses go a second later and the controls are the walking
// ones; during that second no check can fail the finished chase.
TEST_F(HorseChaseTest, RidingAfterTheLedRiderToTheDestinationCompletesTheChase) {
    HorseChaseGameScene* scene = Enter("FAN_P06", 11);
    ASSERT_NE(scene, nullptr);
    std::optional<Playbook> playbook = Playbook::ForScene("FAN_P06_03_HorseChase1");
    ASSERT_TRUE(playbook);
    PlaybookDriver driver(*playbook);
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            driver.AfterFrame();
            return !scene->horseChaseActivated || scene->GameStatus != GameScene::GameStatuses::Normal;
        },
        30 * 60));
    ASSERT_EQ(scene->GameStatus, GameScene::GameStatuses::Normal);
    EXPECT_TRUE(scene->heroController->gameObject().activeSelf());
    EXPECT_FALSE(scene->infoPanel->gameObject().activeSelf());
    EXPECT_FALSE(scene->actionsPanel->IsHorseChase);
    // The walking hero comes back where the chase ended, not where it began.
    EXPECT_LT(Vector3::Distance(scene->heroController->transform().position(),
                                scene->heroHorseController->transform().position()),
              3.0f);
    Ref<GameObject> heroHorse = &scene->heroHorseController->gameObject();
    Ref<GameObject> targetHorse = &scene->targetHorseController->gameObject();
    // The led rider pulled away does not fail the finished chase.
    scene->targetHorseController->transform().set_position(scene->heroHorseController->transform().position() +
                                                           Vector3(60, 0, 0));
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            driver.AfterFrame();
            return ActiveTaskSeq() != 11;
        },
        30 * 60));
    EXPECT_EQ(scene->GameStatus, GameScene::GameStatuses::Normal);
    EXPECT_TRUE(Recorded(11));
    ASSERT_TRUE(engine.RunUntil([&] { return !heroHorse && !targetHorse; }, 60));
    EXPECT_EQ(scene->ControlsMode, Modes::Character);
    EXPECT_FALSE(scene->heroHorseController);
    EXPECT_FALSE(scene->targetHorseController);
}

// Guards the chase lost by a player who never rides: the led rider gets 40 away and the game is over.
TEST_F(HorseChaseTest, StandingStillLosesTheChaseAtForty) {
    HorseChaseGameScene* scene = Enter("WES_P01", 12);
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(dynamic_cast<S02WesternHorseChase1*>(scene), nullptr);
    ASSERT_TRUE(scene->horseChaseActivated);
    ASSERT_TRUE(engine.RunUntil([&] { return scene->GameStatus != GameScene::GameStatuses::Normal; }, 30 * 30));
    EXPECT_GE(scene->currentDistance, HorseChaseGameScene::DISTANCE_GAME_OVER);
    EXPECT_LT(scene->currentDistance, HorseChaseGameScene::DISTANCE_GAME_OVER + 5);
    EXPECT_TRUE(scene->heroHorseController->IsGameOver);
    EXPECT_EQ(ActiveTaskSeq(), 12);
}

// Guards the auto-play bot in a horse chase: it rides after the led rider to the destination as a player does
// (no shortcut), at its own fast time scale, and the chase completes without being lost.
TEST_F(HorseChaseTest, TheBotRidesTheChaseToItsDestination) {
    PlayQuestFrom("FAN_P06", 11);
    AutoPlayHook::Install();
    auto* scene = dynamic_cast<HorseChaseGameScene*>(TravelToSlotLocation());
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->horseChaseActivated);
    const Vector3 start = scene->heroHorseController->transform().position();
    Vector3 last = start;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            if (scene->heroHorseController) last = scene->heroHorseController->transform().position();
            return ActiveTaskSeq() != 11 || scene->GameStatus != GameScene::GameStatuses::Normal;
        },
        30 * 120));
    EXPECT_EQ(scene->GameStatus, GameScene::GameStatuses::Normal);
    EXPECT_TRUE(Recorded(11));
    EXPECT_GT(Vector3::Distance(start, last), 150.0f);
}

// Guards a reload in the middle of the chase: the scene loaded again sets the chase up afresh, both horses at
// their starts, the old ones gone with the old scene.
TEST_F(HorseChaseTest, AReloadMidChaseSetsTheChaseUpAfresh) {
    HorseChaseGameScene* first = Enter("FAN_P06", 11);
    ASSERT_NE(first, nullptr);
    engine.RunFrames(60);
    // The new scene may stand where the old one stood in memory: only a reference tells them apart.
    Ref<HorseChaseGameScene> firstScene(first);
    Ref<GameObject> oldTarget = &first->targetHorseController->gameObject();
    HorseChaseGameScene* again = dynamic_cast<HorseChaseGameScene*>(TravelToSlotLocation());
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(firstScene);
    EXPECT_FALSE(oldTarget);
    ASSERT_TRUE(again->horseChaseActivated);
    ASSERT_TRUE(again->targetHorseController);
    EXPECT_LT(
        Vector3::Distance(again->targetHorseController->transform().position(), again->TargetHorseStart->position()),
        2.0f);
    EXPECT_EQ(again->GameStatus, GameScene::GameStatuses::Normal);
}

// Guards the way on after the chase: entered for the task that follows it, the scene is an ordinary location,
// with no horse, no panel and no check.
TEST_F(HorseChaseTest, EnteringForTheTaskAfterTheChaseIsAnOrdinaryLocation) {
    HorseChaseGameScene* scene = Enter("FAN_P06", 12);
    ASSERT_NE(scene, nullptr);
    engine.RunFrames(30);
    EXPECT_FALSE(scene->horseChaseActivated);
    EXPECT_FALSE(scene->heroHorseController);
    EXPECT_FALSE(scene->targetHorseController);
    EXPECT_FALSE(scene->infoPanel);
    EXPECT_EQ(scene->gameObject().GetComponentInChildren<HorseChaseInfoPanel>(true), nullptr);
    EXPECT_EQ(scene->ControlsMode, Modes::Character);
    EXPECT_TRUE(scene->heroController->gameObject().activeSelf());
    EXPECT_EQ(scene->currentDistance, 0);
}

}  // namespace
}  // namespace kvl::testing
