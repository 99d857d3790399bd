/*
 * Adds the story steps of particular locations on top of LocationGameScene. Shared helpers read
 * the active quest and task, record a completion, leave for the current location and show
 * side-quest objects; the scene classes call them from Awake, Start and TaskCompleted. Progress
 * lives in ZTContext, so the scenes work out what to do from quest ids, task codes and sequence
 * numbers each time they load. Order matters throughout: a completion is recorded before the scene
 * is left, and code placed after the base TaskCompleted reads the active task afresh.
 */
#include "game/locations/ScriptedLocationScenes.h"

#include <algorithm>
#include <exception>
#include <string>

#include "characters/npc/NpcMerchantController.h"
#include "core/context/ZTContext.h"
#include "core/device/GameSettings.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZHelpRes.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/DescribedFields.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestTaskStatus.h"
#include "world/components/SceneObjectEnableListener.h"
#include "world/weapons/WeaponController.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(S01UnderworldStart);
KVL2_REGISTER_COMPONENT(S02UnderworldBase);
KVL2_REGISTER_COMPONENT(S01FantasyForestQuest1);
KVL2_REGISTER_COMPONENT(S05FantasyCity01);
KVL2_REGISTER_COMPONENT(S06FantasyCity02);
KVL2_REGISTER_COMPONENT(S08FantasyForestQuest3);
KVL2_REGISTER_COMPONENT(S01PirateOpenWorld);
KVL2_REGISTER_COMPONENT(S01WesternOpenWorld1);
KVL2_REGISTER_COMPONENT(S01ModernOpenWorld);
KVL2_REGISTER_COMPONENT(S01EndGameScene);

namespace {
// The base's member, as a member of the described class.
template <typename T>
constexpr Ref<GameObject> T::*SideQuestField() {
    // For an inherited member this expression has the type of a pointer to a member of the base;
    // the return type converts it to one of T, the class being described.
    return &T::SideQuestAlternate;
}
}  // namespace

// Serves the scenes that add no described fields to those of LocationGameScene.
#define KVL2_SCRIPTED_FIELDS(Class) \
    KVL2_DESCRIBED_FIELDS(Class, fields) { fields.Inherit<LocationGameScene>(); }
KVL2_SCRIPTED_FIELDS(S01UnderworldStart)
KVL2_SCRIPTED_FIELDS(S02UnderworldBase)
KVL2_SCRIPTED_FIELDS(S01FantasyForestQuest1)
KVL2_SCRIPTED_FIELDS(S06FantasyCity02)
KVL2_SCRIPTED_FIELDS(S08FantasyForestQuest3)
KVL2_SCRIPTED_FIELDS(S01WesternOpenWorld1)
#undef KVL2_SCRIPTED_FIELDS

KVL2_DESCRIBED_FIELDS(S05FantasyCity01, fields) {
    fields.Inherit<LocationGameScene>().Field("SideQuestAlternate", SideQuestField<S05FantasyCity01>());
}
KVL2_DESCRIBED_FIELDS(S01ModernOpenWorld, fields) {
    fields.Inherit<LocationGameScene>().Field("SideQuestAlternate", SideQuestField<S01ModernOpenWorld>());
}
KVL2_DESCRIBED_FIELDS(S01PirateOpenWorld, fields) {
    fields.Inherit<LocationGameScene>()
        .Field("SideQuestAlternate", SideQuestField<S01PirateOpenWorld>())
        .Field("A04EnemiesWaves", &S01PirateOpenWorld::A04EnemiesWaves)
        .Field("A04EnemiesPortals", &S01PirateOpenWorld::A04EnemiesPortals);
}
KVL2_DESCRIBED_FIELDS(S01EndGameScene, fields) {
    fields.Inherit<LocationGameScene>()
        .Field("canvasEndGame", &S01EndGameScene::canvasEndGame)
        .Field("btnEndGameClose", &S01EndGameScene::btnEndGameClose);
}

// ---- shared steps ----

