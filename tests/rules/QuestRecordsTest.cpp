#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/context/ZTContext.h"
#include "core/saves/ObjectHelper.h"
#include "core/slot/SaveSlotInfo.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/runtime/Clock.h"
#include "rules/quests/CompletedQuestStatus.h"
#include "rules/quests/CompletedQuestTaskStatus.h"
#include "rules/quests/QuestDialogueAnswer.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestOpenable.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestTaskStatus.h"
#include "rules/quests/QuestsHelper.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

using Json = nlohmann::ordered_json;

// A pinned clock, so that completion times and play time are exact; the context starts and ends empty.
class QuestRecordsTest : public testing::StateGuardTest {
protected:
    QuestRecordsTest() { Clock::SetFixed(kStart); }
    ~QuestRecordsTest() override { Clock::UseSystem(); }

    static std::shared_ptr<QuestInfo> QuestWithTasks(int count) {
        auto info = std::make_shared<QuestInfo>();
        for (int seq = 0; seq < count; ++seq) {
            auto task = std::make_shared<QuestTaskInfo>();
            task->TaskSeq = seq;
            task->TaskCode = "T0" + std::to_string(seq) + "_TASK";
            info->Tasks.push_back(task);
        }
        return info;
    }

    static std::shared_ptr<CompletedQuestTaskStatus> Completed(int taskSeq) {
        return std::make_shared<CompletedQuestTaskStatus>(QuestTaskStatus(taskSeq), nullptr);
    }

    template <typename T>
    static Json Written(const T& record) {
        return Json::parse(ObjectHelper<T>::JSonSerialize(record));
    }

    static inline const DateTime kStart = DateTime::FromParts(2026, 3, 1, 12, 0, 0, 0, 60);
};

// Guards against counting completed tasks instead of taking the highest, and against a quest without a
// definition or without tasks continuing anywhere but at 0.
TEST_F(QuestRecordsTest, FirstIncompleteTaskFollowsTheHighestCompletedTask) {
    struct Case {
        std::shared_ptr<QuestInfo> info;
        std::vector<int> completed;
        int expected;
    };
    const Case cases[] = {
        {nullptr, {0, 1}, 0},           {QuestWithTasks(0), {0, 1}, 0},
        {QuestWithTasks(5), {}, 0},     {QuestWithTasks(5), {0, 1, 3}, 4},
        {QuestWithTasks(5), {2, 0}, 3}, {QuestWithTasks(5), {1, 1, 1}, 2},
    };
    for (const Case& c : cases) {
        QuestStatus quest;
        quest.Info = c.info;
        for (int seq : c.completed) quest.CompletedTasks.push_back(Completed(seq));
        EXPECT_EQ(quest.GetFirstIncompleteTaskId(), c.expected) << c.completed.size() << " tasks";
    }
}

// Guards against a suspended app (or a clock moved either way) counting as play time, and against the
// clock not restarting after a reading.
TEST_F(QuestRecordsTest, PlayTimeSkipsGapsOfTenDaysOrMoreAndClockSetBack) {
    QuestStatus quest;
    EXPECT_EQ(quest.LoadTime, kStart);

    Clock::Advance(9 * 86400.0);
    quest.UpdatePlayTime();
    EXPECT_EQ(quest.QuestPlayTimeTicks, 9 * DateTime::TicksPerDay);
    EXPECT_EQ(quest.LoadTime, Clock::Now());

    Clock::Advance(10 * 86400.0);
    quest.UpdatePlayTime();
    EXPECT_EQ(quest.QuestPlayTimeTicks, 9 * DateTime::TicksPerDay);
    EXPECT_EQ(quest.LoadTime, Clock::Now());

    Clock::Advance(-3600.0);
    quest.UpdatePlayTime();
    EXPECT_EQ(quest.QuestPlayTimeTicks, 9 * DateTime::TicksPerDay);

    Clock::Advance(90.0);
    quest.UpdatePlayTime();
    EXPECT_EQ(quest.QuestPlayTimeTicks, 9 * DateTime::TicksPerDay + 90 * DateTime::TicksPerSecond);
}

