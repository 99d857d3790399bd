#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/context/ZTContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/LocationSceneFixture.h"
#include "rules/characters/Hero.h"
#include "rules/locations/GameEnvironmentInfo.h"
#include "rules/quests/CompletedQuestStatus.h"
#include "rules/quests/CompletedQuestTaskStatus.h"
#include "rules/quests/QuestDialogueLine.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestTaskInfo.h"
#include "rules/quests/QuestsHelper.h"
#include "screens/manage/ManageQuestsPanel.h"

namespace kvl::testing {
namespace {

using Env = ZTConsts::Environments;
using TaskTypes = ZTConsts::QuestTaskTypes;

bool IsMarker(TaskTypes type) {
    for (TaskTypes marker : ManageQuestsPanel::kMarkerTaskTypes)
        if (type == marker) return true;
    return false;
}

class QuestJournalTest : public LocationSceneTest {
protected:
    // The slot plays the quest with its first tasks done, after completing the others in order; no active
    // quest for an empty id.
    static void SlotWith(const std::vector<std::string>& completed, const std::string& active, int tasksDone) {
        auto& slot = *ZTContext::Slot;
        slot.CompletedQuests.clear();
        slot.CurrentPrimaryQuest = nullptr;
        for (const auto& id : completed) {
            auto done = std::make_shared<CompletedQuestStatus>();
            done->QuestId = id;
            slot.CompletedQuests.push_back(done);
        }
        slot.ActiveQuest = nullptr;
        if (active.empty()) return;
        slot.ActiveQuest = std::make_shared<QuestStatus>();
        slot.ActiveQuest->QuestId = active;
        for (int seq = 0; seq < tasksDone; ++seq) {
            auto task = std::make_shared<CompletedQuestTaskStatus>();
            task->TaskId = seq;
            slot.ActiveQuest->CompletedTasks.push_back(task);
        }
    }

    ManageQuestsPanel& Journal() {
        GameObject* prefab = Resources::Load("HeroManagementScene/ManageQuestsPanel");
        EXPECT_TRUE(prefab);
        journal_ = &Instantiate(*prefab).GetComponent<ManageQuestsPanel>()->gameObject();
        auto& panel = *journal_->GetComponent<ManageQuestsPanel>();
        engine.RunFrames(1);
        return panel;
    }

    // The filter's icons as the player reads them: "active" for the active tab, else the world.
    static std::vector<std::string> Tabs(const ManageQuestsPanel& journal) {
        std::vector<std::string> tabs;
        for (const auto& icon : journal.environmentListPanel->itemsIcons)
            tabs.push_back(icon->IsCurrentItems ? "active" : EnumName(icon->Env->Environment));
        return tabs;
    }

    static void Click(EnvironmentSelectableIconPanel& icon) { icon.OnButtonClick(); }

