/*
 * Holds the steps the display stages share: placing the container, starting an effect and turning
 * a model by its mount point. The functions keep no state and work on the objects passed in.
 */
#include "screens/stages/DisplayEnvPlacement.h"

#include "core/context/ZTContext.h"
#include "engine/audio/AudioSource.h"
#include "engine/extras/motion/MountPoints.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/particles/ParticleSystem.h"
#include "world/level/LevelHelperScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(EmptyDisplayEnv);

namespace display_env {

void PlaceOnAnchor(Transform* container, Transform* phoneHolder, Transform* tabletHolder, Light* light) {
    Transform* anchor = ZTContext::IsScreen4_3() ? tabletHolder : phoneHolder;
    // Copies the position alone; the container keeps its own rotation and scale.
    if (container && anchor) container->set_position(anchor->position());
    LevelHelper::CheckDisplayLights(light);
}

void PlayEffect(GameObject* particles, AudioSource* sound) {
    // Without an effect object the sound is skipped too.
    if (!particles) return;
    // The object is activated before Play, as the stages keep their effects switched off between
    // uses.
    particles->SetActive(true);
    if (auto* system = particles->GetComponent<ParticleSystem>()) system->Play(true);
    if (sound && ZTContext::Settings && ZTContext::Settings->IsSoundOn) sound->Play();
}

void ApplyMountAnchor(GameObject& model) {
    for (MountPoints* mounts : model.GetComponentsInChildren<MountPoints>(true)) {
        for (const MountPoint& point : mounts->points) {
            if (!point.anchor) continue;
            // The rotation goes to the model's root and replaces what was there, so callers reset
            // the model before this call, not after it.
            model.transform().set_localRotation(point.anchor->localRotation());
            return;
        }
    }
}

}  // namespace display_env
}  // namespace kvl
