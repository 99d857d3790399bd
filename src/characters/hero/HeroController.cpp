/*
 * Builds the player's hero and runs it frame by frame. Generate instantiates the template, places
 * it and hands over the record through SetHero, which sets up input, shape, effects and spells.
 * Update then refreshes roll charge and vertical speed, starts at most one action from the input
 * and, if movement is still allowed, lets Move drive the capsule. Actions run as coroutines that
 * coordinate through shared flags: canAction, canMove, isRolling and isChangingWeapon. A coroutine
 * that sets such a flag has to release it, or the hero stays locked.
 */
#include "characters/hero/HeroController.h"

#include <algorithm>
#include <cmath>

#include "camera/controller/KVCameraController.h"
#include "characters/ai/AIUtils.h"
#include "characters/base/CharAnimations.h"
#include "characters/base/CharIKController.h"
#include "characters/hero/TargetController.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/materials/Light.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Resources.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/images/Image.h"
// Registering a controller copies it, scene reference included, which needs the scene's class.
#include "game/scene/GameScene.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardSpell.h"
#include "scenes/audio/CharSounds.h"
#include "world/level/LevelPrefabs.h"
#include "world/spells/SpellEffectController.h"
#include "world/weapons/WeaponController.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroController);

// Lists by name the tuning values that Update and Move read; the remaining members are not exposed
// here.
KVL2_DESCRIBED_FIELDS(HeroController, fields) {
    fields.Field("RotationSmoothTime", &HeroController::RotationSmoothTime)
        .Field("SpeedChangeRate", &HeroController::SpeedChangeRate)
        .Field("Gravity", &HeroController::Gravity);
}

namespace {

// Either mark is enough. ChangeHeroWeapon uses this to leave out the weapon-change animation and
// its lock.
bool IsUnarmedCard(const GameCardEquipment& card) {
    return card.IsUnarmed || card.EquipmentSubCategory == ZTConsts::EquipSubCategories::Unarmed;
}

// The hero's object: the capsule mover and the controller, on the hero's layer. Its model comes from the
// record when the hero is set up.
void BuildHeroBase(GameObject& root) {
    root.set_layer(ZTContext::Layers::Hero);
    auto& capsule = root.AddComponent<CharacterController>();
    // A model with a capsule of its own resizes it; without one the hero keeps this size.
    capsule.set_height(2.0f);
    capsule.set_radius(0.5f);
    // Half the height, so the capsule's lowest point, 1 - 2 / 2 = 0, lies at the object's origin
    // and the hero stands on its position.
    capsule.set_center(Vector3(0, 1.0f, 0));
    root.AddComponent<HeroController>();
}

// The canvas of the hero's targeting: the marker and the crosshair.
void BuildTargetCanvas(GameObject& root) {
    root.AddComponent<Canvas>();
    auto& marker = root.AddChild("ImgTarget").AddComponent<Image>();
    auto& crosshair = root.AddChild("ImgCrosshair").AddComponent<Image>();
    // The controller must sit on the canvas root, since InitInputAndTargeting looks for it there
    // and not in the children.
    auto& targeting = root.AddComponent<TargetController>();
    targeting.ImgTarget = &marker;
    targeting.ImgCrosshair = &crosshair;
    targeting.yOffset = 2.2f;
}

// These values hold until InitHeroLight is given positive ones; a zero or negative argument there
// leaves them in place.
void BuildHeroLight(GameObject& root) {
    auto& light = root.AddComponent<Light>();
    light.range = 8.0f;
    light.intensity = 1.0f;
    root.transform().set_localPosition(Vector3(0, 3.0f, 0));
}

}  // namespace

// The names are the keys that Generate, InitInputAndTargeting and InitHeroLight pass to
// LevelPrefabs::CreateInstance, so both sides have to change together.
KVL2_TEMPLATE("Hero/HeroBase", BuildHeroBase);
KVL2_TEMPLATE("GameScene/UI/Canvas_TargetController", BuildTargetCanvas);
KVL2_TEMPLATE("GameScene/Characters/HeroLight", BuildHeroLight);