// Guards against a task without a choice writing empty choice members, an answer that stores nothing
// writing an empty code, and the choice not coming back from the file.
TEST_F(QuestRecordsTest, CompletedTaskWritesItsChoiceOnlyWhenThereIsOne) {
    QuestTaskStatus task(3);
    QuestDialogueAnswer answer;
    answer.AnswerCode = 2;
    answer.AnswerStoredCode = "WIZ";
    QuestDialogueAnswer silent;
    silent.AnswerCode = 1;

    const CompletedQuestTaskStatus none(task, nullptr);
    EXPECT_EQ(none.TaskId, 3);
    EXPECT_EQ(none.CompletedTime, kStart);
    const Json noneJson = Written(none);
    EXPECT_FALSE(noneJson.contains("tac"));
    EXPECT_FALSE(noneJson.contains("tas"));
    EXPECT_EQ(noneJson["tcid"], 3);

    const Json silentJson = Written(CompletedQuestTaskStatus(task, &silent));
    EXPECT_EQ(silentJson["tac"], 1);
    EXPECT_FALSE(silentJson.contains("tas"));

    auto read = ObjectHelper<CompletedQuestTaskStatus>::JSonDeserialize(
        ObjectHelper<CompletedQuestTaskStatus>::JSonSerialize(CompletedQuestTaskStatus(task, &answer)));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->TaskId, 3);
    EXPECT_EQ(read->PlayerAnswerCode, 2);
    EXPECT_EQ(read->PlayerAnswerStoredCode, "WIZ");
    EXPECT_EQ(read->CompletedTime, kStart);
}

// Guards against a completed quest losing its tasks or play time, and against identity by anything but the
// quest id (the completed list is searched by it).
TEST_F(QuestRecordsTest, CompletedQuestKeepsTheQuestsTasksAndIsIdentifiedByItsId) {
    QuestStatus quest;
    quest.QuestId = "FAN_P04";
    quest.QuestPlayTimeTicks = 12345;
    quest.CompletedTasks = {Completed(0), Completed(1)};
    Clock::Advance(60);

    auto completed = std::make_shared<CompletedQuestStatus>(quest);
    EXPECT_EQ(completed->QuestId, "FAN_P04");
    EXPECT_EQ(completed->QuestPlayTimeTicks, 12345);
    EXPECT_EQ(completed->CompletedTime, Clock::Now());
    ASSERT_EQ(completed->Tasks.size(), 2u);
    EXPECT_EQ(completed->Tasks[1], quest.CompletedTasks[1]);

    auto other = std::make_shared<CompletedQuestStatus>();
    other->QuestId = "FAN_P04";
    EXPECT_TRUE(CompletedQuestStatus::Equals(completed, other));
    EXPECT_TRUE(*completed == *other);
    EXPECT_EQ(completed->GetHashCode(), other->GetHashCode());
    other->QuestId = "FAN_P05";
    EXPECT_FALSE(CompletedQuestStatus::Equals(completed, other));
    EXPECT_TRUE(*completed != *other);
    EXPECT_FALSE(CompletedQuestStatus::Equals(completed, nullptr));
    EXPECT_FALSE(CompletedQuestStatus::Equals(nullptr, completed));
    EXPECT_TRUE(CompletedQuestStatus::Equals(nullptr, nullptr));
}

// Guards against openables that differ only in their flag counting as the same, and against equal ones
// hashing apart (an opened object would then be recorded twice).
TEST_F(QuestRecordsTest, OpenablesAreEqualOnlyWhenAllThreeMembersAre) {
    const QuestOpenable chest("FAN_CAVE01", 7, true);
    EXPECT_TRUE(chest.Equals(QuestOpenable("FAN_CAVE01", 7, true)));
    EXPECT_NE(chest, QuestOpenable("FAN_CAVE01", 7, false));
    EXPECT_NE(chest, QuestOpenable("FAN_CAVE01", 8, true));
    EXPECT_NE(chest, QuestOpenable("FAN_CAVE02", 7, true));
    EXPECT_EQ(chest.GetHashCode(), QuestOpenable("FAN_CAVE01", 7, true).GetHashCode());

    std::unordered_set<QuestOpenable> opened = {chest, QuestOpenable("FAN_CAVE01", 7, true),
                                                QuestOpenable("FAN_CAVE01", 7, false)};
    EXPECT_EQ(opened.size(), 2u);
}