ScriptedLocationScene::ScriptedLocationScene(std::string_view sceneClass) {
    // Turns the class name into the location id, so that LocationGameScene::Awake can find the
    // row. A name the table does not hold leaves the id untouched.
    for (const LocationSceneInfo& row : LocationScenes::All())
        if (sceneClass == row.SceneClass) SceneLocationIdValue = row.SceneLocationId;
}

// Gives an empty string when there is no task or it has no Info, so comparisons with a task code
// simply fail and callers need no null test.
std::string ScriptedLocationScene::ActiveTaskCode() {
    const auto task = ZTContext::ActiveTask();
    return task && task->Info ? task->Info->TaskCode : std::string();
}

std::string ScriptedLocationScene::ActiveQuestId() {
    const auto quest = ZTContext::ActiveQuest();
    return quest ? quest->QuestId : std::string();
}

int ScriptedLocationScene::ActiveTaskSeq() {
    const auto task = ZTContext::ActiveTask();
    // With no task, -1 fails the callers' tests alike: > 2, == 2 and == 1.
    return task ? task->TaskSeq : -1;
}

void ScriptedLocationScene::LeaveForCurrentLocation(bool skipFadeIn) {
    // A slot stored in this very location would load this scene again, whose first frame leaves again: the
    // journey goes to where the active task is played.
    if (ZTContext::Slot && ZTContext::LocationId() == SceneLocationId()) {
        // Only a slot that points at this scene is redirected. A slot at "UWORLD_BASE" whose task
        // is played at "MOD_OPENWORLD" is changed to the latter; a task without a location leaves
        // the slot as it is.
        const auto task = ZTContext::ActiveTask();
        if (task && task->Info && !task->Info->TaskLocationId.empty())
            ZTContext::Slot->LocationId = task->Info->TaskLocationId;
    }
    ReloadGameScene(skipFadeIn);
    // A refused leave keeps the player in control.
    if (GameStatus == GameStatuses::Transition) EnableUserIteraction(false, false, false);
}

// The completion comes first, so that LeaveForCurrentLocation looks at the task active after it.
// If recording fails, the hero stays in this scene and the journey is not begun.
void ScriptedLocationScene::CompleteAndLeave(const Answer& givenAnswer, bool skipFadeIn) {
    try {
        ZTContext::ActiveTaskCompleted(givenAnswer.get());
    } catch (const std::exception& e) {
        LogHelper::LogException(e, "The task completion could not be recorded", this);
        return;
    }
    LeaveForCurrentLocation(skipFadeIn);
}

void ScriptedLocationScene::ShowSideQuestObjects(const std::string& questId, int threshold) {
    if (!SideQuestAlternate) return;
    try {
        // Hidden before anything is tested, so each early return below leaves the objects out of
        // sight.
        SideQuestAlternate->SetActive(false);
        const auto quest = ZTContext::ActiveQuest();
        if (!quest || ZTContext::IsQuestCompleted(questId)) return;
        // The objects show while the side quest itself is active, or during a quest of type value
        // 0 whose sequence is strictly above the threshold: with a threshold of 10, sequence 10
        // keeps them hidden and 11 shows them.
        const bool open = quest->QuestId == questId || (quest->Info && static_cast<int>(quest->Info->QuestType) == 0 &&
                                                        quest->Info->QuestSequence > threshold);
        if (!open) return;
        LogHelper::LogDebug("The objects of side quest " + questId + " are shown.");
        SideQuestAlternate->SetActive(true);
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error showing side-quest objects: ") + e.what());
    }
}

// Meant to run before the base Awake, so that the creation steps already find the task completed.
// That is why it prepares the context, the scene instance and the era itself.
void ScriptedLocationScene::CompleteOnArrival(const std::string& questId) {
    if (!ZTContext::IsInitialized) ZTContext::Initialize();
    Instance = this;
    // row_ is not set until LocationGameScene::Awake, so the row is looked up here by id.
    if (const LocationSceneInfo* row = LocationScenes::Find(SceneLocationIdValue))
        ZTContext::CurrentEnvironment = row->SceneEnvironment;
    // The quest alone is checked, not which of its tasks is active.
    if (ActiveQuestId() != questId) return;
    try {
        ZTContext::ActiveTaskCompleted(nullptr);
    } catch (const std::exception& e) {
        // A failed completion is logged and the scene still goes on waking.
        LogHelper::LogException(e, "The arrival could not complete the task", this);
    }
}

