#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZRes.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/widgets/Text.h"
#include "game/LocationSceneFixture.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestTaskStatus.h"
#include "rules/quests/QuestsHelper.h"
#include "scenes/fading/FaderHelper.h"
#include "scenes/fading/SceneFader.h"
#include "services/store/GamePurchasedItems.h"

namespace kvl::testing {
namespace {

using Action = GameLocation::GameLocationActions;
using PauseResults = GamePauseWindow::GamePausedDialogResults;

class SceneHandlersTest : public LocationSceneTest {
protected:
    GameScene& Build(const std::string& locationId) {
        GameScene& scene = BuildLocation(locationId);
        engine.RunFrames(2);
        return scene;
    }

    // Presses yes or no on the box and steps until it has closed (bounded).
    void Answer(const Ref<ConfirmDialog>& box, bool yes) {
        ASSERT_TRUE(box);
        ConfirmDialog* open = box.get();
        bool closed = false;
        open->ConfirmDialogClosed += [&](ConfirmDialog&, bool) { closed = true; };
        if (yes)
            open->ButtonConfirmClicked();
        else
            open->ButtonCancelClicked();
        ASSERT_TRUE(engine.RunUntil([&] { return closed; }, 120));
    }
};

// Guards against an exit that leaves without asking, one that asks but does not leave on yes, and against the
// rules of the exits: the announcement on approach, no exit outside normal play, and a side quest given up
// first unless its task completes where the hero goes.
TEST_F(SceneHandlersTest, ALocationExitAsksAndLeavesOnYes) {
    GameScene& scene = Build("FAN_CITY01");
    scene.Location_OnActivated("FAN_CITY02", "", Action::Exiting);
    ASSERT_TRUE(scene.locationPanel->txtLocationName);
    EXPECT_EQ(scene.locationPanel->txtLocationName->text(), QuestsHelper::GetLocationNameById("FAN_CITY02"));
    EXPECT_FALSE(scene.locationConfirmDlg);

    scene.GameStatus = GameScene::GameStatuses::GameOver;
    scene.Location_OnActivated("FAN_CITY02", "", Action::Exit);
    EXPECT_FALSE(scene.locationConfirmDlg);
    scene.GameStatus = GameScene::GameStatuses::Normal;

    scene.Location_OnActivated("FAN_CITY02", "E1", Action::Exit);
    ASSERT_TRUE(scene.locationConfirmDlg);
    EXPECT_NE(scene.locationConfirmDlg->txtBody->text().find(QuestsHelper::GetLocationNameById("FAN_CITY02")),
              std::string::npos);
    EXPECT_FALSE(scene.IsInputEnabled);
    Answer(scene.locationConfirmDlg, false);
    EXPECT_EQ(scene.GameStatus, GameScene::GameStatuses::Normal);
    EXPECT_TRUE(scene.IsInputEnabled);
    EXPECT_FALSE(scene.locationConfirmDlg);

    scene.Location_OnActivated("FAN_CITY02", "E1", Action::Exit);
    Answer(scene.locationConfirmDlg, true);
    EXPECT_EQ(scene.GameStatus, GameScene::GameStatuses::Transition);
    EXPECT_EQ(ZTContext::Slot->LocationId, "FAN_CITY02");
    EXPECT_EQ(ZTContext::MovingFromLocationId, "FAN_CITY01");
    EXPECT_EQ(ZTContext::MovingFromExitId, "E1");
    const std::int64_t left = scene.GetInstanceID();
    ASSERT_TRUE(
        engine.RunUntil([left] { return !GameScene::Instance || GameScene::Instance->GetInstanceID() != left; }, 300));
}

// Guards against a pause window whose choice leaves the game paused for good, or unpauses it under a box or
// window that is still to answer.
TEST_F(SceneHandlersTest, ThePauseWindowResumesOrHandsOverByItsResult) {
    GameScene& scene = Build("FAN_CITY01");
    struct Case {
        PauseResults result;
        float timeScale;
        std::function<bool(GameScene&)> opened;
    };
    const Case cases[] = {
        {PauseResults::None, 1, [](GameScene&) { return true; }},
        {PauseResults::Settings, 0, [](GameScene& s) { return s.settingsDlg->IsOpen(); }},
        {PauseResults::ExitGame, 0, [](GameScene& s) { return bool(s.confirmExitDlg); }},
        {PauseResults::AbandonQuest, 0, [](GameScene& s) { return bool(s.confirmAbandonDlg); }},
        {PauseResults::RestartQuest, 0, [](GameScene& s) { return bool(s.confirmAbandonDlg); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        scene.ActionsPanel_PauseClicked();
        ASSERT_TRUE(scene.pauseDlg->IsOpen());
        EXPECT_EQ(Time::timeScale(), 0);
        EXPECT_TRUE(scene.music->IsPaused);
        scene.pauseDlg->Close(c.result);
        EXPECT_EQ(Time::timeScale(), c.timeScale);
        EXPECT_TRUE(c.opened(scene));
        // Whatever opened hands the game back when it closes.
        if (c.result == PauseResults::Settings) scene.settingsDlg->Close(false);
        if (scene.confirmExitDlg) Answer(scene.confirmExitDlg, false);
        if (scene.confirmAbandonDlg) Answer(scene.confirmAbandonDlg, false);
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_FALSE(scene.music->IsPaused);
        EXPECT_EQ(scene.GameStatus, GameScene::GameStatuses::Normal);
    }
    scene.isPauseDisabled = true;
    scene.ActionsPanel_PauseClicked();
    EXPECT_FALSE(scene.pauseDlg->IsOpen());
}

// Guards against a restart confirmed from the pause window that does not restart the quest, does not ask
// for its video, or does not leave for the reloaded location.
TEST_F(SceneHandlersTest, PauseThenRestartReloadsTheQuestFromItsStart) {
    PlayQuestFrom("FAN_P06", 10);
    GameScene& scene = Build("FAN_CITY02");
    scene.ActionsPanel_PauseClicked();
    scene.pauseDlg->Close(PauseResults::RestartQuest);
    EXPECT_EQ(scene.confirmAbandonDlg->txtBody->text(), ZRes::GetString("gameRestartQuestConfirm"));
    Answer(scene.confirmAbandonDlg, true);
    EXPECT_EQ(scene.GameStatus, GameScene::GameStatuses::Transition);
    EXPECT_TRUE(ZTContext::RequestRestartQuestVideo);
    ASSERT_TRUE(ZTContext::ActiveTask());
    EXPECT_NE(ZTContext::ActiveTask()->TaskSeq, 10);
    EXPECT_EQ(Time::timeScale(), 1);
}

// Guards against a revive that takes gems it cannot cover, one that leaves the hero dead or the game over,
// and one that does not save the gems it took.
TEST_F(SceneHandlersTest, GameOverThenReviveForGems) {
    GameScene& scene = Build("FAN_CITY01");
    ASSERT_TRUE(scene.hero);
    scene.ShowGameOver("down", true);
    engine.RunFor(2.1f);  // the panel opens once the death has played out
    scene.hero->Status = ZTConsts::CharStatuses::Dead;
    ASSERT_TRUE(scene.gameOverPanel->IsOpen());
    const int cost = ZTContext::GetReviveGemsCost();
    ASSERT_GT(cost, 0);
    ZTContext::AddPlayerGems(cost - 1 - ZTContext::PlayerGems(), true);
    scene.gameOverPanel->ReviveHeroClicked();
    EXPECT_EQ(scene.GameStatus, GameScene::GameStatuses::GameOver);
    EXPECT_TRUE(scene.gameOverPanel->IsOpen());
    EXPECT_EQ(ZTContext::PlayerGems(), cost - 1);

    ZTContext::AddPlayerGems(cost + 1, true);
    scene.gameOverPanel->ReviveHeroClicked();
    EXPECT_EQ(scene.GameStatus, GameScene::GameStatuses::Normal);
    EXPECT_FALSE(scene.gameOverPanel->IsOpen());
    EXPECT_TRUE(scene.hero->IsPlaying());
    EXPECT_EQ(scene.hero->GetCurrentHealthPct(), 100);
    EXPECT_EQ(ZTContext::PlayerGems(), cost);
    EXPECT_TRUE(scene.IsInputEnabled);
    EXPECT_EQ(Time::timeScale(), 1);
    // What the purchase record holds, read back.
    auto reread = GamePurchasedItems::Load();
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->IAPGems, cost);
}

// Guards the game-over restart: the box asks with the standard title as every confirm box of the scene does,
// a no leaves the game over and paused, and a yes restarts the quest and leaves for its location.
TEST_F(SceneHandlersTest, GameOverThenRestartAsksThenRestartsTheQuest) {
    PlayQuestFrom("FAN_P06", 10);
    GameScene& scene = Build("FAN_CITY02");
    scene.ShowGameOver("", true);
    engine.RunFor(2.1f);
    ASSERT_TRUE(scene.gameOverPanel->IsOpen());
    scene.gameOverPanel->ButtonRestartQuestClicked();
    ASSERT_TRUE(scene.confirmAbandonDlg);
    EXPECT_EQ(scene.confirmAbandonDlg->txtTitle->text(), ZRes::GetString("stdDialogTitle"));
    EXPECT_EQ(scene.confirmAbandonDlg->txtBody->text(), ZRes::GetString("gameRestartQuestConfirm"));
    Answer(scene.confirmAbandonDlg, false);
    EXPECT_FALSE(scene.confirmAbandonDlg);
    EXPECT_EQ(scene.GameStatus, GameScene::GameStatuses::GameOver);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(scene.gameOverPanel->IsOpen());

    scene.gameOverPanel->ButtonRestartQuestClicked();
    Answer(scene.confirmAbandonDlg, true);
    EXPECT_EQ(scene.GameStatus, GameScene::GameStatuses::Transition);
    EXPECT_TRUE(ZTContext::RequestRestartQuestVideo);
    ASSERT_TRUE(ZTContext::ActiveTask());
    EXPECT_NE(ZTContext::ActiveTask()->TaskSeq, 10);
}

// Guards against an exit that stops at a fade that was running when the player left (a fader locked by
// the exit's stopping of every tween), instead of reaching the screen the player came from.
TEST_F(SceneHandlersTest, ExitGameDuringARunningFadeReachesTheTitle) {
    SceneRegistry::Register("TitleStandIn", -1, [](Scene&) {});
    GameScene& scene = Build("FAN_CITY01");
    ZTContext::ScenesStack.Push("TitleStandIn");
    SceneFader* fader = FaderHelper::GetSimpleFader(&scene.gameObject());
    ASSERT_NE(fader, nullptr);
    fader->FadeIn(1.0f, 1.0f);
    engine.RunFor(0.3f);
    scene.ExitGame(true, true);
    EXPECT_TRUE(ZTContext::RequestStandardInterstitial);
    EXPECT_FALSE(scene.IsInputEnabled);
    ASSERT_TRUE(engine.RunUntil([] { return SceneManager::GetActiveScene().name() == "TitleStandIn"; }, 300));
    EXPECT_FALSE(GameScene::Instance);
}

// Guards against a bonus granted twice (per installation, per quest, per visit), a skipped video that pays,
// and a social bonus whose flag is saved while the gold it gave is not.
TEST_F(SceneHandlersTest, RewardsAreGrantedOnceAndSaved) {
    ZTContext::BeginPrimaryQuest("FAN_P06");
    GameScene& scene = Build("FAN_CITY02");
    const int gold = ZTContext::Slot->PlayerGold;

    scene.FacebookRewardPanel_ButtonFacebookRewardClicked();
    ASSERT_TRUE(scene.facebookRewardConfirmDlg);
    Answer(scene.facebookRewardConfirmDlg, true);
    EXPECT_TRUE(ZTContext::PurchasedItems->HasLikedFacebook);
    EXPECT_EQ(ZTContext::Slot->PlayerGold, gold + 2500);
    ZTContext::LoadSavedSlot(ZTContext::Slots->SavedSlotsInfos.back());
    EXPECT_EQ(ZTContext::Slot->PlayerGold, gold + 2500);
    scene.FacebookRewardPanel_ButtonFacebookRewardClicked();
    EXPECT_FALSE(scene.facebookRewardConfirmDlg);

    scene.VideoRewardPanel_ButtonVideoRewardClicked();
    ASSERT_TRUE(scene.videoRewardConfirmDlg);
    Answer(scene.videoRewardConfirmDlg, false);
    scene.HandleRewardVideoResult(ZTConsts::AdsShowResult::Skipped);
    EXPECT_FALSE(scene.baseAlertDlg);
    EXPECT_FALSE(scene.isRewardAssigned);
    scene.HandleRewardVideoResult(ZTConsts::AdsShowResult::Failed);
    ASSERT_TRUE(scene.baseAlertDlg);
    EXPECT_EQ(scene.baseAlertDlg->txtBody->text(), ZRes::GetString("rewardVideoFailed"));
    EXPECT_FALSE(scene.isRewardAssigned);

    const int before = ZTContext::Slot->PlayerGold;
    scene.HandleRewardVideoResult(ZTConsts::AdsShowResult::Finished);
    EXPECT_TRUE(scene.isRewardAssigned);
    EXPECT_EQ(ZTContext::Slot->PlayerGold, before + QuestsHelper::GetInGameVideoRewardGold());
    EXPECT_TRUE(ZTContext::Slot->HasVideoReward("FAN_P06"));
    EXPECT_EQ(ZTContext::Slot->Stats->WatchedInGameCompletedAds, 1);
    scene.HandleRewardVideoResult(ZTConsts::AdsShowResult::Finished);
    EXPECT_EQ(ZTContext::Slot->PlayerGold, before + QuestsHelper::GetInGameVideoRewardGold());
    scene.isRewardAssigned = false;  // a later visit: the quest's record still says no
    scene.VideoRewardPanel_ButtonVideoRewardClicked();
    EXPECT_FALSE(scene.videoRewardConfirmDlg);
}

// Guards against an exit from a base location that asks first or leaves without saving where the hero
// stood.
TEST_F(SceneHandlersTest, ExitingABaseSavesThePositionAndLeavesWithoutAsking) {
    GameScene& scene = Build("UWORLD_BASE2");
    ASSERT_TRUE(scene.IsBaseLocation());
    ASSERT_TRUE(scene.heroController);
    scene.heroController->transform().set_position({3, 0, 4});
    scene.ShowConfirmExitDialog();
    EXPECT_FALSE(scene.confirmExitDlg);
    EXPECT_EQ(ZTContext::Slot->SaveType, ZTConsts::SlotSaveTypes::CustomPosition);
    ASSERT_TRUE(ZTContext::Slot->SavedGameStatus);
    EXPECT_EQ(ZTContext::Slot->SavedGameStatus->GetHeroPosition(), Vector3(3, 0, 4));
    EXPECT_EQ(ZTContext::Slot->LocationId, "UWORLD_BASE2");
    EXPECT_TRUE(ZTContext::RequestStandardInterstitial);
}

// Guards against a menu screen that leaves the level's ambient light black, or brings back other colours than
// the level had.
TEST_F(SceneHandlersTest, AMenuScreenKeepsTheAmbientLightAsideAndGivesItBack) {
    GameScene& scene = Build("FAN_CITY01");
    const Color ground(0.1f, 0.2f, 0.3f, 1), equator(0.4f, 0.5f, 0.6f, 1), sky(0.7f, 0.8f, 0.9f, 1);
    RenderSettings::set_ambientMode(AmbientMode::Trilight);
    RenderSettings::set_ambientGroundColor(ground);
    RenderSettings::set_ambientEquatorColor(equator);
    RenderSettings::set_ambientSkyColor(sky);
    scene.BackupAndRemoveAmbientLight();
    EXPECT_EQ(RenderSettings::ambientMode(), AmbientMode::Flat);
    EXPECT_EQ(RenderSettings::ambientLight(), Color(0, 0, 0, 1));
    scene.RestoreAmbientLight();
    EXPECT_EQ(RenderSettings::ambientMode(), AmbientMode::Trilight);
    EXPECT_EQ(RenderSettings::ambientGroundColor(), ground);
    EXPECT_EQ(RenderSettings::ambientEquatorColor(), equator);
    EXPECT_EQ(RenderSettings::ambientSkyColor(), sky);
}

}  // namespace
}  // namespace kvl::testing
