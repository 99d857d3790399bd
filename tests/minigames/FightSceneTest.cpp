#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/device/GameStats.h"
#include "core/slot/SaveSlotInfo.h"
#include "core/texts/ZRes.h"
#include "devtools/autoplay/AutoPlayHook.h"
#include "devtools/playbook/Playbook.h"
#include "devtools/playbook/PlaybookDriver.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "hud/windows/GameOverPanel.h"
#include "minigames/FightSceneFixture.h"
#include "minigames/fighting/FightingEnemyController.h"
#include "minigames/fighting/FightingGameIntroCanvas.h"
#include "minigames/fighting/FightingLocationScenes.h"
#include "nlohmann/json.hpp"
#include "platform/services/AnalyticsService.h"
#include "scenes/dialogs/ConfirmDialog.h"
#include "services/dialogs/SettingsDialog.h"

namespace kvl::testing {
namespace {

using Status = FightingGameScene::GameStatuses;
using Results = FightingGameScene::PauseResults;

class FightSceneTest : public FightTest {
protected:
    int Deaths(const std::string& questId) const {
        if (!ZTContext::Stats) return -1;
        for (const auto& quest : ZTContext::Stats->Quests)
            if (quest && quest->QuestId == questId) return quest->DeathsCount;
        return 0;
    }
    static int AnalyticsLines(const std::string& event) {
        std::ifstream in(AnalyticsService::FilePath());
        std::string line;
        int n = 0;
        while (std::getline(in, line))
            if (!line.empty() && nlohmann::json::parse(line).value("event", "") == event) ++n;
        return n;
    }
    // Frames one by one until the condition holds (bounded); each frame is looked at once it has run.
    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            engine.RunFrame();
            if (done()) return true;
        }
        return false;
    }
    // Releases the back key and says whether any screen marked it as handled.
    bool PressBack() {
        Input::TapKey(KeyCode::Escape);
        bool consumed = false;
        for (int i = 0; i < 4; ++i) {
            engine.RunFrame();
            consumed = consumed || ZTContext::IsEscKeyConsumed();
        }
        return consumed;
    }
};

// Guards the whole fight road: the fight scene loads through the loading scene with both fighters on their
// marks, scripted touch input wins the bout at the game's odds, and 3.5 s after the blow the task is recorded
// and saved and the hero arrives in the town at the fight's entrance.
TEST_F(FightSceneTest, AFightIsWonByTouchAndTheTaskRecordedAfterThreeAndAHalfSeconds) {
    PlayFightQuest("FAN_F09");
    FightingGameScene* scene = TravelToFight();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "FAN_F09_Fight");
    ASSERT_TRUE(scene->heroController && scene->enemyController);
    EXPECT_FLOAT_EQ(scene->heroController->transform().localPosition().x, -3);
    EXPECT_FLOAT_EQ(scene->enemyController->transform().localPosition().x, 3);
    EXPECT_EQ(scene->heroController->HPMax, 100);
    EXPECT_EQ(scene->enemyController->BlockHighPct, 60);
    std::optional<Playbook> playbook = Playbook::ForScene("FAN_F09_Fight");
    ASSERT_TRUE(playbook);
    PlaybookDriver driver(*playbook);
    FightingEnemyController* enemy = scene->enemyController.get();
    FightingHeroController* hero = scene->heroController.get();
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            driver.AfterFrame();
            return enemy->IsDead() || hero->IsDead();
        },
        30 * 300));
    ASSERT_TRUE(enemy->IsDead());
    EXPECT_EQ(scene->GameStatus, Status::GameOver);
    RunGameSeconds(3.3f);
    EXPECT_EQ(ActiveTaskSeq(), 1);
    ASSERT_TRUE(StepUntil([] { return ActiveTaskSeq() != 1; }, 15));
    EXPECT_EQ(ZTContext::MovingFromLocationId, "FAN_FIGHT01");
    std::shared_ptr<SaveSlotInfo> entry;
    for (const auto& saved : ZTContext::Slots->SavedSlotsInfos)
        if (saved->SlotId == ZTContext::Slot->SlotId) entry = saved;
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->SaveType, ZTConsts::SlotSaveTypes::TaskCompleted);
    // The second exit stops the routine that asked for it, yet the leave goes on to the town.
    ASSERT_TRUE(engine.RunUntil([] { return GameScene::Instance && GameScene::Instance->started(); }, 600));
    GameScene* town = GameScene::Instance.get();
    EXPECT_EQ(town->SceneLocationId(), "FAN_CITY01");
    ASSERT_TRUE(town->heroController);
    Transform* entrance = town->transform().Find("LOCATIONS/FAN_FIGHT01");
    ASSERT_NE(entrance, nullptr);
    Vector3 at = town->heroController->transform().position(), mark = entrance->position();
    at.y = mark.y = 0;
    // The entrance's placeholder stands 12 m inside the exit arc.
    EXPECT_NEAR((at - mark).magnitude(), 12, 0.5f);
}

