#include <exception>
#include <optional>
#include <string>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "devtools/testenv/FPSDisplay.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/DescribedFields.h"
#include "game/scene/GameScene.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestTaskInfo.h"
#include "rules/quests/QuestsHelper.h"

namespace kvl {

// Only the test quest is described on the base scene: the scene classes set everything else themselves.
KVL2_DESCRIBED_FIELDS(GameScene, fields) {
    fields.Field("EnableTestQuest", &GameScene::EnableTestQuest)
        .Field("TestQuestId", &GameScene::TestQuestId)
        .Field("TestTaskNumber", &GameScene::TestTaskNumber)
        .Field("TestTaskCode", &GameScene::TestTaskCode)
        .Field("TestSideQuest", &GameScene::TestSideQuest)
        .Field("TestSideQuestId", &GameScene::TestSideQuestId)
        .Field("TestCompleteTaskOnStart", &GameScene::TestCompleteTaskOnStart)
        .Field("TestAnswerQuestId", &GameScene::TestAnswerQuestId)
        .Field("TestAnswerStoredCode", &GameScene::TestAnswerStoredCode);
}

namespace {

constexpr float kCompleteOnStartDelay = 0.25f;
constexpr float kBenchHiddenSeconds = 5;

// The sequence number of the quest's first task with the code, or none.
std::optional<int> FirstTaskWithCode(const QuestInfo& quest, const std::string& code) {
    for (const auto& task : quest.Tasks)
        if (task && task->TaskCode == code) return task->TaskSeq;
    return std::nullopt;
}

}  // namespace

void GameScene::LoadTestQuest() {
    if (ZTContext::IsPlayingAlternateWorldQuest() || !EnableTestQuest || TestQuestId.empty()) return;
    try {
        // 1. The answer, so that the quest's branches read it from its first task on.
        if (!TestAnswerQuestId.empty() && !TestAnswerStoredCode.empty())
            ZTContext::AddQuestAnswer(TestAnswerQuestId, TestAnswerStoredCode);

        // 2. The quest, and the stop the code names.
        ZTContext::BeginPrimaryQuest(TestQuestId);
        if (!TestTaskCode.empty()) {
            const auto quest = ZTContext::ActiveQuest();
            const auto seq = quest && quest->Info ? FirstTaskWithCode(*quest->Info, TestTaskCode) : std::nullopt;
            if (!seq) {
                // No stop to run to: the quest stays at its first task rather than running to its end.
                Debug::LogError("Test quest: no task of quest " + TestQuestId + " has the code " + TestTaskCode +
                                "; the quest starts at its first task.");
                CheckActiveObjectsDependingOnQuest();
                return;
            }
            TestTaskNumber = *seq;
        }

        // 3. The tasks before the stop.
        ZTContext::CompleteActiveTasksUntil(TestTaskNumber);
        CheckActiveObjectsDependingOnQuest();

        // 4. A side quest on top.
        if (TestSideQuest && !TestSideQuestId.empty()) {
            const auto side = QuestsHelper::GetQuestInfo(TestSideQuestId);
            if (!side || side->Tasks.empty()) {
                Debug::LogError("Test quest: the side quest " + TestSideQuestId + " does not exist.");
            } else {
                ZTContext::BeginSideQuest(side, side->Tasks.front());
                InitAlternateWorldQuest();
                CheckActiveObjectsDependingOnQuest();
            }
        }

        // 5. The reached task completed once the scene runs.
        if (TestCompleteTaskOnStart) StartPausableCoroutine(CompleteCurrentTaskDelayed(kCompleteOnStartDelay, true));
    } catch (const std::exception& e) {
        LogHelper::LogException(e, "Error loading the test quest", this);
    }
}

Routine GameScene::ZTestStart() { co_await WaitForSeconds{1}; }

Routine GameScene::DisableTestControllerTimed(Ref<GameObject> bench) {
    if (bench) bench->SetActive(false);
    const auto displays = GameObject::FindObjectsOfType<FPSDisplay>(true);
    Ref<FPSDisplay> display = displays.empty() ? nullptr : displays.front();
    if (display) display->set_enabled(false);
    co_await WaitForSeconds{kBenchHiddenSeconds};
    if (bench) bench->SetActive(true);
    if (display) display->set_enabled(true);
}

}  // namespace kvl
