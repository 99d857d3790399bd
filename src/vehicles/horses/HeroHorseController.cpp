/*
 * Rides the hero's horse from the player's input. Generate and SetHorse store the record and call
 * InitHorse, which wires input, camera, motor and visual once. From then on Update hands each
 * frame's input to the motor and reads its velocity and jump back for the animator and the step
 * sound. The pause and game-over flags are tested at the top of Update, so setting either one
 * halts this whole exchange.
 */
#include "vehicles/horses/HeroHorseController.h"

#include <exception>
#include <string>

#include "camera/input/InputEngine.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "data/characters/Horse.h"
#include "engine/audio/AudioSource.h"
#include "engine/extras/motion/KinematicCharacterMotor.h"
#include "engine/input/TouchInput.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/colliders/CapsuleCollider.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/cameras/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Instantiate.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroHorseController);
KVL2_DESCRIBED_FIELDS(HeroHorseController, fields) {
    fields.Field("Character", &HeroHorseController::Character)
        .Field("AudioSteps", &HeroHorseController::AudioSteps)
        .Field("AudioArrived", &HeroHorseController::AudioArrived)
        .Field("MaxSpeedForAnimator", &HeroHorseController::MaxSpeedForAnimator);
}

HeroHorseController* HeroHorseController::Generate(Transform* parent, std::shared_ptr<kvl::Horse> horse) {
    GameObject* prefab = LevelPrefabs::GetHeroHorsePrefab();
    if (!prefab) {
        LogHelper::LogDebugError("Hero horse template not found: Horse/HeroHorseBase");
        return nullptr;
    }
    GameObject& object = Instantiate(*prefab, parent);
    object.set_name("HeroHorse");
    auto* controller = object.GetComponent<HeroHorseController>();
    if (!controller) {
        LogHelper::LogDebugError("Horse/HeroHorseBase has no HeroHorseController", &object);
        return nullptr;
    }
    // InitHorse takes no argument, so the record has to be in place before the call.
    controller->Horse = std::move(horse);
    controller->InitHorse();
    return controller;
}

// On a horse already initialised this replaces the record alone, because InitHorse then returns at
// once.
void HeroHorseController::SetHorse(std::shared_ptr<kvl::Horse> horse) {
    Horse = std::move(horse);
    InitHorse();
}

void HeroHorseController::InitHorse() {
    if (isInitialized) return;
    inputEngine = std::make_shared<InputEngine>();
    mainCamera = Camera::main();
    // A motor already assigned through the described field wins; otherwise the one on this object
    // is used. Character and Motor then refer to the same motor.
    if (!Character) Character = GetComponent<KinematicCharacterMotor>();
    Motor = Character;
    InitVisual(ZTContext::Layers::Hero);
    // The motor has a capsule of its own, the one ColliderRadius and ColliderHeight report, so the
    // visual's capsule is removed.
    if (GameObject* visual = Visual.get())
        if (auto* capsule = visual->GetComponent<CapsuleCollider>()) DestroyImmediate(capsule);
    FinishInitialization();
    // Set last: Update does nothing until the setup is complete, and a setup that throws can be
    // run again.
    isInitialized = true;
}

// The base call comes first so that there is a driver model to search. Its colliders are switched
// off, inactive children included, and stay on the model.
void HeroHorseController::CreateDriver(const std::shared_ptr<LevelCharacter>& driverChar) {
    HorseBaseController::CreateDriver(driverChar);
    if (GameObject* driver = DriverModel.get())
        for (Collider* collider : driver->GetComponentsInChildren<Collider>(true)) collider->set_enabled(false);
}

void HeroHorseController::MissionFailed() {
    // With this set Update returns early, so it cannot overwrite the still pose that StopMoving
    // gives the animator.
    IsGameOver = true;
    animatorSetTrigger("MissionFailedTrigger");
    StopMoving();
    if (ZTHelper::IsSoundOn())
        if (AudioSource* arrived = AudioArrived.get()) arrived->Play();
}

// Each reference is checked on its own, so this also works before InitHorse has filled them. The
// animator values are reset by hand because a disabled motor is not enough to change them.
void HeroHorseController::StopMoving() {
    if (KinematicCharacterMotor* character = Character.get()) character->set_enabled(false);
    if (KinematicCharacterMotor* motor = Motor.get()) motor->set_enabled(false);
    animatorSetBool("Moving", false);
    animatorSetFloat("MoveSpeed", 0);
    if (AudioSource* steps = AudioSteps.get()) steps->Stop();
}

void HeroHorseController::SetPaused(bool paused) {
    IsPaused = paused;
    // The motor keeps the last inputs it was handed: paused, it is handed none, or the horse would run on.
    if (paused)
        if (KinematicCharacterMotor* motor = Motor.get())
            motor->SetInputs(0, 0, transform().rotation(), false, false, false);
    if (!ZTHelper::IsSoundOn()) return;
    try {
        if (AudioSource* steps = AudioSteps.get()) steps->set_enabled(!paused);
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error: ") + e.what(), this);
    }
}

// Both sizes are 0 until a motor has been assigned.
float HeroHorseController::ColliderRadius() const { return Motor ? Motor->capsuleRadius() : 0; }
float HeroHorseController::ColliderHeight() const { return Motor ? Motor->capsuleHeight() : 0; }

void HeroHorseController::Update() {
    if (IsGameOver || IsPaused || !isInitialized) return;
    HorseBaseController::Update();
    if (!inputEngine) return;
    inputEngine->Update();
    KinematicCharacterMotor* motor = Motor.get();
    if (!motor) return;

    // Looked up again whenever the reference is empty, for instance when the camera appeared only
    // after the horse was set up.
    if (!mainCamera) mainCamera = Camera::main();
    Quaternion view = transform().rotation();
    if (Camera* camera = mainCamera.get()) {
        view = camera->transform().rotation();
    } else if (!warnedNoCamera_) {
        LogHelper::LogDebugError("No main camera: the hero horse moves along its own heading.", this);
        warnedNoCamera_ = true;
    }
    // The horse panel's jump button jumps as the roll does on foot.
    const bool jump = inputEngine->InputRoll || TouchInput::GetButtonDown("HorseJump");
    motor->SetInputs(inputEngine->InputVertical, inputEngine->InputHorizontal, view, jump, false, false);

    // The motor steps after this update, so its jump shows here in the following frame, once.
    if (motor->jumpedThisFrame()) {
        animatorApplyRootMotion(false);
        animatorSetTrigger("JumpTrigger");
    }
    // The squared speed is divided, so MaxSpeedForAnimator acts as the square of the speed that
    // yields 1 and must not be zero. With a value of 36, a speed of 6 gives 36 / 36 = 1 and a
    // speed of 3 gives 9 / 36 = 0.25. Vertical speed counts as well.
    const float s = motor->velocity().sqrMagnitude() / MaxSpeedForAnimator;
    animatorSetFloat("MoveSpeed", s);
    animatorSetBool("Moving", s != 0);

    if (!ZTHelper::IsSoundOn()) return;
    AudioSource* steps = AudioSteps.get();
    if (!steps) return;
    // The threshold applies to the squared ratio: with MaxSpeedForAnimator at 36, steps sound
    // above a speed of about 1.9. Testing isPlaying first keeps the clip from starting over every
    // frame.
    if (s > 0.1f) {
        if (!steps->isPlaying()) steps->Play();
    } else if (steps->isPlaying()) {
        steps->Stop();
    }
}

}  // namespace kvl