// Guards the auto-play bot's bout, started by the bot's hook when the fight scene loads: the intro must go, the
// opponent must not fall before a second of game time, and its reported death must win the fight as a blow
// would, the task then completing as in play.
TEST_F(FightSceneTest, TheBotsHookWinsTheBoutAfterASecond) {
    PlayFightQuest("FAN_F09");
    AutoPlayHook::Install();
    const float before = Time::time();
    FightingGameScene* scene = TravelToFight();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->enemyController && scene->fightingCanvasIntro);
    EXPECT_FALSE(scene->fightingCanvasIntro->gameObject().activeSelf());
    EXPECT_EQ(scene->GameStatus, Status::Normal);
    ASSERT_TRUE(engine.RunUntil([scene] { return scene->GameStatus != Status::Normal; }, 30 * 5));
    EXPECT_GE(Time::time() - before, 1.0f);
    EXPECT_FALSE(scene->heroController->IsDead());
    ASSERT_TRUE(StepUntil([] { return ActiveTaskSeq() != 1; }, 30 * 5));
}

// Guards the three fight locations: each must load through the loading scene as its own fight scene, with its
// style's opponent and its quest's tuning, not as a plain location.
TEST_F(FightSceneTest, EachFightLocationLoadsAsItsFightScene) {
    struct Case {
        const char* quest;
        const char* scene;
        const char* location;
        int hp;
        ZTConsts::CharacterTypes opponent;
        bool (*isStyle)(const FightingEnemyController&);
    } cases[] = {
        {"FAN_F09", "FAN_F09_Fight", "FAN_FIGHT01", 100, ZTConsts::CharacterTypes::FantasyBanditM,
         [](const FightingEnemyController& e) { return dynamic_cast<const FantasyFight1Controller*>(&e) != nullptr; }},
        {"SAM_F02", "SAM_F02_Fight", "SAM_FIGHT01", 110, ZTConsts::CharacterTypes::SamuraiBadWarrior,
         [](const FightingEnemyController& e) { return dynamic_cast<const SamuraiFight1Controller*>(&e) != nullptr; }},
        {"PIR_F03", "PIR_F03_Fight", "PIR_FIGHT01", 120, ZTConsts::CharacterTypes::PiratePirateSoldier,
         [](const FightingEnemyController& e) { return dynamic_cast<const PirateFight1Controller*>(&e) != nullptr; }},
    };
    for (const Case& c : cases) {
        if (ZTContext::IsPlayingSideQuest()) ZTContext::AbandonSideQuest(false);
        PlayFightQuest(c.quest);
        FightingGameScene* scene = TravelToFight();
        ASSERT_NE(scene, nullptr) << c.quest;
        EXPECT_EQ(SceneManager::GetActiveScene().name(), c.scene);
        EXPECT_EQ(scene->SceneLocationId(), c.location);
        ASSERT_TRUE(scene->enemyController && scene->heroController) << c.quest;
        EXPECT_TRUE(c.isStyle(*scene->enemyController)) << c.quest;
        EXPECT_EQ(scene->enemyController->CharacterType, c.opponent) << c.quest;
        EXPECT_EQ(scene->enemyController->HPCurrent, c.hp) << c.quest;
        EXPECT_EQ(scene->heroController->HPCurrent, c.hp) << c.quest;
        EXPECT_TRUE(scene->heroController->Visual) << c.quest;
    }
}