// ---- creation and set-up ----

HeroController& HeroController::Generate(Transform* parent, std::shared_ptr<kvl::Hero> hero, Vector3 position,
                                         Quaternion rotation) {
    GameObject* object = LevelPrefabs::CreateInstance("Hero/HeroBase", parent);
    HeroController* controller = object ? object->GetComponent<HeroController>() : nullptr;
    if (!controller) {
        // Without its template the hero is still built, so that the location stays playable.
        LogHelper::LogDebugError("Hero template without a HeroController: built in place");
        GameObject& fallback = parent ? GameObject::Create("Hero", parent) : GameObject::Create("Hero");
        BuildHeroBase(fallback);
        object = &fallback;
        controller = fallback.GetComponent<HeroController>();
    }
    object->set_name("Hero");
    // Placement comes before SetHero, so the whole set-up already runs at the final position and
    // rotation.
    object->transform().set_position(position);
    object->transform().set_rotation(rotation);
    controller->SetHero(std::move(hero));
    return *controller;
}

// Reuses the known capsule, then one found on the object, and adds one as a last resort, so cc is
// set when the limits are applied.
void HeroController::InitCharacterController(float stepOffset, float slopeLimit) {
    if (!cc) cc = GetComponent<CharacterController>();
    if (!cc) cc = &gameObject().AddComponent<CharacterController>();
    cc->set_stepOffset(stepOffset);
    cc->set_slopeLimit(slopeLimit);
}

// On a hero already set up, InitHero(false) returns at once and just the record and the spell list
// change; UpdateHero is the way to rebuild the looks. InitSpells comes last because the input
// engine is created inside InitHero.
void HeroController::SetHero(std::shared_ptr<kvl::Hero> hero) {
    Char = std::move(hero);
    InitHero(false);
    InitSpells();
}

// A portrait gets no input engine, targeting or obstacle, and Update returns early for it.
void HeroController::SetHeroForPortrait(std::shared_ptr<kvl::Hero> hero) {
    Char = std::move(hero);
    InitHeroForPortrait();
}

// Repeats the record-dependent set-up while keeping the input engine, the targeting and the roll
// charge, then hides the rebuild with CompleteUpdateHero.
void HeroController::UpdateHero(std::shared_ptr<kvl::Hero> hero) {
    Char = std::move(hero);
    InitHero(true);
    InitSpells();
    StartRoutine(CompleteUpdateHero());
}

// Does nothing before the input engine exists or without a record, so it has to follow InitHero.
void HeroController::InitSpells() {
    if (inputEngine && Char) inputEngine->InitSpells(Char->GetSpellsCastableInGame());
}

void HeroController::InitHero(bool isUpdate) {
    if (!isUpdate && isInitialized) return;
    if (!isUpdate) {
        RollingCurrentCharge = ROLLING_MAX_CHARGE;
        InitInputAndTargeting();
    }
    InitVisualShape();
    // The obstacle takes 80 percent of the capsule's radius, 0.4 for a radius of 0.5.
    // InitVisualShape may resize the capsule, so it has to run first.
    if (cc) InitNavMeshObstacle(0.8f * cc->radius(), cc->center(), cc->height());
    CreateSpellEffectsControllers();
    FinishInitialization(isUpdate);
}

// Also called by the auto mode's set-up, which is why it finds the capsule by itself and does not
// rely on InitVisualShape having run.
void HeroController::InitInputAndTargeting() {
    inputEngine = std::make_shared<InputEngine>();
    if (!cc) cc = GetComponent<CharacterController>();
    GameScene* scene = GameScene::Instance.get();
    // The scene's own camera is preferred; the main camera serves when there is no scene or it has
    // no game camera.
    mainCamera = scene && scene->gameCamera ? scene->gameCamera->GetCamera() : Camera::main();
    Transform* canvasParent = scene ? &scene->transform() : nullptr;
    // Removes targeting canvases left in the scene, inactive ones included, so that no second
    // marker or crosshair remains beside the new one.
    if (scene)
        for (TargetController* old : scene->gameObject().GetComponentsInChildren<TargetController>(true))
            DestroyImmediate(&old->gameObject());
    // Without a scene the canvas is created with no parent and the search above does not run, so
    // the hero's own reference is handled separately.
    if (targetController) DestroyImmediate(&targetController->gameObject());
    if (GameObject* canvas = LevelPrefabs::CreateInstance("GameScene/UI/Canvas_TargetController", canvasParent))
        targetController = canvas->GetComponent<TargetController>();
    if (targetController) targetController->Controller = this;
}

