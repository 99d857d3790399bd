/*
 * Dresses a projectile that has no hit logic: Start places the flight copy, spawns the muzzle and
 * then sets up the sound. The copy comes first because the search for an audio source also covers
 * the children, and so finds one the copy brought along.
 */
#include "world/projectiles/ProjectileObject.h"

#include <exception>

#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/render/materials/Light.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ProjectileObject);

void ProjectileObject::Start() {
    try {
        Vector3 at = transform().position();
        Quaternion turn = transform().rotation();
        if (projectileParticle) {
            GameObject& copy = Instantiate(*projectileParticle, at, turn);
            copy.transform().SetParent(&transform(), true);
            copy.transform().set_localPosition(Vector3::zero);
            copy.transform().set_localRotation(Quaternion::identity);
            // From here the field refers to the copy, so switching off the light leaves the
            // template unchanged.
            projectileParticle = copy;
            if (auto* light = copy.GetComponentInChildren<Light>(true)) light->set_enabled(false);
        }
        // The muzzle is not parented, so it stays at the launch point for its 1.5 seconds.
        if (muzzleParticle) Destroy(&Instantiate(*muzzleParticle, at, turn), 1.5f);
        AudioSource* source = gameObject().GetComponent<AudioSource>();
        if (!source) source = gameObject().GetComponentInChildren<AudioSource>(true);
        if (!source) return;
        if (!ZTHelper::IsSoundOn()) {
            // Removed at once rather than at the end of the frame, so it gets no chance to play.
            DestroyImmediate(source);
            return;
        }
        source->spatialBlend = 1;
        source->minDistance = 10;
        source->maxDistance = 150;
        source->set_volume(0.8f);
        source->playOnAwake = true;
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error init projectile SFX: ") + e.what());
    }
}

}  // namespace kvl
