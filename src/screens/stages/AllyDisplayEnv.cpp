/*
 * Keeps one ally model on a stage and swaps, dresses or animates it on request. SetAlly is the
 * centre: it creates a model through Replace or re-dresses the current one, then starts at most
 * one effect, and the other methods act on the controller it leaves behind. The zoom methods share
 * isZoomedToHead and currentLean, so that one camera move runs at a time.
 */
#include "screens/stages/AllyDisplayEnv.h"

#include <utility>

#include "data/characters/CharStatsHelper.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/materials/Light.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tween.h"
#include "rules/characters/Ally.h"
#include "screens/stages/DisplayEnvPlacement.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(AllyDisplayEnv);

KVL2_DESCRIBED_FIELDS(AllyDisplayEnv, fields) {
    using E = AllyDisplayEnv;
    fields.Field("allyContainer", &E::allyContainer)
        .Field("controller", &E::controller)
        .Field("phoneHolder", &E::phoneHolder)
        .Field("tabletHolder", &E::tabletHolder)
        .Field("spawnParticles", &E::spawnParticles)
        .Field("levelUpParticles", &E::levelUpParticles)
        .Field("spawnSfx", &E::spawnSfx)
        .Field("levelUpSfx", &E::levelUpSfx)
        .Field("mainCamera", &E::mainCamera)
        .Field("cameraBodyPosition", &E::cameraBodyPosition)
        .Field("cameraHeadPosition", &E::cameraHeadPosition)
        .Field("heroLight", &E::heroLight);
}

namespace ally_stage {

// The pose is read before the old model is destroyed, and in world space, so successive models
// stand where the first one stood. The old model goes even when the template then fails to load,
// which leaves the caller with null.
AllyDisplayController* Replace(Ref<GameObject>& prefab, Ref<AllyDisplayController> old, Transform& parent) {
    Vector3 position = parent.position();
    Quaternion rotation = parent.rotation();
    if (old) {
        position = old->transform().position();
        rotation = old->transform().rotation();
        DestroyImmediate(&old->gameObject());
    }
    if (!prefab) prefab = Resources::Load(kControllerPath);
    if (!prefab) return nullptr;
    GameObject& model = Instantiate(*prefab, &parent);
    model.transform().set_position(position);
    model.transform().set_rotation(rotation);
    return model.GetComponent<AllyDisplayController>();
}

void PlayTauntLater(const Ref<AllyDisplayController>& model, Object& owner) {
    // The lambda holds its own Ref and tests it when the delay ends: if SetAlly has swapped the
    // model by then, the taunt is dropped.
    Tween::Delay(0.001f, [model] {
        if (!model) return;
        if (auto* animator = model->gameObject().GetComponentInChildren<Animator>(true))
            animator->Play("TauntHollowLevelUp");
    }).SetTarget(&owner);
}

}  // namespace ally_stage

void AllyDisplayEnv::Start() {
    display_env::PlaceOnAnchor(allyContainer ? &allyContainer->transform() : nullptr, phoneHolder.get(),
                               tabletHolder.get(), heroLight.get());
}

void AllyDisplayEnv::SetAlly(const std::shared_ptr<Ally>& ally, bool playSpawnParticles, bool playLevelUpParticles,
                             bool useExistingController) {
    if (allyContainer) allyContainer->SetActive(ally != nullptr);
    // A request to reuse the model falls back to creating one when there is none yet.
    if (!useExistingController || !controller) {
        Transform& parent = allyContainer ? allyContainer->transform() : transform();
        controller = ally_stage::Replace(controllerPrefab, controller, parent);
        if (controller && ally) controller->SetCharacter(ally);
    } else if (ally) {
        CharStatsHelper::SetupCharVisual(*controller);
    }
    // Both effects go off first, so that one left from an earlier call does not linger beside the
    // new one.
    if (spawnParticles) spawnParticles->SetActive(false);
    if (levelUpParticles) levelUpParticles->SetActive(false);
    // A level-up request without levelUpParticles falls through to the spawn effect, and then no
    // taunt is played.
    if (playLevelUpParticles && levelUpParticles) {
        display_env::PlayEffect(levelUpParticles.get(), levelUpSfx.get());
        ally_stage::PlayTauntLater(controller, *this);
    } else if (playSpawnParticles && spawnParticles) {
        display_env::PlayEffect(spawnParticles.get(), spawnSfx.get());
    }
    IsInitialized = true;
}

void AllyDisplayEnv::UpdateWeapon() {
    if (controller) controller->InitEquipment();
}

void AllyDisplayEnv::ZoomToHead(float seconds) {
    // Both framings must exist although one is the target, so a zoom in can be undone. A repeated
    // call returns here and leaves the running move alone.
    if (!mainCamera || !cameraBodyPosition || !cameraHeadPosition || isZoomedToHead) return;
    isZoomedToHead = true;
    // The previous move has to end first, or two tweens would drive the same camera; the new one
    // starts from wherever the camera stands.
    currentLean.Kill();
    currentLean = Tween::Move(mainCamera->transform(), cameraHeadPosition->position(), seconds);
}

void AllyDisplayEnv::ZoomToBody(float seconds) {
    // The flag starts as false, so a call before the first ZoomToHead does nothing.
    if (!mainCamera || !cameraBodyPosition || !cameraHeadPosition || !isZoomedToHead) return;
    isZoomedToHead = false;
    currentLean.Kill();
    currentLean = Tween::Move(mainCamera->transform(), cameraBodyPosition->position(), seconds);
}

void AllyDisplayEnv::SetIdleHeroCreation() {
    if (controller) controller->AnimatorSetTrigger("IdleHeroCreationTrigger");
}

}  // namespace kvl
