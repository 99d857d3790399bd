/*
 * Builds the trade windows from their prefabs, subscribes to their events, and checks both what
 * the windows show and what they report. Input goes in through direct calls and through clicks on
 * the windows' own buttons, and event handlers append to local lists or counters that the checks
 * then read. Frames pass only when a test runs the engine, so where those calls stand decides
 * whether a check sees a window before or after its hide has finished.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/consts/ZTConsts.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/events/UITest.h"
#include "game/LocationSceneFixture.h"
#include "hud/windows/GameMercenaryWindow.h"
#include "hud/windows/GameMerchantWindow.h"
#include "hud/windows/GamePointsResetWindow.h"
#include "rules/quests/MercenaryQuestInfo.h"
#include "rules/quests/QuestDialogueLine.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestTaskInfo.h"

namespace kvl::testing {
namespace {

using Results = ZTConsts::GameMerchantResults;

class TradeWindowsTest : public LocationSceneTest {
protected:
    // T must sit on the root of the instantiated prefab. One frame has already run when the window
    // is returned, so a handler subscribed by the caller sees nothing raised during that frame.
    template <typename T>
    T& Make(const char* name) {
        GameObject* prefab = Resources::Load(std::string("GameScene/UI/") + name);
        EXPECT_TRUE(prefab);
        T& made = *Instantiate(*prefab).GetComponent<T>();
        engine.RunFrames(1);
        return made;
    }

    // A null first line leaves Tasks empty, so the quest has a title but neither task nor line;
    // otherwise it gets one task holding one line.
    static std::shared_ptr<MercenaryQuestInfo> Mercenary(const char* title, const char* firstLine) {
        auto quest = std::make_shared<MercenaryQuestInfo>();
        quest->Info = std::make_shared<QuestInfo>();
        quest->Info->QuestTitle = title;
        if (firstLine) {
            auto task = std::make_shared<QuestTaskInfo>();
            auto line = std::make_shared<QuestDialogueLine>();
            line->LineText = firstLine;
            task->Lines.push_back(line);
            quest->Info->Tasks.push_back(task);
        }
        return quest;
    }
};

// Guards against an empty board showing stale details or raising its selection with data, a quest without a
// line or without tasks indexing an empty list, rewards without separators, and a closing reported twice.
TEST_F(TradeWindowsTest, TheMercenaryBoardListsWhatIsOnOfferAndReportsItsClosingOnce) {
    EXPECT_EQ(MercenaryQuestDetailsPanel::FormatReward(12345), "12,345");

    auto& board = Make<GameMercenaryWindow>("GameMercenaryWindow");
    std::vector<int> selections;
    board.listPanel->OnItemSelected += [&](std::shared_ptr<MercenaryQuestInfo> item, int index) {
        // Comparing the two conditions fails both ways: for an item reported with -1 and for a
        // null item reported with 0 or more.
        EXPECT_EQ(item == nullptr, index < 0);
        selections.push_back(index);
    };
    int closings = 0;
    board.MercenaryBoardWindowClosed += [&](GameMercenaryWindow&) { ++closings; };
    // No frame runs before the checks below, so the empty list must raise its single -1 selection
    // within Show itself.
    board.Show();
    EXPECT_TRUE(board.quests.empty());
    EXPECT_EQ(selections, std::vector<int>{-1});
    EXPECT_FALSE(board.detailsPanel->gameObject().activeSelf());

    // The quests go straight to the list panel; index 0 has a description line, index 1 has no
    // tasks at all.
    board.listPanel->SetItems({Mercenary("Wolves", "Thin the pack."), Mercenary("Ore", nullptr)});
    board.listPanel->SelectFirstItem();
    MercenaryQuestDetailsPanel& details = *board.detailsPanel;
    EXPECT_TRUE(details.gameObject().activeSelf());
    EXPECT_EQ(details.txtQuestTitle->text(), "Wolves");
    EXPECT_EQ(details.txtQuestDescription->text(), "Thin the pack.");
    EXPECT_FALSE(details.txtRewardXp->text().empty());
    // Counted before the click, so that only the warning caused by selecting the second quest
    // makes the difference of 1.
    const int warnings = Logged("WARNING! You did not put the task dialogue line");
    ASSERT_TRUE(UITest::Click(*board.listPanel->itemsIcons[1]->GetComponentInChildren<Button>()));
    EXPECT_EQ(details.txtQuestTitle->text(), "Ore");
    EXPECT_EQ(details.txtQuestDescription->text(), "Thin the pack.") << "the description is left as it was";
    EXPECT_EQ(Logged("WARNING! You did not put the task dialogue line") - warnings, 1);
    EXPECT_FALSE(board.listPanel->itemsIcons[0]->imgHolderSelected->gameObject().activeSelf());
    EXPECT_TRUE(board.listPanel->itemsIcons[1]->imgHolderSelected->gameObject().activeSelf());

    engine.RunFrames(30);
    // Both calls come with no frame between them, yet the counter must end at 1.
    board.Hide();
    board.Hide();
    engine.RunFrames(30);
    EXPECT_EQ(closings, 1);
}

// Guards against a merchant choice reported as another, before the hide, twice, or a close reporting a
// stale choice from the previous showing.
TEST_F(TradeWindowsTest, TheMerchantReportsEachChoiceOnceItHasHidden) {
    struct Case {
        const char* button;
        Results result;
    };
    // One window serves all the cases, so the last btnClose follows a Sockets choice and must
    // still report None.
    const Case cases[] = {{"btnClose", Results::None},
                          {"btnShop", Results::Shop},
                          {"btnIdentify", Results::Identify},
                          {"btnSockets", Results::Sockets},
                          {"btnClose", Results::None}};
    auto& merchant = Make<GameMerchantWindow>("GameMerchantWindow");
    EXPECT_FALSE(merchant.IsOpen());
    std::vector<Results> reports;
    merchant.WindowClosed += [&](GameMerchantWindow&, Results result) { reports.push_back(result); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        reports.clear();
        merchant.Show();
        engine.RunFrames(30);
        ASSERT_TRUE(merchant.IsOpen());
        EXPECT_TRUE(merchant.imgMerchant->gameObject().activeSelf());
        EXPECT_FALSE(merchant.imgMerchantGhost->gameObject().activeSelf());
        ASSERT_TRUE(UITest::Click(*SceneObjectExtensions::FindByName<Button>(&merchant.gameObject(), c.button, true)));
        merchant.ButtonSocketsClicked();  // pressed during the hide: the first choice stands
        EXPECT_TRUE(reports.empty());
        engine.RunFrames(30);
        // For btnShop this must be exactly {Shop}: the extra sockets press may neither replace the
        // choice nor add a second report.
        EXPECT_EQ(reports, std::vector<Results>{c.result});
    }

    auto& respec = Make<GameRespecWindow>("GameRespecWindow");
    // This window is never shown; its references must be set after instantiation and one frame.
    EXPECT_TRUE(respec.txtCostStats && respec.txtCostSkills && respec.txtCostStatsAndSkills && respec.imgMerchant);
}

}  // namespace
}  // namespace kvl::testing
