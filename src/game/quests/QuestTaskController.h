#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "camera/modes/DialogueCamera.h"
#include "characters/base/CharAnimatedController.h"
#include "characters/enemy/EnemyController.h"
#include "characters/npc/CharPlaceholder.h"
#include "characters/npc/DialogueCharPlaceholder.h"
#include "characters/population/CharsRegionSpawner.h"
#include "core/consts/ZTConstsContent.h"
#include "core/consts/ZTConstsQuests.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestTaskInfo.h"
#include "vehicles/boats/BoatVisualController.h"
#include "vehicles/cars/StaticVehicleController.h"
#include "world/places/GameLocation.h"

namespace kvl {

class AudioClip;
class Collider;
class NpcSimpleController;

// One task of a quest as it is played in this level: what shows while it is active, what completes it, who
// speaks in its dialogue and from which cameras, and which enemy groups wake, spawn or die around it. It
// reports its completion through TaskCompleted; what follows is the game scene's.
class QuestTaskController : public Behaviour {
public:
    using CompletionTypes = ZTConsts::QuestTaskCompletionTypes;
    using Clips = std::vector<std::shared_ptr<const AudioClip>>;

    // ---- identity and state ----
    /// Raised with (the controller, completion type, is quest activator, is completed on start).
    Event<QuestTaskController&, CompletionTypes, bool, bool> TaskCompleted;
    std::string QuestId;
    std::shared_ptr<kvl::QuestInfo> QuestInfo;
    std::shared_ptr<QuestTaskInfo> TaskInfo;
    int TaskSeq = 0;
    Ref<CharPlaceholder> HeroPlaceholder;
    Ref<CharPlaceholder> AllyPlaceholder;
    Ref<DialogueCharPlaceholder> DialogueHeroPlaceholder;
    Ref<DialogueCharPlaceholder> DialogueAllyPlaceholder;
    Ref<StaticVehicleController> HeroVehiclePlaceholder;   // scene data
    Ref<StaticVehicleController> EnemyVehiclePlaceholder;  // scene data
    bool IsActivated = false;
    std::string Descriptor;  // the level designer's label; nothing reads it
    Clips MusicClips;
    bool ReturnToBgMusicImmediate = false;
    Clips DialogueMusicClips;

    // ---- completion settings (scene data) ----
    Ref<GameObject> CompleteOnTrigger;
    std::vector<Ref<GameObject>> CompleteOnAnyTrigger;
    Ref<GameObject> CompleteOnActiveSceneObject;
    Ref<GameObject> CompleteOnPickablePicked;
    Ref<GameObject> CompleteOnObjectsDestroyed;
    std::string CompleteOnLocationEnter;
    bool CompleteOnEnemiesKilled = false;
    std::vector<Ref<CharsRegionSpawner>> CompleteEnemiesToKill;
    bool CompleteOnBossKilled = false;
    bool CompleteOnNpcRescued = false;
    ZTConsts::CharacterTypes BossEnemyType{};  // None (0) accepts any boss
    bool CompleteOnTeleportBack = false;
    std::vector<Ref<BoatVisualController>> CompleteOnEnterBoats;
    std::vector<Ref<StaticVehicleController>> CompleteOnEnterVehicles;
    Ref<GameObject> WaypointsContainer;

    // ---- presentation and side effects (scene data) ----
    bool ShowEnemiesOnMinimap = false;
    bool HidePickablesOnMinimap = false;
    bool AutoModeClearArea = false;
    bool HideMiniMapIcon = false;
    bool DisableGuardsAlert = false;
    std::vector<Ref<GameObject>> ActiveObjects;
    std::vector<Ref<GameObject>> InactiveObjects;
    Ref<GameObject> QuestAlliesToActivate;
    std::vector<Ref<CharsRegionSpawner>> EnemiesToWake;
    std::vector<Ref<CharsRegionSpawner>> KillOnTaskCompleted;
    std::vector<Ref<CharsRegionSpawner>> KillOnCutsceneStart;
    std::vector<Ref<CharsRegionSpawner>> DestroyOnDialogueStart;
    std::vector<Ref<GameObject>> DestroyOnDialogueStartGO;
    std::vector<Ref<CharsRegionSpawner>> SpawnOnDialogueStart;
    std::vector<Ref<GameObject>> ActivateOnDialogueStart;
    Ref<GameLocation> LocationPlaceholders;  // when set, its hero and ally placeholders are the task's