// Guards the loss: 3.5 s after the hero's death the game stops under the game-over window, without revive, with
// its sound, one more death counted and one analytics line; the reload then plays the fight again.
TEST_F(FightSceneTest, ALostFightShowsTheGameOverWindowAndReloadsTheFight) {
    PlayFightQuest("FAN_F09");
    FightingGameScene* scene = TravelToFight();
    ASSERT_NE(scene, nullptr);
    ZTContext::IsAnalyticsInitialized = true;
    const int deaths = Deaths("FAN_F09");
    const int lines = AnalyticsLines("GameOver");
    scene->AutoStart();
    // The hero takes no input: the opponent comes and fights.
    ASSERT_TRUE(engine.RunUntil([&] { return scene->heroController->IsDead(); }, 30 * 300));
    EXPECT_EQ(scene->GameStatus, Status::GameOver);
    RunGameSeconds(3.3f);
    EXPECT_FALSE(scene->gameOverPanel->IsOpen());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    ASSERT_TRUE(StepUntil([&] { return scene->gameOverPanel->IsOpen(); }, 20));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(scene->gameOverPanel->AllowHeroRevive);
    EXPECT_EQ(scene->gameOverPanel->Message, ZRes::GetString("gameFightGameOver"));
    auto gameOverClip = Resources::Load<AudioClip>("Sounds/Sfx/Game/GameOver");
    ASSERT_TRUE(scene->sounds);
    EXPECT_TRUE(scene->sounds->generalSfx1->clip() == gameOverClip ||
                scene->sounds->generalSfx2->clip() == gameOverClip);
    EXPECT_EQ(Deaths("FAN_F09"), deaths + 1);
    EXPECT_EQ(AnalyticsLines("GameOver"), lines + 1);

    const std::int64_t lost = scene->GetInstanceID();
    scene->GameOverPanel_ReloadLastSaveClicked();
    FightingGameScene* again = nullptr;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            again = FightingGameScene::Instance.get();
            return again && again->GetInstanceID() != lost && again->started();
        },
        600));
    EXPECT_EQ(again->SceneLocationId(), "FAN_FIGHT01");
    EXPECT_EQ(again->GameStatus, Status::Normal);
}

// Guards the game-over window's abandon: inside the fight's side quest it gives the quest up and leaves; outside
// a side quest it must do nothing and leave the window open.
TEST_F(FightSceneTest, AbandonLeavesOnlyInsideTheSideQuest) {
    PlayFightQuest("FAN_F09");
    FightingGameScene* scene = TravelToFight();
    ASSERT_NE(scene, nullptr);
    scene->FightCompleted(true);
    RunGameSeconds(3.6f);
    ASSERT_TRUE(scene->gameOverPanel->IsOpen());
    ASSERT_TRUE(ZTContext::IsPlayingSideQuest());
    scene->GameOverPanel_AbandonQuestClicked();
    EXPECT_FALSE(ZTContext::IsPlayingSideQuest());
    EXPECT_TRUE(engine.RunUntil([] { return GameScene::Instance && GameScene::Instance->started(); }, 600));

    // The same window with no side quest playing.
    GameObject& root = GameObject::Create("Fight");
    root.SetActive(false);
    auto& bare = root.AddComponent<S70FantasyFight1>();
    root.SetActive(true);
    engine.RunFrames(2);
    bare.FightCompleted(true);
    RunGameSeconds(3.6f);
    ASSERT_TRUE(bare.gameOverPanel->IsOpen());
    bare.GameOverPanel_AbandonQuestClicked();
    engine.RunFrames(3);
    EXPECT_TRUE(bare.gameOverPanel->IsOpen());
    EXPECT_FALSE(bare.isInTransition);
    EXPECT_EQ(FightingGameScene::Instance.get(), &bare);
}

