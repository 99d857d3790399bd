/*
 * Brings one location to life on its first frame, drives it frame by frame and answers questions
 * about it for other code. Awake publishes the scene through Instance and builds its objects;
 * Start then brings in hero, allies and enemies, restores what the slot saved and places the hero,
 * in an order where later steps use what earlier ones made. From then on GameStatus gates the work
 * in Update, while LateUpdate hands the hero's state to the camera. Deaths come back through the
 * handler that AddCharacter attaches. Camera, panels and music are optional: their references are
 * tested before use.
 */
#include "game/scene/GameScene.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "camera/modes/CutsceneCamera.h"
#include "camera/modes/DialogueCamera.h"
#include "characters/base/CharBaseController.h"
#include "characters/npc/NpcAlliesController.h"
#include "characters/npc/NpcSimpleController.h"
#include "characters/population/CharsRegionSpawner.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "core/saves/RecentRecords.h"
#include "core/slot/SaveSlotStatus.h"
#include "data/characters/LocationStatsHelper.h"
#include "engine/math/Mathf.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/cameras/Camera.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "game/dialogues/AttachCharacterActor.h"
#include "game/dialogues/DialoguesEngine.h"
#include "rules/characters/LevelCharacter.h"
#include "rules/combat/CombatHandler.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestsHelper.h"
#include "vehicles/boats/BoatDockController.h"
#include "vehicles/boats/BoatVisualController.h"
#include "vehicles/cars/BaseVehicleController.h"
#include "world/projectiles/ProjectilePhysicsController.h"
#include "world/weapons/WeaponController.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameScene);

namespace {

// Without a slot or an active quest the id is empty, so callers can pass it to a lookup or a log
// message without a test of their own.
std::string ActiveQuestId() {
    const auto& slot = ZTContext::Slot;
    return slot && slot->ActiveQuest ? slot->ActiveQuest->QuestId : std::string();
}

// The rules ask whether the character rests in a base location; the running scene answers.
const bool kBaseLocationQueryRegistered = [] {
    // Instance is read when the question is asked, not when the query is registered, so
    // registration can happen before a scene exists. With no scene the answer is false.
    LevelCharacter::SetBaseLocationQuery([] { return GameScene::Instance && GameScene::Instance->IsBaseLocation(); });
    return true;
}();

}  // namespace

GameScene::GameScene() = default;

