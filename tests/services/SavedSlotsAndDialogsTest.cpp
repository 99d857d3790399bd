#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "core/slot/SaveSlotInfo.h"
#include "core/texts/ZRes.h"
#include "core/texts/ZUIRes.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/events/UITest.h"
#include "rules/characters/Hero.h"
#include "scenes/framework/UIHelper.h"
#include "services/dialogs/MainReviewDialog.h"
#include "services/dialogs/ReplayDifficultyDialog.h"
#include "services/dialogs/SavedSlotsListPanel.h"
#include "services/dialogs/SettingsDialog.h"
#include "services/dialogs/TutorialConfirmDialog.h"
#include "services/online/CloudSavesListItem.h"

namespace kvl {
namespace {

// The title's list and dialogs made from their templates over a fresh game state.
class SavedSlotsAndDialogsTest : public testing::ServicesTest {
protected:
    template <typename T>
    T& Make(const std::string& path) {
        GameObject* original = Resources::Load(path);
        EXPECT_NE(original, nullptr) << path;
        GameObject& copy = Instantiate(*original);
        engine.RunFrames(2);
        return *copy.GetComponent<T>();
    }
    static std::shared_ptr<SaveSlotInfo> Slot(const std::string& heroName, int difficulty, int level = 7) {
        auto slot = std::make_shared<SaveSlotInfo>();
        slot->SlotId = heroName;
        slot->GameDifficulty = difficulty;
        slot->SaveTime = DateTime::FromParts(2026, 2, 3, 14, 5);
        slot->Hero = std::make_shared<Hero>(true);
        slot->Hero->HeroName = heroName;
        slot->Hero->CharLevel = level;
        return slot;
    }
    // Shows the window and steps until it has finished opening (bounded).
    template <typename W>
    void Open(W& window) {
        window.Show();
        ASSERT_TRUE(engine.RunUntil([&] { return window.IsOpen() && !window.IsTransitioning(); }, 60));
    }
    template <typename W>
    void WaitHidden(W& window) {
        ASSERT_TRUE(engine.RunUntil([&] { return !window.IsVisible(); }, 60));
        engine.RunFrames(1);
    }
};

// Guards the selection: an empty list reporting a slot, a second entry leaving the first framed, and a
// repeated tap dropping the selection or its report.
TEST_F(SavedSlotsAndDialogsTest, SelectionFramesOneEntryAndReportsEachTap) {
    auto& list = Make<SavedSlotsListPanel>("MainMenu/UI/SavedSlotsListPanel");
    std::vector<std::pair<std::shared_ptr<SaveSlotInfo>, int>> reports;
    list.OnItemSelected +=
        [&](const std::shared_ptr<SaveSlotInfo>& slot, int index) { reports.emplace_back(slot, index); };
    list.SetItems({});
    EXPECT_FALSE(list.SelectFirstItem());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, nullptr);
    EXPECT_EQ(reports[0].second, -1);

    const auto slots = std::vector{Slot("First", 0), Slot("Second", 0)};
    list.SetItems(slots);
    ASSERT_EQ(list.itemsIcons.size(), 2u);
    EXPECT_EQ(list.GridItems->transform().childCount(), 2);
    EXPECT_TRUE(list.SelectFirstItem());
    auto framed = [&](int index) { return list.itemsIcons[index]->imgHolderSelected->gameObject().activeSelf(); };
    EXPECT_TRUE(framed(0));
    for (int tap = 0; tap < 2; ++tap) ASSERT_TRUE(UITest::Click(*list.itemsIcons[1]->GetComponent<Button>()));
    EXPECT_FALSE(framed(0));
    EXPECT_TRUE(framed(1));
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[2].first, slots[1]);
    EXPECT_EQ(reports[3].second, 1);
    list.SetItems({slots[0]});  // a rebuilt list holds only its new entries
    EXPECT_EQ(list.itemsIcons.size(), 1u);
}