// Guards the back key: it pauses only a running bout with no window open; it is marked handled in every case but
// one, the open game-over window, which leaves the key to any other screen.
TEST_F(FightSceneTest, TheBackKeyPausesOnlyARunningBout) {
    struct Case {
        const char* name;
        std::function<void(FightingGameScene&)> setUp;
        bool pauses, consumed;
    } cases[] = {
        {"normal", [](FightingGameScene&) {}, true, true},
        {"pause open", [](FightingGameScene& s) { s.ActionsPanel_PauseClicked(); }, false, true},
        {"settings open", [](FightingGameScene& s) { s.ShowSettings(); }, false, true},
        {"exit confirm open",
         [](FightingGameScene& s) { s.PauseDlg_GamePauseWindowClosed(*s.pauseDlg, Results::ExitGame); }, false, true},
        {"abandon confirm open",
         [](FightingGameScene& s) { s.PauseDlg_GamePauseWindowClosed(*s.pauseDlg, Results::AbandonQuest); }, false,
         true},
        {"after the bout", [](FightingGameScene& s) { s.FightCompleted(false); }, false, true},
        {"game-over window", [](FightingGameScene& s) { s.FightCompleted(true); }, false, false},
    };
    for (const Case& c : cases) {
        PlayFightQuest("FAN_F09");
        FightingGameScene* scene = TravelToFight();
        ASSERT_NE(scene, nullptr) << c.name;
        c.setUp(*scene);
        if (std::string(c.name) == "game-over window") {
            RunGameSeconds(3.6f);
            ASSERT_TRUE(scene->gameOverPanel->IsOpen());
        } else {
            engine.RunFrames(3);
        }
        const bool pauseWasOpen = scene->pauseDlg->IsOpen();
        EXPECT_EQ(PressBack(), c.consumed) << c.name;
        engine.RunFrames(3);
        if (c.pauses) {
            EXPECT_TRUE(scene->pauseDlg->IsOpen()) << c.name;
            EXPECT_EQ(Time::timeScale(), 0.0f) << c.name;
        } else {
            EXPECT_EQ(scene->pauseDlg->IsOpen(), pauseWasOpen) << c.name;
        }
        Time::set_timeScale(1);
    }
}

// Guards the pause window's results: restart and none resume the fight (it has no restart), settings and the
// confirm boxes keep it paused until they close, and a "no" resumes it.
TEST_F(FightSceneTest, ThePauseResultsResumeOrOpenTheNextWindow) {
    PlayFightQuest("FAN_F09");
    FightingGameScene* scene = TravelToFight();
    ASSERT_NE(scene, nullptr);
    for (Results result : {Results::RestartQuest, Results::None}) {
        scene->ActionsPanel_PauseClicked();
        EXPECT_EQ(Time::timeScale(), 0.0f);
        scene->PauseDlg_GamePauseWindowClosed(*scene->pauseDlg, result);
        EXPECT_EQ(Time::timeScale(), 1.0f);
    }
    scene->ActionsPanel_PauseClicked();
    scene->PauseDlg_GamePauseWindowClosed(*scene->pauseDlg, Results::Settings);
    EXPECT_TRUE(scene->settingsDlg->IsOpen());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    scene->settingsDlg->Close(false);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    for (Results result : {Results::ExitGame, Results::AbandonQuest}) {
        scene->ActionsPanel_PauseClicked();
        scene->PauseDlg_GamePauseWindowClosed(*scene->pauseDlg, result);
        Ref<ConfirmDialog> box = result == Results::ExitGame ? scene->confirmExitDlg : scene->confirmAbandonDlg;
        ASSERT_TRUE(box);
        EXPECT_EQ(box->txtBody->text(),
                  ZRes::GetString(result == Results::ExitGame ? "gameExitConfirm" : "gameFightGiveUp"));
        EXPECT_EQ(Time::timeScale(), 0.0f);
        engine.RunFrames(10);
        box->ButtonCancelClicked();
        engine.RunFrames(10);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_FALSE(scene->confirmExitDlg || scene->confirmAbandonDlg);
        EXPECT_EQ(scene->GameStatus, Status::Normal);
    }
}

