/*
 * Builds a fighting character around its Char record and keeps its model, animator, equipment and
 * combat state in step with it. InitVisual comes first, as it creates the model and lifts its
 * Animator onto the character; FinishInitialization then adds body, mount points and sounds and
 * ends in InitEquipment, which can be run again when the gear changes. In play, attacks read their
 * timing and reach from here, and melee hits pass through ResolveMeleeHitOn to the scene. Attack
 * routines share attackId, attackOption, canAction and IsCombatMode with these methods, while
 * LateUpdate carries out the turns that LookAt requests.
 */
#include "characters/base/CharBaseController.h"
#include "characters/base/HealthTaken.h"
#include "characters/base/StillBody.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "characters/base/AnimationHelper.h"
#include "characters/base/CharAnimations.h"
#include "characters/base/CharIKController.h"
#include "characters/base/CharRagdoll.h"
#include "characters/hero/HeroController.h"
#include "core/consts/ZTConsts.h"
#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "data/characters/CharStatsHelper.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/extras/floatingtext/FloatingTextFollower.h"
#include "engine/extras/motion/MountPoints.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Instantiate.h"
#include "game/combat/HitStop.h"
#include "game/scene/GameScene.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/characters/Ally.h"
#include "rules/characters/Enemy.h"
#include "rules/characters/LevelCharacter.h"
#include "rules/locations/LevelHelper.h"
#include "scenes/audio/CharSounds.h"
#include "scenes/framework/GameUIHelper.h"
#include "vehicles/cars/BaseVehicleController.h"
#include "world/level/LevelHelperScene.h"
#include "world/level/LevelPrefabs.h"
#include "world/level/PoolManager.h"
#include "world/objects/BreakableObject.h"
#include "world/weapons/WeaponController.h"

