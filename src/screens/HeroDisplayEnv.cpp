/*
 * Keeps a preview model in step with the hero it is given. SetHero either builds a new model
 * through BuildHeroDisplay or re-dresses the present one, and hides the container when there is no
 * hero. The zoom, idle and particle requests are recorded in public fields.
 */
#include "screens/HeroDisplayEnv.h"

#include "characters/looks/Char_PlayerHeroController.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroDisplayEnv);

KVL2_DESCRIBED_FIELDS(HeroDisplayEnv, fields) { fields.Field("heroContainer", &HeroDisplayEnv::heroContainer); }

void HeroDisplayEnv::SetHero(std::shared_ptr<kvl::Hero> hero, bool displayFiream, bool playSpawnParticles, bool,
                             bool useExistingController) {
    hero_ = std::move(hero);
    if (heroContainer) heroContainer->SetActive(hero_ != nullptr);
    if (!hero_) return;
    // The first hero leads to a build even with useExistingController, since there is no model to
    // re-dress yet.
    if (!useExistingController || Rebuilds == 0) {
        ++Rebuilds;
        BuildHeroDisplay(displayFiream);
    } else if (heroDisplay && heroDisplay->Visual) {
        Char_PlayerHeroController::SetupVisual(*heroDisplay->Visual, *hero_);
    }
    if (playSpawnParticles) ++SpawnParticles;
}

void HeroDisplayEnv::BuildHeroDisplay(bool displayFiream) {
    Transform* parent = heroContainer ? &heroContainer->transform() : &transform();
    Vector3 position = Vector3::zero;
    Quaternion rotation = Quaternion::identity;
    // The old model's local pose is read before it is destroyed, so a preview that was turned
    // keeps its angle in the new model.
    if (heroDisplay) {
        position = heroDisplay->transform().localPosition();
        rotation = heroDisplay->transform().localRotation();
        DestroyImmediate(&heroDisplay->gameObject());
    }
    // Cleared before loading, so a missing prefab leaves null here and not a reference to the
    // destroyed model.
    heroDisplay = nullptr;
    GameObject* prefab = Resources::Load("Hero/HeroDisplay");
    if (!prefab) return;
    GameObject& model = Instantiate(*prefab, parent);
    model.transform().set_localPosition(position);
    model.transform().set_localRotation(rotation);
    heroDisplay = model.GetComponent<HeroDisplayController>();
    if (heroDisplay) heroDisplay->SetCharacter(hero_, displayFiream);
}

void HeroDisplayEnv::SetIdleHeroCreation() {
    ++IdleTriggers;
    if (heroDisplay) heroDisplay->AnimatorSetTrigger("IdleHeroCreationTrigger");
}

void HeroDisplayEnv::ClearAll() {
    // The hero is released but the model stays under the hidden container, so a later SetHero can
    // still re-dress it.
    hero_.reset();
    if (heroContainer) heroContainer->SetActive(false);
}

void HeroDisplayEnv::ZoomToHead(float seconds) {
    // A repeated request keeps the first duration: ZoomToHead(0.5f) followed by ZoomToHead(2.0f)
    // leaves LastZoomSeconds at 0.5.
    if (CurrentZoom == Zoom::Head) return;
    CurrentZoom = Zoom::Head;
    LastZoomSeconds = seconds;
}

void HeroDisplayEnv::ZoomToBody(float seconds) {
    if (CurrentZoom == Zoom::Body) return;
    CurrentZoom = Zoom::Body;
    LastZoomSeconds = seconds;
}

}  // namespace kvl
