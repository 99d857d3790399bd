#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/context/ZTContext.h"
#include "core/device/SlotStats.h"
#include "core/slot/SaveSlotInfo.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZRes.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/UITest.h"
#include "engine/ui/widgets/Text.h"
#include "game/LocationSceneFixture.h"
#include "game/dialogues/DialoguesEngine.h"
#include "hud/windows/GameNewQuestWindow.h"
#include "rules/characters/Hero.h"
#include "rules/quests/QuestDialogueLine.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestTaskInfo.h"
#include "rules/quests/QuestsHelper.h"
#include "world/level/LevelPrefabs.h"

namespace kvl::testing {
namespace {

using PauseResults = GamePauseWindow::GamePausedDialogResults;
using Status = ZTConsts::AdsShowResult;

class GameWindowsTest : public LocationSceneTest {
protected:
    GameScene& Build() {
        GameScene& scene =
            BuildLocation(ZTContext::Slot->LocationId.empty() ? "FAN_CITY01" : ZTContext::Slot->LocationId);
        engine.RunFrames(2);
        Time::set_timeScale(0);
        return scene;
    }

    // The active quest becomes a side quest of the type, the primary one suspended.
    static void PlaySideQuest(ZTConsts::QuestTypes type) {
        auto& slot = *ZTContext::Slot;
        slot.CurrentPrimaryQuest = slot.ActiveQuest;
        auto side = std::make_shared<QuestStatus>();
        side->QuestId = "SIDE_TEST";
        side->Info = std::make_shared<QuestInfo>();
        side->Info->Id = "SIDE_TEST";
        side->Info->QuestType = type;
        slot.ActiveQuest = side;
    }

    // The names of the active buttons among the game-over choices.
    static std::set<std::string> Choices(const GameOverPanel& panel) {
        std::set<std::string> shown;
        for (const Ref<Button>* button : {&panel.btnReviveHero, &panel.btnReloadLastSave, &panel.btnRestartQuest,
                                          &panel.btnAbandonQuest, &panel.btnExitGame})
            if (*button && (*button)->gameObject().activeSelf()) shown.insert((*button)->gameObject().name());
        return shown;
    }