// Guards a slot shown with the wrong difficulty label or colour, a value outside the four not read as normal,
// a hero name read as markup, and a slot without a hero overwriting the template's texts.
TEST_F(SavedSlotsAndDialogsTest, EntryShowsTheHeroAndItsDifficulty) {
    auto& list = Make<SavedSlotsListPanel>("MainMenu/UI/SavedSlotsListPanel");
    struct Case {
        int difficulty;
        const char* key;
        const char* colour;
    } cases[] = {{0, "herocreationbtndiffnormal", "#57b78c"},
                 {1, "herocreationbtndiffhard", "#d30a0a"},
                 {2, "herocreationbtndiffnightmare", "#d48723"},
                 {3, "herocreationbtndiffeasy", "#f1ff0e"},
                 {7, "herocreationbtndiffnormal", "#57b78c"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        list.SetItems({Slot("<b>X</b>", c.difficulty, 12)});
        SavedSlotsListItem& entry = *list.itemsIcons.at(0);
        std::string upper = ZUIRes::GetString(c.key);
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(entry.txtDifficulty->text(), upper);
        EXPECT_EQ(entry.txtDifficulty->color(), UIHelper::ParseColor(c.colour));
        EXPECT_EQ(entry.txtHeroName->text(), "X");
        EXPECT_EQ(entry.txtHeroLevel->text(), ZRes::GetString("stdLevel") + " 12");
        EXPECT_EQ(entry.txtSaveTime->text(),
                  SavedSlotsListItem::GetSaveTimeString(DateTime::FromParts(2026, 2, 3, 14, 5)));
    }
    auto bare = std::make_shared<SaveSlotInfo>();
    list.ItemIconPrefab->transform().Find("txtHeroName")->gameObject().GetComponent<Text>()->set_text("template name");
    list.SetItems({bare});
    EXPECT_EQ(list.itemsIcons.at(0)->txtHeroName->text(), "template name");
    EXPECT_EQ(list.itemsIcons.at(0)->Item, bare);
}

// Guards the review prompt's answer: a prompt closed without a press that reports an old answer, and each
// button reporting another's result or reporting twice.
TEST_F(SavedSlotsAndDialogsTest, ReviewPromptReportsItsAnswerOnce) {
    auto& dialog = Make<MainReviewDialog>("MainMenu/UI/MainReviewDialog");
    int closed = 0;
    dialog.MainReviewDialogClosed += [&] { ++closed; };
    struct Case {
        const char* button;
        int result;
    } cases[] = {{"btnYes", MainReviewDialog::Yes},
                 {"btnNo", MainReviewDialog::No},
                 {"btnLater", MainReviewDialog::Later},
                 {nullptr, MainReviewDialog::Later}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button ? c.button : "hidden");
        dialog.DialogResult = MainReviewDialog::Yes;
        Open(dialog);
        const int before = closed;
        if (c.button) {
            Button& button = *dialog.gameObject().transform().Find(c.button)->gameObject().GetComponent<Button>();
            ASSERT_TRUE(UITest::Click(button));
            UITest::Click(button);  // a second tap while it hides
        } else {
            dialog.Hide();
        }
        WaitHidden(dialog);
        EXPECT_EQ(dialog.DialogResult, c.result);
        EXPECT_EQ(closed, before + 1);
    }
}