// Keeps the first match in visiting order; the walk still runs to its end, but later matches are
// ignored. activeOnly is inverted for VisitHierarchy, whose last argument includes inactive
// objects.
GameObject* GameScene::FindDescendantIgnoringCase(GameObject& root, std::string_view name, bool activeOnly) {
    auto same = [name](std::string_view other) {
        // The sizes are compared first because this form of std::equal reads as many characters
        // from the second range as the first one has.
        return other.size() == name.size() && std::equal(other.begin(), other.end(), name.begin(), [](char x, char y) {
                   // std::tolower is undefined for negative values other than EOF, and a plain
                   // char may be negative for non-ASCII bytes, hence the casts.
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    GameObject* found = nullptr;
    for (const auto& child : root.children())
        child->VisitHierarchy(
            [&](GameObject& object) {
                if (!found && same(object.name())) found = &object;
            },
            !activeOnly);
    return found;
}

// ---- screen base ----

float GameScene::GetHighRatioScaler(const std::string& canvasName) const {
    if (canvasName == "CanvasTestController" || canvasName == "CanvasActiveTask") return 0.05f;
    return BaseUIScene::GetHighRatioScaler(canvasName);
}

// A sound that fails is dropped silently, so that game code asking for an effect is not
// interrupted by an exception.
void GameScene::PlaySfx(const std::string& name) {
    try {
        if (sounds) sounds->PlaySfx(name);
    } catch (const std::exception&) {
    }
}

// ---- life cycle ----

void GameScene::Awake() {
    BaseUIScene::Awake();
    // Set before the scene's objects are made, so code running during their creation can already
    // reach the scene through Instance.
    Instance = this;
    ZTContext::CurrentEnvironment = SceneEnvironment();
    InitSceneObjects();
    // A developer's scene may jump the slot to a task before the first frame binds the quest objects to it.
    LoadTestQuest();
    GameStatus = GameStatuses::Normal;
}

void GameScene::Start() {
    // Noted before any other step, because CanLeaveFor compares against it and a step below may
    // already ask to leave.
    firstFrame_ = static_cast<int>(Time::frameCount());
    BaseUIScene::Start();
    Step("BaseFirstFrame");
    PlayBackgroundMusic();
    Step("InitQuestObjects");
    InitQuestObjects();
    // Has to come before the sizing, the cutscene preparation and the restoring of the saved
    // status, which all use heroController.
    InitHero();
    Step("InitAllies");
    InitAllies();
    InitEnemies();
    // The characters the level places join it, so that their deaths reach it.
    for (CharBaseController* placed : gameObject().GetComponentsInChildren<CharBaseController>(true))
        AddCharacter(*placed);
    InitBoats();
    // Scales just the characters present and active at this moment, so it follows the steps that
    // bring in the hero and the allies.
    InitCharactersSize();
    PrepareCutscenesAndDialogues();
    Step("InitFocusObjects");
    InitFocusObjects();
    InitUI();
    Step("InitQualitySettings");
    InitQualitySettings();
    Step("CheckSpecialQuestsComplete");
    CheckSpecialQuestsComplete();
    Step("InitMercenaryBoard");
    InitMercenaryBoard();
    // Reads the MovingFrom ids to choose the entrance, so it must run before they are cleared
    // below.
    RestoreSavedStatus();
    if (ZTContext::RequestShowProgressSaved) {
        Step("DisplayGameSavedNotification");
        DisplayGameSavedNotification();
    }
    Step("CheckAutoCompleteQuests");
    // Comes after the restore, so a task that completes by itself does so with its objects shown
    // and the hero already in place.
    CheckAutoCompleteQuests(0);
    // The entrance has been used by now. Ids left behind would make the next scene start look for
    // this journey's entrance instead of following the slot's save type.
    ZTContext::MovingFromLocationId.clear();
    ZTContext::MovingFromExitId.clear();
    if (Traffic) {
        Step("TrafficInitialize");
        Traffic->Initialize();
    }
    if (ZTContext::RequestRestartQuestVideo) {
        // Lowered before the video is asked for, so one request leads to one showing even if the
        // call fails.
        ZTContext::RequestRestartQuestVideo = false;
        Step("RestartQuestVideo");
        AdShowNonRewarded("quest_restart_video");
    }
    // Set as the last step: until then CanLeaveFor counts everything as the first frame, however
    // long the start takes.
    firstFrameDone_ = true;
}

// Missing clips or a failing player leave the location without music but do not stop the start:
// both cases are logged and Start goes on.
void GameScene::PlayBackgroundMusic() {
    Step("PlayBackgroundMusic");
    try {
        if (DefaultMusicClips.empty()) {
            LogHelper::LogDebugError("ATTENTION! DefaultMusicClips is empty for the scene.");
            return;
        }
        if (music) music->PlayBackgroundMusic(DefaultMusicClips);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("=== Error set current music: ") + e.what());
    }
}

// The level marks the entry point with an active object named "Hero" in any letter case. Without
// one, the hero is made at the origin with no rotation and the lack is logged. This pose is
// provisional, since SetCharactersPosition may move the hero later in Start.
void GameScene::InitHero() {
    Step("InitHero");
    hero = ZTContext::Slot ? ZTContext::Slot->Hero : nullptr;
    Vector3 position = Vector3::zero;
    Quaternion rotation = Quaternion::identity;
    if (GameObject* placeholder = FindDescendantIgnoringCase(gameObject(), "Hero", true)) {
        position = placeholder->transform().position();
        rotation = placeholder->transform().rotation();
        // The pose has been copied out above, so the marker can go before the real hero is made.
        Destroy(placeholder);
    } else {
        Debug::LogError("HeroPlaceholder is MISSING!");
    }
    HeroController& controller = HeroController::Generate(&transform(), hero, position, rotation);
    heroController = &controller;
    AddCharacter(controller);
    controller.InitCharacterController(HeroAgentStepOffset(), HeroAgentSlopeLimit());
    if (heroInfoPanel) heroInfoPanel->SetCharacter(hero);
    ControlsMode = ZTConsts::GameControlModes::Character;
    if (gameCamera) gameCamera->SetModeCharacter(heroController, true);
    if (damageHudCanvas) damageHudCanvas->SetLocalPlayer(&controller.transform());
    if (hudWayfinder) hudWayfinder->Initialize(&controller.transform(), gameCamera ? gameCamera->GetCamera() : nullptr);
    // Where actions are disabled the weapon model is hidden; InitUI switches off the matching
    // buttons and the hero panel.
    if (IsActionsDisabledInScene() && controller.WeaponVisual) controller.WeaponVisual->gameObject().SetActive(false);
}

void GameScene::InitEnemies() {
    Step("InitEnemies");
    try {
        std::shared_ptr<LocationCharsInfo> info = SceneLocationInfo();
        // A location without population data has nothing to spawn; SceneLocationInfo has already
        // logged the miss.
        if (!info) return;
        // Inactive spawners are included. The try block surrounds the whole loop, so a spawner
        // that throws also ends the pre-loading of those after it, while the start continues.
        for (CharsRegionSpawner* spawner : gameObject().GetComponentsInChildren<CharsRegionSpawner>(true))
            spawner->GenerateEnemies(info, false);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error pre-loading enemies: ") + e.what());
    }
}

void GameScene::InitBoats() {
    Step("InitBoats");
    try {
        // Boats that are hidden at this point are left out, unlike the spawners above.
        for (BoatVisualController* boat : gameObject().GetComponentsInChildren<BoatVisualController>(false))
            boat->Initialize();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error init boats: ") + e.what());
    }
}

// Multiplies the current scale rather than setting it, so it must run once per character: with a
// factor of 1.5, a model at scale 1 becomes 1.5, and a second run would make it 2.25.
void GameScene::InitCharactersSize() {
    Step("InitCharactersSize");
    const float factor = ChractersScaleFactor();
    if (factor == 1) return;
    auto scale = [factor](GameObject* visual) {
        if (visual) visual->transform().set_localScale(visual->transform().localScale() * factor);
    };
    if (heroController && heroController->gameObject().activeInHierarchy()) scale(heroController->Visual);
    for (const auto& ally : allyControllers)
        if (ally && ally->gameObject().activeInHierarchy()) scale(ally->Visual);
    // The level's scripted people have no separate model to scale: their whole object grows.
    for (NpcSimpleController* npc : gameObject().GetComponentsInChildren<NpcSimpleController>(false))
        scale(&npc->gameObject());
}

namespace {

// Each camera once: a camera shared by two cutscenes keeps the far clip it was given first.
template <typename Marker>
void InitCamerasOnce(GameObject& root, GameScene& scene) {
    try {
        for (Marker* marker : root.GetComponentsInChildren<Marker>(true)) {
            if (marker->IsInitialized) continue;
            // Marked before the set-up call, so a camera whose set-up throws is not tried again on
            // a later pass.
            marker->IsInitialized = true;
            scene.InitCamera(marker->template GetComponent<Camera>());
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what());
    }
}

}  // namespace

void GameScene::PrepareCutscenesAndDialogues() {
    // The cutscenes' hero tracks act on the hero of this visit.
    Step("PrepareCutscenesAndDialogues");
    // Both marker types go through the same helper, but the flag belongs to the marker, so each
    // type keeps its own record of what is done.
    InitCamerasOnce<CutsceneCamera>(gameObject(), *this);
    InitCamerasOnce<DialogueCamera>(gameObject(), *this);
    for (AttachCharacterActor* attach : gameObject().GetComponentsInChildren<AttachCharacterActor>(true))
        attach->AttachCharacters(heroController.get(), nullptr);
}

void GameScene::InitUI() {
    Step("InitUI");
    if (enemyInfoPanel) enemyInfoPanel->gameObject().SetActive(false);
    if (actionsPanel) actionsPanel->UpdateUI();
    // Runs after UpdateUI, so the disabled state is the last one applied to the action panel.
    if (IsActionsDisabledInScene()) {
        if (actionsPanel) actionsPanel->SetActionsEnabled(false, false);
        if (heroInfoPanel) heroInfoPanel->gameObject().SetActive(false);
    }
}

void GameScene::RestoreSavedStatus() {
    Step("RestoreSavedStatus");
    // Decides which task objects are visible, and the removals below then take away what was
    // already counted.
    ActivateCurrentTaskObjects();
    // After the task's objects are shown, which would show its counted items again.
    RemovePickablesAlreadyPicked();
    RemoveRescuablesAlreadyRescued();
    InitNavigationMarkers();
    SetCharactersPosition();
    // A slot can be saved with a dead hero. The death is replayed last, once the hero stands in
    // place and the scene is fully restored.
    if (hero && hero->Status == ZTConsts::CharStatuses::Dead) HeroKilled();
}

void GameScene::InitNavigationMarkers() {
    for (BoatDockController* dock : gameObject().GetComponentsInChildren<BoatDockController>(false)) {
        // The try block is inside the loop, so a dock that fails is logged and the others are
        // still initialized.
        try {
            dock->Initialize();
        } catch (const std::exception& e) {
            LogHelper::LogException(e, this);
        }
    }
}

namespace {

// A place to put the hero. The rotation defaults to identity because positions stored in the slot
// come without a heading.
struct Pose {
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
};

// A missing marker gives an empty result instead of an error, which lets SetCharactersPosition
// move on to its next choice.
std::optional<Pose> PoseOf(const GameObject* marker) {
    if (!marker) return std::nullopt;
    return Pose{marker->transform().position(), marker->transform().rotation()};
}

// The task's own marker; a task past the first that has none and no automatic camera is worth a warning.
std::optional<Pose> TaskHeroPose(const QuestTaskController* task) {
    // Without an active task there is no pose, and the hero stays where InitHero put him.
    if (!task) return std::nullopt;
    if (task->HeroPlaceholder) return PoseOf(&task->HeroPlaceholder->gameObject());
    if (task->TaskSeq > 0 && !task->AutoCameraMode)
        LogHelper::LogDebug("WARNING! Task controller " + std::to_string(task->TaskSeq) + " missing hero placeholder.");
    return std::nullopt;
}

}  // namespace

// The hero enters where the slot was saved or where the player came in from; the camera takes the hero again
// either way.
void GameScene::SetCharactersPosition() {
    // Stays empty until some source supplies a place; if none does, the hero is not moved.
    std::optional<Pose> pose;
    const auto& slot = ZTContext::Slot;
    // Arriving from another location takes precedence over the slot's save type. In this branch
    // the active task's marker is not consulted, even when no entrance is found.
    if (!ZTContext::MovingFromLocationId.empty()) {
        const std::string& fromId = ZTContext::MovingFromLocationId;
        const std::string& fromExit = ZTContext::MovingFromExitId;
        GameLocation* entrance = nullptr;
        for (const auto& location : locations) {
            // Both ids must match, because several exits may lead to the same location: coming
            // from A through exit 2 must not place the hero at exit 1. Entries flagged as
            // exit-only cannot serve as entrances.
            if (location && !location->IsExitOnly && location->LocationId() == fromId && location->ExitId == fromExit) {
                entrance = location.get();
                break;
            }
        }
        // The portal between environments stands in when no ordinary entrance matches.
        if (!entrance) entrance = envPortalLocation.get();
        if (!entrance)
            LogHelper::LogDebug("WARNING! Moving from location id: " + fromId + " Exit Id: " + fromExit +
                                " -- But cannot find the position for the characters.");
        else if (!entrance->HeroPlaceholder)
            LogHelper::LogDebug("WARNING! Location " + fromId + " missing hero placeholder.");
        else
            pose = PoseOf(entrance->HeroPlaceholder.get());
    } else if (slot) {
        // A return to the base keeps the hero at the level's own marker.
        bool returnedToBase = false;
        switch (slot->SaveType) {
            case ZTConsts::SlotSaveTypes::CustomPosition:
                if (slot->SavedGameStatus) {
                    // The saved height is raised by 0.3, so a stored y of 2.0 places the hero at
                    // 2.3.
                    pose = Pose{slot->SavedGameStatus->GetHeroPosition() + Vector3(0, 0.3f, 0)};
                    // The stored position is used once: it is cleared after being copied, so a
                    // later placement does not return the hero here.
                    slot->SavedGameStatus = nullptr;
                }
                break;
            case ZTConsts::SlotSaveTypes::SideQuestCompleted:
            case ZTConsts::SlotSaveTypes::SideQuestAbandoned:
                // The hero goes back to the marker of the first task of the side quest he left. If
                // the quest or its marker is not found, the pose stays empty and the active task's
                // marker is tried below.
                if (!slot->ReturnFromSideQuestId.empty()) {
                    for (const auto& quest : questControllers) {
                        if (!quest || quest->QuestId != slot->ReturnFromSideQuestId || quest->Tasks.empty()) continue;
                        const auto& first = quest->Tasks.front();
                        if (first && first->HeroPlaceholder) pose = PoseOf(&first->HeroPlaceholder->gameObject());
                        break;
                    }
                }
                break;
            case ZTConsts::SlotSaveTypes::ManualReturnToBase:
            case ZTConsts::SlotSaveTypes::DeadReturnedToBase:
                // Remembered separately, because an empty pose alone would trigger the fallback to
                // the active task's marker.
                returnedToBase = true;
                break;
            case ZTConsts::SlotSaveTypes::TeleportToCustomPosition:
                // Consumed like the saved position above: copied with the same 0.3 lift, then
                // cleared.
                if (slot->Teleport) {
                    pose = Pose{Vector3(slot->Teleport->PosX, slot->Teleport->PosY + 0.3f, slot->Teleport->PosZ)};
                    slot->Teleport = nullptr;
                }
                break;
            case ZTConsts::SlotSaveTypes::GameHireAllies: {
                // The search includes inactive objects, so a hirer hidden at the moment still
                // provides its marker.
                const auto* hirer = gameObject().GetComponentInChildren<NpcAlliesController>(true);
                if (hirer && hirer->HeroPlaceholder)
                    pose = PoseOf(&hirer->HeroPlaceholder->gameObject());
                else
                    LogHelper::LogDebug("WARNING! Hire Allies missing hero placeholder.");
                break;
            }
            case ZTConsts::SlotSaveTypes::GameShop:
                // An empty answer falls through to the active task's marker.
                if (auto merchantPose = MerchantHeroPose()) pose = Pose{merchantPose->first, merchantPose->second};
                break;
            case ZTConsts::SlotSaveTypes::GameCheckpoint:
                // Saved slots store the checkpoint's place in the scene's order.
                for (const auto& checkpoint : saveCheckpoints) {
                    if (!checkpoint || checkpoint->CheckpointId != slot->SaveCheckpointId) continue;
                    // Darkened before the hero is placed, since an active checkpoint reports the
                    // hero's entry and saves the slot.
                    checkpoint->DeactivateCheckpointImmediate();
                    pose = PoseOf(checkpoint->HeroPlaceholder.get());
                    break;
                }
                break;
            default:
                break;
        }
        // The common fallback for save types without a place of their own and for those whose
        // marker was missing, except the two returns to base.
        if (!pose && !returnedToBase) pose = TaskHeroPose(activeTaskController.get());
    }
    if (pose && heroController) heroController->transform().SetPositionAndRotation(pose->position, pose->rotation);
    // Repeated after the move although InitHero already did it, because the camera was set on the
    // hero at his earlier position.
    if (gameCamera && heroController) gameCamera->SetModeCharacter(heroController, true);
}

void GameScene::Update() {
    BaseUIScene::Update();
    const float dt = Time::deltaTime();
    // Counts in any game status and stops once it reaches 10: from 9.99 a step of 0.02 gives
    // 10.01, and nothing more is added.
    if (fallbackSinceLastTime < 10) fallbackSinceLastTime += dt;
    if (GameStatus == GameStatuses::Normal) {
        if (hero) {
            hero->UpdateSpellCooldowns(dt);
            hero->UpdateSpellEffects(dt);
            hero->UpdateCharacterRegen(dt);
        }
        // The status is tested again because the hero's updates above, such as a running spell
        // effect, may have ended normal play within this frame.
        if (GameStatus == GameStatuses::Normal && IsInputEnabled) {
            if (CharsManager) CharsManager->RunUpdate();
            if (Traffic) Traffic->RunUpdate();
            for (const auto& controller : allyControllers) {
                if (!controller) continue;
                auto ally = controller->Ally();
                // Allies out of the game get their regeneration here; those active in it are
                // skipped.
                if (ally && ally->IsAllyMain() && !ally->IsActiveInGame) ally->UpdateCharacterRegen(dt);
            }
        }
    }
    // Stands outside the status test above and is called in every state.
    UpdateVehicleEnterExit();
}

void GameScene::LateUpdate() {
    // Without a hero or a camera the task markers are not refreshed either.
    if (heroController && gameCamera) {
        gameCamera->HeroSpeed = heroController->currSpeed;
        // Counts as a melee attack just while the blow still holds the hero, that is, until he can
        // act again.
        gameCamera->SetAttackingMelee(!heroController->canAction && heroController->IsAttackingMelee);
        GameObject* target = heroController->GetCurrentTarget();
        gameCamera->SetAiming(heroController->IsCombatMode,
                              target ? target->GetComponent<CharBaseController>() : nullptr);
        UpdateHudWayfinderElements();
    }
}

void GameScene::OnDestroy() {
    // A following scene may already have set itself as Instance, and clearing it unconditionally
    // would remove that one.
    if (Instance == this) Instance = nullptr;
    allyRevivedToken_.Unsubscribe();
    // The time scale is shared by the whole engine; a scene destroyed while paused would otherwise
    // leave it at 0 for the next one.
    Time::set_timeScale(1);
    ZTHelper::CleanupMemory();
}

// ---- queries ----

Transform* GameScene::HeroTransform() const {
    // In boat or vehicle mode a missing craft gives null, not the hero on foot, so callers must
    // test the result.
    switch (ControlsMode) {
        case ZTConsts::GameControlModes::Boat:
            return heroBoat ? &heroBoat->transform() : nullptr;
        case ZTConsts::GameControlModes::Vehicle:
            return heroVehicle ? &heroVehicle->transform() : nullptr;
        default:
            return heroController ? &heroController->transform() : nullptr;
    }
}

// A location without a population or a record stays without one for the life of the scene: the miss is
// logged once and not looked up on every use.
std::shared_ptr<LocationCharsInfo> GameScene::SceneLocationInfo() {
    // The result is kept for the life of the scene, including the quest id used at the first call:
    // if the active quest changes later, the population stays the one found first.
    if (sceneLocationInfo_ || sceneLocationInfoMissing_) return sceneLocationInfo_;
    const std::string questId = ActiveQuestId();
    sceneLocationInfo_ = LocationStatsHelper::GetLocationCharsInfo(SceneLocationId(), questId);
    if (!sceneLocationInfo_) {
        sceneLocationInfoMissing_ = true;
        LogHelper::LogDebugError("ATTENTION! Location chars info not found for Location ID: " + SceneLocationId() +
                                 " Quest ID: " + questId);
    }
    return sceneLocationInfo_;
}

std::shared_ptr<GameLocationInfo> GameScene::GameLocationInfo() {
    // Cached like the population above, with its own flag for a miss, so an absent record is
    // looked up and logged once.
    if (gameLocationInfo_ || gameLocationInfoMissing_) return gameLocationInfo_;
    gameLocationInfo_ = QuestsHelper::GetLocationById(SceneLocationId());
    if (!gameLocationInfo_) {
        gameLocationInfoMissing_ = true;
        LogHelper::LogDebugError("ATTENTION! Location INFO not found for Location ID: " + SceneLocationId() +
                                 " Quest ID: " + ActiveQuestId());
    }
    return gameLocationInfo_;
}

// ---- pause, game over, the back key ----

void GameScene::SetGamePaused(bool paused, bool pauseMusic) {
    // The board's floating text is drawn over every window, a paused game's too.
    if (gameMercenaryBoard) gameMercenaryBoard->SetTextVisible(!paused);
    // Pauses are set, not counted: after two pauses a single resume lets time run again.
    SetGameTimePaused(paused);
    if (heroVehicle) heroVehicle->SetPaused(paused);
    if (heroBoat) heroBoat->SetPaused(paused);
    if (heroHorseController) heroHorseController->SetPaused(paused);
    // The music follows the caller's choice on both ways. A pause that stopped it must be matched
    // by a resume with pauseMusic set, or the music stays silent.
    if (pauseMusic && music) {
        if (paused)
            music->Pause();
        else
            music->Resume();
    }
}

// Resuming sets the scale to 1 rather than to its former value, so any slow motion in force before
// the pause is lost.
void GameScene::SetGameTimePaused(bool paused) { Time::set_timeScale(paused ? 0.0f : 1.0f); }

void GameScene::UpdateHudWayfinderElements() {
    for (const auto& element : tasksHudElements)
        if (element) element->UpdateElement();
}

void GameScene::EnvSelectionDlg_EnvironmentSelectionWindowClosed(GameEnvironmentSelectionWindow&) {
    EnableUserIteraction(true, true, true);
}

bool GameScene::CanLeaveFor(const std::string& locationId) {
    // Two tests cover the first frame: the flag while Start is still running, the frame number for
    // the rest of that same frame. If Start runs on frame 120, a leave for this location is
    // refused up to the end of frame 120 and allowed from 121.
    const bool duringFirstFrame = !firstFrameDone_ || Time::frameCount() == firstFrame_;
    if (!duringFirstFrame || locationId != SceneLocationId()) return true;
    if (!selfLeaveRefused_) {
        // Limits the log to one entry; the refusal itself applies to every such request.
        selfLeaveRefused_ = true;
        Debug::LogError("A leave on the first frame of " + SceneLocationId() +
                        " for that same location is refused: it would load this scene again and again.");
    }
    return false;
}

bool GameScene::IsBackKeyBlocked() const {
    // A window that was not made counts as closed.
    auto open = [](const auto& window) { return window && window->IsOpen(); };
    return open(gameOverPanel) || open(questCompletedPanel) || open(locationConfirmDlg) || open(teleportConfirmDlg) ||
           open(videoRewardConfirmDlg) || open(facebookRewardConfirmDlg) || open(inventoryDlg) || open(pauseDlg) ||
           open(settingsDlg) || open(confirmExitDlg) || open(confirmAbandonDlg) || open(confirmAbandonActDlg) ||
           (currentDialogue && currentDialogue->IsConfirmDialogOpen()) || open(worldMapWin) || open(envSelectionDlg);
}

void GameScene::ButtonBackClicked() {
    if (IsBackKeyBlocked()) return;
    // After a game over the key does nothing, even in the time before the game-over panel opens.
    if (GameStatus != GameStatuses::GameOver) ActionsPanel_PauseClicked();
}

// ---- reports ----

void GameScene::AddCharacter(CharBaseController& character) {
    // Joining again must not attach a second handler, or one death would be reported twice and its
    // rewards and counters doubled.
    if (character.scene_ == this) return;
    character.scene_ = this;
    // The handler holds the scene weakly: a character that outlives the scene reports to no one.
    character.Died += [scene = Ref<GameScene>(this)](CharBaseController& dead, CharBaseController* attacker,
                                                     bool isSpell, bool isVehicle) {
        // A character that has since joined another scene is skipped here, because its deaths
        // belong to that scene.
        if (scene && dead.scene_ == scene.get()) scene->NotifyCharacterDeath(&dead, attacker, isSpell, isVehicle);
    };
}

// The first matching effect decides and later ones are not added. The share is rounded to a whole
// number: 0.2 of 18 damage is 3.6, so 4 goes back, while 0.1 of 4 rounds to 0 and nothing is
// returned.
void GameScene::ReturnMeleeDamage(CharBaseController* target, CharBaseController* attacker, int damage) {
    try {
        if (!target || !target->Char) return;
        for (const auto& effect : target->Char->SpellEffects) {
            if (!effect || effect->EffectType != GameCardSpellTypes::EffectTypes::ReturnMeleeDamage) continue;
            int returned = Mathf::RoundToInt(effect->Value * static_cast<float>(damage));
            // The roles are swapped: the struck character is passed as the one dealing the damage
            // and the original attacker as the one receiving it.
            if (returned > 0 && attacker) CombatHandler::CharacterAttackedByFixedDamage(target, attacker, returned);
            return;
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error in ReturnMeleeDamage: ") + e.what());
    }
}

}  // namespace kvl