namespace kvl {

// The blank CharSounds keeps the pointer non-null until FinishInitialization builds one bound to
// this character.
CharBaseController::CharBaseController() : sounds(std::make_shared<CharSounds>()) {}

// The copy points to the same Char, so damage to one counts for both until Char is replaced. As
// isInitialized is copied too, a copy of a finished character needs FinishInitialization(true) to
// be set up again. A member missing from this list starts at its default, as ragdoll does, so a
// new field has to be added here if it should carry over.
CharBaseController::CharBaseController(const CharBaseController& other)
    : CharAnimatedController(other),
      Char(other.Char),
      AttackedByProjectileAttackId(other.AttackedByProjectileAttackId),
      sounds(std::make_shared<CharSounds>()),
      animations(other.animations),
      rb(other.rb),
      ikController(other.ikController),
      floatingTextFollow(other.floatingTextFollow),
      mountPoints(other.mountPoints),
      obstacle(other.obstacle),
      attackOption(other.attackOption),
      attackId(other.attackId),
      isInitialized(other.isInitialized),
      isIKActiveWhileMoving(other.isIKActiveWhileMoving),
      Visual(other.Visual),
      WeaponVisual(other.WeaponVisual),
      ShieldVisual(other.ShieldVisual),
      canAction(other.canAction),
      isUnderAttack(other.isUnderAttack),
      targetRotation(other.targetRotation),
      hasTargetRotation(other.hasTargetRotation),
      hasUsedTip2(other.hasUsedTip2),
      IsCombatMode(other.IsCombatMode),
      IsAttackingMelee(other.IsAttackingMelee),
      ColliderHeight(other.ColliderHeight),
      ColliderRadius(other.ColliderRadius),
      HitYRange(other.HitYRange),
      BloodScale(other.BloodScale),
      BloodSplatScale(other.BloodSplatScale),
      BloodSplatColor(other.BloodSplatColor),
      IsMechanical(other.IsMechanical),
      HitCenterOffset(other.HitCenterOffset),
      Died(other.Died),
      scene_(other.scene_),
      isStunned_(other.isStunned_) {
    // Routines belong to the original's object; the copy starts with none.
    playAnimatorStateCoroutine = {};
    m_Coroutines.clear();
}

CharBaseController::~CharBaseController() = default;

// ---- kinds and state ----

bool CharBaseController::IsHero() const { return Char && Char->CharType() == ZTConsts::CharTypes::Hero; }
bool CharBaseController::IsAlly() const { return Char && Char->CharType() == ZTConsts::CharTypes::Ally; }
bool CharBaseController::IsEnemy() const { return Char && Char->CharType() == ZTConsts::CharTypes::Enemy; }
bool CharBaseController::IsPlaying() const { return Char && Char->IsPlaying(); }
// A character without Char counts as not dead, just as it counts as no hero, ally or enemy.
bool CharBaseController::IsDead() const { return Char && Char->Status == ZTConsts::CharStatuses::Dead; }

std::shared_ptr<GameCardEquipment> CharBaseController::Weapon() const { return Char ? Char->Weapon() : nullptr; }
std::shared_ptr<GameCardEquipment> CharBaseController::Shield() const { return Char ? Char->Shield() : nullptr; }

// Never below 1, also without a weapon, so callers can divide by the result and loop up to it.
int CharBaseController::MaxAttackOptions() const {
    auto weapon = Weapon();
    return weapon && weapon->AttackOptions > 0 ? weapon->AttackOptions : 1;
}

Color CharBaseController::BloodColor() const { return ZTConsts::BloodColors::RedDefault; }

// A missing animator or avatar gives false, so false alone does not prove a humanoid.
bool CharBaseController::AnimIsNotHumanoid() const {
    const Animator* main = mainAnimator.get();
    return main && main->avatar() && !main->avatar()->isHuman;
}

// ---- set-up ----

void CharBaseController::InitVisual(int layer) {
    // The old model has to be gone at once, since the searches for child components later in the
    // set-up would still find its parts.
    if (Visual) DestroyImmediate(Visual.get());
    Visual = nullptr;
    if (!Char) return;
    GameObject* prefab = LevelPrefabs::GetCharacterPrefab(*Char);
    if (!prefab) return;
    GameObject& visual = Instantiate(*prefab, &transform());
    visual.transform().set_localPosition(Vector3::zero);
    Visual = &visual;
    // A scale of 0 or less counts as unset and 1 needs no work. A record that is both Enemy and
    // Ally is capped: a VisualScale of 2 with a ScaleMaxAlly of 1.4 becomes 1.4.
    if (auto enemy = std::dynamic_pointer_cast<Enemy>(Char);
        enemy && enemy->VisualScale > 0 && enemy->VisualScale != 1) {
        if (std::dynamic_pointer_cast<Ally>(Char) && enemy->BuildStats && enemy->BuildStats->ScaleMaxAlly > 0 &&
            enemy->BuildStats->ScaleMaxAlly < enemy->VisualScale) {
            // The lowered scale is what the record keeps (and saves).
            enemy->VisualScale = enemy->BuildStats->ScaleMaxAlly;
        }
        // Multiplies the prefab's own scale instead of replacing it, so a prefab at 0.5 with a
        // VisualScale of 1.4 ends at 0.7.
        visual.transform().set_localScale(visual.transform().localScale() * enemy->VisualScale);
    }
    CharStatsHelper::SetupCharVisual(*this);
    SceneObjectExtensions::SetLayerRecursively(&visual, layer);
    // Needs Visual to be set already, because the Animator to move is looked up below it.
    MoveAnimatorIntoController();
    if (Transform* portrait = SceneObjectExtensions::FindChildRecursive(&visual.transform(), "PortraitCameraPosition"))
        PortraitCameraPosition = portrait;
    if (Transform* icon = SceneObjectExtensions::FindChildRecursive(&visual.transform(), "IconCameraPosition"))
        IconCameraPosition = icon;
}

namespace {

// Avatars name bones by their path below the animated object. The model's state machine moves up onto the
// character's object, so each path gains the way down from there to the model's animated object.
std::shared_ptr<const Avatar> RerootedAvatar(const std::shared_ptr<const Avatar>& avatar, const Transform& from,
                                             const Transform& to) {
    if (!avatar) return nullptr;
    std::string prefix;
    // Climbs from the animated object and puts each parent's name in front, leaving out the
    // character itself. For Body under Model the prefix is "Model/Body/", so the bone path
    // "Hips/Spine" becomes "Model/Body/Hips/Spine".
    for (const Transform* t = &from; t && t != &to; t = t->parent()) prefix = t->gameObject().name() + "/" + prefix;
    // An empty prefix means both are the same object, so the shared avatar can be used as it is.
    if (prefix.empty()) return avatar;
    // The paths go into a new Avatar, because the source is shared and const.
    auto moved = std::make_shared<Avatar>();
    moved->isHuman = avatar->isHuman;
    for (const auto& [bone, path] : avatar->bones) moved->bones[bone] = prefix + path;
    return moved;
}

}  // namespace

// Leaves the character's own Animator as the one in charge, with the model's avatar and
// controller. The model's Animator is destroyed at the end, so everything needed from it has to be
// read before that.
void CharBaseController::MoveAnimatorIntoController() {
    Animator* model = Visual ? Visual->GetComponentInChildren<Animator>(true) : nullptr;
    if (!model) {
        LogHelper::LogDebugError("Visual doesn't have the Animator Controller!", &gameObject());
        return;
    }
    Animator* own = GetComponent<Animator>();
    if (!own) own = &gameObject().AddComponent<Animator>();
    own->set_avatar(nullptr);
    own->set_avatar(RerootedAvatar(model->avatar(), model->transform(), transform()));
    own->set_cullingMode(AnimatorCullingMode::CullUpdateTransforms);
    own->set_runtimeAnimatorController(model->runtimeAnimatorController());
    // Binding has to follow the new avatar and controller, since it resolves the bones they name.
    own->Rebind();
    model->set_enabled(false);
    DestroyImmediate(model);
}

void CharBaseController::InitMountPoints() {
    MountPoints* own = GetComponent<MountPoints>();
    if (!own)
        own = &gameObject().AddComponent<MountPoints>();
    else
        own->points.clear();
    mountPoints = own;
    MountPoints* model = Visual ? Visual->GetComponent<MountPoints>() : nullptr;
    if (!model) return;
    for (const char* name : {"RHand", "LHand", "LShield"}) {
        if (MountPoint* point = model->GetMountPoint(name)) {
            // Points are copied by value, as the model's component is destroyed below.
            MountPoint copy = *point;
            copy.ignoreParentScale = false;
            own->points.push_back(copy);
        }
    }
    DestroyImmediate(model);
}

// Acts at once and clears both pointers, so InitEquipment starts with nothing mounted and a weapon
// or shield that is not replaced reads as null.
void CharBaseController::DestroyEquipment() {
    if (WeaponVisual) DestroyImmediate(&WeaponVisual->gameObject());
    if (ShieldVisual) DestroyImmediate(&ShieldVisual->gameObject());
    WeaponVisual = nullptr;
    ShieldVisual = nullptr;
}

// The order matters: the weapon must be mounted before the clips are set up and the hands IK looks
// for a HandPosition, and the animators are initialised after the clips they play.
void CharBaseController::InitEquipment() {
    DestroyEquipment();
    GameScene* scene = GameScene::Instance.get();
    // Gear is hidden only in a scene that has actions disabled, and even there a display
    // controller still shows it. Without a scene it is shown.
    const bool showEquipment = IsDisplayController() || !scene || !scene->IsActionsDisabledInScene();
    if (showEquipment && Char && Visual) {
        if (auto weapon = Weapon()) {
            // Such a weapon is a part of the model itself, so a controller is added to that part
            // instead of mounting a separate object.
            if (weapon->IsCharAttack) {
                try {
                    Transform* part = nullptr;
                    Visual->VisitHierarchy(
                        [&part](GameObject& o) {
                            // The first object with this name wins; later ones are ignored.
                            if (!part && o.name() == "WEAPON") part = &o.transform();
                        },
                        false);
                    if (part) {
                        auto& controller = part->gameObject().AddComponent<WeaponController>();
                        controller.Equipment = weapon;
                        WeaponVisual = &controller;
                        LevelHelper::CreateTrail(IsHero(), *Visual, controller, weapon);
                    }
                } catch (const std::exception& e) {
                    // A failure here is only logged, so the character still gets its animations,
                    // meshes and IK.
                    LogHelper::LogDebugError(std::string("Err: ") + e.what());
                }
            } else {
                WeaponVisual =
                    LevelHelper::MountWeapon(Char, *Visual, mountPoints.get(),
                                             LevelHelper::GetEquipmentMountPoint(*weapon), weapon, IsHero(), true);
                if (scene && scene->Pool) scene->Pool->PreloadWeaponProjectiles(weapon);
            }
        }
        // The category is tested because the slot may hold something other than a shield.
        if (auto shield = Shield(); shield && shield->EquipmentCategory == ZTConsts::EquipCategories::Shield)
            ShieldVisual =
                LevelHelper::MountWeapon(Char, *Visual, mountPoints.get(), "LShield", shield, IsHero(), false);
    }
    // The new weapon may have fewer options than the last, so an old index such as 2 could be out
    // of range.
    attackOption = 0;
    UpdateSpeedFactor();
    AnimationHelper::SetupAnimationClips(*this);
    InitAnimators();
    InitMeshes();
    // Immediate, so a delayed switch-off still waiting from the previous weapon is dropped.
    SetCombatMode(false, true);
    InitHandsIK();
    isIKActiveWhileMoving = animations && animations->IsForcedIKHands("MoveFwdWalk");
    // Has to follow InitMeshes: it replaces the Off set there for skinned meshes under Visual,
    // while skinned meshes elsewhere on the character keep Off.
    if (Visual)
        for (Renderer* r : Visual->GetComponentsInChildren<Renderer>(true))
            r->lightProbeUsage = LightProbeUsage::BlendProbes;
}

// Only the hero's meshes go on updating off screen. Each InitEquipment runs this again and so
// overrides an earlier SetUpdateOffScreenEnabled.
void CharBaseController::InitMeshes() {
    for (SkinnedMeshRenderer* mesh : gameObject().GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
        mesh->updateWhenOffscreen = IsHero();
        mesh->quality = SkinQuality::Auto;
        mesh->shadowCastingMode = ShadowCastingMode::On;
        mesh->receiveShadows = true;
        mesh->lightProbeUsage = LightProbeUsage::Off;
        mesh->reflectionProbeUsage = ReflectionProbeUsage::Off;
    }
}

void CharBaseController::SetUpdateOffScreenEnabled(bool enabled) {
    for (SkinnedMeshRenderer* mesh : gameObject().GetComponentsInChildren<SkinnedMeshRenderer>(true))
        mesh->updateWhenOffscreen = enabled;
}

// Has three outcomes. With IK wanted and a hand position found, the controller is created or
// reused; with IK not wanted it is removed; with IK wanted but no position found, whatever exists
// is left untouched. The weapon's own HandPosition goes before one found in the model.
void CharBaseController::InitHandsIK() {
    Transform* handPosition = nullptr;
    const bool wanted = AnimIsHumanoid() && animations && animations->IsIKHandsRequired();
    if (wanted) {
        if (WeaponVisual && WeaponVisual->HandPosition)
            handPosition = WeaponVisual->HandPosition.get();
        else if (Visual)
            handPosition = SceneObjectExtensions::FindChildRecursive(&Visual->transform(), "HandPosition");
    }
    if (handPosition) {
        CharIKController* ik = gameObject().GetComponentInChildren<CharIKController>(true);
        if (!ik) ik = &gameObject().AddComponent<CharIKController>();
        ikController = ik;
        ik->Init(*this, IsHero() && GameCardEquipmentHelper::WeaponHasIKRotation(Weapon()));
        ik->SetHandPosition(handPosition);
    } else if (!wanted) {
        if (CharIKController* ik = gameObject().GetComponentInChildren<CharIKController>(true)) DestroyImmediate(ik);
        ikController = nullptr;
    }
}

void CharBaseController::FinishInitialization(bool isUpdate) {
    // A second call does nothing unless isUpdate asks for a rebuild, which reuses the holder and
    // follower instead of adding more.
    if (!isUpdate && isInitialized) return;
    // The follower moves the object it sits on above the followed renderer: on the character itself it
    // would lift the character (and its renderer with it) every frame, so it rides a holder child.
    Transform* holder = transform().Find("FloatingText");
    if (!holder) holder = &gameObject().AddChild("FloatingText").transform();
    FloatingTextFollower* follower = holder->gameObject().GetComponent<FloatingTextFollower>();
    if (!follower) follower = &holder->gameObject().AddComponent<FloatingTextFollower>();
    floatingTextFollow = follower;
    InitRagdoll();
    InitRigidBody();
    InitMountPoints();
    InitAnimators();
    // The text floats 0.1 above the collider but at most 4 up: a height of 1.8 gives 1.9, a height
    // of 6 gives 4.
    follower->worldOffset = Vector3(0, std::min(ColliderHeight + 0.1f, 4.0f), 0);
    GameObject& followed = Visual ? *Visual : gameObject();
    follower->targetRenderer = followed.GetComponentInChildren<Renderer>(true);
    // Every character builds its own sounds: a copy of a template must never play through the template's
    // sources.
    sounds = std::make_shared<CharSounds>(*this);
    // Comes after InitMountPoints and the sounds, because weapons and shields are mounted through
    // mountPoints.
    InitEquipment();
    isInitialized = true;
}

void CharBaseController::InitRagdoll(Transform* rootBone) {
    // A ragdoll is built once and kept. If no ragdoll parts are found the pointer stays null, and
    // a later call tries again.
    if (ragdoll) return;
    auto found = std::make_shared<CharRagdoll>(*this, rootBone);
    if (found->HasRagdollComponents()) ragdoll = std::move(found);
}

void CharBaseController::InitRigidBody() { rb = &SetUpStillBody(gameObject()); }

void CharBaseController::InitNavMeshObstacle(float radius, Vector3 center, float height) {
    obstacle = &SetUpCarvingObstacle(gameObject(), radius, center, height);
}

void CharBaseController::InitAnimations(const std::shared_ptr<const AnimatorOverrideController>& controller,
                                        const std::shared_ptr<GameCardEquipment>& equip) {
    animations = std::make_shared<CharAnimations>();
    animations->Init(*this, controller, equip);
    // Routines need an active object; an inactive character gets its speed factor from OnEnable
    // instead.
    if (gameObject().activeInHierarchy()) StartRoutine(MoveSpeedFactorRoutine());
    if (IsHero() && sounds) sounds->InitWeaponEffects(*this);
}

Routine CharBaseController::MoveSpeedFactorRoutine() {
    // Two frame ends pass before the factor is written, so it comes after the rest of the set-up
    // done in this frame.
    co_await WaitForEndOfFrame{};
    co_await WaitForEndOfFrame{};
    SetMoveSpeedFactor();
}

void CharBaseController::SetMoveSpeedFactor() {
    if (Char) AnimatorSetFloat("MoveSpeedFactor", Char->GetMoveSpeedFactor(true));
}

void CharBaseController::OnEnable() {
    CharAnimatedController::OnEnable();
    // Sends the factor again each time the character is enabled, which also covers one whose
    // animations were set up while it was inactive.
    if (Char) SetMoveSpeedFactor();
}

void CharBaseController::SetWeaponVisualEnabled(bool enabled) {
    if (WeaponVisual) WeaponVisual->gameObject().SetActive(enabled);
    if (ShieldVisual) ShieldVisual->gameObject().SetActive(enabled);
}

// ---- animation state ----

void CharBaseController::SetCombatMode(bool combatMode, bool immediate) {
    // Any waiting switch-off is cancelled first. Without this, turning the mode on right after a
    // request to turn it off would be undone two frames later.
    if (combatModeUpdateCouroutine) StopRoutine(combatModeUpdateCouroutine);
    combatModeUpdateCouroutine = {};
    if (combatMode || immediate) {
        DoUpdateCombatMode(combatMode);
        return;
    }
    // Only a plain switch-off is delayed, which gives a following attack the chance to keep the
    // mode on.
    if (gameObject().activeInHierarchy()) combatModeUpdateCouroutine = StartRoutine(CombatModeOffRoutine());
}

Routine CharBaseController::CombatModeOffRoutine() {
    co_await WaitForEndOfFrame{};
    co_await WaitForEndOfFrame{};
    combatModeUpdateCouroutine = {};
    DoUpdateCombatMode(false);
}

void CharBaseController::DoUpdateCombatMode(bool combatMode) {
    // An unchanged mode must not fire the trigger again, or the animator would repeat its
    // transition.
    if (IsCombatMode == combatMode) return;
    IsCombatMode = combatMode;
    // The flag still follows for a dead character, but its animator gets no new state that could
    // disturb the death pose.
    if (IsDead()) return;
    AnimatorSetBool("IsCombatMode", combatMode);
    AnimatorSetTrigger("CombatModeChanged");
    if (!combatMode) TryDeactivateHandsIK();
}

void CharBaseController::SetMoving(bool moving, float moveSpeed) {
    AnimatorSetBool("Moving", moving);
    AnimatorSetFloat("MoveSpeed", moveSpeed);
    // Moving at speed 0 counts as standing still for the hands.
    SetMovingHandsIKActive(moveSpeed > 0 ? moving : false);
}

void CharBaseController::SetMovingHandsIKActive(bool moving) {
    // In combat mode the attack routine owns the hands, so walking may change them only outside it
    // and only when the walk animation demands IK.
    if (!ikController || !isIKActiveWhileMoving || IsCombatMode) return;
    if (ikController->IsHandPositionActive != moving) ikController->SetHandPositionActive(moving, false);
}

bool CharBaseController::IsHandsIKActive() const { return ikController && ikController->IsHandPositionActive; }

void CharBaseController::DeactivateHandsIK() {
    if (ikController) ikController->SetHandPositionActive(false, false);
}

// A running IK routine is left alone: IsCombatMode is already false by the time DoUpdateCombatMode
// calls this, so that routine will release the hands itself.
void CharBaseController::TryDeactivateHandsIK() {
    if (!ikActivateCoroutine || ikActivateCoroutine.finished()) DeactivateHandsIK();
}

// Only stores the wanted rotation; LateUpdate turns the character over the next frames.
void CharBaseController::LookAt(Vector3 position) {
    Vector3 direction = position - transform().position();
    direction.y = 0;
    // A point straight above, below or on the character gives no horizontal direction to face, so
    // the earlier target rotation stays.
    if (direction == Vector3::zero) return;
    targetRotation = Quaternion::LookRotation(direction);
    hasTargetRotation = true;
}

Quaternion CharBaseController::TargetRotation() const {
    return hasTargetRotation ? targetRotation : transform().rotation();
}

void CharBaseController::LateUpdate() {
    if (!hasTargetRotation) return;
    // Each frame covers a share of what remains: at 0.02 seconds per frame about a fifth, so the
    // turn starts fast and slows down.
    Quaternion now = Quaternion::Lerp(transform().rotation(), targetRotation, 10.0f * Time::deltaTime());
    transform().set_rotation(now);
    // The turn would otherwise creep towards its goal without end, so it stops once within half a
    // degree.
    if (Quaternion::Angle(now, targetRotation) <= 0.5f) hasTargetRotation = false;
}

// ---- attack figures ----

float CharBaseController::GetAttackCooldown(int option, bool forceMelee) const {
    // A negative option stands for the current one.
    if (option < 0) option = attackOption;
    if (!Char || !animations) return 0;
    auto weapon = Weapon();
    // Passing forceMelee lets a ranged weapon be timed by its melee animation, as when Attack
    // strikes with it.
    const bool ranged = weapon && weapon->IsRanged() && !forceMelee;
    return Char->GetAttackCooldown(animations->GetAttackTargetLength(option, ranged),
                                   animations->GetAttackLockFactor(option, ranged));
}

float CharBaseController::GetMeleeAttackDistance() const {
    auto weapon = Weapon();
    // The radius is added so that reach counts from the body's edge: bare hands with a radius of
    // 0.4 reach 1.6.
    return ColliderRadius + (weapon ? weapon->GetMeleeAttackDistance() : 1.2f);
}

float CharBaseController::GetRangedAttackDistance() const {
    auto weapon = Weapon();
    return ColliderRadius + (weapon ? weapon->GetRangedAttackDistance() : 1.2f);
}

// Averages the cooldowns, not the bare clip lengths: options of 0.8, 1.0 and 1.2 give 1.0.
float CharBaseController::GetAvgAnimationLength() const {
    const int options = MaxAttackOptions();
    float total = 0;
    for (int i = 0; i < options; ++i) total += GetAttackCooldown(i, false);
    return total / static_cast<float>(options);
}

float CharBaseController::GetDamagePerSecond(bool excludeActiveSpells) const {
    if (!Char || !Weapon()) return 0;
    const float length = GetAvgAnimationLength();
    // Guards the division, as the average is 0 when animations are missing. An average damage of
    // 30 over 1.5 seconds gives 20.
    if (length <= 0) return 0;
    return static_cast<float>(Char->GetCurrentAvgDamage(excludeActiveSpells)) / length;
}

// An id unchanged after one second means no new attack has begun, so the sequence starts again at
// option 0.
Routine CharBaseController::CheckSequentialAttacks(std::string lastAttackId) {
    co_await WaitForSeconds{1.0f};
    if (attackId == lastAttackId) attackOption = 0;
}

GameObject* CharBaseController::ResolveMeleeHit(const std::vector<GameObject*>& struck, CharBaseController* autoTarget,
                                                float splashFactor) {
    return ResolveMeleeHitOn(struck, autoTarget ? &autoTarget->gameObject() : nullptr, splashFactor);
}

// Picks one primary object in a fixed order: the auto target if it was struck, then the first
// character, then a breakable, then a vehicle. It returns that object, or null when there is no
// scene or nothing fitting was struck.
GameObject* CharBaseController::ResolveMeleeHitOn(const std::vector<GameObject*>& struck, GameObject* autoTarget,
                                                  float splashFactor) {
    GameScene* scene = Scene() ? Scene() : GameScene::Instance.get();
    if (!scene || struck.empty()) return nullptr;
    GameObject* primary = nullptr;
    // A target that has left the struck area since the swing began is not hit.
    if (autoTarget && std::find(struck.begin(), struck.end(), autoTarget) != struck.end()) primary = autoTarget;
    for (GameObject* o : struck)
        if (!primary && o && o->GetComponent<CharBaseController>()) primary = o;
    BreakableObject* breakable = nullptr;
    BaseVehicleController* vehicle = nullptr;
    if (primary) {
        // The auto target need not be a character. The parents are searched as well, because the
        // struck object may be a child of the breakable or vehicle.
        if (!primary->GetComponent<CharBaseController>()) {
            breakable = primary->GetComponentInParent<BreakableObject>();
            if (!breakable) vehicle = primary->GetComponentInParent<BaseVehicleController>();
        }
    } else {
        for (GameObject* o : struck)
            if (o && (breakable = o->GetComponentInParent<BreakableObject>())) {
                primary = o;
                break;
            }
        // Vehicles are tried only after the whole list has been searched for breakables.
        if (!primary)
            for (GameObject* o : struck)
                if (o && (vehicle = o->GetComponentInParent<BaseVehicleController>())) {
                    primary = o;
                    break;
                }
    }
    if (!primary) return nullptr;
    auto* target = primary->GetComponent<CharBaseController>();
    if (!target) {
        if (breakable)
            scene->HandleBreakableAttacked(*breakable);
        else if (vehicle)
            scene->HandleVehicleAttacked(this, *vehicle, false, nullptr, false, Vector3::zero, false, 0);
        return primary;
    }
    auto result = scene->HandleMeleeAttack(this, target, 0);
    // Without a result there is neither hit stop nor splash, but the object still counts as
    // struck.
    if (!result) return primary;
    // Only the hero's hits cause a hit stop, and only when they do damage and are critical or
    // deadly.
    if (IsHero() && result->IsDamaged && (result->IsCrit || result->IsTargetDead)) {
        HitStop* stop = scene->GetComponent<HitStop>();
        if (!stop) stop = &scene->gameObject().AddComponent<HitStop>();
        stop->Begin();
    }
    // Splash is worked out from the primary's result, so the primary has to be handled first. A
    // factor of 0.5 and 9 damage give 4.5, rounded to 4 for every other struck character; a
    // rounded 0 hits nobody.
    if (splashFactor > 0 && result->IsDamaged && result->DamageForSplash >= 1) {
        const int splash = SplashDamage(splashFactor, result->DamageForSplash);
        if (splash >= 1)
            for (GameObject* o : struck) {
                // A character that the primary's hit took out of the world is not there to splash.
                if (!o || o == primary || !o->activeInHierarchy()) continue;
                if (auto* other = o->GetComponent<CharBaseController>()) scene->HandleMeleeAttack(this, other, splash);
            }
    }
    return primary;
}

int CharBaseController::SplashDamage(float splashFactor, int damageForSplash) {
    // Halves go to the even neighbour, so 2.5 gives 2 and 1.5 gives 2.
    return static_cast<int>(std::nearbyint(static_cast<double>(splashFactor) * damageForSplash));
}

// Full accuracy up to 3, then a fixed loss for each unit, with the division cut to a whole number.
// For a zero distance of 13 the loss is 100 / 10 = 10, so a shot at 8 has 50.
float CharBaseController::ShotAccuracy(float distance, int zeroAccuracyDistance) {
    if (distance <= 3.0f) return 100.0f;
    // The second test also keeps the division below from meeting a divisor of 0 or less.
    if (distance >= static_cast<float>(zeroAccuracyDistance) || zeroAccuracyDistance <= 3) return 0.0f;
    const int perMetre = 100 / (zeroAccuracyDistance - 3);
    return std::max(0.0f, 100.0f - (distance - 3.0f) * static_cast<float>(perMetre));
}

// Swings to alternate sides with growing steps: indexes 0 to 4 give 0, 10, -10, 20 and -20.
float CharBaseController::FanAngle(int index) {
    float angle = 0;
    for (int i = 1; i <= index; ++i) angle += (i % 2 == 1 ? 10.0f : -10.0f) * static_cast<float>(i);
    return angle;
}

// Spreads count points evenly on a level circle. For index 1 of 4 with radius 0, the radius
// becomes 10 and the angle 90 degrees, which puts the point 10 along z from the centre. A count
// below 1 is treated as 1.
Vector3 CharBaseController::RingPoint(Vector3 centre, int index, int count, float radius) {
    if (radius <= 0) radius = 10.0f;
    const double step = 360.0 / std::max(count, 1);
    const double angle = index * step * 3.14159265358979323846 / 180.0;
    return centre +
           Vector3(static_cast<float>(radius * std::cos(angle)), 0, static_cast<float>(radius * std::sin(angle)));
}

// ---- health, stun and effects ----

Event<CharBaseController&, CharBaseController*, int, bool>& HealthTaken() {
    // One event serves all characters. It is built on the first call, so subscribers do not depend
    // on the order in which static objects are initialised.
    static Event<CharBaseController&, CharBaseController*, int, bool> event;
    return event;
}

// The record loses its points first, so listeners see the new state, and HealthTaken is always
// raised before Died. Returns whether this hit killed; without Char nothing happens.
bool CharBaseController::RemoveHealthPoints(int amount, CharBaseController* attacker, bool isSpell, bool isVehicle) {
    if (!Char) return false;
    if (!IsHero()) isUnderAttack = true;
    bool died = Char->RemoveHealthPoints(amount);
    HealthTaken().Invoke(*this, attacker, amount, died);
    if (died) Died.Invoke(*this, attacker, isSpell, isVehicle);
    return died;
}

void CharBaseController::CheckStunned() {
    if (!Char) return;
    const bool stunned = Char->IsStunned();
    const bool frozen = Char->IsFrozen();
    // Stun and freeze share one flag, and the animator is touched only when their combined value
    // changes.
    if ((stunned || frozen) == isStunned_) return;
    isStunned_ = stunned || frozen;
    // Speed returns to 1 first, which is what sets a thawed character moving again. When both
    // states hold, the stun animation plays and the speed stays 1.
    AnimatorSetSpeed(1);
    AnimatorSetBool("Stunned", stunned);
    AnimatorSetBool("HasSpecialState", stunned);
    if (stunned)
        AnimatorSetTrigger("SpecialStateTrigger");
    else if (frozen)
        AnimatorSetSpeed(0);
}

void CharBaseController::UpdateRegenValues() {
    if (Char) Char->InitGameCharacterStats();
}

// The text always appears; only the particles are optional.
void CharBaseController::CreateHealEffect(int amount, bool playParticles, bool isSpell) {
    auto type = isSpell ? GameUIHelper::HudEffectTextTypes::HealSpell : GameUIHelper::HudEffectTextTypes::Heal;
    GameUIHelper::CreateTextEffect(type, this, static_cast<float>(amount), "");
    if (playParticles) CreateEffect("EffectHeal");
}

void CharBaseController::CreateManaEffect(int amount, bool playParticles) {
    GameUIHelper::CreateTextEffect(GameUIHelper::HudEffectTextTypes::RestoreMagic, this, static_cast<float>(amount),
                                   "");
    if (playParticles) CreateEffect("EffectMana");
}

GameObject* CharBaseController::CreateEffect(const std::string& name) {
    GameObject* prefab = LevelPrefabs::GetEffectPrefab(name);
    if (!prefab) return nullptr;
    // As a child of the character the effect moves with it. An unknown name returns null before
    // this point.
    GameObject& effect = Instantiate(*prefab, &transform());
    effect.transform().set_localPosition(Vector3::zero);
    return &effect;
}

// ---- model variants ----

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Passing both end iterators makes texts of different length unequal instead of reading past
    // the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

bool Listed(const std::vector<std::string>& items, std::string_view name) {
    return std::any_of(items.begin(), items.end(), [name](const std::string& i) { return SameIgnoringCase(i, name); });
}

}  // namespace

