/*
 * Stages one hero in 3D: SetHero stores the hero, shows or hides the container, rebuilds or
 * re-dresses the display model and starts at most one effect. BuildHeroDisplay swaps the model in
 * place, so heroDisplay may refer to a different object after each SetHero call. ZoomToHead and
 * ZoomToBody move the camera between two anchor points and share isZoomedToHead and currentLean,
 * which keep the moves alternating.
 */
#include "screens/stages/HeroDisplayEnv.h"

#include "characters/looks/Char_PlayerHeroController.h"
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
#include "screens/stages/DisplayEnvPlacement.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroDisplayEnv);

KVL2_DESCRIBED_FIELDS(HeroDisplayEnv, fields) {
    using H = HeroDisplayEnv;
    fields.Field("heroContainer", &H::heroContainer)
        .Field("heroDisplay", &H::heroDisplay)
        .Field("phoneHolder", &H::phoneHolder)
        .Field("tabletHolder", &H::tabletHolder)
        .Field("spawnParticles", &H::spawnParticles)
        .Field("levelUpParticles", &H::levelUpParticles)
        .Field("spawnSfx", &H::spawnSfx)
        .Field("levelUpSfx", &H::levelUpSfx)
        .Field("mainCamera", &H::mainCamera)
        .Field("cameraBodyPosition", &H::cameraBodyPosition)
        .Field("cameraHeadPosition", &H::cameraHeadPosition)
        .Field("charLight", &H::charLight);
}

void HeroDisplayEnv::Start() {
    display_env::PlaceOnAnchor(heroContainer ? &heroContainer->transform() : nullptr, phoneHolder.get(),
                               tabletHolder.get(), charLight.get());
}

void HeroDisplayEnv::SetHero(std::shared_ptr<kvl::Hero> hero, bool displayFiream, bool playSpawnParticles,
                             bool playLevelUpParticles, bool useExistingController) {
    hero_ = std::move(hero);
    if (heroContainer) heroContainer->SetActive(hero_ != nullptr);
    // Asking for the existing model is not enough: with heroDisplay empty, a model is built
    // anyway. A rebuild also runs when the hero is null, which leaves an undressed model in the
    // hidden container.
    if (!useExistingController || !heroDisplay) {
        BuildHeroDisplay(displayFiream);
    } else if (hero_ && heroDisplay->Visual) {
        Char_PlayerHeroController::SetupVisual(*heroDisplay->Visual, *hero_);
    }
    // Both effects are switched off first, so one left on by an earlier call does not stay visible
    // when this call asks for the other or for none.
    if (spawnParticles) spawnParticles->SetActive(false);
    if (levelUpParticles) levelUpParticles->SetActive(false);
    // Without levelUpParticles the level-up branch is skipped whole, taunt included, and a
    // requested spawn effect plays instead.
    if (playLevelUpParticles && levelUpParticles) {
        display_env::PlayEffect(levelUpParticles.get(), levelUpSfx.get());
        Ref<HeroDisplayController> model = heroDisplay;
        // The taunt starts 0.001 seconds later, outside this call. Another SetHero may have
        // replaced the model by then, so the callback holds a Ref and tests it before use.
        Tween::Delay(0.001f, [model] {
            if (!model) return;
            if (auto* animator = model->gameObject().GetComponentInChildren<Animator>(true))
                animator->Play("TauntHollowLevelUp");
        }).SetTarget(this);
    } else if (playSpawnParticles && spawnParticles) {
        display_env::PlayEffect(spawnParticles.get(), spawnSfx.get());
    }
    IsInitialized = true;
}

void HeroDisplayEnv::BuildHeroDisplay(bool displayFiream) {
    Transform* parent = heroContainer ? &heroContainer->transform() : &transform();
    Vector3 position = parent->position();
    Quaternion rotation = parent->rotation();
    // The old model's world pose must be read before DestroyImmediate, which removes the object at
    // once. It replaces the parent's pose, so a model that was moved or turned is succeeded by one
    // standing the same way.
    if (heroDisplay) {
        position = heroDisplay->transform().position();
        rotation = heroDisplay->transform().rotation();
        DestroyImmediate(&heroDisplay->gameObject());
    }
    heroDisplay = nullptr;
    // The template is kept after the first successful load. If loading fails, heroDisplay stays
    // null and the next build tries again.
    if (!controllerPrefab_) controllerPrefab_ = Resources::Load("Hero/HeroDisplay");
    if (!controllerPrefab_) return;
    GameObject& model = Instantiate(*controllerPrefab_, parent);
    model.transform().set_position(position);
    model.transform().set_rotation(rotation);
    heroDisplay = model.GetComponent<HeroDisplayController>();
    if (heroDisplay && hero_) heroDisplay->SetCharacter(hero_, displayFiream);
}

void HeroDisplayEnv::SetIdleHeroCreation() {
    if (heroDisplay) heroDisplay->AnimatorSetTrigger("IdleHeroCreationTrigger");
}

// The model itself is kept, so a later SetHero with useExistingController can dress it again
// without a rebuild.
void HeroDisplayEnv::ClearAll() {
    hero_.reset();
    if (heroContainer) heroContainer->SetActive(false);
}

void HeroDisplayEnv::ZoomToHead(float seconds) {
    if (!mainCamera || !cameraBodyPosition || !cameraHeadPosition || isZoomedToHead) return;
    // The flag flips when the move starts, not when it arrives, so ZoomToBody is accepted halfway
    // through.
    isZoomedToHead = true;
    currentLean.Kill();
    currentLean = Tween::Move(mainCamera->transform(), cameraHeadPosition->position(), seconds);
}

void HeroDisplayEnv::ZoomToBody(float seconds) {
    if (!mainCamera || !cameraBodyPosition || !cameraHeadPosition || !isZoomedToHead) return;
    isZoomedToHead = false;
    // The running move is stopped first; otherwise two tweens would write the camera's position at
    // once.
    currentLean.Kill();
    currentLean = Tween::Move(mainCamera->transform(), cameraBodyPosition->position(), seconds);
}

}  // namespace kvl
