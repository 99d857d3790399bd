// What the player steers and when: the switch between walking, driving and sailing through a short fade, and
// the whole scene's interactivity around dialogues, cutscenes and menus.
#include <exception>
#include <string>

#include "camera/controller/KVCameraController.h"
#include "characters/base/CharTargetController.h"
#include "characters/enemy/EnemyController.h"
#include "characters/hero/HeroController.h"
#include "characters/npc/AllyController.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/input/TouchInput.h"
#include "engine/object/GameObject.h"
#include "engine/render/cameras/Camera.h"
#include "game/scene/GameScene.h"
#include "hud/navigation/KVLNavigationSystem.h"
#include "scenes/audio/CharSounds.h"
#include "scenes/fading/FaderHelper.h"
#include "scenes/fading/SceneFader.h"
#include "vehicles/ai/BaseAIVehicleController.h"
#include "vehicles/boats/BoatDockController.h"
#include "vehicles/boats/BoatVisualController.h"
#include "world/projectiles/ProjectilePhysicsController.h"

namespace kvl {

namespace {

using Modes = ZTConsts::GameControlModes;

}  // namespace

// ---- control modes ----

void GameScene::UpdateVehicleEnterExit() {
    // The input test also guards a switch under way: UpdateControlsModeFadeIn clears
    // IsInputEnabled, so a second press while the screen darkens cannot start another fade.
    if (!IsInputEnabled || !TouchInput::GetButtonDown("EnterExitVehicle")) return;
    bool change = false;
    // Each mode has its own condition. A boat can be left only at a dock, a vehicle anywhere, and
    // on foot there must be a vehicle or boat within offer. Horse leaves change at false, so the
    // button does nothing there.
    switch (ControlsMode) {
        case Modes::Boat:
            change = currentBoatDock != nullptr;
            break;
        case Modes::Vehicle:
            change = true;
            break;
        case Modes::Character:
            change = currentTargetVehicle || currentTargetBoat;
            break;
        case Modes::Horse:
            break;
    }
    if (change) UpdateControlsModeFadeIn();
}

// Starts the switch and takes input away until controlsChangeFader_FadeInCompleted gives it back.
// Without a fader that handler is called directly, so the mode still changes, only with no fade.
void GameScene::UpdateControlsModeFadeIn() {
    IsInputEnabled = false;
    SceneFader* fader = FaderHelper::GetSimpleFader(&gameObject());
    if (!fader) {
        controlsChangeFader_FadeInCompleted();
        return;
    }
    // The handlers are attached before FadeIn starts, so its completion cannot be missed. They
    // hold a Ref and test it, because the fader calls back later, when the scene may no longer be
    // there.
    fader->FadeInCompleted += [self = Ref<GameScene>(this)] {
        if (self) self->controlsChangeFader_FadeInCompleted();
    };
    fader->FadeOutCompleted += [self = Ref<GameScene>(this)] {
        if (self) self->controlsChangeFader_FadeOutCompleted();
    };
    fader->FadeIn(0.1f, 0.1f);
}

// Sets the target directly, leaving the enter button as it is. The boat is read again only when
// the fade-in completes, and a vehicle target, if one is also set, is tested first there.
void GameScene::EnterBoatManually(BoatVisualController& boat) {
    currentTargetBoat = &boat;
    UpdateControlsModeFadeIn();
}

// The switch itself, done while the screen is covered. ControlsMode still holds the old mode on
// entry, so Boat or Vehicle means getting out, and Character with a target means getting in. Each
// branch, the failed entry included, ends in UpdateControlsMode, which brings the camera and HUD
// in line.
void GameScene::controlsChangeFader_FadeInCompleted() {
    IsInputEnabled = true;
    Camera* camera = gameCamera ? gameCamera->GetCamera() : nullptr;
    // The hero on foot again: shown, steering, and what the navigation follows.
    auto backOnFoot = [&] {
        ControlsMode = Modes::Character;
        if (heroController) {
            heroController->gameObject().SetActive(true);
            heroController->SetControlsEnabled(true);
            if (hudWayfinder) hudWayfinder->UpdateTarget(&heroController->transform(), camera);
        }
    };
    // The hero off the ground: no target, no controls, hidden, and the allies out of the fight.
    auto offTheGround = [&] {
        if (heroController) {
            heroController->ResetCurrentTarget();
            heroController->SetControlsEnabled(false);
            heroController->gameObject().SetActive(false);
        }
        DeactivateAllies();
    };

    // The hero is made active before ExitBoat receives him, and heroBoat and the dock are cleared
    // only afterwards, since the call needs both.
    if (ControlsMode == Modes::Boat) {
        backOnFoot();
        if (heroBoat) heroBoat->ExitBoat(heroController.get(), allyControllers, currentBoatDock.get());
        heroBoat = nullptr;
        currentBoatDock = nullptr;
        // Boarding put the allies out of the fight through DeactivateAllies. Enemies still active
        // at landing are therefore handled afresh, once the hero is on foot.
        if (HasEnemiesActive()) HandleEnemiesActive();
        UpdateControlsMode();
    } else if (ControlsMode == Modes::Vehicle) {
        backOnFoot();
        if (heroVehicle) heroVehicle->ExitVehicle(heroController.get(), allyControllers);
        heroVehicle = nullptr;
        if (HasEnemiesActive()) HandleEnemiesActive();
        UpdateControlsMode();
    } else if (ControlsMode == Modes::Character && currentTargetVehicle) {
        // Entering can fail in two ways: the target is not a BaseAIVehicleController, or
        // CreateHeroVehicle returns null. Both leave entered null and take the branch below, but
        // only the wrong type is logged.
        auto* target = dynamic_cast<BaseAIVehicleController*>(currentTargetVehicle.get());
        HeroVehicleController* entered =
            target ? HeroVehicleController::CreateHeroVehicle(transform(), *target, heroController.get()) : nullptr;
        if (!entered) {
            // Nothing was taken: the hero stays on foot, and the search may offer the vehicle again.
            if (!target) LogHelper::LogDebugError("Error: only a vehicle of the level can be entered", this);
            // Clearing through the method rather than the field also switches the enter button
            // off, which works because ControlsMode is still Character.
            UpdateCurrentTargetVehicle(nullptr);
            UpdateControlsMode();
            return;
        }
        HeroVehicleController& vehicle = *entered;
        // The hero is hidden only now that the vehicle exists, so a failed entry never leaves the
        // player without a body. heroVehicle must be set before UpdateControlsMode, which hands it
        // to the camera.
        heroVehicle = &vehicle;
        offTheGround();
        ControlsMode = Modes::Vehicle;
        // The owner and the guards beside a taken vehicle go after it at once.
        for (const auto& character : vehicle.CharactersToWake) {
            if (!character) continue;
            // Each character gets a target object of its own. A guard, by type or by the way it
            // was spawned, wakes through WakeUpGuard; one without an enemy record counts as an
            // ordinary character and wakes as if attacked.
            auto target = std::make_shared<CharTargetController>();
            auto enemy = character->Enemy();
            if (enemy && (enemy->IsSpecialTypeGuard() || enemy->IsSpawnedAsGuard))
                character->WakeUpGuard(target);
            else
                character->WakeUpFromAttack(target);
        }
        vehicle.CharactersToWake.clear();
        if (hudWayfinder) hudWayfinder->UpdateTarget(&vehicle.transform(), camera);
        UpdateControlsMode();
    } else if (ControlsMode == Modes::Character && currentTargetBoat) {
        // CreateHeroBoat returns a reference, so unlike the vehicle branch there is no failure to
        // handle.
        HeroBoatController& boat = HeroBoatController::CreateHeroBoat(transform(), *currentTargetBoat);
        heroBoat = &boat;
        // The dock it lay at is free again (its zone back on), so the boat can be moored there once more.
        if (BoatDockController* dock = currentTargetBoat->CurrentDock.get()) dock->UpdateDockedBoat(nullptr);
        offTheGround();
        ControlsMode = Modes::Boat;
        if (hudWayfinder) hudWayfinder->UpdateTarget(&boat.transform(), camera);
        UpdateControlsMode();
    } else {
        UpdateControlsMode();
    }
}

// Spreads ControlsMode to the camera, minimap, buttons and icons. Set the mode and the matching
// heroVehicle or heroBoat before calling it. Horse shares the minimap scale used on foot.
void GameScene::UpdateControlsMode() {
    UpdateCameraControlsMode();
    if (hudWayfinder)
        hudWayfinder->minimapScale = ControlsMode == Modes::Vehicle ? SceneMinimapScaleVehicle
                                     : ControlsMode == Modes::Boat  ? SceneMinimapScaleBoat
                                                                    : SceneMinimapScale;
    if (actionsPanel) actionsPanel->SetMode(ControlsMode);
    if (heroInfoPanel)
        heroInfoPanel->gameObject().SetActive(ControlsMode == Modes::Character && !IsActionsDisabledInScene());
    // Docks are marked only while sailing and boats only while walking, so the map shows where the
    // next switch can happen. The false argument limits both searches to active objects.
    for (BoatDockController* dock : gameObject().GetComponentsInChildren<BoatDockController>(false))
        dock->SetMinimapIconEnabled(ControlsMode == Modes::Boat);
    for (BoatVisualController* boat : gameObject().GetComponentsInChildren<BoatVisualController>(false))
        boat->SetMinimapIconEnabled(ControlsMode == Modes::Character);
}

// Besides pointing the camera, this is where tasks about entering a vehicle or boat are checked.
// The checks therefore run on each refresh in those modes, and not at all when there is no
// gameCamera.
void GameScene::UpdateCameraControlsMode() {
    if (!gameCamera) return;
    switch (ControlsMode) {
        case Modes::Character:
            gameCamera->SetModeCharacter(heroController.get(), true);
            break;
        case Modes::Vehicle:
            gameCamera->SetModeVehicle(heroVehicle.get());
            CheckVehicleEnterTasks();
            break;
        case Modes::Boat:
            gameCamera->SetModeBoat(heroBoat ? heroBoat->BoatCamera() : nullptr,
                                    BoatAdditionalMaxCameraFarClipDistance());
            CheckBoatEnterTasks();
            break;
        case Modes::Horse:
            gameCamera->SetModeHorse(heroHorseController.get());
            break;
    }
}

// The target is stored in any mode, but the button is touched only on foot, as the panel serves
// other actions otherwise. UpdateCurrentTargetBoat follows the same rule, and
// UpdateCurrentBoatDock applies it to the exit button while sailing.
void GameScene::UpdateCurrentTargetVehicle(BaseVehicleController* vehicle) {
    currentTargetVehicle = vehicle;
    if (ControlsMode == Modes::Character && actionsPanel) actionsPanel->SetEnterVehicleEnabled(vehicle != nullptr);
}

void GameScene::UpdateCurrentTargetBoat(BoatVisualController* boat) {
    currentTargetBoat = boat;
    if (ControlsMode == Modes::Character && actionsPanel) actionsPanel->SetEnterBoatEnabled(boat != nullptr);
}

void GameScene::UpdateCurrentBoatDock(BoatDockController* dock) {
    currentBoatDock = dock;
    if (ControlsMode == Modes::Boat && actionsPanel) actionsPanel->SetExitBoatEnabled(dock != nullptr);
}

// ---- interactivity ----

void GameScene::EnableUserIteraction(bool enabled) { EnableUserIteraction(enabled, enabled, enabled); }

// The three switches are independent: for example (false, true, false) keeps the camera object
// active but deaf to input, freezes the characters and hides the info panels. The same call with
// true values undoes the pause.
void GameScene::EnableUserIteraction(bool input, bool camera, bool extras) {
    IsInputEnabled = input;
    if (gameCamera) {
        gameCamera->gameObject().SetActive(camera);
        gameCamera->IsInputDisabled = !input;
    }
    if (actionsPanel) actionsPanel->SetControlsEnabled(input);

    if (heroController) {
        // The hero steers only on foot. With input on in Vehicle mode his component is enabled but
        // his controls stay off, so the stick does not move him as well.
        heroController->SetControlsEnabled(input && ControlsMode == Modes::Character);
        heroController->set_enabled(input);
    }
    if (heroVehicle) heroVehicle->set_enabled(input);
    if (heroBoat) heroBoat->set_enabled(input);
    if (heroHorseController) heroHorseController->set_enabled(input);

    if (hudWayfinderCanvas) hudWayfinderCanvas->gameObject().SetActive(input);
    // The wanted-level stars keep their level; they are only hidden while the player has no control.
    if (GuardsManager) GuardsManager->SetAlertEnabled(input);
    if (gameMercenaryBoard) gameMercenaryBoard->SetTextVisible(input);
    if (videoRewardPanel) videoRewardPanel->gameObject().SetActive(input);
    if (facebookRewardPanel) facebookRewardPanel->gameObject().SetActive(input);

    // Both directions pass false for resetStatus, so a dialogue or menu only holds the enemies
    // still; their status and the projectiles in flight are kept.
    if (input) {
        SetHeroAllyIdleCutscene(false);
        SetEnemiesPaused(false, false);
    } else {
        SetEnemiesPaused(true, false);
        DeactivateAllies();
    }

    // Targets are dropped on the way in and on the way out, so nothing picked before a cutscene is
    // acted on after it. currentBoatDock is kept, and a boat lying at a dock can still be left.
    UpdateCurrentTarget(nullptr);
    UpdateCurrentTargetVehicle(nullptr);
    UpdateCurrentTargetBoat(nullptr);

    if (heroInfoPanel)
        heroInfoPanel->gameObject().SetActive(extras && ControlsMode == Modes::Character &&
                                              !IsActionsDisabledInScene());
    // Disabling the controls alone would not end a step or a sound already begun, so both are
    // stopped explicitly.
    if (!input && heroController) {
        heroController->StopMoving();
        if (heroController->sounds) heroController->sounds->Stop();
        heroController->ResetCurrentTarget();
        if (levelUpPanel) levelUpPanel->Close();
    }
    if (heroVehicle) heroVehicle->SetPaused(!input);
    if (heroBoat) heroBoat->SetPaused(!input);
    if (heroHorseController) heroHorseController->SetPaused(!input);

    if (activeTaskPanel) activeTaskPanel->gameObject().SetActive(extras && ZTContext::ActiveTask() != nullptr);
}

// Pauses or resumes the active enemies and, despite the name, the allies too. With resetStatus the
// enemies are also reset for a revived hero and the active projectiles are removed.
void GameScene::SetEnemiesPaused(bool paused, bool resetStatus) {
    for (EnemyController* enemy : gameObject().GetComponentsInChildren<EnemyController>(false)) {
        enemy->SetPaused(paused);
        if (!resetStatus) continue;
        enemy->ResetStatusAfterHeroRevive();
        // The try sits inside the loop, so a failure while clearing projectiles is logged and the
        // remaining enemies are still paused and reset.
        try {
            for (ProjectilePhysicsController* projectile :
                 gameObject().GetComponentsInChildren<ProjectilePhysicsController>(false)) {
                // Hiding the projectile first keeps it out of the next enemy's sweep, which looks
                // at active objects only.
                projectile->gameObject().SetActive(false);
                Destroy(&projectile->gameObject());
            }
        } catch (const std::exception& e) {
            LogHelper::LogDebugError(std::string("Err:") + e.what());
        }
    }
    for (const auto& controller : allyControllers)
        if (controller) controller->SetPaused(paused);
}

}  // namespace kvl