    GameObject* journal_ = nullptr;
};

// Guards against tabs in the wrong order, tasks beyond the next one shown, done tasks left unmarked, and
// marker tasks listed.
TEST_F(QuestJournalTest, AQuestInProgressListsTheTasksReachedWithTheDoneOnesMarked) {
    struct Case {
        const char* name;
        std::vector<std::string> completed;
        const char* active;
        int tasksDone;
        std::vector<std::string> tabs;
    };
    const Case cases[] = {
        {"a primary quest just begun", {}, "FAN_P03", 0, {"active", "Fantasy"}},
        {"FAN_P04 at task 4", {"UND_P01", "UND_P02", "FAN_P03"}, "FAN_P04", 4, {"active", "Fantasy", "Underworld"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlotWith(c.completed, c.active, c.tasksDone);
        ManageQuestsPanel& journal = Journal();
        journal.LoadData();
        EXPECT_EQ(Tabs(journal), c.tabs);
        EXPECT_EQ(journal.environmentListPanel->GetSelectedIndex(), 0);
        ASSERT_TRUE(journal.selectedQuest);
        EXPECT_EQ(journal.selectedQuest->Id, c.active);
        EXPECT_TRUE(journal.questTasksPanel->gameObject().activeSelf());

        std::vector<int> listed, marked;
        for (const auto& task : journal.questTasksPanel->tasks) {
            listed.push_back(task->TaskSeq);
            if (task->IsCompleted) marked.push_back(task->TaskSeq);
            EXPECT_FALSE(IsMarker(task->TaskType)) << task->TaskSeq;
        }
        std::vector<int> expectListed, expectMarked;
        const auto catalogue = QuestsHelper::GetQuestInfo(c.active);
        for (const auto& task : catalogue->Tasks) {
            if (task->TaskSeq > c.tasksDone || IsMarker(task->TaskType)) continue;
            expectListed.push_back(task->TaskSeq);
            if (task->TaskSeq < c.tasksDone) expectMarked.push_back(task->TaskSeq);
        }
        EXPECT_EQ(listed, expectListed);
        EXPECT_EQ(marked, expectMarked);
        if (c.tasksDone == 0) EXPECT_EQ(journal.questTasksPanel->GridDialogues->transform().childCount(), 0);
    }
}

// Guards against a completed quest shown with unmarked or missing tasks or without its lines, no active quest
// still offering the active tab, and no quest at all raising selections with stale data.
TEST_F(QuestJournalTest, CompletedQuestsNoActiveQuestAndNoQuestAtAll) {
    SlotWith({"UND_P01", "FAN_P03"}, "", 0);
    ManageQuestsPanel& journal = Journal();
    journal.LoadData();
    EXPECT_EQ(Tabs(journal), (std::vector<std::string>{"Underworld", "Fantasy"}));
    ASSERT_TRUE(journal.selectedQuest);
    EXPECT_EQ(journal.selectedQuest->Id, "UND_P01");
    int withLines = 0;
    std::size_t shown = 0;
    const auto catalogue = QuestsHelper::GetQuestInfo("UND_P01");
    for (const auto& task : catalogue->Tasks)
        if (!IsMarker(task->TaskType)) {
            ++shown;
            if (!task->GetLines().empty()) ++withLines;
        }
    ASSERT_EQ(journal.questTasksPanel->tasks.size(), shown);
    for (const auto& task : journal.questTasksPanel->tasks) {
        EXPECT_TRUE(task->IsCompleted);
        EXPECT_TRUE(task->IsCompletedQuest);
    }
    if (withLines > 0) EXPECT_GT(journal.questTasksPanel->GridDialogues->transform().childCount(), 0);

    SlotWith({}, "", 0);
    std::vector<int> envIndices, questIndices;
    journal.environmentListPanel->OnEnvironmentSelected +=
        [&](std::shared_ptr<GameEnvironmentInfo> env, int index, bool, bool, bool, bool, bool) {
            EXPECT_FALSE(env);
            envIndices.push_back(index);
        };
    journal.questListPanel->OnQuestSelected += [&](std::shared_ptr<QuestInfo> quest, int index) {
        EXPECT_FALSE(quest);
        questIndices.push_back(index);
    };
    journal.LoadData();
    EXPECT_TRUE(journal.environmentListPanel->itemsIcons.empty());
    EXPECT_EQ(envIndices, std::vector<int>{-1});
    EXPECT_EQ(questIndices, std::vector<int>{-1});
    EXPECT_EQ(journal.environmentListPanel->GetSelectedIndex(), -1);
    EXPECT_EQ(journal.questListPanel->GetSelectedIndex(), -1);
    // Nothing newly selected: the task page keeps what it showed.
    EXPECT_TRUE(journal.questTasksPanel->gameObject().activeSelf());
    EXPECT_FALSE(journal.IsDialogOpen());
}

// Guards against the active tab and its world's tab sharing one record (so moving between them would not
// rebuild the tasks), a rebuild for the very record already shown, a greyed icon that still reacts, and a
// quest the catalogue lacks breaking the journal.
TEST_F(QuestJournalTest, TheActiveTabBuildsItsOwnRecordAndAGreyedIconDoesNothing) {
    SlotWith({"UND_P01", "XXX_P99"}, "FAN_P04", 1);
    ManageQuestsPanel& journal = Journal();
    journal.LoadData();
    auto& icons = journal.environmentListPanel->itemsIcons;
    ASSERT_EQ(icons.size(), 4u);  // active, Fantasy, Underworld, the unknown quest's world
    const auto activeRecord = journal.selectedQuest;
    Click(*icons[1]);
    const auto eraRecord = journal.selectedQuest;
    ASSERT_TRUE(eraRecord);
    EXPECT_EQ(eraRecord->Id, "FAN_P04");
    EXPECT_NE(eraRecord, activeRecord);
    Click(*icons[1]);
    EXPECT_EQ(journal.selectedQuest, eraRecord) << "the same record is not rebuilt";
    Click(*icons[0]);
    EXPECT_NE(journal.selectedQuest, activeRecord) << "each choice of the active tab builds a new record";
    EXPECT_EQ(journal.environmentListPanel->GetSelectedIndex(), 0);

    Click(*icons[3]);
    ASSERT_TRUE(journal.selectedQuest);
    EXPECT_EQ(journal.selectedQuest->Id, "XXX_P99");
    EXPECT_TRUE(journal.questTasksPanel->tasks.empty());

    icons[1]->set_IsGrayed(true);
    EXPECT_TRUE(icons[1]->imgDisabledOverlay->gameObject().activeSelf());
    Click(*icons[1]);
    EXPECT_EQ(journal.selectedQuest->Id, "XXX_P99");
    EXPECT_EQ(journal.environmentListPanel->GetSelectedIndex(), 3);
}

// Guards against a row for a task without a description, a separator after the last task, a quantity left
// unformatted, and the hero's name shown with the markup a save file gave it.
TEST_F(QuestJournalTest, TheTaskPageListsRowsLinesAndSeparatorsAsTheTasksAllow) {
    ZTContext::Hero()->HeroName = "<b>X</b>";
    auto line = [](const char* speaker, const char* text) {
        auto made = std::make_shared<QuestDialogueLine>();
        made->CharId = speaker;
        made->LineText = text;
        return made;
    };
    auto task = [](int seq, TaskTypes type, const char* description, int quantity,
                   std::vector<std::shared_ptr<QuestDialogueLine>> lines) {
        auto made = std::make_shared<QuestTaskInfo>();
        made->TaskSeq = seq;
        made->TaskType = type;
        made->TaskDescription = description;
        made->ValueQuantity = quantity;
        made->Lines = std::move(lines);
        made->IsCompleted = true;
        return made;
    };
    auto quest = std::make_shared<QuestInfo>();
    quest->Id = "TST_P01";
    quest->QuestTitle = "Trial";
    quest->Tasks = {task(0, TaskTypes::COLLECT, "", 1, {line("CHS0", "I am [heroname].")}),
                    task(1, TaskTypes::COLLECT, "Collect {0} herbs", 3, {line("CHS0", "Done.")})};

    ManageQuestsPanel& journal = Journal();
    QuestTaskListPanel& page = *journal.questTasksPanel;
    page.SetQuest(quest, quest->Tasks);
    engine.RunFrames(1);
    EXPECT_EQ(page.txtQuestTitle->text(), "Trial");
    Transform& rows = page.GridTasks->transform();
    ASSERT_EQ(rows.childCount(), 1);
    auto* row = rows.GetChild(0).gameObject().GetComponent<QuestTaskListItemPanel>();
    EXPECT_EQ(row->txtTaskTitle->text(), "Collect 3 herbs");
    EXPECT_EQ(row->ItemIdx, 1);
    EXPECT_TRUE(row->imgBgCompleted->gameObject().activeSelf());
    EXPECT_FALSE(row->imgBgNormal->gameObject().activeSelf());

    std::vector<std::string> items;
    Transform& dialogue = page.GridDialogues->transform();
    for (int i = 0; i < dialogue.childCount(); ++i) {
        GameObject& item = dialogue.GetChild(i).gameObject();
        auto* text = item.GetComponent<QuestDialogueListItemPanel>();
        items.push_back(text ? text->txtContent->text() : "---");
    }
    ASSERT_EQ(items.size(), 5u);
    EXPECT_NE(items[1].find("X"), std::string::npos);
    EXPECT_EQ(items[1].find("<b>X</b>"), std::string::npos) << items[1];
    items[1] = "line";
    EXPECT_EQ(items, (std::vector<std::string>{"X", "line", "---", "X", "Done."}));

    // The tab switch rebuilds both tabs from what is stored.
    page.TabChanged();
    engine.RunFrames(1);
    EXPECT_EQ(page.GridDialogues->transform().childCount(), 5);
    page.SetQuest(nullptr, {});
    EXPECT_FALSE(page.gameObject().activeSelf());
}

// Guards against an icon's scale tween outliving its icon when the list is rebuilt mid-tween, so that its
// steps reach a destroyed icon or parent.
TEST_F(QuestJournalTest, AListRebuiltWhileAnIconGrowsLeavesNoTweenBehind) {
    SlotWith({"UND_P01"}, "FAN_P03", 0);
    ManageQuestsPanel& journal = Journal();
    journal.LoadData();
    Ref<EnvironmentSelectableIconPanel> growing = journal.environmentListPanel->itemsIcons[0];
    Ref<QuestSelectableIconPanel> quest = journal.questListPanel->itemsIcons[0];
    ASSERT_TRUE(growing && quest);
    EXPECT_TRUE(growing->IsScaling());
    EXPECT_TRUE(growing->txtDesc->fontStyle == (FontStyles::UpperCase | FontStyles::Underline));
    journal.LoadData();
    engine.RunFrames(1);
    EXPECT_FALSE(growing);
    EXPECT_FALSE(quest);
    engine.RunFrames(10);
    auto& icon = *journal.environmentListPanel->itemsIcons[0];
    EXPECT_FALSE(icon.IsScaling());
    EXPECT_FLOAT_EQ(icon.transform().localScale().x, EnvironmentSelectableIconPanel::kSelectedScale);
    EXPECT_FLOAT_EQ(journal.environmentListPanel->itemsIcons[1]->transform().localScale().x, 1.0f);
}

}  // namespace
}  // namespace kvl::testing
