#pragma once

#include <memory>

#include "characters/looks/AllyDisplayController.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace kvl {

class Ally;
class AudioSource;
class Camera;
class GameObject;
class Light;
class Transform;

namespace ally_stage {

/// The path of the display controller every ally stage instantiates.
inline constexpr const char* kControllerPath = "Hero/AllyDisplay";
/// A new display controller under the parent where the replaced one stood (at the parent when there was
/// none), the old one destroyed; the template is loaded into `prefab` the first time. Null when the
/// template is missing.
AllyDisplayController* Replace(Ref<GameObject>& prefab, Ref<AllyDisplayController> old, Transform& parent);
/// Plays the level-up taunt on the model a moment later, unless the model has gone by then.
void PlayTauntLater(const Ref<AllyDisplayController>& model, Object& owner);

}  // namespace ally_stage

// The 3D stage of one ally (the shop's hire tab): the model, a spawn or level-up effect and a camera that
// moves between a body and a head framing.
class AllyDisplayEnv : public Behaviour {
public:
    Ref<GameObject> allyContainer;
    /// The current display model; the layout supplies a placeholder whose pose the models take.
    Ref<AllyDisplayController> controller;
    Ref<Transform> phoneHolder;
    Ref<Transform> tabletHolder;
    Ref<GameObject> spawnParticles;
    Ref<GameObject> levelUpParticles;
    Ref<AudioSource> spawnSfx;
    Ref<AudioSource> levelUpSfx;
    Ref<Camera> mainCamera;
    Ref<Transform> cameraBodyPosition;
    Ref<Transform> cameraHeadPosition;
    Ref<Light> heroLight;
    Ref<GameObject> controllerPrefab;
    bool IsInitialized = false;
    bool isZoomedToHead = false;
    /// The running camera move, if any.
    TweenHandle currentLean;

    void Start() override;
    /// Shows the ally (none hides the container); a new model unless the existing one is to be re-dressed;
    /// the level-up effect wins over the spawn effect.
    void SetAlly(const std::shared_ptr<Ally>& ally, bool playSpawnParticles, bool playLevelUpParticles,
                 bool useExistingController);
    /// Re-creates the model's equipment visuals.
    void UpdateWeapon();
    void ZoomToHead(float seconds);
    void ZoomToBody(float seconds);
    void SetIdleHeroCreation();
};

}  // namespace kvl