void ScriptedLocationScene::ShowHelpHighlight(RectTransform* target, const std::string& helpKey) {
    // The callback resumes the game. It holds a Ref and tests it, because the scene may be gone by
    // the time the help is closed.
    ShowHighlightHelp(
        Ref<RectTransform>(target), ZHelpRes::GetString(helpKey), true,
        [scene = Ref<ScriptedLocationScene>(this)] {
            if (scene) scene->SetGamePaused(false, true);
        },
        0.3f, true);
}

// ---- the tutorial start ----

void S01UnderworldStart::Awake() {
    ScriptedLocationScene::Awake();
    GameObject* trigger = SceneObjectExtensions::FindByName(&gameObject(), "MountWeaponTrigger", true);
    if (!trigger) return;
    // The trigger is switched off before the listener is attached; its later activation then
    // reaches MountWeaponTrigger_Enabled.
    trigger->SetActive(false);
    trigger->AddComponent<SceneObjectEnableListener>().Enabled = [scene = Ref<S01UnderworldStart>(this)] {
        if (scene) scene->MountWeaponTrigger_Enabled();
    };
}

void S01UnderworldStart::Start() {
    ScriptedLocationScene::Start();
    const std::string code = ActiveTaskCode();
    // Decided from the task code on each start, so reloading the scene during either of these
    // tasks takes the weapon away again.
    if (code == "T00_ZAUTO_ON_START" || code == "T01_EXPLORE_THE_UNDERWORLD") SetWeaponEnabled(false);
}

void S01UnderworldStart::SetWeaponEnabled(bool enabled) {
    if (heroController && heroController->WeaponVisual) heroController->WeaponVisual->gameObject().SetActive(enabled);
    if (!actionsPanel) return;
    actionsPanel->SetActionsEnabled(enabled, false);
    // The inventory button stays hidden whichever way the weapon is switched.
    if (actionsPanel->btnInventory) actionsPanel->btnInventory->gameObject().SetActive(false);
    if (enabled) actionsPanel->InitCurrentWeapon();
}

void S01UnderworldStart::TaskCompleted(bool isQuestActivator, Answer givenAnswer) {
    // This task ends the scene's part of the story, so the base handling is bypassed and the scene
    // is left at once.
    if (ActiveTaskCode() == "T03_MEET_WITH_DEATH") {
        CompleteAndLeave(givenAnswer, true);
        return;
    }
    ScriptedLocationScene::TaskCompleted(isQuestActivator, givenAnswer);
    try {
        const auto& settings = ZTContext::Settings;
        if (!settings) return;
        // Read after the base has handled the completion, so the code names the task now active
        // and the help fits what the player has to do next.
        const std::string code = ActiveTaskCode();
        if (code == "T01_EXPLORE_THE_UNDERWORLD" && !settings->IsHelpMovementCompleted) {
            // The flag is saved before the help is shown, so it is not offered again even if
            // showing it fails.
            settings->IsHelpMovementCompleted = true;
            settings->Save();
            ShowHelpHighlight(actionsPanel ? actionsPanel->GetMoveRegion() : nullptr, "help_movement");
        } else if (code == "T02_KILL_THE_MONSTERS" && !settings->IsHelpAttackCompleted) {
            settings->IsHelpAttackCompleted = true;
            settings->Save();
            ShowHelpHighlight(actionsPanel ? actionsPanel->GetBtnAttack() : nullptr, "help_attack");
        }
    } catch (const std::exception& e) {
        // Showing the help may have failed halfway, so the game is resumed here in case it was
        // left paused.
        SetGamePaused(false, true);
        LogHelper::LogException(e, this);
    }
}

// ---- the hero's base ----

void S02UnderworldBase::Start() {
    ScriptedLocationScene::Start();
    // From sequence 3 on, this quest does not continue here: 2 stays, 3 leaves.
    if (ActiveQuestId() == "MOD_P01" && ActiveTaskSeq() > 2) LeaveForCurrentLocation(true);
}