void HeroController::InitVisualShape() {
    InitVisual(ZTContext::Layers::Hero);
    if (!Visual) {
        // A record without a model still plays: an empty visual keeps the hero's parts in place.
        Visual = &gameObject().AddChild("Visual");
        Visual->set_layer(ZTContext::Layers::Hero);
    }
    if (!cc) cc = GetComponent<CharacterController>();
    // The model's capsule becomes the controller's shape, scaled as the model is.
    if (auto* capsule = Visual->GetComponent<CapsuleCollider>(); capsule && cc) {
        // Height and centre follow the vertical scale and the radius the x scale: a 1.8 high
        // capsule on a model scaled by 1.1 gives 1.98.
        const Vector3 scale = Visual->transform().localScale();
        cc->set_height(capsule->height() * scale.y);
        cc->set_radius(capsule->radius() * scale.x);
        cc->set_center(capsule->center() * scale.y);
        // Its measures now live in the controller. Left in place, it would be a second collider
        // inside the hero's capsule.
        DestroyImmediate(capsule);
    }
    if (cc) {
        // Recorded after the resize, so these fields hold the final size.
        ColliderHeight = cc->height();
        ColliderRadius = cc->radius();
    }
}

// Clears before it creates, so calling it again after an update does not double the effects. The
// clearing also happens without a record.
void HeroController::CreateSpellEffectsControllers() {
    for (SpellEffectController* effect : gameObject().GetComponentsInChildren<SpellEffectController>(true))
        effect->DestroyEffect();
    if (!Char) return;
    for (const auto& effect : Char->SpellEffects)
        SpellEffectController::Generate(gameObject()).Initialize(nullptr, this, effect);
}

// Works on the visual already present; unlike InitHero it does not build one from the record.
void HeroController::InitHeroForPortrait() {
    isPortrait = true;
    gameObject().set_tag("Character");
    if (Visual) SceneObjectExtensions::SetLayerRecursively(Visual.get(), ZTContext::Layers::Hero);
    SetUpdateOffScreenEnabled(true);
    InitAnimators();
    AnimatorSetEnabled(true);
}

// The model stays hidden until the end of the frame and returns after the animators are rebound,
// so the pose in between is not seen. Visual is tested again after the wait because it may have
// changed meanwhile.
Routine HeroController::CompleteUpdateHero() {
    if (Visual) Visual->SetActive(false);
    co_await WaitForEndOfFrame{};
    AnimatorRebind();
    if (Visual) Visual->SetActive(true);
}

// The base set-up comes first, so the stats and the targeting are refreshed against the equipment
// now worn.
void HeroController::InitEquipment() {
    CharBaseController::InitEquipment();
    if (Char) Char->InitGameCharacterStats();
    if (targetController) targetController->CurrentWeaponChanged(Weapon());
}

// The legs' bones lie along different local axes by rig: the one pointing along the leg keeps scale 1.
void HeroController::SetBoneSize(bool big) {
    if (!Visual) return;
    // The scale is assigned, not multiplied, so repeated calls do not add up and false brings a
    // recognised bone back to 1.
    const float factor = big ? 1.15f : 1.0f;
    for (Animator* animator : Visual->GetComponentsInChildren<Animator>(true))
        for (HumanBodyBones leg : {HumanBodyBones::LeftUpperLeg, HumanBodyBones::RightUpperLeg}) {
            Transform* bone = animator->GetBoneTransform(leg);
            if (!bone) continue;
            const Vector3 angles = bone->localEulerAngles();
            // The angles tell which axis runs along the leg: above 100 degrees in x, that axis
            // keeps 1; otherwise the same test is made for z. With (180, 0, 0) and a factor of
            // 1.15 the scale becomes (1, 1.15, 1.15). If neither test holds, the bone is left
            // alone.
            if (angles.x > 100)
                bone->set_localScale({1, factor, factor});
            else if (angles.z > 100)
                bone->set_localScale({factor, 1, factor});
        }
}