// Guards a fight scene without an opponent: it must say so once, skip the opponent's set-up instead of failing,
// and still start the hero, pause and leave.
TEST_F(FightSceneTest, WithoutAnOpponentTheSceneStillRunsThePauseAndTheExit) {
    GameObject& root = GameObject::Create("Fight");
    root.SetActive(false);
    root.AddChild("Hero").AddComponent<CharPlaceholder>();
    auto& scene = root.AddComponent<S70SamuraiFight1>();
    root.SetActive(true);
    engine.RunFrames(3);
    EXPECT_EQ(Logged("Enemy Controller is MISSING!"), 1);
    ASSERT_TRUE(scene.heroController);
    EXPECT_FALSE(scene.enemyController);
    scene.AutoStart();
    EXPECT_TRUE(scene.heroController->isActivated);
    scene.ActionsPanel_PauseClicked();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    scene.PauseDlg_GamePauseWindowClosed(*scene.pauseDlg, Results::None);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    scene.ExitGame(false, true);
    EXPECT_TRUE(ZTContext::RequestStandardInterstitial);
    EXPECT_FALSE(scene.heroController->enabled());
    EXPECT_EQ(Logged("Enemy Controller is MISSING!"), 1);
}

// Guards the end of the bout: when both fighters fall in one exchange only the first notice ends it; the hero's
// win stands and no game over follows.
TEST_F(FightSceneTest, TwoKillingBlowsInOneExchangeEndTheBoutOnce) {
    PlayFightQuest("FAN_F09");
    FightingGameScene* scene = TravelToFight();
    ASSERT_NE(scene, nullptr);
    const int deaths = Deaths("FAN_F09");
    scene->NotifyCharacterDeath(*scene->enemyController);
    scene->NotifyCharacterDeath(*scene->heroController);
    EXPECT_EQ(scene->GameStatus, Status::GameOver);
    RunGameSeconds(3.7f);
    EXPECT_EQ(ActiveTaskSeq(), 2);
    EXPECT_FALSE(scene->gameOverPanel->IsOpen());
    EXPECT_EQ(Deaths("FAN_F09"), deaths);
}

// Guards the fight scene's test quest: off it changes nothing; on it begins the quest and completes tasks up to
// the number, stopping at the final task when the number lies beyond it.
TEST_F(FightSceneTest, TheTestQuestJumpsToItsTaskAndNeverPastTheEnd) {
    struct Case {
        const char* name;
        bool enabled;
        int number;
        const char* quest;
        int task;
    } cases[] = {
        {"off", false, 1, "UND_P01", 0},
        {"to the fight", true, 1, "FAN_F09", 1},
        {"beyond the quest", true, 9, "FAN_F09", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZTContext::BeginPrimaryQuest("UND_P01");
        GameObject& root = GameObject::Create("Fight");
        root.SetActive(false);
        auto& scene = root.AddComponent<S70FantasyFight1>();
        scene.EnableTestQuest = c.enabled;
        scene.TestQuestId = "FAN_F09";
        scene.TestTaskNumber = c.number;
        root.SetActive(true);
        EXPECT_EQ(ZTContext::ActiveQuest()->QuestId, c.quest);
        EXPECT_EQ(ActiveTaskSeq(), c.task);
        Destroy(root);
        engine.RunFrames(1);
    }
}

}  // namespace
}  // namespace kvl::testing