void S02UnderworldBase::TaskCompleted(bool isQuestActivator, Answer givenAnswer) {
    if (!isQuestActivator && ActiveQuestId() == "MOD_P01" && ActiveTaskCode() == "T02_FIND_THE_SECRET_PASSAGE") {
        CompleteAndLeave(givenAnswer, false);
        return;
    }
    ScriptedLocationScene::TaskCompleted(isQuestActivator, givenAnswer);
    // Tested after the base call, so it is the task that has just become active that reloads the
    // hero.
    if (ActiveTaskCode() == "T03_MEET_SIGMANDURAS") ReloadCurrentHero();
    if (ActiveQuestId() != "FAN_P04" || ActiveTaskSeq() != 2) return;
    const auto merchants = gameObject().GetComponentsInChildren<NpcMerchantController>(true);
    // Returning before the help flag is set means that a scene without a merchant does not use up
    // the one-time help.
    if (merchants.empty()) return;
    if (const auto& settings = ZTContext::Settings; settings && !settings->IsHelpShopCompanionsCompleted) {
        settings->IsHelpShopCompanionsCompleted = true;
        settings->Save();
        ZTContext::GameHelpShopCompanions = true;
    }
    // The merchant is passed as a Ref, since the routine outlives this call and the merchant may
    // not.
    StartRoutine(MerchantActivatedDelayed(Ref<NpcMerchantController>(merchants.front()), 0.5f));
}

// ---- arrivals and side quests ----

void S01FantasyForestQuest1::Awake() {
    CompleteOnArrival("UND_P02");
    ScriptedLocationScene::Awake();
}

void S05FantasyCity01::Awake() {
    ScriptedLocationScene::Awake();
    ShowSideQuestObjects(SideQuestId, SideQuestShownAfter);
}

void S01ModernOpenWorld::Awake() {
    CompleteOnArrival("MOD_P01");
    ScriptedLocationScene::Awake();
    // Comes last, so that the quest tests see the progress made by the arrival above.
    ShowSideQuestObjects(SideQuestId, SideQuestShownAfter);
}

// ---- hand-overs to a horse chase ----

void HorseChaseHandOverScene::Start() {
    ScriptedLocationScene::Start();
    const std::string code = ActiveTaskCode();
    if (std::find(chaseTasks_.begin(), chaseTasks_.end(), code) != chaseTasks_.end()) LeaveForCurrentLocation(true);
}

void HorseChaseHandOverScene::TaskCompleted(bool isQuestActivator, Answer givenAnswer) {
    // A completion coming from a quest activator takes the ordinary path even when the hand-over
    // task is active.
    if (!isQuestActivator && ActiveTaskCode() == handOverTask_)
        CompleteAndLeave(givenAnswer, true);
    else
        ScriptedLocationScene::TaskCompleted(isQuestActivator, givenAnswer);
}

// ---- the review prompt ----

void S08FantasyForestQuest3::Start() {
    ScriptedLocationScene::Start();
    if (ZTContext::Settings) ZTContext::Settings->SetPromptReviewReady();
}

// ---- the pirate waves ----

void S01PirateOpenWorld::Awake() {
    ScriptedLocationScene::Awake();
    ShowSideQuestObjects(SideQuestId, SideQuestShownAfter);
}

void S01PirateOpenWorld::ActivateCurrentTaskObjects() {
    ScriptedLocationScene::ActivateCurrentTaskObjects();
    if (activeTaskPanel) activeTaskPanel->SetTimerInfoEnabled(true, ZRes::GetString("timerInfoWaves"));
    // Activating the objects of this task starts the waves again from the first.
    if (ActiveQuestId() == "PIR_A04" && ActiveTaskCode() == "T01_DEFEAT_THE_FORCES_OF_EVIL") StartWaves();
}

void S01PirateOpenWorld::StartWaves() {
    // Waves may have been left active in the scene, so they are all hidden before the first one is
    // shown. Empty entries are skipped.
    for (const auto& wave : A04EnemiesWaves)
        if (wave) wave->gameObject().SetActive(false);
    currentWave = 0;
    SpawnWave(0);
}