// Treats the direct children that share a prefix as alternatives. With prefix "Hair" and model
// "Hair2", Hair1 goes off, Hair2 goes on and Body is untouched. The comparison respects case, and
// a model that matches none hides the whole group.
void CharBaseController::LoadCurrentModel(std::string_view prefix, std::string_view model) {
    if (!Visual) return;
    Transform& parent = Visual->transform();
    for (int i = 0; i < parent.childCount(); ++i) {
        GameObject& child = parent.GetChild(i).gameObject();
        if (!child.name().starts_with(prefix)) continue;
        child.SetActive(child.name() == model);
    }
}

void CharBaseController::ActivateRenderer(GameObject& parent, bool active, const std::vector<std::string>& items) {
    // Inactive children are included, since otherwise a renderer once switched off could not be
    // found to switch on.
    for (Renderer* r : parent.GetComponentsInChildren<Renderer>(true))
        if (Listed(items, r->gameObject().name())) r->gameObject().SetActive(active);
}

// Exceptions keep the state they have; they are not switched on.
void CharBaseController::DeactivateAllRenderers(GameObject& parent, const std::vector<std::string>& exceptions) {
    for (Renderer* r : parent.GetComponentsInChildren<Renderer>(true))
        if (!Listed(exceptions, r->gameObject().name())) r->gameObject().SetActive(false);
}