// Finds an earlier light by name before creating one, so repeated calls adjust a single light.
// Range, intensity and height change only when positive, and not at all when the light is being
// switched off.
void HeroController::InitHeroLight(bool isEnabled, float lightRange, float lightIntensity, float lightY) {
    Transform* found = transform().Find("HeroLight");
    GameObject* object = found ? &found->gameObject() : nullptr;
    if (!object) {
        object = LevelPrefabs::CreateInstance("GameScene/Characters/HeroLight", &transform());
        if (!object) return;
        object->set_name("HeroLight");
    }
    // The light follows the layer the hero has at this moment; a later layer change needs another
    // call.
    object->set_layer(gameObject().layer());
    object->SetActive(isEnabled);
    if (!isEnabled) return;
    if (Light* light = object->GetComponent<Light>()) {
        if (lightRange > 0) light->range = lightRange;
        if (lightIntensity > 0) light->intensity = lightIntensity;
    }
    if (lightY > 0) {
        Vector3 local = object->transform().localPosition();
        local.y = lightY;
        object->transform().set_localPosition(local);
    }
}

// ---- queries and commands ----

GameObject* HeroController::GetCurrentTarget() const {
    return targetController ? targetController->CurrentTarget.get() : nullptr;
}

void HeroController::SetCurrentTarget(GameObject* autoTarget) {
    if (!targetController) return;
    targetController->SetCurrentTarget(autoTarget);
    targetController->UpdateTargetUI();
}

// Clears the vehicle, boat and horse along with the target. In contrast to SetCurrentTarget it
// does not ask for a UI refresh.
void HeroController::ResetCurrentTarget() {
    if (!targetController) return;
    targetController->SetCurrentTarget(nullptr);
    targetController->SetCurrentVehicle(nullptr);
    targetController->SetCurrentBoat(nullptr);
    targetController->SetCurrentHorse(nullptr);
}

// The targeting controller stores the opposite sense, hence the negation; without one the call has
// no effect.
void HeroController::SetControlsEnabled(bool isInputEnabled) {
    if (targetController) targetController->SetActionsDisabled(!isInputEnabled);
}

// Needed wherever Move will not run next, as when stunned or locked: Move is what normally
// refreshes these values, and the walking animation and step sounds would otherwise carry on.
void HeroController::StopMoving() {
    isMoving = false;
    currSpeed = 0;
    inputVec = Vector2::zero;
    AnimatorSetBool("Moving", false);
    AnimatorSetFloat("MoveSpeed", 0);
    if (sounds) sounds->StopStepsSounds();
    SetMovingHandsIKActive(false);
}

// Lifts both action locks and the stun, since the hero may have fallen in the middle of an action,
// and restores normal animation speed and movement without root motion.
void HeroController::Revive() {
    canAction = true;
    canMove = true;
    ClearStunned();
    SetCombatMode(false, true);
    AnimatorApplyRootMotion(false);
    AnimatorSetTrigger("ReviveTrigger");
    AnimatorSetSpeed(1);
}

void HeroController::UpdateSpeedFactor() {
    if (!Char) return;
    runSpeed = Char->GetRunSpeed();
    AnimatorSetFloat("MoveSpeedFactor", Char->GetMoveSpeedFactor(true));
}

// Update returns before Move while the hero is stunned, so the movement state has to be cleared
// here.
void HeroController::CheckStunned() {
    CharBaseController::CheckStunned();
    if (IsStunned()) StopMoving();
}

