/*
 * Advances the listed audio sources once after the late updates and stores the settings that
 * AudioListener's static functions read and write. Those functions look up the running engine's
 * system on each call, so the settings belong to the engine and not to a listener component.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

namespace kvl {

KVL2_ENGINE_MODULE(AudioSystem)
KVL2_REGISTER_COMPONENT(AudioListener);

AudioSystem* AudioSystem::Current() {
    return Engine::HasCurrent() ? Engine::Current().GetModule<AudioSystem>() : nullptr;
}

void AudioSystem::Add(AudioSource& source) {
    // Listing a source twice would step it twice a frame and play it at double speed.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) { std::erase(sources_, &source); }

void AudioSystem::AfterLateUpdate(float deltaTime) {
    (void)deltaTime;  // sound runs on unscaled time: a time scale of 0 does not hold it
    if (listenerPause) return;
    double seconds = Time::unscaledDeltaTime();
    // Step changes only the source's own state, so the list is not altered during the loop.
    for (AudioSource* source : sources_) source->Step(seconds);
}

// Without a running engine, reading gives full loudness and setting does nothing.
float AudioListener::volume() {
    AudioSystem* system = AudioSystem::Current();
    return system ? system->listenerVolume : 1.0f;
}

void AudioListener::set_volume(float value) {
    if (AudioSystem* system = AudioSystem::Current()) system->listenerVolume = std::clamp(value, 0.0f, 1.0f);
}

bool AudioListener::pause() {
    AudioSystem* system = AudioSystem::Current();
    return system && system->listenerPause;
}

void AudioListener::set_pause(bool value) {
    if (AudioSystem* system = AudioSystem::Current()) system->listenerPause = value;
}

}  // namespace kvl
