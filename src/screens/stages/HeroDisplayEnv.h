#pragma once

#include <memory>

#include "characters/looks/HeroDisplayController.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "rules/characters/Hero.h"

namespace kvl {

class AudioSource;
class Camera;
class GameObject;
class Light;
class Transform;

// The 3D preview stage of the played hero in menus: a display model dressed as the hero, a spawn or
// level-up effect, and a camera that moves between a body and a head framing.
class HeroDisplayEnv : public Behaviour {
public:
    /// The object that holds the preview model; hidden when no hero is shown.
    Ref<GameObject> heroContainer;
    /// The current display model (from "Hero/HeroDisplay"), or null.
    Ref<HeroDisplayController> heroDisplay;
    Ref<Transform> phoneHolder;
    Ref<Transform> tabletHolder;
    Ref<GameObject> spawnParticles;
    Ref<GameObject> levelUpParticles;
    Ref<AudioSource> spawnSfx;
    Ref<AudioSource> levelUpSfx;
    Ref<Camera> mainCamera;
    Ref<Transform> cameraBodyPosition;
    Ref<Transform> cameraHeadPosition;
    Ref<Light> charLight;
    bool IsInitialized = false;
    /// The camera is at the head framing.
    bool isZoomedToHead = false;
    /// The running camera move, if any.
    TweenHandle currentLean;

    void Start() override;
    /// Shows the hero (none hides the container); the model is rebuilt unless an existing one is to be
    /// re-dressed; the level-up effect wins over the spawn effect.
    void SetHero(std::shared_ptr<kvl::Hero> hero, bool displayFiream, bool playSpawnParticles,
                 bool playLevelUpParticles, bool useExistingController);
    /// Hides the hero container.
    void ClearAll();
    /// Fires the creation idle on the shown model.
    void SetIdleHeroCreation();
    /// Moves the stage camera to the head framing over the seconds, unless it is there.
    void ZoomToHead(float seconds);
    /// Moves the stage camera back to the body framing over the seconds, only from the head.
    void ZoomToBody(float seconds);

    /// The hero shown, or null.
    const std::shared_ptr<kvl::Hero>& ShownHero() const { return hero_; }

private:
    // A new preview model where the old one stood (at the container when there was none).
    void BuildHeroDisplay(bool displayFiream);
    std::shared_ptr<kvl::Hero> hero_;
    Ref<GameObject> controllerPrefab_;
};

}  // namespace kvl