// ---- the frame ----

float HeroController::JumpAndGravity(float verticalVelocity, bool grounded, float gravity, float terminalVelocity,
                                     float deltaTime) {
    // A standing hero keeps a small downward speed that holds the capsule against the ground; at
    // zero it could lose contact on slopes and steps. An upward speed is left alone so that a rise
    // can begin. Gravity is still added afterwards: with -10 and a step of 0.02 the result is
    // -2.2.
    if (grounded && verticalVelocity < 0) verticalVelocity = -2.0f;
    // The terminal velocity bounds the fall: a negative speed is compared against its negative.
    if (verticalVelocity > -terminalVelocity)
        verticalVelocity = std::max(verticalVelocity + gravity * deltaTime, -terminalVelocity);
    return verticalVelocity;
}

float HeroController::NextSpeed(float current, float target, float inputMagnitude, float deltaTime,
                                float speedChangeRate) {
    // Within 0.1 of the target the speed snaps to it; otherwise the approach, which covers a
    // fraction of the rest at a time, would never quite arrive.
    if (current >= target - 0.1f && current <= target + 0.1f) return target;
    // From 2 towards 6 with full input, a step of 0.02 and a rate of 10, the fraction is 0.2 and
    // the result 2.8. The clamp keeps a long frame from overshooting, and a half-pushed stick
    // halves the speed aimed at.
    const float next =
        current + (target * inputMagnitude - current) * Mathf::Clamp(deltaTime * speedChangeRate, 0.0f, 1.0f);
    return Mathf::Round(next * 1000.0f) / 1000.0f;
}

// Degrees clockwise from forward, from 0 up to 360: right (1, 0, 0) gives 90 and left gives 270
// instead of -90. The early return fixes the angle of an idle stick at 0.
float HeroController::MoveAngle(Vector3 raw) {
    if (raw.sqrMagnitude() < 1e-10f) return 0;
    return Mathf::Repeat(Mathf::Atan2Deg(raw.x, raw.z), 360.0f);
}

// Prefers the scene camera's own yaw over the angle read from a transform, and falls back to 0
// without any camera.
float HeroController::CameraYaw() const {
    GameScene* scene = GameScene::Instance.get();
    if (scene && scene->gameCamera) return scene->gameCamera->Yaw();
    return mainCamera ? mainCamera->transform().eulerAngles().y : 0.0f;
}

void HeroController::Update() {
    if (!isInitialized || isPortrait) return;
    CharBaseController::Update();
    if (IsStunned()) return;
    const float dt = Time::deltaTime();
    // Refills before the input is read and also while the hero is locked, but not while it is
    // stunned. The cap prevents saving up beyond the maximum.
    if (RollingCurrentCharge < ROLLING_MAX_CHARGE)
        RollingCurrentCharge = std::min(RollingCurrentCharge + ROLLING_CHARGE_PER_SEC * dt, ROLLING_MAX_CHARGE);
    if (!inputEngine) return;
    inputEngine->Update();
    // Uses the grounded state from the previous frame; the next line refreshes it from the
    // capsule, whose state comes from its last move. Without a capsule the hero counts as airborne
    // and cannot roll.
    _verticalVelocity = JumpAndGravity(_verticalVelocity, isGrounded, Gravity, _terminalVelocity, dt);
    isGrounded = canRoll = cc && cc->isGrounded();
    if (animators.empty() || !mainAnimator) {
        // Logged once: a model without animators stays so for the whole play.
        if (!noAnimatorLogged_) LogHelper::LogDebugError("ERROR: There is no animator for character.", &gameObject());
        noAnimatorLogged_ = true;
        return;
    }
    // One action per frame, in this order of priority: roll, attack, weapon change, cast. A
    // one-time cast gets through to Cast even during an action; there a toggle still switches,
    // while a normal spell is held back by canAction.
    if (inputEngine->InputRoll && !isRolling && canMove && canRoll && RollingCurrentCharge > 1) {
        Roll();
    } else if (inputEngine->InputAttack && canAction) {
        Attack();
    } else if (inputEngine->ChangeWeapon && canAction) {
        ChangeHeroWeapon();
    } else if (inputEngine->InputCast &&
               (canAction || inputEngine->CastOptionType == InputEngine::SpellsCastTypes::OneTime)) {
        Cast(inputEngine->CastOption);
    }
    // Tested after the actions, because one started above may have just taken away the freedom to
    // move.
    if (!canMove || IsDead()) return;
    Move();
    if (sounds) sounds->Update(currSpeed);
}