// Guards the replay and tutorial dialogs: a stale choice carried into a new opening, the three difficulty
// names missing, and a result reported wrongly.
TEST_F(SavedSlotsAndDialogsTest, ReplayAndTutorialDialogsResetAndReport) {
    auto& replay = Make<ReplayDifficultyDialog>("MainMenu/UI/ReplayDifficultyDialog");
    std::vector<int> chosen;
    replay.ReplayDifficultyDialogClosed += [&](int result) { chosen.push_back(result); };
    replay.DialogResult = ReplayDifficultyDialog::Hardcore;
    Open(replay);
    EXPECT_EQ(replay.DialogResult, ReplayDifficultyDialog::None);
    EXPECT_EQ(replay.txtDifficultyNormal->text(), ZRes::GetString("gamedifficultynormal"));
    EXPECT_EQ(replay.txtDifficultyHardcore->text(), ZRes::GetString("gamedifficultyhardcore"));
    EXPECT_EQ(replay.txtDifficultyNightmare->text(), ZRes::GetString("gamedifficultynightmare"));
    ASSERT_TRUE(UITest::Click(*replay.btnNightmare));
    WaitHidden(replay);
    EXPECT_EQ(chosen, std::vector<int>{ReplayDifficultyDialog::Nightmare});

    auto& tutorial = Make<TutorialConfirmDialog>("MainMenu/UI/TutorialConfirmDialog");
    int closed = 0;
    tutorial.TutorialDialogClosed += [&] { ++closed; };
    for (auto [button, result] : {std::pair{&tutorial.btnYes, TutorialConfirmDialog::Yes},
                                  std::pair{&tutorial.btnNo, TutorialConfirmDialog::No},
                                  std::pair{&tutorial.btnCancel, TutorialConfirmDialog::Cancel}}) {
        tutorial.DialogResult = TutorialConfirmDialog::Yes;
        Open(tutorial);
        EXPECT_EQ(tutorial.DialogResult, TutorialConfirmDialog::Cancel);
        ASSERT_TRUE(UITest::Click(**button));
        WaitHidden(tutorial);
        EXPECT_EQ(tutorial.DialogResult, result);
    }
    EXPECT_EQ(closed, 3);
}

// Guards a backup tile showing its platform title as markup, or its play time or date wrongly, and buttons
// that report another tile or none.
TEST_F(SavedSlotsAndDialogsTest, CloudBackupTileShowsItsSaveAndReportsItself) {
    GameObject& root = GameObject::Create("Tile");
    root.SetActive(false);
    for (const char* name : {"txtTitle", "txtSaveTime", "txtPlayTime"}) root.AddChild(name).AddComponent<Text>();
    for (const char* name : {"btnDelete", "btnRestore"}) root.AddChild(name).AddComponent<Button>();
    auto& tile = root.AddComponent<CloudSavesListItem>();
    root.SetActive(true);
    auto item = std::make_shared<CloudSaveItem>();
    item->Title = "<b>Venli</b>";
    item->SaveTime = DateTime::FromParts(2026, 2, 3, 14, 5);
    item->TotalTimePlayed = std::chrono::minutes(125);
    tile.SetCurrentItem(item);
    EXPECT_EQ(tile.txtTitle->text(), "Venli");
    EXPECT_EQ(tile.txtSaveTime->text(), SavedSlotsListItem::GetSaveTimeString(item->SaveTime));
    EXPECT_EQ(tile.txtPlayTime->text(), ZRes::GetString("actcompletePlayTime") + ": 2H 5m");
    std::vector<std::string> pressed;
    tile.DeleteClicked += [&](CloudSavesListItem& from) { pressed.push_back(&from == &tile ? "delete" : "?"); };
    tile.RestoreClicked += [&](CloudSavesListItem& from) { pressed.push_back(&from == &tile ? "restore" : "?"); };
    ASSERT_TRUE(UITest::Click(*tile.btnDelete));
    ASSERT_TRUE(UITest::Click(*tile.btnRestore));
    EXPECT_EQ(pressed, (std::vector<std::string>{"delete", "restore"}));
}

// Guards a scene that places the settings canvas finding no window in it, or one without its controls.
TEST_F(SavedSlotsAndDialogsTest, SettingsCanvasesCarryAWholeWindow) {
    for (const char* path : {"GameScene/UI/CanvasSettings", "GameScene/UI/CanvasSettingsDlg"}) {
        SCOPED_TRACE(path);
        GameObject* original = Resources::Load(path);
        ASSERT_NE(original, nullptr);
        GameObject& canvas = Instantiate(*original);
        engine.RunFrames(2);
        auto* window = canvas.GetComponentInChildren<SettingsDialog>(true);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->transform().parent()->name(), "SafeArea");
        EXPECT_TRUE(window->chkQualityHigh && window->sldCameraDistance && window->cboLanguage &&
                    window->btnRestoreSave);
        EXPECT_FALSE(window->IsOpen());
    }
}

}  // namespace
}  // namespace kvl
