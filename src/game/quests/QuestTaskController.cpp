/*
 * Sets up one quest task, shows and hides it, turns scene events into completion reports and
 * stages its dialogue. Initialize stores the definitions and, the first time, collects speakers
 * and cameras, derives completion settings from the task type and hooks triggers to them. Trigger
 * and activation events both end in HandleTaskCompleted, which raises TaskCompleted but leaves the
 * state alone; SetCompleted is what marks the task and kills its groups. An offer reuses
 * ActivateTask and is told apart by IsQuestActivator, which lets it report regardless of
 * IsCompleted.
 */
#include "game/quests/QuestTaskController.h"

#include <charconv>
#include <exception>
#include <stdexcept>

#include "characters/npc/NpcSimpleController.h"
#include "characters/population/RegionTriggerController.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/quests/QuestTaskDestinationController.h"
#include "game/scene/GameScene.h"
#include "world/components/GameCutSceneTrigger.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(QuestTaskController);
KVL2_DESCRIBED_FIELDS(QuestTaskController, fields) {
    using C = QuestTaskController;
    fields.Field("HeroPlaceholder", &C::HeroPlaceholder)
        .Field("AllyPlaceholder", &C::AllyPlaceholder)
        .Field("DialogueHeroPlaceholder", &C::DialogueHeroPlaceholder)
        .Field("DialogueAllyPlaceholder", &C::DialogueAllyPlaceholder)
        .Field("HeroVehiclePlaceholder", &C::HeroVehiclePlaceholder)
        .Field("EnemyVehiclePlaceholder", &C::EnemyVehiclePlaceholder)
        .Field("Descriptor", &C::Descriptor)
        .Field("ReturnToBgMusicImmediate", &C::ReturnToBgMusicImmediate)
        .Field("CompleteOnTrigger", &C::CompleteOnTrigger)
        .Field("CompleteOnAnyTrigger", &C::CompleteOnAnyTrigger)
        .Field("CompleteOnActiveSceneObject", &C::CompleteOnActiveSceneObject)
        .Field("CompleteOnPickablePicked", &C::CompleteOnPickablePicked)
        .Field("CompleteOnObjectsDestroyed", &C::CompleteOnObjectsDestroyed)
        .Field("CompleteOnLocationEnter", &C::CompleteOnLocationEnter)
        .Field("CompleteOnEnemiesKilled", &C::CompleteOnEnemiesKilled)
        .Field("CompleteEnemiesToKill", &C::CompleteEnemiesToKill)
        .Field("CompleteOnBossKilled", &C::CompleteOnBossKilled)
        .Field("CompleteOnNpcRescued", &C::CompleteOnNpcRescued)
        .Enum("BossEnemyType", &C::BossEnemyType, EnumEntries<ZTConsts::CharacterTypes>())
        .Field("CompleteOnTeleportBack", &C::CompleteOnTeleportBack)
        .Field("CompleteOnEnterBoats", &C::CompleteOnEnterBoats)
        .Field("CompleteOnEnterVehicles", &C::CompleteOnEnterVehicles)
        .Field("WaypointsContainer", &C::WaypointsContainer)
        .Field("ShowEnemiesOnMinimap", &C::ShowEnemiesOnMinimap)
        .Field("HidePickablesOnMinimap", &C::HidePickablesOnMinimap)
        .Field("AutoModeClearArea", &C::AutoModeClearArea)
        .Field("HideMiniMapIcon", &C::HideMiniMapIcon)
        .Field("DisableGuardsAlert", &C::DisableGuardsAlert)
        .Field("ActiveObjects", &C::ActiveObjects)
        .Field("InactiveObjects", &C::InactiveObjects)
        .Field("QuestAlliesToActivate", &C::QuestAlliesToActivate)
        .Field("EnemiesToWake", &C::EnemiesToWake)
        .Field("KillOnTaskCompleted", &C::KillOnTaskCompleted)
        .Field("KillOnCutsceneStart", &C::KillOnCutsceneStart)
        .Field("DestroyOnDialogueStart", &C::DestroyOnDialogueStart)
        .Field("DestroyOnDialogueStartGO", &C::DestroyOnDialogueStartGO)
        .Field("SpawnOnDialogueStart", &C::SpawnOnDialogueStart)
        .Field("ActivateOnDialogueStart", &C::ActivateOnDialogueStart)
        .Field("LocationPlaceholders", &C::LocationPlaceholders)
        .Field("DialogueObjectsContainer", &C::DialogueObjectsContainer)
        .Field("DialogueBossesSetIdleAnimation", &C::DialogueBossesSetIdleAnimation)
        .Field("DialogueCameras", &C::DialogueCameras)
        .Field("StartCamera", &C::StartCamera)
        .Field("AutoCameraMode", &C::AutoCameraMode)
        .Field("DialogueNpcs", &C::DialogueNpcs);
}