void HeroController::Move() {
    const float dt = Time::deltaTime();
    const float full = IsCombatMode ? combatSpeed : runSpeed;
    inputVec = Vector2(inputEngine->InputHorizontal, inputEngine->InputVertical);
    inputRaw = Vector3(inputVec.x, 0, inputVec.y);
    // The starting speed is what the capsule really achieved, without its vertical part, so a hero
    // held up by a wall builds its speed up again instead of jumping to the old value.
    const Vector3 velocity = cc ? cc->velocity() : Vector3::zero;
    const float current = Vector2(velocity.x, velocity.z).magnitude();
    const bool hasInput = inputVec.sqrMagnitude() >= 1e-10f;
    const float target = hasInput ? full : 0.0f;
    const float speed = NextSpeed(current, target, inputVec.magnitude(), dt, SpeedChangeRate);
    currSpeedAbsolute = speed;
    // The animator receives a share of the full speed, 0.5 for 3 of 6. A full speed of zero is
    // replaced by 1 to avoid dividing by it.
    currSpeed = speed / (full > 0 ? full : 1.0f);

    Vector3 direction(inputVec.x, 0, inputVec.y);
    direction = direction.magnitude() > 1e-5f ? direction.normalized() : Vector3::zero;
    // Input is relative to the camera: pushing right (90) with a camera yaw of 30 gives a world
    // heading of 120.
    _targetRotation = Mathf::Atan2Deg(direction.x, direction.z) + CameraYaw();
    // In combat mode the body keeps its facing while the hero moves in other directions; MoveAngle
    // below tells the animator which way. During a roll the facing is fixed too.
    if (hasInput && !isRolling && !IsCombatMode) {
        // _rotationVelocity carries the smoothing from frame to frame, so it must persist between
        // calls.
        const float yaw = Mathf::SmoothDampAngle(transform().eulerAngles().y, _targetRotation, _rotationVelocity,
                                                 RotationSmoothTime, dt);
        transform().set_rotation(Quaternion::Euler(0, yaw, 0));
    }
    // Travel follows the target heading at once, while the body turns towards it gradually.
    const Vector3 heading = Quaternion::Euler(0, _targetRotation, 0) * Vector3::forward;
    // Horizontal and vertical motion go into a single move, so the grounded state read in the next
    // frame reflects both.
    if (cc) cc->Move(heading * (currSpeedAbsolute * dt) + Vector3(0, _verticalVelocity * dt, 0));
    AnimatorSetFloat("MoveSpeed", currSpeed);
    if (IsCombatMode) AnimatorSetFloat("MoveAngle", MoveAngle(inputRaw));
    if (!IsDead() && canMove) {
        isMoving = currSpeed > 0;
        AnimatorSetBool("Moving", isMoving);
        SetMovingHandsIKActive(isMoving);
    }
}

// ---- actions ----

void HeroController::Roll() {
    // Repeats the conditions on the roll itself because Roll can be called without going through
    // Update. A charge of exactly 1 is not enough.
    if (isRolling || !canRoll || RollingCurrentCharge <= 1) return;
    StartPausableCoroutine(FrontRoll());
}