    // Steps unscaled frames until the window's hide has run (bounded).
    void RunHides() { engine.RunFrames(30); }
};

// Guards against a choice offered where the quest, the tutorial, the difficulty or the cause forbid it, a
// wrong revive price, and an empty cause shown as nothing.
TEST_F(GameWindowsTest, TheGameOverChoicesFollowTheQuestTheDifficultyAndTheCause) {
    enum class Quest { Tutorial, Primary, Side, Fight };
    struct Case {
        const char* name;
        Quest quest;
        int difficulty;
        bool allowRevive;
        std::set<std::string> choices;
        const char* price;
    };
    const std::string revive = "btnReviveHero", reload = "btnReloadLastSave", restart = "btnRestartQuest",
                      abandon = "btnAbandonQuest", exitGame = "btnExitGame";
    const std::vector<Case> cases = {
        {"tutorial", Quest::Tutorial, 0, true, {reload, exitGame}, "1"},
        {"hero killed, normal", Quest::Primary, 0, true, {revive, reload, restart, exitGame}, "1"},
        {"hero killed, hardcore", Quest::Primary, 1, true, {revive, reload, restart, exitGame}, "2"},
        {"hero killed, nightmare", Quest::Primary, 2, true, {reload, restart, exitGame}, "1"},
        {"vehicle or time, primary", Quest::Primary, 0, false, {reload, restart, exitGame}, "1"},
        {"vehicle or time, side quest", Quest::Side, 0, false, {revive, reload, abandon, exitGame}, "1"},
        {"nightmare side quest", Quest::Side, 2, false, {reload, abandon, exitGame}, "1"},
        {"fight quest", Quest::Fight, 0, true, {reload, abandon, exitGame}, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayQuestFrom(c.quest == Quest::Tutorial ? "UND_P01" : "FAN_P06", c.quest == Quest::Tutorial ? 0 : 10);
        if (c.quest == Quest::Side) PlaySideQuest(ZTConsts::QuestTypes::Side);
        if (c.quest == Quest::Fight) PlaySideQuest(ZTConsts::QuestTypes::Fight);
        ZTContext::Slot->GameDifficulty = c.difficulty;
        GameScene& scene = Build();
        GameOverPanel& panel = *scene.gameOverPanel;
        panel.ShowGameOver("", c.allowRevive);
        EXPECT_TRUE(panel.IsOpen());
        EXPECT_EQ(Choices(panel), c.choices);
        EXPECT_EQ(panel.txtReviveGemsCost->text(), c.price);
        EXPECT_EQ(panel.txtSubtitle->text(), ZRes::GetString("gameOverDefault"));
        EXPECT_EQ(panel.txtTitle->text(), ZRes::GetString("gameOverTitle"));
    }
}

// Guards against a revive without the gems that charges or closes anyway, a store never reached, a purchase
// that does not refresh the counters, and a double press (or one during the hide) that charges twice.
TEST_F(GameWindowsTest, ARevivePressedShortOfGemsOffersTheStoreAndEnoughGemsRevivesOnce) {
    PlayQuestFrom("FAN_P06", 10);
    GameScene& scene = Build();
    GameOverPanel& panel = *scene.gameOverPanel;
    // The game runs on until the panel opens 2 s after the fall, then pauses under it.
    Time::set_timeScale(1);
    scene.ShowGameOver("down", true);
    engine.RunFor(2.1f);
    ASSERT_TRUE(panel.IsOpen());
    ZTContext::AddPlayerGems(-ZTContext::PlayerGems(), true);

    ASSERT_TRUE(UITest::Click(*panel.btnReviveHero));
    ASSERT_TRUE(scene.baseConfirmDlg);
    EXPECT_EQ(scene.baseConfirmDlg->txtBody->text(), ZRes::GetString("shopnotenoughgems"));
    scene.baseConfirmDlg->ButtonCancelClicked();
    engine.RunFrames(30);
    EXPECT_FALSE(scene.baseConfirmDlg);
    EXPECT_FALSE(scene.iapDlg);
    EXPECT_TRUE(panel.IsOpen());
    EXPECT_EQ(scene.GameStatus, GameScene::GameStatuses::GameOver);

    ASSERT_TRUE(UITest::Click(*panel.btnReviveHero));
    ASSERT_TRUE(scene.baseConfirmDlg);
    scene.baseConfirmDlg->ButtonConfirmClicked();
    engine.RunFrames(30);
    ASSERT_TRUE(scene.iapDlg);
    EXPECT_TRUE(scene.iapDlg->IsOpen());
    ZTContext::AddPlayerGems(3, true);
    // The dialog raises its purchase event once a pack is credited: the panel's own handler hears it, and the
    // gem counter pulses even with the game paused behind the window.
    scene.iapDlg->OnMarketplaceItemPurchased.Invoke();
    Transform& gems = panel.playerGoldKelvarsPanel->txtGems->rectTransform();
    EXPECT_TRUE(engine.RunUntil([&] { return gems.localScale().x > 1.05f; }, 30));
    EXPECT_TRUE(engine.RunUntil([&] { return gems.localScale().x == 1.0f; }, 60));
    ASSERT_TRUE(scene.baseAlertDlg);
    EXPECT_EQ(scene.baseAlertDlg->txtBody->text(), ZRes::GetString("marketplaceIAPComplete"));
    EXPECT_EQ(panel.playerGoldKelvarsPanel->txtGems->text(), "3");

    int revives = 0;
    panel.ReviveHeroClicked += [&] { ++revives; };
    panel.ButtonReviveHeroClicked();
    panel.ButtonReviveHeroClicked();
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(ZTContext::PlayerGems(), 2);
    EXPECT_EQ(scene.GameStatus, GameScene::GameStatuses::Normal);
    EXPECT_FALSE(panel.IsOpen());
    // Every other choice pressed during the hide does nothing either.
    int others = 0;
    for (Event<>* choice : {&panel.ReloadLastSaveClicked, &panel.RestartQuestClicked, &panel.ExitGameClicked})
        *choice += [&] { ++others; };
    panel.ButtonReloadLastSaveClicked();
    panel.ButtonRestartQuestClicked();
    panel.ButtonExitGameClicked();
    EXPECT_EQ(others, 0);
}

// Guards against the wrong quest button in the pause window, the wrong exit label, and a choice reported
// before the hide, twice, or not as pressed.
TEST_F(GameWindowsTest, ThePauseWindowOffersTheQuestsButtonAndReportsTheChoiceOnceHidden) {
    struct Case {
        bool sideQuest;
        const char* button;
        PauseResults result;
    };
    const Case cases[] = {
        {false, "btnResume", PauseResults::None},
        {false, "btnSettings", PauseResults::Settings},
        {false, "btnExitGame", PauseResults::ExitGame},
        {false, "btnRestartQuest", PauseResults::RestartQuest},
        {true, "btnAbandonQuest", PauseResults::AbandonQuest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        PlayQuestFrom("FAN_P06", 10);
        if (c.sideQuest) PlaySideQuest(ZTConsts::QuestTypes::Side);
        GameScene& scene = Build();
        GamePauseWindow& window = *scene.pauseDlg;
        std::vector<PauseResults> reports;
        window.GamePauseWindowClosed += [&](GamePauseWindow&, PauseResults result) { reports.push_back(result); };
        window.gameObject().SetActive(true);
        window.Show();
        window.SetBaseLocation(false);
        EXPECT_EQ(window.btnAbandonQuest->gameObject().activeSelf(), c.sideQuest);
        EXPECT_EQ(window.btnRestartQuest->gameObject().activeSelf(), !c.sideQuest);
        EXPECT_EQ(window.txtButtonExitGame->text(), ZRes::GetString("gameExitGame"));
        window.SetBaseLocation(true);
        EXPECT_EQ(window.txtButtonExitGame->text(), ZRes::GetString("gameSaveExit"));
        engine.RunFrames(30);

        Transform* button = window.transform().Find(c.button);
        ASSERT_TRUE(button);
        ASSERT_TRUE(UITest::Click(*button->gameObject().GetComponent<Button>()));
        EXPECT_TRUE(reports.empty());
        window.ButtonCloseClicked();  // pressed during the hide: the first choice stands
        RunHides();
        EXPECT_EQ(reports, std::vector<PauseResults>{c.result});
        EXPECT_FALSE(window.IsOpen());
    }
}

// Guards against a video bonus that rounds wrongly, grants less than 10 kelvars, is granted twice or on a
// skipped or failed video, is lost from the save, or a closing reported more than once.
TEST_F(GameWindowsTest, TheQuestCompletedVideoBonusIsATenthRoundedToEvenGrantedAndSavedOnce) {
    struct Bonus {
        int reward, bonus;
    };
    for (const Bonus b : {Bonus{1234, 123}, Bonus{15, 2}, Bonus{25, 2}, Bonus{35, 4}})
        EXPECT_EQ(GameQuestCompleted::VideoBonus(b.reward), b.bonus) << b.reward;

    PlayQuestFrom("FAN_P06", 10);
    GameScene& scene = Build();
    GameQuestCompleted& window = *scene.questCompletedPanel;
    int closings = 0;
    window.WindowClosed += [&](auto) { ++closings; };
    auto result = std::make_shared<ZTConsts::TaskCompletedResult>();
    result->CompletedQuestId = "FAN_P06";
    result->RewardGold = 1234;
    result->RewardXP = 50;
    window.ShowQuestCompleted(result);
    ASSERT_TRUE(window.IsOpen());
    EXPECT_EQ(window.txtRewardGoldValue->text(), "+1,234");
    EXPECT_FALSE(window.KelvarsPanel->gameObject().activeSelf());

    const int gold = ZTContext::Slot->PlayerGold, kelvars = ZTContext::Slot->PlayerKelvars;
    // No video is available here: the press ends at once as Failed.
    window.ButtonRewardVideoClicked();
    EXPECT_EQ(window.txtRewardVideo->text(), ZRes::GetString("gameNoVideo"));
    window.txtRewardVideo->set_text(ZRes::GetString("gameLoadingVideo"));
    window.HandleRewardVideoResult(Status::Skipped);
    EXPECT_EQ(window.txtRewardVideo->text(), ZRes::GetString("gameLoadingVideo"));
    EXPECT_TRUE(window.btnRewardVideo->gameObject().activeSelf());
    EXPECT_EQ(ZTContext::Slot->PlayerGold, gold);

    window.HandleRewardVideoResult(Status::Finished);
    window.HandleRewardVideoResult(Status::Finished);
    EXPECT_EQ(ZTContext::Slot->PlayerGold, gold + 123);
    EXPECT_EQ(ZTContext::Slot->PlayerKelvars, kelvars + 10);
    EXPECT_EQ(window.txtRewardKelvarsValue->text(), "+10");
    EXPECT_EQ(window.txtRewardGoldValue->text(), "+1,357");
    EXPECT_FALSE(window.btnRewardVideo->gameObject().activeSelf());
    EXPECT_EQ(window.txtRewardVideo->text(), ZRes::GetString("gameBonusReceived"));

    // What the slot file holds, read back.
    const std::string slotId = ZTContext::Slot->SlotId;
    std::shared_ptr<SaveSlotInfo> entry;
    for (const auto& saved : ZTContext::Slots->SavedSlotsInfos)
        if (saved->SlotId == slotId) entry = saved;
    ASSERT_TRUE(entry);
    ZTContext::LoadSavedSlot(entry);
    EXPECT_EQ(ZTContext::Slot->PlayerGold, gold + 123);
    EXPECT_EQ(ZTContext::Slot->PlayerKelvars, kelvars + 10);
    EXPECT_EQ(ZTContext::Slot->Stats->WatchedQuestCompletedAds, 1);

    window.ButtonCloseClicked();
    window.Hide();
    RunHides();
    window.Hide();
    RunHides();
    EXPECT_EQ(closings, 1);
}

// Guards against a new-quest window that keeps rows of an earlier offer, lists no lines, renders the markup of
// a hero's name typed into the save, or reports an answer other than the one pressed.
TEST_F(GameWindowsTest, TheNewQuestWindowListsTheTasksLinesAndRecordsTheAnswer) {
    PlayQuestFrom("FAN_P06", 10);
    GameScene& scene = Build();
    ZTContext::Hero()->HeroName = "<b>X</b>";
    GameObject& root = scene.gameObject().AddChild("Offer");
    GameNewQuestWindow::BuildTemplate(root);
    GameNewQuestWindow& window = *root.GetComponent<GameNewQuestWindow>();
    engine.RunFrames(1);
    ASSERT_FALSE(window.IsOpen());

    auto quest = std::make_shared<QuestInfo>();
    quest->QuestTitle = "The Lost Crown";
    auto task = std::make_shared<QuestTaskInfo>();
    for (const char* speaker : {"CHS0", "CH01"}) {
        auto line = std::make_shared<QuestDialogueLine>();
        line->CharId = speaker;
        line->CharName = "Merchant";
        line->LineText = std::string(speaker) == "CHS0" ? "I will go." : "Take this.";
        task->Lines.push_back(line);
    }
    const auto rows = [&] {
        std::vector<std::string> texts;
        Transform& grid = window.GridDialogues->transform();
        for (int i = 0; i < grid.childCount(); ++i)
            if (grid.GetChild(i).gameObject().activeSelf())
                texts.push_back(grid.GetChild(i).gameObject().GetComponent<Text>()->text());
        return texts;
    };
    bool hidden = false;
    window.TransitionCompleted += [&](GameNewQuestWindow&, UIWindow::VisualState state) {
        hidden = hidden || state == UIWindow::VisualState::Hidden;
    };

    window.Show(quest, task);
    EXPECT_TRUE(window.IsOpen());
    EXPECT_EQ(window.TxtDialogTitle->text(), ZRes::GetString("gameNewQuest"));
    EXPECT_EQ(window.TxtQuestTitle->text(), "The Lost Crown");
    const std::string merchant = QuestsHelper::GetCharName(*task->Lines[1]);
    EXPECT_EQ(rows(), (std::vector<std::string>{"X", "I will go.", merchant, "Take this."}));
    window.QuestConfirmAcceptClicked();
    window.QuestConfirmRejectClicked();
    RunHides();
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(window.IsAccepted);

    window.Show(quest, std::make_shared<QuestTaskInfo>());
    EXPECT_FALSE(window.IsAccepted);
    EXPECT_TRUE(rows().empty());
    ASSERT_TRUE(UITest::Click(*root.transform().Find("btnReject")->gameObject().GetComponent<Button>()));
    RunHides();
    EXPECT_FALSE(window.IsAccepted);
}

}  // namespace
}  // namespace kvl::testing
