/*
 * Builds a horse from the shared model template, seats a rider on it and passes animator calls on
 * to its animators. InitVisual makes the model, which the coat and the animator move then work on;
 * FinishInitialization follows, adding the text follower and the body and collecting the
 * animators. Both CreateDriver versions need the model first, because the saddle is searched for
 * below Visual. Apart from root motion, the animator calls go through ForEachAnimator, which
 * refreshes the list before use and logs standard exceptions instead of passing them on.
 */
#include "vehicles/horses/HorseBaseController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "characters/base/CharBaseController.h"
#include "characters/base/StillBody.h"
#include "characters/enemy/EnemyController.h"
#include "characters/hero/HeroController.h"
#include "characters/npc/NpcSimpleController.h"
#include "core/consts/ZTConsts.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "data/characters/Horse.h"
#include "engine/animation/Animator.h"
#include "engine/extras/floatingtext/FloatingTextFollower.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/materials/Material.h"
#include "engine/render/materials/Texture2D.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "rules/characters/Enemy.h"
#include "rules/characters/Hero.h"
#include "world/level/LevelPrefabs.h"
#include "world/weapons/WeaponController.h"

namespace kvl {

namespace {

// Pads to at least two digits and adds the sign after padding: 7 gives "07", 12 gives "12", 123
// stays "123" and -3 gives "-03".
std::string TwoDigits(int number) {
    std::string digits = std::to_string(std::abs(number));
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return number < 0 ? "-" + digits : digits;
}

// SetParent with false keeps the child's local values instead of its world pose, and the two
// resets then put it on the seat's origin with the seat's facing. The local scale is left alone,
// so a scale set on the model still counts.
void Seat(Transform& child, Transform& seat) {
    child.SetParent(&seat, false);
    child.set_localPosition(Vector3::zero);
    child.set_localRotation(Quaternion::identity);
}

}  // namespace

// ---- queries ----

int HorseBaseController::HorseSpeed() const {
    if (!Horse || Horse->Speed < 2) return 1;
    return Horse->Speed;
}

Color HorseBaseController::BloodColor() const { return ZTConsts::BloodColors::RedDefault; }
Color HorseBaseController::BloodSplatColor() const { return ZTConsts::BloodColors::RedDefault; }

// ---- set-up ----

void HorseBaseController::InitVisual(int layer) {
    GameObject* prefab = LevelPrefabs::GetHorsePrefab();
    if (!prefab) {
        LogHelper::LogDebugError("Horse model template not found: Horse/HorseVisual", this);
        return;
    }
    GameObject& visual = Instantiate(*prefab, &transform());
    visual.transform().set_localPosition(Vector3::zero);
    // A layer belongs to a single object and children don't take it from their parent, so the
    // whole model is walked.
    visual.VisitHierarchy([layer](GameObject& o) { o.set_layer(layer); });
    // Visual has to be set before the coat is loaded, because LoadCurrentTexture looks for
    // renderers below it and changes nothing while it is null.
    Visual = &visual;
    LoadCurrentTexture();
    MoveAnimatorIntoController();
}

void HorseBaseController::LoadCurrentTexture() {
    const std::string name = "Horse_" + TwoDigits(Horse ? Horse->TextureNumber : 0);
    auto texture = Resources::Load<Texture2D>("Horse/Textures/" + name);
    if (!texture) {
        LogHelper::LogDebug("ERROR Horse texture not found: " + name, this);
        return;
    }
    if (!Visual) return;
    for (Renderer* renderer : Visual->GetComponentsInChildren<Renderer>(false)) {
        const auto material = renderer->sharedMaterial();
        const auto current = material ? material->mainTexture() : nullptr;
        // rfind with position 0 can only match at the start, so this is a prefix test: "Horse_00"
        // is replaced, while a texture with another name, or a renderer with no material or
        // texture, is left as it is.
        if (!current || current->name().rfind("Horse", 0) != 0) continue;
        renderer->material()->set_mainTexture(texture);
    }
}

void HorseBaseController::MoveAnimatorIntoController() {
    Animator* found = gameObject().GetComponentInChildren<Animator>();
    if (!found) {
        LogHelper::LogDebugError("Visual doesn't have the Animator Controller!", this);
        return;
    }
    if (&found->gameObject() == &gameObject()) return;  // already the controller's own
    auto& own = gameObject().AddComponent<Animator>();
    own.set_avatar(found->avatar());
    own.set_runtimeAnimatorController(found->runtimeAnimatorController());
    own.set_cullingMode(AnimatorCullingMode::CullUpdateTransforms);
    // At once, so the animator list built in the same frame holds the moved animator only.
    DestroyImmediate(found);
}

void HorseBaseController::FinishInitialization() {
    // Set-up may reach this more than once, as StdHorseController::Generate does after InitHorse;
    // later calls end here and don't rebind the animators again.
    if (isInitialized) return;
    // The follower lifts the object it sits on above the followed renderer: on the horse itself it would lift
    // the horse (and the renderer with it) every frame, so it rides a holder child.
    Transform* holder = transform().Find("FloatingText");
    if (!holder) holder = &gameObject().AddChild("FloatingText").transform();
    auto* follower = holder->gameObject().GetComponent<FloatingTextFollower>();
    if (!follower) follower = &holder->gameObject().AddComponent<FloatingTextFollower>();
    floatingTextFollow = follower;
    InitRigidBody();
    InitAnimators();
    // ColliderHeight comes from the derived class, so whatever it reads must be in place by now. A
    // height of 2.2 gives an offset of 2.3; heights above 3.9 are held at 4.
    follower->worldOffset = Vector3(0, std::min(ColliderHeight() + 0.1f, 4.0f), 0);
    GameObject& followed = Visual ? *Visual : gameObject();
    follower->targetRenderer = followed.GetComponentInChildren<Renderer>(true);
    isInitialized = true;
}

void HorseBaseController::InitAnimators() {
    // The list is rebuilt from nothing, so destroyed or disabled animators drop out. The
    // template's saddle has an animator of its own, so the rider it poses gets the same calls as
    // the horse.
    animators.clear();
    for (Animator* animator : gameObject().GetComponentsInChildren<Animator>()) {
        if (!animator->enabled()) continue;
        animator->set_cullingMode(AnimatorCullingMode::CullUpdateTransforms);
        animator->Rebind();
        animators.emplace_back(animator);
    }
    mainAnimator = animators.empty() ? nullptr : animators.front().get();
    if (Animator* main = mainAnimator.get()) main->set_applyRootMotion(false);
}

void HorseBaseController::InitRigidBody() { rb = &SetUpStillBody(gameObject()); }

void HorseBaseController::InitNavMeshObstacle(float radius, Vector3 center, float height) {
    obstacle = &SetUpCarvingObstacle(gameObject(), radius, center, height);
}

void HorseBaseController::InitMeshes() {
    for (SkinnedMeshRenderer* mesh : gameObject().GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
        mesh->updateWhenOffscreen = false;
        mesh->quality = SkinQuality::Auto;
        mesh->motionVectorGenerationMode = MotionVectorGenerationMode::ForceNoMotion;
    }
}

// ---- the rider ----

Transform* HorseBaseController::FindDriverSeat() {
    Transform* seat = Visual ? SceneObjectExtensions::FindChildRecursive(&Visual->transform(), "driverSeat") : nullptr;
    // The member is overwritten even when nothing is found, so a failed search leaves driverSeat
    // null rather than pointing at an earlier saddle.
    driverSeat = seat;
    if (!seat) LogHelper::LogDebugError("Horse model has no driverSeat: the rider is not seated.", this);
    return seat;
}

GameObject& HorseBaseController::CreateSeatChild(const char* name) {
    GameObject& child = GameObject::Create(name, driverSeat.get());
    child.transform().set_localPosition(Vector3::zero);
    child.transform().set_localRotation(Quaternion::identity);
    child.transform().set_localScale(Vector3::one);
    return child;
}

void HorseBaseController::TakeRiderAvatar(const Animator* riderAnimator) {
    Transform* seat = driverSeat.get();
    if (!seat) return;
    Animator* seatAnimator = seat->GetComponent<Animator>();
    if (!seatAnimator) seatAnimator = &seat->gameObject().AddComponent<Animator>();
    // Without a rider animator the seat keeps the avatar it already has. Only the avatar is taken
    // over; the seat's animator keeps its own controller.
    if (riderAnimator) seatAnimator->set_avatar(riderAnimator->avatar());
    seatAnimator->set_applyRootMotion(false);
    seatAnimator->set_cullingMode(AnimatorCullingMode::CullUpdateTransforms);
}

void HorseBaseController::CreateDriver(NpcSimpleController& npcController) {
    if (!FindDriverSeat()) return;
    GameObject& driver = CreateSeatChild("DRIVER");
    DriverModel = &driver;
    Animator* riderAnimator = npcController.mainAnimator.get();
    if (!riderAnimator) riderAnimator = npcController.GetComponentInChildren<Animator>(true);
    // Has to come before the rider's animator is destroyed below, since the avatar is read from
    // it.
    TakeRiderAvatar(riderAnimator);
    if (Animator* seatAnimator = driverSeat->GetComponent<Animator>()) seatAnimator->Rebind();
    // The saddle's animator poses the rider from now on.
    if (riderAnimator) DestroyImmediate(riderAnimator);
    Seat(npcController.transform(), driver.transform());
}

void HorseBaseController::CreateDriver(const std::shared_ptr<LevelCharacter>& driverChar) {
    if (!driverChar || !FindDriverSeat()) return;
    // The whole character is built under this temporary object and only its model is kept: that
    // moves to "DRIVER", and the rest goes away with the temporary object at the end.
    GameObject& temp = CreateSeatChild("TEMP DRIVER");
    CharBaseController* character = nullptr;
    // Only heroes and enemies are built. For another kind of character, or a hero without a
    // template or controller, character stays null and the error below is logged.
    if (auto hero = std::dynamic_pointer_cast<kvl::Hero>(driverChar)) {
        if (GameObject* prefab = LevelPrefabs::GetHeroPrefab()) {
            GameObject& object = Instantiate(*prefab, &temp.transform());
            if (auto* heroController = object.GetComponent<HeroController>()) {
                heroController->SetHeroForPortrait(hero);
                character = heroController;
            }
        }
    } else if (auto enemy = std::dynamic_pointer_cast<kvl::Enemy>(driverChar)) {
        character = &EnemyController::GenerateForPortrait(temp.AddChild("Driver"), enemy);
    }
    if (character && !character->Visual) {
        // A portrait set-up keeps whatever model it is given: the rider's is built here.
        character->InitVisual(gameObject().layer());
        character->InitAnimators();
    }
    if (character) {
        for (WeaponController* equipment : {character->WeaponVisual.get(), character->ShieldVisual.get()})
            if (equipment) DestroyImmediate(&equipment->gameObject());
    }
    GameObject& driver = CreateSeatChild("DRIVER");
    DriverModel = &driver;
    if (character) {
        TakeRiderAvatar(character->mainAnimator.get());
        if (GameObject* model = character->Visual.get()) Seat(model->transform(), driver.transform());
    } else {
        LogHelper::LogDebugError("Horse rider has no model: " + driverChar->Name, this);
    }
    // The model must have moved out by now, or it would be destroyed along with its temporary
    // parent.
    DestroyImmediate(&temp);
}

void HorseBaseController::SetDriverEnabled(bool enabled, bool destroy) {
    GameObject* driver = DriverModel.get();
    if (!driver) return;
    // destroy wins: when it is set, enabled is not looked at.
    if (destroy)
        Destroy(driver);
    else
        driver->SetActive(enabled);
}

void HorseBaseController::LookAt(const Transform& target) {
    Vector3 to = target.position() - transform().position();
    // Dropping the height difference keeps the horse upright: from the origin, a target at (3, 5,
    // 4) gives (3, 0, 4), normalized to (0.6, 0, 0.8).
    to.y = 0;
    // A target straight above, below or at the same spot leaves no direction to face, so the
    // rotation stays. The bound is on the squared length, so it means a distance under 0.0001.
    if (to.sqrMagnitude() < 1e-8f) return;
    transform().set_rotation(Quaternion::LookRotation(to.normalized()));
}

// ---- animator calls ----

void HorseBaseController::CheckAnimators() {
    try {
        for (const Ref<Animator>& animator : animators) {
            if (!animator || !animator->isActiveAndEnabled()) {
                // InitAnimators clears the very list this loop walks, so the return must follow at
                // once; going on would use invalid iterators. One stale entry is enough to rebuild
                // the whole list.
                InitAnimators();
                return;
            }
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error checking animators: ") + e.what(), this);
    }
}

template <typename F>
void HorseBaseController::ForEachAnimator(F&& apply) {
    CheckAnimators();
    // The try surrounds the whole loop, so an animator that throws ends this call and those after
    // it in the list are skipped.
    try {
        for (const Ref<Animator>& animator : animators)
            if (Animator* a = animator.get()) apply(*a);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Animtator error: ") + e.what(), this);
    }
}

void HorseBaseController::animatorSetBool(std::string_view name, bool value) {
    ForEachAnimator([&](Animator& a) { a.SetBool(name, value); });
}

void HorseBaseController::animatorSetFloat(std::string_view name, float value) {
    ForEachAnimator([&](Animator& a) { a.SetFloat(name, value); });
}

void HorseBaseController::animatorSetInteger(std::string_view name, int value) {
    ForEachAnimator([&](Animator& a) { a.SetInteger(name, value); });
}

void HorseBaseController::animatorSetTrigger(std::string_view name) {
    ForEachAnimator([&](Animator& a) { a.SetTrigger(name); });
}

void HorseBaseController::animatorPlay(std::string_view state) {
    ForEachAnimator([&](Animator& a) { a.Play(state); });
}

void HorseBaseController::animatorSetSpeed(float value) {
    ForEachAnimator([&](Animator& a) { a.set_speed(value); });
}

void HorseBaseController::animatorSetEnabled(bool value) {
    ForEachAnimator([&](Animator& a) { a.set_enabled(value); });
}

void HorseBaseController::animatorApplyRootMotion(bool value) {
    try {
        // Uses mainAnimator as it stands, without the CheckAnimators pass the other calls make.
        if (Animator* main = mainAnimator.get()) main->set_applyRootMotion(value);
    } catch (const std::exception&) {
        // Root motion is a nicety: a failure leaves the animator as it was.
    }
}

}  // namespace kvl