Routine HeroController::FrontRoll() {
    AnimatorApplyRootMotion(true);
    AnimatorSetTrigger("DashTrigger");
    if (sounds) sounds->PlayDashSfx();
    isRolling = true;
    // Roll has checked that more than 1 is left, so the charge stays above zero.
    RollingCurrentCharge -= 1;
    const float length = animations ? animations->GetBaseLength("DashFwd") : 0;
    // The rolling state ends halfway through the clip, after 0.4 seconds for a clip of 0.8, or
    // after 0.5 seconds when the length is unknown. Until then Move does not turn the body.
    co_await WaitForSeconds{length > 0 ? length * 0.5f : 0.5f};
    isRolling = false;
    AnimatorApplyRootMotion(false);
}

void HeroController::Attack() {
    if (!canAction) return;
    // No weapon at all is treated as melee.
    auto weapon = Weapon();
    if (weapon && weapon->IsRanged())
        AttackRanged();
    else
        AttackMelee();
}

bool HeroController::ChangeHeroWeapon() {
    auto hero = Hero();
    // The record's ChangeWeapon stands last in the chain because it may alter the record: it is
    // reached only when no other condition forbids the change.
    if (IsStunned() || IsDead() || !canAction || !hero || !hero->ChangeWeapon()) return false;
    float unequip = 0;
    if (auto weapon = Weapon(); weapon && !IsUnarmedCard(*weapon)) {
        isChangingWeapon = true;
        AnimatorSetTrigger("ChangeWeaponTrigger");
        if (ikController) ikController->SetHandPositionActive(false, false);
        // The lock of 0.85 seconds matches the two waits of 0.425 in ChangeWeaponDelayed, so
        // control returns as the new weapon is ready. Without this branch both waits shrink to one
        // frame.
        StartPausableCoroutine(LockMovementAndAttack(0.85f, 0.85f, false, false, false, false, ""));
        unequip = 0.425f;
    }
    StartPausableCoroutine(ChangeWeaponDelayed(unequip, unequip));
    return true;
}

Routine HeroController::ChangeWeaponDelayed(float unequipLength, float equipLength) {
    if (unequipLength > 0)
        co_await WaitForSeconds{unequipLength};
    else
        co_await NextFrame{};
    // The hero may have died during the wait. The equipment is then left as it was, but the
    // routine still runs to the end so that isChangingWeapon is cleared.
    if (!IsDead()) {
        InitEquipment();
        if (GameScene* scene = GameScene::Instance.get()) scene->ReloadCurrentHeroWeapon();
    }
    if (equipLength > 0)
        co_await WaitForSeconds{equipLength};
    else
        co_await NextFrame{};
    isChangingWeapon = false;
}

// Finds the spell by its button binding, not by its place in the list; the first match that is not
// passive wins.
void HeroController::Cast(int castOption) {
    if (!Char) return;
    std::shared_ptr<GameCardSpell> spell;
    for (const auto& s : Char->Spells)
        if (s && !s->IsPassive && s->ButtonBinding == castOption) {
            spell = s;
            break;
        }
    if (!spell) {
        LogHelper::LogDebug("WARNING! SPELL NOT FOUND WITH BUTTON BINDING: " + std::to_string(castOption));
        return;
    }
    if (spell->IsToggle) {
        // Toggles of one group exclude each other, so turning one on first turns the others off.
        // Turning one off touches no other, and an empty group name means no exclusion.
        if (!spell->IsToggleActive && !spell->ToggleGroup.empty())
            for (const auto& other : Char->Spells)
                if (other && other != spell && other->IsToggle && other->IsToggleActive &&
                    other->ToggleGroup == spell->ToggleGroup)
                    other->IsToggleActive = false;
        spell->IsToggleActive = !spell->IsToggleActive;
        // A toggle ends here: it changes its flag without the canAction and IsCastable tests
        // below.
        return;
    }
    // Carries just the mana and the weapon to IsCastable, so the check needs no full character
    // record.
    struct Caster {
        int MPCurrent;
        std::shared_ptr<GameCardEquipment> Weapon;
    };
    if (canAction && spell->IsCastable(Caster{Char->MPCurrent, Weapon()})) CastSpell(spell, castOption);
}