    // ---- dialogue staging ----
    Ref<GameObject> DialogueObjectsContainer;
    bool DialogueBossesSetIdleAnimation = false;
    std::vector<Ref<DialogueCamera>> DialogueCameras;
    Ref<DialogueCamera> StartCamera;
    bool AutoCameraMode = false;
    std::vector<Ref<CharAnimatedController>> DialogueNpcs;
    bool IsQuestActivator = false;
    bool IsQuestFightActivator = false;
    bool IsCompleted = false;
    bool isInitialized = false;

    // ---- operations ----
    /// Binds the controller to the quest and task definitions and runs its initialisation once. Throws for a
    /// KILL_ALL task without enemy groups.
    void Initialize(const std::string& questId, std::shared_ptr<kvl::QuestInfo> questInfo,
                    std::shared_ptr<QuestTaskInfo> taskInfo);
    /// TaskSeq from the number after the last "_" of the object's name; a name without one, or with a suffix
    /// that is no decimal number, is logged and leaves TaskSeq unchanged.
    void InitTaskId();
    /// The sequence number a task object's name carries; none when it carries none.
    static std::optional<int> ParseTaskSeq(std::string_view name);
    /// Shows the task's objects as the active task.
    void ActivateTask();
    /// Hides the task's object when it was the active task.
    void DeactivateTaskIfActive();
    /// Shows the task as the offer of its quest, a side quest (or a fight quest).
    void EnableAsQuestActivator(const std::shared_ptr<kvl::QuestInfo>& questInfo);
    /// Reports the completion when someone listens and the task is an offer or not yet completed.
    void HandleTaskCompleted(CompletionTypes completionType);
    /// Completes the task as the auto-play bot does.
    void AutoCompleteTask() { HandleTaskCompleted(CompletionTypes::Automatic); }
    /// The task is recorded: it is completed and the characters of KillOnTaskCompleted die.
    void SetCompleted();
    /// The task's cutscene starts: the characters of KillOnCutsceneStart die.
    void CutsceneStarted();
    /// The task's dialogue starts: its groups and objects are destroyed, spawned and shown as set.
    void DialogueStarted();
    /// Whether the task has dialogue lines for the current answers and no cutscene.
    bool HasDialogues() const;
    /// The first speaker, or null.
    CharAnimatedController* FirstNpc() const;
    /// Adds speakers to the dialogue.
    void AddNpcs(const std::vector<EnemyController*>& npcs);
    void AddNpc(NpcSimpleController& npc);
    /// Shows or hides the objects shown only during the dialogue.
    void EnableDialogueItems(bool enabled);
    /// Hides every dialogue camera.
    void DisableAllCameras();
    /// Shows the opening camera of the dialogue.
    void ActivateFirstCamera();

    /// Components of the kind below the root whose own flag, and that of each object between them and the
    /// root, is on: "active" below a root that may itself be hidden.
    template <typename T>
    static std::vector<T*> ActiveBelow(GameObject& root);

private:
    void RunInitialization();
    void InitByTaskType();
    void WireTriggers();
    void FindPlaceholders();
    bool TriggerEntered(GameObject& trigger);
    void ObjectActivated();
    // Every living character of the finished groups loses its full health; an error ends the loop.
    static void KillSpawnerGroups(const std::vector<Ref<CharsRegionSpawner>>& spawners);
};

template <typename T>
std::vector<T*> QuestTaskController::ActiveBelow(GameObject& root) {
    std::vector<T*> found;
    for (T* component : root.GetComponentsInChildren<T>(true)) {
        bool active = true;
        for (GameObject* object = &component->gameObject(); object && object != &root; object = object->parent())
            if (!object->activeSelf()) {
                active = false;
                break;
            }
        if (active) found.push_back(component);
    }
    return found;
}

}  // namespace kvl
