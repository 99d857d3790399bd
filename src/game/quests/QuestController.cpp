/*
 * Ties a quest object to its definition through the object's trimmed name and switches the quest's
 * objects as its state changes. Initialize has to run first, because it fills the task list that
 * deactivation and the offer walk through. An offer goes through the same activation as the active
 * quest but ends with IsActivated off, so DeactivateQuestIfActive passes over it.
 */
#include "game/quests/QuestController.h"

#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"
#include "game/scene/GameScene.h"
#include "rules/quests/QuestsHelper.h"
#include "world/level/SceneLightSettings.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(QuestController);
KVL2_DESCRIBED_FIELDS(QuestController, fields) {
    fields.Field("ActiveObjects", &QuestController::ActiveObjects)
        .Field("InactiveObjects", &QuestController::InactiveObjects)
        .Field("ReturnToBgMusicImmediate", &QuestController::ReturnToBgMusicImmediate);
}

std::string TrimmedObjectName(const GameObject& object) {
    const std::string& name = object.name();
    const char* blanks = " \t\r\n\v\f";
    const std::size_t start = name.find_first_not_of(blanks);
    // A name of blanks alone gives an empty id. For "  A1 " the first kept index is 2 and the last
    // 3, so 3 - 2 + 1 = 2 characters remain.
    if (start == std::string::npos) return {};
    return name.substr(start, name.find_last_not_of(blanks) - start + 1);
}

void QuestController::Initialize() {
    QuestId = TrimmedObjectName(gameObject());
    QuestInfo = QuestsHelper::GetQuestInfo(QuestId);
    Tasks.clear();
    for (QuestTaskController* task : gameObject().GetComponentsInChildren<QuestTaskController>(true)) {
        Tasks.emplace_back(task);
        task->InitTaskId();
        task->gameObject().SetActive(false);
    }
}

void QuestController::ActivateQuestIfInactive(bool isQuestActivator) {
    // The flag alone is not enough: a quest hidden since its activation is shown again.
    if (IsActivated && gameObject().activeInHierarchy()) return;
    IsActivated = true;
    gameObject().SetActive(true);
    for (const auto& object : ActiveObjects)
        if (object) object->SetActive(true);
    for (const auto& object : InactiveObjects)
        if (object) object->SetActive(false);
    if (isQuestActivator) return;
    if (GameScene* scene = GameScene::Instance.get()) scene->PlayActivationMusic(MusicClips, ReturnToBgMusicImmediate);
    if (auto* lights = GetComponent<SceneLightSettings>()) lights->ApplySettings();
}

void QuestController::DeactivateQuestIfActive() {
    if (!IsActivated) return;
    IsActivated = false;
    gameObject().SetActive(false);
    for (const auto& task : Tasks)
        if (task) task->DeactivateTaskIfActive();
}

void QuestController::EnableQuestActivator() {
    ActivateQuestIfInactive(true);
    // Clearing the flag lets a later real activation pass the early return and reach the music and
    // light settings.
    IsActivated = false;
    for (const auto& task : Tasks)
        if (task && task->TaskSeq == 0) {
            task->EnableAsQuestActivator(QuestInfo);
            break;
        }
}

}  // namespace kvl