void CharBaseController::DestroyInactiveRenderers(GameObject& parent) {
    // Looks at the object's own flag, so a renderer that is only hidden by an inactive parent is
    // kept.
    for (Renderer* r : parent.GetComponentsInChildren<Renderer>(true))
        if (!r->gameObject().activeSelf()) Destroy(&r->gameObject());
}

// Returns the chosen index, or -1 when the list is empty or the percentage roll fails. The others
// in the list are not switched off, so callers wanting one variant must hide them beforehand.
int CharBaseController::RandomActivateRenderer(GameObject& parent, int pct, const std::vector<std::string>& items) {
    if (items.empty() || !ZTGameContext::RndPct(pct)) return -1;
    int index = ZTGameContext::Rnd.Next(0, static_cast<int>(items.size()));
    ActivateRenderer(parent, true, {items[static_cast<std::size_t>(index)]});
    return index;
}

void CharBaseController::RandomMaterial(GameObject& parent, std::string_view rendererName) {
    // Only active renderers are considered, so variants have to be chosen before their materials.
    for (Renderer* r : parent.GetComponentsInChildren<Renderer>(false)) {
        if (!SameIgnoringCase(r->gameObject().name(), rendererName) || r->sharedMaterials().empty()) continue;
        const auto& list = r->sharedMaterials();
        int index = ZTGameContext::Rnd.Next(0, static_cast<int>(list.size()));
        // The list shrinks to the one drawn material, so a second call on the same renderer has
        // nothing left to choose from.
        r->set_sharedMaterials({list[static_cast<std::size_t>(index)]});
    }
}

// ---- identity ----

bool CharBaseController::Equals(const CharBaseController* other) const {
    if (!other || !alive() || !other->alive() || !Char || !other->Char) return false;
    return Char->CharId == other->Char->CharId;
}

// Unlike Equals this accepts null on either side: two nulls are the same, one null is not. A
// controller that is no longer alive matches nothing, not even itself.
bool CharBaseController::Same(const CharBaseController* a, const CharBaseController* b) {
    if (!a && !b) return true;
    if (!a || !b) return false;
    if (!a->alive() || !b->alive()) return false;
    return a->Equals(b);
}

}  // namespace kvl