void S01PirateOpenWorld::SpawnWave(int index) {
    const auto& wave = A04EnemiesWaves[static_cast<std::size_t>(index)];
    if (!wave) return;
    wave->gameObject().SetActive(true);
    wave->SpawnEnemies(true);
    // Waves and portals are paired by index: wave 1 winds down portal 1.
    StopPortalLooping(index);
}

void S01PirateOpenWorld::StopPortalLooping(int index) {
    // There may be fewer portals than waves; a wave beyond the last portal spawns without one.
    if (index >= static_cast<int>(A04EnemiesPortals.size())) return;
    GameObject* portal = A04EnemiesPortals[static_cast<std::size_t>(index)].get();
    if (!portal) return;
    try {
        // Its effect plays out rather than stopping at once.
        for (ParticleSystem* particles : portal->GetComponentsInChildren<ParticleSystem>(true))
            particles->main.loop = false;
    } catch (const std::exception& e) {
        // If the effects cannot be made to fade out, the whole portal is hidden instead.
        portal->SetActive(false);
        LogHelper::LogDebugError(std::string("Error stopping a portal: ") + e.what());
    }
}

void S01PirateOpenWorld::ActiveTaskPanel_TimerExpired() {
    try {
        // With three waves, StartWaves spawns wave 0, the first expiry spawns 1 and the second
        // spawns 2 and hides the timer. A further expiry makes the index 3, which the bounds test
        // turns away.
        ++currentWave;
        if (currentWave < 0 || currentWave >= static_cast<int>(A04EnemiesWaves.size()) ||
            !A04EnemiesWaves[static_cast<std::size_t>(currentWave)])
            return;
        // Spawned before the panel is tested, so the enemies come even without a panel to show the
        // timer.
        SpawnWave(currentWave);
        if (!activeTaskPanel) return;
        activeTaskPanel->ResetTimer();
        // No wave follows the last one, so its countdown is taken off the screen.
        if (currentWave == static_cast<int>(A04EnemiesWaves.size()) - 1) {
            activeTaskPanel->HideTimer();
            activeTaskPanel->SetTimerInfoEnabled(false, "");
        }
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

// ---- the end of the story ----

void S01EndGameScene::Start() {
    ScriptedLocationScene::Start();
    isEndGameDisplayed = false;
    if (canvasEndGame) canvasEndGame->SetActive(false);
    if (btnEndGameClose) {
        // The button is kept out of reach until TaskCompleted shows it together with the canvas.
        btnEndGameClose->SetActive(false);
        // A described scene cannot name a handler of its root, so the button is bound here.
        if (auto* button = btnEndGameClose->GetComponent<Button>())
            button->onClick.AddListener([self = Ref<S01EndGameScene>(this)] {
                if (self) self->BtnEndGameCloseClicked();
            });
    }
    // With this quest active the ending has nothing more to play here, so the scene is left on
    // loading.
    if (ActiveQuestId() == "FAN_P99") LeaveForCurrentLocation(true);
}

void S01EndGameScene::TaskCompleted(bool isQuestActivator, Answer givenAnswer) {
    // Only the first task of this quest opens the end screen; other completions go to the base.
    if (ActiveQuestId() != "FAN_P98" || ActiveTaskSeq() != 1) {
        ScriptedLocationScene::TaskCompleted(isQuestActivator, givenAnswer);
        return;
    }
    try {
        // Recorded as in CompleteAndLeave, but without leaving: the end screen opens over the
        // scene. If recording fails, the screen stays closed.
        ZTContext::ActiveTaskCompleted(givenAnswer.get());
    } catch (const std::exception& e) {
        LogHelper::LogException(e, "The task completion could not be recorded", this);
        return;
    }
    if (canvasEndGame) canvasEndGame->SetActive(true);
    if (btnEndGameClose) btnEndGameClose->SetActive(true);
    // From here on, ButtonBackClicked leaves the scene instead of doing its usual work.
    isEndGameDisplayed = true;
    EnableUserIteraction(false, true, false);
}

void S01EndGameScene::ButtonBackClicked() {
    if (!isEndGameDisplayed)
        ScriptedLocationScene::ButtonBackClicked();
    else
        LeaveForCurrentLocation(false);
}

}  // namespace kvl
