/*
 * Readies pooled and newly made effect objects for play, working on the object passed in and
 * holding no state of its own. A new object gets the full one-time setup of rendering, sound and
 * lifetime, while one taken from the pool again only has its sound replayed and its reset message
 * broadcast. The two steps meet in the audio source: the first-time setup leaves a pooled object
 * with a source even while sound is off, so that a later reuse can play it. The sound setting is
 * read afresh on each call.
 */
#include <exception>

#include <nlohmann/json.hpp>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/helpers/ZTHelper.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/render/materials/Light.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/particles/ParticleSystemRenderer.h"
#include "engine/runtime/Engine.h"

namespace kvl {

namespace {

// The effect components live with the level world; they are named here, as descriptions name them, so that
// these shared helpers need not know the level's classes.
constexpr std::string_view TimedDestroy = "DestroyTimed";
constexpr std::string_view PooledTimedDestroy = "DestroyFromPoolTimed";
constexpr std::string_view ResetEffectMessage = "ResetEffect";

// A source on the object itself wins over one found in its children, so the callers configure a
// single source even when the hierarchy holds several.
AudioSource* SourceOf(GameObject& object) {
    if (auto* own = object.GetComponent<AudioSource>()) return own;
    return object.GetComponentInChildren<AudioSource>(true);
}

// Matches the registry name of each component's own type exactly, looking at this object and not
// at its children.
bool HasComponentNamed(const GameObject& object, std::string_view name) {
    for (const auto& component : object.components()) {
        const Component& held = *component;
        if (ComponentRegistry::NameOf(typeid(held)) == name) return true;
    }
    return false;
}

}  // namespace

// The null test comes first, so a call made before the settings exist yields false instead of
// dereferencing null.
bool ZTHelper::IsSoundOn() { return ZTContext::Settings && ZTContext::Settings->IsSoundOn; }

void ZTHelper::PrepareProjectileFromPool(GameObject* object, bool skipAudio) {
    if (!object) return;
    AudioSource* source = SourceOf(*object);
    if (source && source->clip() && IsSoundOn() && !skipAudio) source->Play();
    // The reset goes out whether or not a sound was played; skipAudio and the sound setting affect
    // only the line above.
    object->BroadcastMessage(ResetEffectMessage);
}

void ZTHelper::PrepareGenericParticles(GameObject* object) {
    if (!object) return;
    try {
        SceneObjectExtensions::SetLayerRecursively(object, ZTContext::Layers::IgnoreRaycast);
        if (AudioSource* source = SourceOf(*object); source && !IsSoundOn()) source->set_enabled(false);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error:") + e.what());
    }
}

void ZTHelper::PrepareProjectileParticlesFirstTime(GameObject* object, bool isSpell, bool isMuzzle, bool isExplosion,
                                                   const std::shared_ptr<const AudioClip>& audioClip,
                                                   bool keepExistingPrefabAudio, bool isPooledObject, bool isPreLoad,
                                                   bool skipAudio) {
    if (!object) return;
    try {
        bool muzzleOrExplosion = isMuzzle || isExplosion;
        if (muzzleOrExplosion) SceneObjectExtensions::SetLayerRecursively(object, ZTContext::Layers::IgnoreRaycast);
        for (Light* light : object->GetComponentsInChildren<Light>(true)) light->set_enabled(false);
        for (ParticleSystem* particles : object->GetComponentsInChildren<ParticleSystem>(true)) {
            // Only Local is replaced; a system authored with another scaling mode keeps it.
            if (particles->main.scalingMode == ParticleSystemScalingMode::Local)
                particles->main.scalingMode = ParticleSystemScalingMode::Hierarchy;
            particles->lights.enabled = false;
        }
        for (ParticleSystemRenderer* renderer : object->GetComponentsInChildren<ParticleSystemRenderer>(true)) {
            renderer->shadowCastingMode = ShadowCastingMode::Off;
            renderer->receiveShadows = false;
            renderer->lightProbeUsage = LightProbeUsage::Off;
            renderer->reflectionProbeUsage = ReflectionProbeUsage::Off;
        }

        AudioSource* source = SourceOf(*object);
        bool soundOn = IsSoundOn();
        // A pooled object gets its source even with sound off. For example, pooled, sound off and
        // a clip given: the source is added and given the clip, Play is skipped below, and
        // PrepareProjectileFromPool can play it once sound is on.
        if ((isPooledObject || soundOn) && !source && audioClip) source = &object->AddComponent<AudioSource>();
        if (!soundOn && !isPooledObject && source) {
            DestroyImmediate(source);
            source = nullptr;
        }
        if (source) {
            source->spatialBlend = 1.0f;
            source->minDistance = 10;
            source->maxDistance = 150;
            source->set_volume(muzzleOrExplosion ? 0.7f : 0.5f);
            source->playOnAwake = false;
            // Muzzle flashes and explosions sound once and other non-spell effects loop; a plain
            // spell keeps the loop flag its source already has.
            if (muzzleOrExplosion)
                source->loop = false;
            else if (!isSpell)
                source->loop = true;
            if (audioClip) {
                source->set_clip(audioClip);
            } else if (!keepExistingPrefabAudio) {
                // With no clip passed in, the source goes too unless the caller asked to keep the
                // prefab's audio, hence the null test before Play.
                DestroyImmediate(source);
                source = nullptr;
            }
            if (source && source->clip() && soundOn && !isPreLoad && !skipAudio) source->Play();
        }

        // Either timer already on the object keeps its own duration, so a second one is never
        // added beside it.
        if (isExplosion && !HasComponentNamed(*object, TimedDestroy) &&
            !HasComponentNamed(*object, PooledTimedDestroy)) {
            if (Component* timer = ComponentRegistry::Add(*object, TimedDestroy))
                timer->ApplyDescription(nlohmann::json{{"DestroyTime", 3.0f}});
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error:") + e.what());
    }
}

}  // namespace kvl