GameObject* HeroController::GetAutoTarget(bool isRangedAttack, bool isSpell) {
    // Must come before the search, which receives the current target as an argument and should not
    // be given a dead one.
    if (targetController) targetController->CheckTargetDead();
    GameScene* scene = GameScene::Instance.get();
    const Transform& view = scene && scene->gameCamera ? scene->gameCamera->transform() : transform();
    auto weapon = Weapon();
    const bool rangedWeapon = weapon && weapon->IsRanged();
    float angle, distance;
    bool preferAngle, preferCharacters;
    if (isRangedAttack || isSpell) {
        angle = 120;
        // A spell uses the weapon's reach if that weapon is ranged, and 15 in the other cases.
        distance = rangedWeapon ? GetRangedAttackDistance() : 15.0f;
        preferAngle = true;
        preferCharacters = isSpell;
    } else {
        angle = 300;
        // Looks beyond the striking distance: a reach of 2 searches up to 3, in a wide arc of 300
        // degrees.
        distance = 1.5f * GetMeleeAttackDistance();
        preferAngle = false;
        preferCharacters = false;
    }
    return AIUtils::GetClosestAttackTarget(transform(), view, ZTConsts::CharParams::SightOffset, angle, distance,
                                           AttackTargetMask(), ZTConsts::CharParams::TargetOffset,
                                           AttackMeleeIgnoreMask(), false, GetCurrentTarget(), preferAngle,
                                           preferCharacters);
}

// Holds the hero for the length of an action and then releases it. An empty lockAttackId, as the
// weapon change passes, means the release is unconditional.
Routine HeroController::LockMovementAndAttack(float lockTime, float animationTime, bool isAttack, bool isMelee,
                                              bool isSpell, bool useCombatMode, std::string lockAttackId) {
    (void)animationTime;
    canAction = false;
    // Combat mode leaves canMove alone, so the hero can go on moving at combatSpeed; any other
    // action roots it to the spot.
    if (useCombatMode) {
        SetCombatMode(true, false);
    } else {
        canMove = false;
        StopMoving();
    }
    AnimatorApplyRootMotion(isMelee || isSpell);
    co_await WaitForSeconds{lockTime};
    // A newer attack replaced this one: its own lock releases the hero.
    if (!lockAttackId.empty() && lockAttackId != attackId) co_return;
    // Everything taken at the start is given back here, including combat mode, before the combo is
    // considered.
    canAction = true;
    canMove = true;
    AnimatorApplyRootMotion(false);
    SetCombatMode(false, false);
    if (!isAttack) co_return;
    if (MaxAttackOptions() > 1) {
        // Steps through the attack variants in a circle: with three options 0, 1, 2 and then 0
        // again. CheckSequentialAttacks gets the id of this attack to work with.
        attackOption = (attackOption + 1) % MaxAttackOptions();
        StartRoutine(CheckSequentialAttacks(lockAttackId));
    } else {
        attackOption = 0;
    }
}

using L = ZTContext::Layers;
// These overrides supply the hero's side of the layer masks, so code that asks through them, such
// as GetAutoTarget, needs no layer names of its own.
int HeroController::AttackTargetMask() const { return L::HeroAttackTargetMask; }
int HeroController::AttackTargetMaskIncludeVehicles() const { return L::HeroAttackTargetMaskIncludeVehicles; }
int HeroController::AttackHitMask() const { return L::HeroAttackHitMask; }
int HeroController::AttackMeleeIgnoreMask() const { return L::HeroAttackIgnoreMask; }
int HeroController::SpellEnemyTargetMask() const { return L::HeroSpellEnemyTargetMask; }
int HeroController::SpellEnemyIgnoreTargetMask() const { return L::HeroSpellEnemyIgnoreMask; }
int HeroController::SpellAllyTargetMask() const { return L::HeroSpellAllyTargetMask; }
// Differs from the mask above in that the hero may be a target too.
int HeroController::SpellAllyAndSelfTargetMask() const { return L::HeroSpellAllyAndHeroTargetMask; }
int HeroController::SpellAllyIgnoreTargetMask() const { return L::HeroSpellAllyIgnoreMask; }

}  // namespace kvl