// Guards against a quest member written under the wrong key or lost on the way back, against a definition
// or the clock start being saved, and against the slot summary's active quest not being written.
TEST_F(QuestRecordsTest, SlotQuestProgressRoundTripsUnderItsKeys) {
    SaveSlotStatus slot;
    slot.LocationId = "FAN_CAVE01";
    auto active = std::make_shared<QuestStatus>();
    active->QuestId = "FAN_P03";
    active->Info = QuestWithTasks(3);
    active->CompletedTasks = {Completed(0)};
    active->CompletedLocations = {"FAN_TUTORIAL_QUEST"};
    active->FocusObjectsKilled = {"BOSS1"};
    active->ObjectsOpened = {QuestOpenable("FAN_CAVE01", 4, true)};
    active->QuestPlayTimeTicks = 777;
    slot.ActiveQuest = active;
    slot.ActiveTask = std::make_shared<QuestTaskStatus>(1);
    slot.ActiveTask->CurrentQuantity = 2;
    slot.ActiveTask->TaskCounterItemIds = {11, 12};
    auto primary = std::make_shared<QuestStatus>();
    primary->QuestId = "FAN_P04";
    slot.CurrentPrimaryQuest = primary;
    auto done = std::make_shared<CompletedQuestStatus>(*primary);
    slot.CompletedQuests = {done};
    auto answer = std::make_shared<QuestPlayerAnswer>();
    answer->QuestId = "UND_P02";
    answer->AnswerStoredCode = "RAN";
    slot.QuestsAnswers = {answer};
    slot.Teleport = std::make_shared<TeleportStatus>();
    slot.Teleport->LocationId = "SAM_CITY";
    slot.Teleport->QuestId = "SAM_P01";
    slot.Teleport->TaskId = 2;
    slot.Teleport->UseCustomPosition = true;
    slot.Teleport->PosX = 1.5f;
    slot.Teleport->PosY = -2.25f;
    slot.Teleport->PosZ = 3;
    slot.SavedGameStatus = std::make_shared<SaveGameStatus>();
    slot.SavedGameStatus->HeroPosX = 0.1f;
    slot.SavedGameStatus->HeroPosY = 0.2f;
    slot.SavedGameStatus->HeroPosZ = 0.3f;

    const Json json = Written(slot);
    EXPECT_EQ(json["qldd"], "FAN_CAVE01");
    EXPECT_EQ(json["ccaq"]["qid"], "FAN_P03");
    EXPECT_EQ(json["ccaq"]["qct"][0]["tcid"], 0);
    EXPECT_EQ(json["ccaq"]["qll"][0], "FAN_TUTORIAL_QUEST");
    EXPECT_EQ(json["ccaq"]["fspw"][0], "BOSS1");
    EXPECT_EQ(json["ccaq"]["brk"][0], (Json{{"ld", "FAN_CAVE01"}, {"od", 4}, {"io", true}}));
    EXPECT_EQ(json["ccaq"]["ptt"], 777);
    EXPECT_EQ(json["ccaq"].size(), 6u) << json["ccaq"].dump();
    EXPECT_EQ(json["ccat"], (Json{{"ts", 1}, {"tq", 2}, {"tsf", {11, 12}}}));
    EXPECT_EQ(json["cccqq"]["qid"], "FAN_P04");
    EXPECT_EQ(json["cqqs"][0]["qcid"], "FAN_P04");
    EXPECT_TRUE(json["cqqs"][0].contains("qctss"));
    EXPECT_TRUE(json["cqqs"][0].contains("qcdt"));
    EXPECT_TRUE(json["cqqs"][0].contains("qptt"));
    EXPECT_EQ(json["cqaw"][0], (Json{{"qi", "UND_P02"}, {"ac", "RAN"}}));
    EXPECT_EQ(json["tts"], (Json{{"lid", "SAM_CITY"},
                                 {"qd", "SAM_P01"},
                                 {"td", 2},
                                 {"ucpp", true},
                                 {"px", 1.5},
                                 {"py", -2.25},
                                 {"pz", 3.0}}));
    EXPECT_EQ(json["ggs"], (Json{{"hpx", 0.1}, {"hpy", 0.2}, {"hpz", 0.3}}));

    auto read = ObjectHelper<SaveSlotStatus>::JSonDeserialize(json.dump());
    ASSERT_TRUE(read);
    EXPECT_EQ(Written(*read), json);
    EXPECT_FALSE(read->ActiveQuest->Info);
    EXPECT_EQ(read->ActiveQuest->ObjectsOpened.front(), QuestOpenable("FAN_CAVE01", 4, true));
    EXPECT_EQ(read->SavedGameStatus->GetHeroPosition(), Vector3(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(read->CompletedQuests.front()->CompletedTime, kStart);

    SaveSlotInfo info;
    info.ActiveQuest = active;
    EXPECT_EQ(Written(info)["ssqa"]["qid"], "FAN_P03");
}

// Guards against the slot queries reaching into a missing slot, and against them answering from anything
// but the current slot.
TEST_F(QuestRecordsTest, SlotQueriesAreEmptyWithoutASlot) {
    EXPECT_EQ(ZTContext::LocationId(), "");
    EXPECT_FALSE(ZTContext::ActiveQuest());
    EXPECT_FALSE(ZTContext::CurrentPrimaryQuest());
    EXPECT_FALSE(ZTContext::ActiveTask());
    EXPECT_FALSE(ZTContext::Teleport());
    EXPECT_FALSE(ZTContext::CheckQuestAnswer("UND_P02", "RAN"));

    ZTContext::Slot = std::make_shared<SaveSlotStatus>();
    ZTContext::Slot->LocationId = "UWORLD_BASE";
    ZTContext::Slot->ActiveQuest = std::make_shared<QuestStatus>();
    ZTContext::Slot->CurrentPrimaryQuest = std::make_shared<QuestStatus>();
    ZTContext::Slot->ActiveTask = std::make_shared<QuestTaskStatus>();
    ZTContext::Slot->Teleport = std::make_shared<TeleportStatus>();
    EXPECT_EQ(ZTContext::LocationId(), "UWORLD_BASE");
    EXPECT_EQ(ZTContext::ActiveQuest(), ZTContext::Slot->ActiveQuest);
    EXPECT_EQ(ZTContext::CurrentPrimaryQuest(), ZTContext::Slot->CurrentPrimaryQuest);
    EXPECT_EQ(ZTContext::ActiveTask(), ZTContext::Slot->ActiveTask);
    EXPECT_EQ(ZTContext::Teleport(), ZTContext::Slot->Teleport);
}

// Guards against a stored answer compared loosely, and against a quest without a stored answer hiding its
// first path (the lines and the class kit of a choice never made).
TEST_F(QuestRecordsTest, StoredAnswersAreComparedExactlyAndMissingOnesMatch) {
    ZTContext::Slot = std::make_shared<SaveSlotStatus>();
    EXPECT_TRUE(ZTContext::CheckQuestAnswer("UND_P02", "WIZ"));
    auto answer = std::make_shared<QuestPlayerAnswer>();
    answer->QuestId = "UND_P02";
    answer->AnswerStoredCode = "RAN";
    ZTContext::Slot->QuestsAnswers = {answer};
    EXPECT_TRUE(ZTContext::CheckQuestAnswer("UND_P02", "RAN"));
    EXPECT_FALSE(ZTContext::CheckQuestAnswer("UND_P02", "ran"));
    EXPECT_FALSE(ZTContext::CheckQuestAnswer("UND_P02", "WIZ"));
    EXPECT_TRUE(ZTContext::CheckQuestAnswer("FAN_P05", "ANY"));
}

// Guards against a loaded slot playing without definitions, a missing active task not restarting at the
// quest's first task, and a task number the definition lacks linking to some other task.
TEST_F(QuestRecordsTest, LoadedSlotIsRelinkedToFreshDefinitions) {
    SaveSlotStatus saved;
    saved.CurrentPrimaryQuest = std::make_shared<QuestStatus>();
    saved.CurrentPrimaryQuest->QuestId = "FAN_P04";
    saved.ActiveQuest = std::make_shared<QuestStatus>();
    saved.ActiveQuest->QuestId = "FAN_P03";
    saved.ActiveQuest->CompletedTasks = {Completed(0), Completed(1)};
    saved.ActiveTask = std::make_shared<QuestTaskStatus>(2);
    const std::string text = ObjectHelper<SaveSlotStatus>::JSonSerialize(saved);

    Clock::Advance(300);
    auto slot = ObjectHelper<SaveSlotStatus>::JSonDeserialize(text);
    ASSERT_TRUE(slot);
    slot->ActiveQuest->LoadTime = kStart;
    slot->InitAfterLoad();
    ASSERT_TRUE(slot->ActiveQuest->Info);
    EXPECT_EQ(slot->ActiveQuest->Info->Id, "FAN_P03");
    EXPECT_EQ(slot->ActiveQuest->LoadTime, Clock::Now());
    EXPECT_EQ(slot->ActiveQuest->GetFirstIncompleteTaskId(), 2);
    ASSERT_TRUE(slot->CurrentPrimaryQuest->Info);
    EXPECT_EQ(slot->CurrentPrimaryQuest->Info->Id, "FAN_P04");
    ASSERT_TRUE(slot->ActiveTask->Info);
    EXPECT_EQ(slot->ActiveTask->Info, slot->ActiveQuest->Info->Tasks.at(2));
    EXPECT_EQ(slot->ActiveTask->TaskCode(), slot->ActiveQuest->Info->Tasks.at(2)->TaskCode);
    EXPECT_FALSE(slot->ActiveTask->TaskCode().empty());

    // A fresh definition each time: the relinked slot shares nothing with another request.
    EXPECT_NE(slot->ActiveQuest->Info, QuestsHelper::GetQuestInfo("FAN_P03"));

    slot->ActiveTask = nullptr;
    slot->InitAfterLoad();
    ASSERT_TRUE(slot->ActiveTask);
    EXPECT_EQ(slot->ActiveTask->TaskSeq, slot->ActiveQuest->Info->Tasks.front()->TaskSeq);
    EXPECT_EQ(slot->ActiveTask->Info, slot->ActiveQuest->Info->Tasks.front());

    slot->ActiveTask->TaskSeq = 99;
    slot->InitAfterLoad();
    EXPECT_FALSE(slot->ActiveTask->Info);
    EXPECT_EQ(slot->ActiveTask->TaskCode(), "");
}

}  // namespace
}  // namespace kvl