// The object a generated go-to-location task is made from: a task controller with no completion settings.
KVL2_TEMPLATE("GameScene/Quests/Task_GoToLocation", [](GameObject& root) { root.AddComponent<QuestTaskController>(); });

namespace {

void ShowAll(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}

template <typename T>
void AppendUnique(std::vector<Ref<T>>& list, T* item) {
    // New items go to the end and known ones are dropped, so a speaker set in the scene keeps its
    // place and FirstNpc still returns the one listed first.
    for (const auto& existing : list)
        if (existing == item) return;
    list.emplace_back(item);
}

}  // namespace

// ---- initialisation ----

void QuestTaskController::Initialize(const std::string& questId, std::shared_ptr<kvl::QuestInfo> questInfo,
                                     std::shared_ptr<QuestTaskInfo> taskInfo) {
    QuestId = questId;
    QuestInfo = std::move(questInfo);
    TaskInfo = std::move(taskInfo);
    // The definitions are replaced on every call, but the set-up is not repeated: a second run
    // would add further trigger components and subscriptions to the same objects.
    if (isInitialized) return;
    RunInitialization();
}

std::optional<int> QuestTaskController::ParseTaskSeq(std::string_view name) {
    // The last underscore counts, so "Task_Forest_12" gives 12.
    const std::size_t underscore = name.rfind('_');
    if (name.empty() || underscore == std::string_view::npos) return std::nullopt;
    const std::string_view suffix = name.substr(underscore + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(suffix.data(), suffix.data() + suffix.size(), value);
    // The whole suffix must be consumed. "Task_" has an empty suffix, "Task_3a" stops at the "a",
    // and a number too large for an int sets the error; each gives no value. A minus sign is
    // accepted by from_chars, a plus sign is not.
    if (suffix.empty() || error != std::errc() || end != suffix.data() + suffix.size()) return std::nullopt;
    return value;
}

void QuestTaskController::InitTaskId() {
    const std::string& name = gameObject().name();
    if (name.empty() || name.find('_') == std::string::npos) {
        LogHelper::LogDebug("ERROR: Quest task controller with name: " + name + " must contain _TaskId");
        return;
    }
    // A suffix that is no number is the same content error as a missing one, not a failure of the scene.
    if (auto seq = ParseTaskSeq(name)) {
        TaskSeq = *seq;
        return;
    }
    LogHelper::LogDebug("ERROR: Quest task controller with name: " + name + " must end in _TaskId");
}

// The order of steps matters. Speakers are gathered before InitByTaskType, which may take its
// trigger from the first one, and the completion triggers must be known before WireTriggers reads
// them. The children are hidden last because ActiveBelow judges them by their own active flags.
void QuestTaskController::RunInitialization() {
    GameObject& self = gameObject();
    self.SetActive(false);
    for (CharAnimatedController* npc : ActiveBelow<CharAnimatedController>(self)) AppendUnique(DialogueNpcs, npc);
    std::vector<Ref<DialogueCamera>> cameras;
    for (DialogueCamera* camera : self.GetComponentsInChildren<DialogueCamera>(true)) cameras.emplace_back(camera);
    // The cameras found below the task, hidden ones included, replace whatever list the scene data
    // held.
    DialogueCameras = std::move(cameras);
    // A task that has lines to speak but no camera gets one made from the shared prefab.
    // AutoCameraMode is set even when the prefab cannot be loaded, and the list then stays empty.
    if (HasDialogues() && DialogueCameras.empty()) {
        AutoCameraMode = true;
        if (GameObject* prefab = Resources::Load("GameScene/Quests/DialogueCamera")) {
            GameObject& camera = Instantiate(*prefab, &transform(), true);
            camera.SetActive(false);
            if (auto* dialogueCamera = camera.GetComponent<DialogueCamera>())
                DialogueCameras = {Ref<DialogueCamera>(dialogueCamera)};
        }
    }
    InitByTaskType();
    WireTriggers();
    FindPlaceholders();
    if (DialogueObjectsContainer) DialogueObjectsContainer->SetActive(false);
    for (const auto& child : self.children()) child->SetActive(false);
    // Set last, so that if InitByTaskType throws, the controller still counts as uninitialised and
    // another Initialize call runs the set-up again.
    isInitialized = true;
}

void QuestTaskController::InitByTaskType() {
    using Types = ZTConsts::QuestTaskTypes;
    // Without a definition the completion settings stay as the scene data gave them.
    if (!TaskInfo) return;
    switch (TaskInfo->TaskType) {
        case Types::KILL_ALL:
            CompleteOnEnemiesKilled = true;
            // Groups listed in the scene win. Only an empty list is filled from the spawners below
            // the task, and a spawner switched off by itself or by an object between it and the
            // task is left out.
            if (CompleteEnemiesToKill.empty())
                for (CharsRegionSpawner* spawner : ActiveBelow<CharsRegionSpawner>(gameObject()))
                    CompleteEnemiesToKill.emplace_back(spawner);
            // This is the one task type that throws when its settings are missing; the other cases
            // that check theirs log an error and carry on.
            if (CompleteEnemiesToKill.empty())
                throw std::runtime_error(
                    "ATTENTION! Task of type KILL_ALL must have property CompleteEnemiesToKill set OR must contain "
                    "CharsRegionSpawner.");
            break;
        case Types::GO_TO_POINT:
        case Types::HORSE_CHASE:
        case Types::FOLLOW_VEHICLE:
        case Types::ESCAPE_VEHICLE:
        case Types::CHASE_VEHICLE: {
            // These types all complete on reaching any one of their destinations. The list found
            // below the task replaces the scene's CompleteOnAnyTrigger, but when nothing is found
            // the scene's list is kept.
            std::vector<Ref<GameObject>> destinations;
            for (QuestTaskDestinationController* destination :
                 ActiveBelow<QuestTaskDestinationController>(gameObject())) {
                destination->Initialize();
                destinations.emplace_back(&destination->gameObject());
            }
            if (destinations.empty())
                LogHelper::LogDebugError("TASK GO_TO_POINT OR HORSE_CHASE WITHOUT DESTINATION");
            else
                CompleteOnAnyTrigger = std::move(destinations);
            break;
        }
        case Types::GO_LOCATION:
            CompleteOnLocationEnter = TaskInfo->GoToLocationId;
            break;
        case Types::TALK_TO:
            // A trigger set in the scene takes precedence over the speaker's own.
            if (CompleteOnTrigger) break;
            // FirstNpc may return null, and the cast then gives null too, so a task without
            // speakers lands in the error branch just like a first speaker of another kind or one
            // without a speak trigger.
            if (auto* npc = dynamic_cast<NpcSimpleController*>(FirstNpc()); npc && npc->SpeakTrigger)
                CompleteOnTrigger = &npc->SpeakTrigger->gameObject();
            else
                LogHelper::LogDebugError(
                    "ATTENTION! Task of type TALK_TO must have an NPC, unless CompleteOnTrigger is set on the scene.");
            break;
        case Types::ENTER_BOAT:
            if (CompleteOnEnterBoats.empty()) LogHelper::LogDebugError("TASK ENTER_BOAT WITHOUT BOATS!");
            break;
        case Types::ENTER_VEHICLE:
            if (CompleteOnEnterVehicles.empty()) LogHelper::LogDebugError("TASK ENTER_VEHICLE WITHOUT VEHICLES!");
            break;
        default:
            break;
    }
}

void QuestTaskController::WireTriggers() {
    auto wire = [this](GameObject* object) {
        if (!object) return;
        auto& trigger = object->AddComponent<RegionTriggerController>().SetMask(ZTContext::Layers::HeroMask);
        // The handler holds a Ref instead of a bare pointer and tests it on each call, since the
        // trigger object need not belong to the task and can outlast the controller.
        trigger.TriggerEnterered.Subscribe(
            [self = Ref<QuestTaskController>(this)](GameObject& triggerObject, Collider&) {
                return self && self->TriggerEntered(triggerObject);
            });
    };
    wire(CompleteOnTrigger.get());
    for (const auto& object : CompleteOnAnyTrigger) wire(object.get());
    if (CompleteOnActiveSceneObject) {
        auto& activation = CompleteOnActiveSceneObject->AddComponent<GameCutSceneTrigger>();
        activation.OnActivated += [self = Ref<QuestTaskController>(this)](int) {
            if (self) self->ObjectActivated();
        };
    }
}

void QuestTaskController::FindPlaceholders() {
    // Each match overwrites the one before, so with several placeholders of the same side the last
    // one found is used.
    for (CharPlaceholder* placeholder : gameObject().GetComponentsInChildren<CharPlaceholder>(true))
        (placeholder->IsAlly ? AllyPlaceholder : HeroPlaceholder) = placeholder;
    if (LocationPlaceholders) {
        // The task stages its characters where the hero arrives from that location.
        auto take = [this](const Ref<GameObject>& object) -> CharPlaceholder* {
            CharPlaceholder* placeholder = object ? object->GetComponent<CharPlaceholder>() : nullptr;
            // Only an object that lacks the component is logged; a location that simply has no
            // such object gives null quietly.
            if (object && !placeholder)
                LogHelper::LogDebugError("Location placeholder without CharPlaceholder: " + object->name() + " (task " +
                                         gameObject().name() + ")");
            return placeholder;
        };
        // Both placeholders are replaced once a location is set, even by null, so those found
        // below the task do not remain as a fallback.
        HeroPlaceholder = take(LocationPlaceholders->HeroPlaceholder);
        AllyPlaceholder = take(LocationPlaceholders->AllyPlaceholder);
    }
    for (DialogueCharPlaceholder* placeholder : gameObject().GetComponentsInChildren<DialogueCharPlaceholder>(true))
        (placeholder->IsAlly ? DialogueAllyPlaceholder : DialogueHeroPlaceholder) = placeholder;
}

// ---- completion signals ----

// The trigger is never latched: a later entry reports again, and the completed flag drops repeats.
bool QuestTaskController::TriggerEntered(GameObject&) {
    // The trigger object may lie outside the task and stay active while the task is hidden, so an
    // entry counts only while the task itself is showing.
    if (!gameObject().activeInHierarchy()) return false;
    LogHelper::LogDebug("Task completed by trigger enter: " + QuestId + " - " + std::to_string(TaskSeq) +
                        " Activator: " + (IsQuestActivator ? "True" : "False"));
    HandleTaskCompleted(CompletionTypes::Trigger);
    return false;
}

void QuestTaskController::ObjectActivated() {
    LogHelper::LogDebug("Task completed by object activated: " + QuestId + " - " + std::to_string(TaskSeq) +
                        " Activator: " + (IsQuestActivator ? "True" : "False"));
    HandleTaskCompleted(CompletionTypes::ObjectActivated);
}

void QuestTaskController::HandleTaskCompleted(CompletionTypes completionType) {
    // IsCompleted is set by SetCompleted and not here, so the listener decides when a normal task
    // stops reporting. An offer skips that test and can be reported again, for example after the
    // player turned it down.
    if (TaskCompleted.empty() || (!IsQuestActivator && IsCompleted)) return;
    TaskCompleted(*this, completionType, IsQuestActivator, false);
}

// ---- activation ----

void QuestTaskController::ActivateTask() {
    IsActivated = true;
    gameObject().SetActive(true);
    // Undoes the hiding done at initialisation, except for direct children that carry a
    // placeholder component, which stay hidden.
    for (const auto& child : gameObject().children())
        if (!child->GetComponent<CharPlaceholder>() && !child->GetComponent<DialogueCharPlaceholder>())
            child->SetActive(true);
    // The loop above may just have shown cameras and dialogue objects that are direct children, so
    // they are switched off after it, not before.
    DisableAllCameras();
    if (DialogueObjectsContainer) DialogueObjectsContainer->SetActive(false);
    ShowAll(ActiveObjects, true);
    // Runs after ActiveObjects, so an object in both lists ends up hidden.
    ShowAll(InactiveObjects, false);
    for (const auto& spawner : EnemiesToWake) {
        if (!spawner) continue;
        spawner->gameObject().SetActive(true);
        spawner->SpawnEnemies(true);
    }
    if (GameScene* scene = GameScene::Instance.get()) {
        if (QuestAlliesToActivate) scene->ActivateQuestAllies(*QuestAlliesToActivate, nullptr);
        scene->PlayActivationMusic(MusicClips, ReturnToBgMusicImmediate);
    }
}

void QuestTaskController::DeactivateTaskIfActive() {
    // An offer has this flag off and is therefore left showing. For the active task only its own
    // object is hidden; the objects in ActiveObjects and InactiveObjects keep the state that
    // activation gave them.
    if (!IsActivated) return;
    IsActivated = false;
    gameObject().SetActive(false);
}

void QuestTaskController::EnableAsQuestActivator(const std::shared_ptr<kvl::QuestInfo>& questInfo) {
    ActivateTask();
    // ActivateTask has just set the flag. It is cleared because an offered task is not the active
    // one.
    IsActivated = false;
    IsQuestActivator = true;
    if (questInfo && questInfo->QuestType == ZTConsts::QuestTypes::Fight) IsQuestFightActivator = true;
}

// ---- completion effects ----

void QuestTaskController::KillSpawnerGroups(const std::vector<Ref<CharsRegionSpawner>>& spawners) {
    try {
        for (const auto& spawner : spawners) {
            // A group that has not finished spawning is passed over entirely, including any
            // characters it already has.
            if (!spawner || !spawner->IsSpawnCompleted) continue;
            spawner->RemoveDestroyedCharacters();
            const auto characters = spawner->Characters;  // a death may change the list
            for (const auto& character : characters)
                if (character && character->IsPlaying() && character->Char)
                    character->RemoveHealthPoints(character->Char->HPCurrent, nullptr, false, false);
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
    }
}

void QuestTaskController::SetCompleted() {
    // The flag goes up before the groups die, so a completion signal set off by those deaths is
    // dropped by HandleTaskCompleted unless the task is an offer.
    IsCompleted = true;
    KillSpawnerGroups(KillOnTaskCompleted);
}

void QuestTaskController::CutsceneStarted() { KillSpawnerGroups(KillOnCutsceneStart); }

void QuestTaskController::DialogueStarted() {
    // Each list runs under its own try block: an exception abandons the rest of that list, but the
    // lists after it are still handled.
    auto each = [](const auto& list, auto&& step) {
        try {
            for (const auto& item : list) step(item);
        } catch (const std::exception& e) {
            LogHelper::LogDebugError(std::string("Error: ") + e.what());
        }
    };
    each(DestroyOnDialogueStart, [](const Ref<CharsRegionSpawner>& spawner) {
        LogHelper::LogDebugError(
            "ATTENTION! Task controller is using DestroyOnDialogueStart -- Replace and use DestroyOnDialogueStartGO "
            "instead. When fixed all, remove the property DestroyOnDialogueStart ");
        if (spawner) Destroy(&spawner->gameObject());
    });
    each(DestroyOnDialogueStartGO, [](const Ref<GameObject>& object) {
        if (object) Destroy(object.get());
    });
    each(SpawnOnDialogueStart, [](const Ref<CharsRegionSpawner>& spawner) {
        if (!spawner) return;
        spawner->gameObject().SetActive(true);
        spawner->SpawnEnemies(false);
        // The pause comes after the spawn so that it can reach the characters just created, which
        // then wait while the dialogue plays.
        spawner->PauseEnemies(true);
    });
    each(ActivateOnDialogueStart, [](const Ref<GameObject>& object) {
        if (object) object->SetActive(true);
    });
    // Without dialogue clips the music already playing is left alone.
    if (!DialogueMusicClips.empty())
        if (GameScene* scene = GameScene::Instance.get()) scene->PlayMusic(DialogueMusicClips, false, false);
}

// ---- dialogue ----

bool QuestTaskController::HasDialogues() const {
    // A named cutscene takes the place of spoken lines, so such a task counts as having no
    // dialogue and gets no generated camera.
    return TaskInfo && !TaskInfo->GetLines().empty() && TaskInfo->DialogueCutsceneName.empty();
}

CharAnimatedController* QuestTaskController::FirstNpc() const {
    // Only the front entry is looked at: if its Ref is empty the result is null, even when later
    // speakers exist.
    return DialogueNpcs.empty() ? nullptr : DialogueNpcs.front().get();
}

void QuestTaskController::AddNpcs(const std::vector<EnemyController*>& npcs) {
    // Speakers are appended without the duplicate check used at initialisation, so adding the same
    // one twice lists it twice. Speakers already present stay ahead of the new ones.
    for (EnemyController* npc : npcs)
        if (npc) DialogueNpcs.emplace_back(npc);
}

void QuestTaskController::AddNpc(NpcSimpleController& npc) { DialogueNpcs.emplace_back(&npc); }

void QuestTaskController::EnableDialogueItems(bool enabled) {
    if (DialogueObjectsContainer) DialogueObjectsContainer->SetActive(enabled);
}

void QuestTaskController::DisableAllCameras() {
    for (const auto& camera : DialogueCameras)
        if (camera) camera->gameObject().SetActive(false);
}

void QuestTaskController::ActivateFirstCamera() {
    DialogueCamera* camera = StartCamera ? StartCamera.get() : nullptr;
    // StartCamera is preferred, then the first camera in the list. Other cameras are not switched
    // off here; DisableAllCameras does that.
    if (!camera && !DialogueCameras.empty()) camera = DialogueCameras.front().get();
    if (!camera) {
        LogHelper::LogDebugError("ERROR! Task controller doesn't have any dialogue camera!");
        return;
    }
    camera->gameObject().SetActive(true);
}

}  // namespace kvl
